/*
 * Checks the engine that scales, mirrors, clips, keys, blends and feathers one picture onto
 * another. A plain model works out each target pixel by itself, and thousands of random drawings
 * must give the same pixels from both. The smaller tests fix exact numbers for blending, owner
 * masks, clips, fixed-point boxes and row copies. Rectangles include their right and bottom edges
 * throughout.
 */
#include "imaging/compose.h"

#include <gmock/gmock.h>

#include <set>

#include "imaging/access.h"
#include "imaging/copy.h"
#include "support/samples/sample_images.h"

namespace orvin {
namespace {

using testing::Each;
using testing::ElementsAre;

// One random case: area is the part of the source that is stretched over box in the target. Either
// may reach beyond its image.
struct drawing {
  rect box;
  reflection turn;
  rect area;
  compose_options options;
};

/// The engine written the obvious way, one pixel from start to finish at a time.
class slow_composer {
public:
  // Keeps references, so target, source and drawing must outlive the composer. The target is
  // changed in place.
  slow_composer(raster& target, const raster& source, const drawing& what)
      : target_(target),
        source_(source),
        what_(what),
        options_(what.options),
        visible_(intersection(what.box, intersection(options_.clip, imagerect(target)))) {}

  void run() {
    for_visible([this](point at) { draw(at); });
    // Feathering needs the finished set of drawn pixels, hence a second pass. The comparison
    // relies on both feathering modes coming last in key_mode. Pixels are feathered in place, row
    // by row, so later averages include earlier results and the order of visits affects the
    // outcome.
    if (options_.keying >= key_mode::feather_outer) for_visible([this](point at) { feather(at); });
  }

private:
  template <class function>
  void for_visible(function visit) const {
    for (int y = visible_.top; y <= visible_.bottom; ++y) {
      for (int x = visible_.left; x <= visible_.right; ++x) visit({x, y});
    }
  }

  [[nodiscard]] point source_position(point at) const {
    const rect& box = what_.box;
    // Rounds down by the cast: an area 5 wide in a box 10 wide takes index 3 to 0.5 * 3 = 1.5, so
    // source column 1. Mirroring and flipping count the index from the far edge instead.
    const auto scaled = [](int index, long double from, long double to) { return static_cast<int>(from / to * index); };
    return what_.area.origin() +
           point{scaled(what_.turn.mirror ? box.right - at.x : at.x - box.left, what_.area.width(), box.width()),
                 scaled(what_.turn.flip ? box.bottom - at.y : at.y - box.top, what_.area.height(), box.height())};
  }

  void draw(point at) {
    const point from = source_position(at);
    // Pixels with no source behind them are left out of drawn_ as well, so feathering sees them as
    // gaps.
    if (!imagerect(source_).contains(from)) return;
    pixel32 color = imagepixel32(source_, from);
    // With a paint colour the source serves as a stencil: its brightest channel sets the strength,
    // and the colour is replaced while the alpha stays.
    const int strength = options_.paint == nocolor ? 255 : brightest_channel(color);
    if (options_.paint != nocolor) color = pixel_from_color(options_.paint, color.alpha);
    if (strength == 0 || (options_.use_source_alpha && color.alpha == 0)) return;
    // The key is compared after painting, so a paint equal to the key draws nothing.
    if (options_.keying != key_mode::off && color_from_pixel(color) == options_.key) return;

    int coverage = options_.opacity;
    // Any opacity above 0 leaves at least 1: 100 * 1 / 255 would be 0 and becomes 1. The same
    // floor applies to alpha below, and each division cuts off separately, so the steps can't be
    // merged. Opacity 0 stays 0.
    if (coverage > 0) coverage = std::max(coverage * strength / 255, 1);
    if (coverage > 0 && options_.use_source_alpha) coverage = std::max(coverage * color.alpha / 255, 1);
    // The effects build on one another, so this order is part of the result: grey, sepia, invert,
    // then colorise, which needs both of its colours.
    if (options_.effects.grey) color = greyrgb(color);
    if (options_.effects.sepia) color = sepiargb(color);
    if (options_.effects.invert) color = invertrgb(color);
    if (options_.colorise_first != nocolor && options_.colorise_second != nocolor) {
      color = coloriseblend(color, options_.colorise_first, options_.colorise_second);
    }

    const pixel32 under = imagepixel32(target_, at);
    color = blend_pixels(under, color, coverage);
    // Source alpha has already acted through the coverage, so the target keeps its own.
    if (options_.use_source_alpha) color.alpha = under.alpha;
    if (options_.owner.allows(at.x, at.y)) imagesetpixel(target_, at, color);
    // Recorded even when the owner mask stopped the write or the coverage is 0: edges follow the
    // drawn shape, not the pixels that changed.
    drawn_.insert({at.x, at.y});
  }

