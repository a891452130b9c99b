/*
 * Compares the feather mask builder with a slow model that searches around every pixel. The model
 * first gives each pixel a value from its distance to the key colour or the picture edge, then
 * smooths the values in place over several passes. Mask values run from 0 for key pixels to 255
 * for pixels beyond the feather. Random pictures, every width and a large curved outline go
 * through this comparison, while clamping, key lookup, alpha copying and target size have tests of
 * their own.
 */
#include "imaging/feather.h"

#include <gmock/gmock.h>

#include <cmath>

#include "imaging/access.h"
#include "imaging/alpha.h"
#include "imaging/effects/ramp.h"
#include "imaging/fill.h"
#include "support/samples/sample_images.h"

namespace orvin {
namespace {

using testing::Each;
using testing::ElementsAre;

/// The mask made the obvious way: a search around every pixel, then smoothing that skips nothing.
class slow_feather {
public:
  // Keeps a reference, so the source must outlive this object. The width is used as given, without
  // clamping, so callers pass 0 to max_feather.
  slow_feather(const raster& source, const feather_options& options)
      : source_(source), options_(options), width_(options.width), bounds_(imagerect(source)) {}

  [[nodiscard]] tbasicimage mask() const {
    tbasicimage image = imagenew8(source_.width(), source_.height());
    const auto values = image.pixels<pixel8>();
    for (int y = 0; y <= bounds_.bottom; ++y) {
      for (int x = 0; x <= bounds_.right; ++x) values.at(x, y) = value_at({x, y});
    }
    // There are max(width / 5, 1) + 1 passes: two for widths 1 to 9, three for 10. Odd passes run
    // right to left, and as smoothing is in place, the direction changes the result.
    for (int pass = 0; width_ > 0 && pass <= std::max(width_ / 5, 1); ++pass) {
      for (int y = 0; y <= bounds_.bottom; ++y) {
        for (int x = 0; x <= bounds_.right; ++x) smooth(values, {pass % 2 == 0 ? x : bounds_.right - x, y});
      }
    }
    return image;
  }

private:
  static int ramp(long double part) {
    static const std::vector<int> values = easedramp();
    // The clamp keeps 0 for key pixels, which smoothing skips, and 255 for pixels beyond the
    // feather. Without it the outermost ring would start at 0 and never be smoothed.
    return std::clamp(values[std::lrint(part * 255)], 1, 254);
  }

  // Counts rings from the picture edge: 0 on the edge itself, 1 just inside it.
  [[nodiscard]] int depth_of(point at) const {
    return std::min({at.x, at.y, bounds_.right - at.x, bounds_.bottom - at.y});
  }

  [[nodiscard]] bool is_key(point at) const { return bounds_.contains(at) && imagepixel(source_, at) == options_.key; }

  // The order of the checks matters: without a key the edge alone shapes the mask, and a key pixel
  // is 0 even at width 0.
  [[nodiscard]] int value_at(point at) const {
    if (options_.key == nocolor) return ring_value(depth_of(at));
    if (is_key(at)) return 0;
    if (width_ == 0) return 255;
    return width_ <= 2 ? thin_value(at) : searched_value(at);
  }

  [[nodiscard]] int ring_value(int ring) const {
    if (ring >= width_) return 255;
    // At width 4, ring 1 gives index 63.75, rounded to 64, and so the value 4. Ring 2 gives index
    // 128 and the value 53.
    if (width_ > 2) return ramp(static_cast<long double>(ring) / width_);
    return width_ == 2 && ring == 0 ? 30 : 110;
  }

  // Visits the diamond of pixels exactly that many horizontal and vertical steps away: 4 for one
  // step, 8 for two. Positions outside the picture never count as key.
  [[nodiscard]] bool has_key_at_steps(point at, int steps) const {
    for (int across = -steps; across <= steps; ++across) {
      const int down = steps - std::abs(across);
      if (is_key(at + point{across, down}) || is_key(at + point{across, -down})) return true;
    }
    return false;
  }

