/*
 * Takes a picture through a fixed order of stages: colours near the key are snapped to it, a mask
 * is made, faded and turned over, the picture is filtered, and the mask is merged in as alpha
 * before encoding. The bytes are then decoded again, so that a run yields both forms. The picture
 * travels in one work_picture, which leaves the source untouched, while the mask is a separate
 * 8-bit image that exists only when something is to be transparent. A step that reports failure
 * ends the run.
 */
#include "app/render.h"

#include <algorithm>
#include <array>
#include <optional>

#include "imaging/alpha.h"
#include "imaging/codecs/png/png.h"
#include "imaging/copy.h"
#include "imaging/effects/color_effects.h"
#include "imaging/effects/soften.h"
#include "imaging/feather.h"

namespace orvin {
namespace {

/// How far from the key colour, on each channel, Clean still takes a pixel for it.
constexpr int clean_tolerance = 15;

/// The percentage that is shown once a stage is done.
enum class stage {
  idle = 0,
  started = 10,
  masked = 30,
  faded = 40,
  reflected = 50,
  filtered = 60,
  merged = 70,
  encoded = 90,
  decoded = 100,
};

// Callers may leave the function out, and an empty std::function throws when it is called, so it
// is tested first.
void report(const renderprogress& progress, stage done) {
  if (progress) progress(static_cast<int>(done));
}

colorvalue key_of(transparency_style style) {
  // Indexed by the value of transparency_style, so the colours must stand in the order of that
  // enum: red is 4 and finds rgbcolor(255, 0, 0).
  constexpr std::array<colorvalue, render_settings::style_count> keys{nocolor,
                                                                      first_pixel_key,
                                                                      white_color,
                                                                      black_color,
                                                                      rgbcolor(255, 0, 0),
                                                                      rgbcolor(0, 255, 0),
                                                                      rgbcolor(0, 0, 255)};
  const auto index = static_cast<std::size_t>(style);
  // A style outside the enum gives no key. A negative one becomes a huge index and fails the same
  // test.
  return index < keys.size() ? keys[index] : nocolor;
}

/// The source until a stage wants to change it, and from then on one copy that all stages share.
class work_picture {
public:
  explicit work_picture(const raster& source) : source_(source) {}

  [[nodiscard]] const raster& read() const { return copy_ ? *copy_ : source_; }

  [[nodiscard]] raster& edit() {
    if (!copy_) copy_.emplace(source_);
    return *copy_;
  }

  /// As `edit`, with the picture made 32 bits deep if it is not.
  [[nodiscard]] raster& edit_with_alpha() {
    // Converting from read() keeps the edits made so far. A picture that is 32 bits deep already
    // skips this, and edit copies it if there is no copy yet.
    if (read().bits() != 32) copy_ = image_at_depth(read(), 32);
    return edit();
  }

private:
  const raster& source_;
  std::optional<tbasicimage> copy_;
};

/// How the mask is made; nothing when the PNG is solid.
std::optional<feather_options> mask_recipe(const render_settings& settings) {
  const colorvalue key = key_of(settings.style);
  const bool edge = settings.has(render_option::edge) && settings.feather > 0;
  if (key != nocolor || edge) return feather_options{.key = key, .width = settings.feather, .border = edge};
  // With no key and no edge, an opacity of 128 still needs a mask, since fading works on the mask
  // alone. At 255 there is none.
  if (settings.opacity < render_settings::max_opacity) return feather_options{};
  return std::nullopt;
}

reflection reflection_of(const render_settings& settings) {
  return {.mirror = settings.has(render_option::mirror), .flip = settings.has(render_option::flip)};
}

void apply_filters(work_picture& picture, const render_settings& settings) {
  const reflection turn = reflection_of(settings);
  const composeeffects effects{.invert = settings.has(render_option::invert),
                               .grey = settings.has(render_option::grey),
                               .sepia = settings.has(render_option::sepia),
                               .noise = settings.has(render_option::noise)};

  if (turn.mirror || turn.flip) reflect_image(picture.edit(), turn);
  if (effects.any()) apply_effects(picture.edit(), effects);
  if (settings.has(render_option::soften)) softenimage(picture.edit());
}

result<tstr8> make_png(const raster& source, const render_settings& settings, const renderprogress& progress) {
  work_picture picture(source);
  const colorvalue key = key_of(settings.style);
  const bool cleans = settings.has(render_option::clean) && key != nocolor;
  // Comes before the mask so that snapped pixels count as the key: with white, a channel of 250 is
  // 5 away and within the tolerance of 15.
  if (cleans && !snapnearcolors(picture.edit(), key, clean_tolerance)) return error::task_failed;

  // The mask is made before the filters change any colour, and is turned over with the picture.
  std::optional<tbasicimage> mask;
  if (const auto recipe = mask_recipe(settings)) {
    mask = imagenew8(source.width(), source.height());
    if (!makefeathermaskborder(picture.read(), *mask, *recipe)) return error::task_failed;
  }
  report(progress, stage::masked);
  if (mask) scaleimagealpha(*mask, settings.opacity);
  report(progress, stage::faded);
  if (mask) reflect_image(*mask, reflection_of(settings));
  report(progress, stage::reflected);

  apply_filters(picture, settings);
  report(progress, stage::filtered);

  const int level = mask ? feather_copies_alpha : 0;
  // The depth is raised only here, so the filters work on the picture before its change to 32
  // bits.
  if (mask && !maskfromalpha(*mask, picture.edit_with_alpha())) return error::task_failed;
  // Frees the mask's memory before the encoder runs.
  mask.reset();
  report(progress, stage::merged);

  // Reduction runs against quality: 5 gives 0 and 2 gives 3, while a stored 9 is first clamped to
  // 5.
  const int quality = std::clamp(settings.quality, 0, render_settings::max_quality);
  return pngwrite(picture.read(), {.level = level, .reduction = render_settings::max_quality - quality});
}

result<rendered_png> make_and_decode(const raster& source, const render_settings& settings,
                                     const renderprogress& progress) {
  result<tstr8> png = make_png(source, settings, progress);
  if (!png) return png.failure();
  report(progress, stage::encoded);

  rendered_png rendered{.pngbytes = *std::move(png)};
  if (const status read = pngread(rendered.output, rendered.pngbytes); !read) return read.failure();
  report(progress, stage::decoded);
  return rendered;
}

}  // namespace

result<rendered_png> renderpng(const raster& source, const render_settings& settings, const renderprogress& progress) {
  // Stands before the first report, so a rejected picture leaves the progress function uncalled.
  if (!rasterinfo(source)) return error::unsupported_format;

  report(progress, stage::started);
  result<rendered_png> rendered = guard_memory([&] { return make_and_decode(source, settings, progress); });
  // The result is held until this is reported, so a run that returned a failure also sets the
  // progress back to 0.
  report(progress, stage::idle);
  return rendered;
}

}  // namespace orvin