  [[nodiscard]] bool is_edge(point at) const {
    const bool outer = options_.keying == key_mode::feather_outer;
    // Collects whether neighbours are drawn; two entries mean that both kinds occur, so the
    // shape's border runs through here. Neighbours outside the visible area don't count, or its
    // rim would look like an edge.
    std::set<bool> seen;
    for (int y = -1; y <= 1; ++y) {
      for (int x = -1; x <= 1; ++x) {
        // Outer feathering looks at the four direct neighbours and leaves out the corners. It also
        // takes just undrawn pixels, so it softens around the shape and not within it.
        const bool counts = visible_.contains(at + point{x, y}) && !(outer && x != 0 && y != 0);
        if (counts) seen.insert(drawn_.contains({at.x + x, at.y + y}));
      }
    }
    return seen.size() == 2 && !(outer && drawn_.contains({at.x, at.y}));
  }

  void feather(point at) {
    if (!options_.owner.allows(at.x, at.y) || !is_edge(at)) return;
    int red = 0;
    int green = 0;
    int blue = 0;
    int count = 0;
    for (int y = std::max(at.y - 2, visible_.top); y <= std::min(at.y + 2, visible_.bottom); ++y) {
      // The reach shrinks by one per row, which makes a diamond of 1 + 3 + 5 + 3 + 1 = 13 pixels.
      // Rows stop at the visible area but columns at the target's edges. The pixel itself is
      // always included, so count can't be 0.
      const int reach = 2 - std::abs(y - at.y);
      for (int x = std::max(at.x - reach, 0); x <= std::min(at.x + reach, target_.width() - 1); ++x, ++count) {
        const pixel32 sample = imagepixel32(target_, {x, y});
        red += sample.red;
        green += sample.green;
        blue += sample.blue;
      }
    }
    const pixel32 average = pixel_from_color(rgbcolor(red / count, green / count, blue / count));
    pixel32 color = blend_pixels(imagepixel32(target_, at), average, options_.opacity);
    color.alpha = 255;
    imagesetpixel(target_, at, color);
  }