  [[nodiscard]] int thin_value(point at) const {
    const int nearest = width_ == 1 ? 110 : 30;
    // Depths 0 and 1 share a value because an edge pixel counts its neighbour on the edge, one
    // step away, just as a pixel in the next ring does.
    if (options_.border && depth_of(at) <= 1) return nearest;
    if (options_.border && width_ == 2 && depth_of(at) <= 2) return 110;
    if (has_key_at_steps(at, 1)) return nearest;
    return width_ == 2 && has_key_at_steps(at, 2) ? 110 : 255;
  }

  // Finds the whole-number distance to the closest key pixel, or edge pixel when a border is asked
  // for, and looks it up on the ramp. At width 3, a key two pixels away gives 2 / 4 of the ramp,
  // index 128, value 53.
  [[nodiscard]] int searched_value(point at) const {
    const rect searched = intersection(rect::at(at, {1, 1}).inset(-width_), bounds_);
    // Starting one above the width admits distances just under width + 1, which round down to the
    // width. If nothing is found it stays there and the pixel gets 255.
    int nearest = width_ + 1;
    for (int y = searched.top; y <= searched.bottom; ++y) {
      for (int x = searched.left; x <= searched.right; ++x) {
        const int squared = (x - at.x) * (x - at.x) + (y - at.y) * (y - at.y);
        // The pixel itself is skipped, so a pixel on the edge measures to its neighbours instead
        // of getting distance 0.
        if (squared == 0 || squared >= nearest * nearest) continue;
        if (is_key({x, y}) || (options_.border && depth_of({x, y}) == 0))
          nearest = static_cast<int>(std::sqrt(squared));
      }
    }
    return nearest > width_ ? 255 : ramp(static_cast<long double>(nearest) / (width_ + 1));
  }

  // Replaces a value by the rounded mean of the diamond around it, 5 pixels for narrow feathers
  // and 13 from width 3 up. Neighbours outside the picture are left out of the count, while key
  // zeros are included and pull the mean down.
  void smooth(pixel_view<pixel8> values, point at) const {
    if (values.at(at.x, at.y) == 0) return;
    const int reach = width_ >= 3 ? 2 : 1;
    int sum = 0;
    int count = 0;
    for (int y = at.y - reach; y <= at.y + reach; ++y) {
      for (int x = at.x - reach; x <= at.x + reach; ++x) {
        if (std::abs(x - at.x) + std::abs(y - at.y) > reach || !bounds_.contains({x, y})) continue;
        sum += values.at(x, y);
        ++count;
      }
    }
    values.at(at.x, at.y) = static_cast<pixel8>(std::lrint(static_cast<double>(sum) / count));
  }

  const raster& source_;
  feather_options options_;
  int width_;
  rect bounds_;
};

tbasicimage mask_of(const raster& source, const feather_options& options) {
  tbasicimage mask = imagenew8(source.width(), source.height());
  // ASSERT_TRUE cannot be used in a function that returns a value, so a failure is recorded and
  // the mask is still returned.
  EXPECT_TRUE(makefeathermaskborder(source, mask, options));
  return mask;
}

testing::AssertionResult agrees_with_slow_way(const raster& source, const feather_options& options) {
  return same_pixels(mask_of(source, options), slow_feather(source, options).mask())
         << " (" << source.width() << " x " << source.height() << ", feather " << options.width << ", border "
         << options.border << ", key " << options.key << ")";
}

TEST(feather, matches_the_slow_way_on_random_pictures) {
  dice random;
  for (int round = 0; round < 300; ++round) {
    // Narrow pictures are all outline; wide ones span several smoothing blocks.
    const extent size{random.pick({1, 2, 3, 4, 5, 6, 17, 68, 69, 140}), random.pick({1, 2, 3, 4, 5, 9, 24})};
    const tbasicimage source = speckled_image(random, random.pick({8, 24, 32}), size, white_color);
    const feather_options options{.key = random.one_in(5) ? nocolor : white_color,
                                  .width = random.pick({0, 1, 2, 3, 4, 5, 9, 10, 17}),
                                  .border = random.one_in(2)};
    ASSERT_TRUE(agrees_with_slow_way(source, options));
  }
}

TEST(feather, matches_the_slow_way_at_every_width) {
  tbasicimage strip = imagenew24(110, 2);
  // From the key at x = 3, a width of 100 reaches x = 103. The last six columns therefore start at
  // 255 even then.
  imagesetpixel(strip, {3, 0}, pixel_from_color(white_color));
  for (int width = 0; width <= max_feather; ++width) {
    ASSERT_TRUE(agrees_with_slow_way(strip, {.key = white_color, .width = width}));
  }
}

TEST(feather, matches_the_slow_way_around_a_round_cut_out) {
  tbasicimage disc = imagenew32(270, 80);
  for (int y = 0; y < disc.height(); ++y) {
    for (int x = 0; x < disc.width(); ++x) {
      // Dividing by 3 stretches the circle to 108 pixels either side of x = 170, so it starts at x
      // = 62 and is cut off by the right edge.
      if (std::hypot((x - 170) / 3.0, y - 42) > 36) imagesetpixel(disc, {x, y}, pixel_from_color(white_color));
    }
  }
  for (const int width : {2, 7, 20}) EXPECT_TRUE(agrees_with_slow_way(disc, {.key = white_color, .width = width}));
  EXPECT_TRUE(agrees_with_slow_way(disc, {.width = 34}));
}

TEST(feather, clamps_its_width_and_resolves_its_key) {
  dice random;
  tbasicimage source = speckled_image(random, 32, {120, 9}, white_color);
  // The first pixel is made white so that first_pixel_key resolves to the same key as the masks it
  // is compared with.
  imagesetpixel(source, {0, 0}, pixel_from_color(white_color));
  const auto with_width = [&](int width) { return mask_of(source, {.key = first_pixel_key, .width = width}); };

  // Widths above 100 act as 100, and with a key a negative width acts as 0.
  EXPECT_TRUE(same_pixels(with_width(150), mask_of(source, {.key = white_color, .width = 100})));
  EXPECT_TRUE(same_pixels(with_width(-5), mask_of(source, {.key = white_color, .width = 0})));
  EXPECT_THAT(bytes_of(mask_of(grey_image(2, {200, 0}), {.key = rgbcolor(200, 0, 0)})), ElementsAre(0, 255));
}

TEST(feather, without_key_or_width_copies_the_sources_transparency) {
  tbasicimage picture = imagenew32(2, 1);
  imagesetpixel(picture, {1, 0}, {1, 2, 3, 77});
  EXPECT_THAT(bytes_of(mask_of(picture, {.width = feather_copies_alpha})), ElementsAre(0, 77));
  EXPECT_THAT(bytes_of(mask_of(imagenew24(2, 1), {.width = feather_copies_alpha})), Each(255));
}

TEST(feather, writes_into_the_sources_own_alpha_or_a_larger_target_but_not_a_smaller_one) {
  dice random;
  const feather_options options{.key = white_color, .width = 4, .border = true};
  tbasicimage picture = speckled_image(random, 32, {20, 15}, white_color);
  tbasicimage expected = picture;
  // The expected picture is built before the next call overwrites the alpha of the original.
  ASSERT_TRUE(maskfromalpha(mask_of(picture, options), expected));
  ASSERT_TRUE(makefeathermaskborder(picture, picture, options));
  EXPECT_TRUE(same_pixels(picture, expected));

  tbasicimage larger = grey_image(3, {9, 9, 9, 9, 9, 9});
  ASSERT_TRUE(makefeathermaskborder(grey_image(2, {0, 5}), larger, {.key = black_color}));
  // Just the two pixels covered by the source change; the 9s beyond it stay.
  EXPECT_THAT(bytes_of(larger), ElementsAre(0, 255, 9, 9, 9, 9));
  EXPECT_FALSE(makefeathermaskborder(picture, larger, options));
  // A 16-bit source is refused even though its single pixel would fit.
  EXPECT_FALSE(makefeathermaskborder(imagenew(16, 1, 1), larger, options));
}

}  // namespace
}  // namespace orvin