  raster& target_;
  const raster& source_;
  const drawing& what_;
  const compose_options& options_;
  // Must stay declared after options_, because members are initialised in this order and its
  // initialiser reads the clip.
  rect visible_;
  std::set<std::pair<int, int>> drawn_;
};

compose_options random_options(dice& random, const raster& owners) {
  compose_options options;
  if (random.one_in(2)) options.clip = rect::at({random.between(-3, 6), random.between(-3, 6)}, {9, 7});
  // A quarter of the drawings keep the defaults, apart from a possible clip, so plain copying is
  // tested as well.
  if (random.one_in(4)) return options;

  // The mask is built on the pixels of owners, which therefore has to live as long as the options
  // are used.
  if (random.one_in(3)) options.owner = owner_mask(owners.bytes().data(), owners.size(), owners.stride(), 255);
  options.opacity = random.pick({0, 1, 100, 255, 255});
  options.keying = static_cast<key_mode>(random.between(0, 3));
  // Repeated entries raise the odds: white, the colour the source is speckled with, comes up twice
  // in three.
  options.key = random.pick({white_color, white_color, nocolor});
  options.paint = random.pick({nocolor, nocolor, nocolor, white_color, rgbcolor(10, 200, 30)});
  options.effects = {.invert = random.one_in(4), .grey = random.one_in(4), .sepia = random.one_in(4)};
  options.use_source_alpha = random.one_in(2);
  options.colorise_first = random.pick({nocolor, rgbcolor(200, 10, 10)});
  options.colorise_second = random.pick({nocolor, black_color, white_color});
  return options;
}

TEST(compose, matches_the_slow_way_for_every_mix_of_depths_and_options) {
  dice random;
  const auto some_rect = [&] {
    return rect::at({random.between(-2, 4), random.between(-2, 4)}, {random.between(1, 14), random.between(1, 12)});
  };
  for (int round = 0; round < 2000; ++round) {
    const tbasicimage source = speckled_image(random, random.pick({8, 24, 32}), {11, 9}, white_color);
    const tbasicimage owners = speckled_image(random, 8, {14, 10}, white_color);
    tbasicimage actual = speckled_image(random, random.pick({8, 24, 32}), {13, 10}, black_color);
    tbasicimage expected = actual;

    drawing what{some_rect(), {random.one_in(3), random.one_in(3)}, some_rect(), random_options(random, owners)};
    // Equal sizes for box and area would rarely come up by chance, so a third of the rounds force
    // drawing without scaling.
    if (random.one_in(3)) what.area = rect::at(what.area.origin(), what.box.size());
    composearea(actual, fixed_box::of(what.box).reflected(what.turn), source, what.area, what.options);
    slow_composer(expected, source, what).run();
    ASSERT_TRUE(same_pixels(actual, expected)) << "round " << round;
  }
}

TEST(compose, blends_by_opacity_and_source_alpha) {
  tbasicimage source = imagenew32(1, 1);
  imagesetpixel(source, {0, 0}, {200, 100, 0, 128});
  const auto drawn_with = [&](const compose_options& options) {
    tbasicimage target = imagenew32(1, 1);
    imagesetpixel(target, {0, 0}, {0, 50, 255, 10});
    EXPECT_TRUE(composearea(target, fixed_box::of(imagerect(target)), source, imagerect(source), options));
    return bytes_of(target);
  };
  // Opacity 999 acts like 255, and the source replaces everything, alpha included.
  EXPECT_THAT(drawn_with({.opacity = 999}), ElementsAre(200, 100, 0, 128));
  // 51 is a fifth of 255: red 200 / 5 = 40, green (100 + 4 * 50) / 5 = 60, and alpha (128 + 4 *
  // 10) / 5 = 33.6, cut to 33.
  EXPECT_THAT(drawn_with({.opacity = 51}), ElementsAre(40, 60, 204, 33));
  // Alpha 128 now weighs the colours, green being (100 * 128 + 50 * 127) / 255 = 75, and the
  // target's alpha 10 survives.
  EXPECT_THAT(drawn_with({.use_source_alpha = true}), ElementsAre(100, 75, 127, 10));
}

TEST(compose, ignores_an_owner_mask_that_is_smaller_than_the_destination) {
  // Neither 7 matches the owner 1 given below, so the mask would block two of the three pixels if
  // it were used.
  const std::uint8_t owners[] = {7, 7};
  tbasicimage target = imagenew8(3, 1);
  composearea(target, fixed_box::of(imagerect(target)), grey_image(1, {9}), {0, 0, 0, 0},
              {.owner = owner_mask(owners, {2, 1}, 2, 1)});
  EXPECT_THAT(bytes_of(target), Each(9));
}

TEST(compose, draws_nothing_through_a_clip_that_is_empty_or_outside) {
  const tbasicimage source = grey_image(1, {9});
  tbasicimage target = imagenew8(3, 3);
  const fixed_box box = fixed_box::of(imagerect(target));
  // On a 3x3 target these lie to the left, to the right and below; the fourth has its right edge
  // before its left.
  for (const rect clip : {rect{-9, 0, -1, 2}, rect{3, 0, 9, 2}, rect{0, 3, 2, 9}, rect{2, 0, 1, 2}, rect{}}) {
    EXPECT_FALSE(copyareaclip(target, box, source, imagerect(source), clip));
    EXPECT_FALSE(composearea(target, box, source, imagerect(source), {.clip = clip, .opacity = 200}));
  }
  EXPECT_THAT(bytes_of(target), Each(0));
}

TEST(copy, places_and_scales_its_box_in_fixed_point) {
  constexpr fixed_point most = std::numeric_limits<fixed_point>::max();
  // 10000 is one pixel, and a negative width mirrors. The box at 15000 that is 29999 wide starts
  // in column 1 and covers 2 columns, as fractions are dropped; -5000 likewise becomes column 0.
  // The extreme values check that huge boxes don't overflow: the widest shows its first source
  // pixel in all four columns, and its mirrored counterpart the last.
  const std::pair<fixed_box, std::vector<int>> cases[] = {
      {{0, 0, 40000, 10000}, {1, 1, 2, 2}},     {{0, 0, -40000, 10000}, {2, 2, 1, 1}},
      {{15000, 0, 29999, 10000}, {0, 1, 2, 0}}, {{-5000, 0, 10000, 10000}, {1, 0, 0, 0}},
      {{0, 0, 0, 10000}, {0, 0, 0, 0}},         {{0, 0, most, most}, {1, 1, 1, 1}},
      {{most, most, most, most}, {0, 0, 0, 0}}, {{0, 0, -most - 1, 10000}, {2, 2, 2, 2}},
  };
  for (const auto& [box, expected] : cases) {
    tbasicimage target = imagenew8(4, 1);
    copyarea(target, box, grey_image(2, {1, 2}), {0, 0, 1, 0});
    EXPECT_EQ(bytes_of(target), expected) << box.left << " + " << box.width;
  }
}

TEST(copy, of_rows_needs_one_depth_and_enough_room) {
  const tbasicimage source = grey_image(2, {1, 2, 3, 4});
  tbasicimage target = imagenew8(3, 2);
  // Three columns fit the target but not the source, which is 2 wide, so the size is checked
  // against both images.
  EXPECT_FALSE(copyimagerows(target, source, {3, 2}));
  EXPECT_FALSE(copyimagerows(target, imagenew24(2, 2), {2, 2}));
  EXPECT_TRUE(copyimagerows(target, source, {2, 2}));
  // Rows are placed by the target's own width, and its third column keeps its 0.
  EXPECT_THAT(bytes_of(target), ElementsAre(1, 2, 0, 3, 4, 0));
}

}  // namespace
}  // namespace orvin
