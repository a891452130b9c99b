/*
 * Composes the program's picture from a logo, the name and a few lines of text. The logo is
 * unpacked and enlarged first, since without it there is no picture. The composer then gathers
 * fonts, texts and limits, works out a size, and draws into the resized image from back to front:
 * gradient, logo, name, lines. Where the name lands decides where the lines may go, and the edge
 * bands are laid over everything at the end.
 */
#include "windowing/panels/splash/splash_picture.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "core/numbers.h"
#include "core/system/carried_texts.h"
#include "core/system/program.h"
#include "core/text/text.h"
#include "imaging/access.h"
#include "imaging/codecs/tea/tea.h"
#include "imaging/compose.h"
#include "imaging/effects/beads.h"
#include "imaging/fill.h"
#include "imaging/measure.h"
#include "look/applied.h"
#include "look/fonts/font_cache.h"
#include "look/icons.h"
#include "look/zoom.h"

namespace orvin {
namespace {

constexpr std::string_view font_family = "Arial";
constexpr int margin = 20;
constexpr int right_margin = 30;
constexpr int least_content_width = 500;
// Stands in for a missing maximum, so that the size arithmetic needs no special case for it.
constexpr int no_limit = 100'000;
constexpr int line_gap = 6;
constexpr int name_opacity = 200;
constexpr double name_stretch = 1.5;

/// How far the text closes in for each empty pixel at the logo's edge.
constexpr int logo_margin_weight = 5;

struct logo_picture {
  tbasicimage beads = imagenew24(1, 1);
  colorvalue key = nocolor;
  extent unused;  ///< the empty pixels at the right and the bottom, before the enlargement
};

// The top left pixel serves as the background colour: it bounds the content and is later skipped
// when the logo is laid on the gradient. A logo 100 wide whose content ends at column 95 has 4
// unused columns. A logo without content counts as full, with nothing unused.
std::optional<logo_picture> enlarged_logo() {
  tbasicimage small = imagenew24(1, 1);
  if (!teatoimage(splash_logo(), small)) return std::nullopt;
  const rect content = contentbox(small, {.background = imagepixel32(small, {})}).value_or(imagerect(small));

  logo_picture logo = {.key = imagepixel(small, {}),
                       .unused = {small.width() - 1 - content.right, small.height() - 1 - content.bottom}};
  if (!beadenlarge(small, logo.beads, {.scale = 2, .key = logo.key})) return std::nullopt;
  return logo;
}

/// The program's name in white on black, as a stencil.
tbasicimage name_stencil() {
  const font_slot font = makefontbold(font_family, round_to_int(67.2 * zoomunit()), true);
  tbasicimage stencil = imagenew24(fonttextwidth(font, programtitle) + 2, fontheight(font) + 2);
  drawfonttext(stencil, fontblob(font), programtitle, {},
               {.color = white_color, .clip = imagerect(stencil), .area = imagerect(stencil)});
  return stencil;
}

/// The things that the picture is made of, and their sizes.
class splash_composer {
public:
  splash_composer(const splash_options& options, logo_picture logo)
      : options_(options),
        limit_{options.maximum.width > 0 ? options.maximum.width : no_limit,
               options.maximum.height > 0 ? options.maximum.height : no_limit},
        logo_(std::move(logo)),
        line_font_(makefont(font_family, (limit_.width < 600 ? 8 : 11) * zoomunit())) {}

  [[nodiscard]] extent picture_size() const;
  void draw(raster& image) const;

private:
  [[nodiscard]] extent logo_size() const;
  [[nodiscard]] int name_room() const;
  [[nodiscard]] int line_pitch() const { return fontheight(line_font_) + line_gap * zoomunit(); }
  rect draw_name(raster& image) const;
  void draw_lines(raster& image, const rect& name) const;

  splash_options options_;
  // Must stay declared above line_font_: members are initialised in this order, and the font size
  // is chosen by the limit's width. A maximum width of 590 gives 8 zoom units, and one of 0
  // becomes no_limit and gives 11.
  extent limit_;
  logo_picture logo_;
  tbasicimage name_ = name_stencil();
  font_slot line_font_;
  std::vector<std::string> lines_ = aboutlines();
};

// The limit is at most either side of the enlarged logo, so the result is a square. A maximum of
// 400 by 300 allows min(260, 140) = 140 before the zoom; too low a maximum gives 0 rather than a
// negative size.
extent splash_composer::logo_size() const {
  // The limit is taken before the zoom, which then enlarges what it leaves.
  const extent enlarged = logo_.beads.size();
  const int limit = std::max(
      std::min({enlarged.height, limit_.height - 2 * margin, enlarged.width, round_to_int(0.35 * limit_.width)}), 0);
  return zoomscale({std::min(enlarged.width, limit), std::min(enlarged.height, limit)});
}

// The height set aside for the name. At a zoom unit of 1, a height limit of 300 gives 1.4 * 75 =
// 105, and no limit gives 1.4 * 130 = 182.
int splash_composer::name_room() const {
  return round_to_int(1.4 * zoomunit() * std::min(130, round_to_int(0.25 * limit_.height)));
}

extent splash_composer::picture_size() const {
  int widest_line = 0;
  for (const std::string& line : lines_) widest_line = std::max(widest_line, fonttextwidth(line_font_, line));
  const extent logo = logo_size();
  // For lines of 300, a logo of 150 and a name of 400 this is max(450, 300) + 60 = 510. That
  // passes the least width, and the outer margins below make it 570.
  const int content_width = std::max(widest_line + logo.width, round_to_int(0.75 * name_.width())) + 3 * margin;
  const int content_height = std::max(logo.height, static_cast<int>(lines_.size()) * line_pitch() + name_room());
  // Equal minimum and maximum force exactly that size, whatever the content asks for.
  return {clampint(std::max(content_width, least_content_width) + 3 * margin, options_.minimum.width, limit_.width),
          clampint(content_height + 2 * margin, options_.minimum.height, limit_.height)};
}

/// Gives where the letters went.
rect splash_composer::draw_name(raster& image) const {
  const int beside_logo = logo_size().width + 2 * margin;
  // Width and height are capped separately, so a name that is too long gets squeezed, not cut off.
  const extent size = {std::min(image.width() - beside_logo - right_margin, round_to_int(name_stretch * name_.width())),
                       std::min(name_room(), round_to_int(name_stretch * name_.height()))};
  const int left = beside_logo - logo_margin_weight * logo_.unused.width;
  // Even without a name, the lines need a left edge to start from.
  if (size.width <= 0 || size.height <= 0) return rect::at({left, margin}, {});

  const rect ink = contentbox(name_, {}).value_or(imagerect(name_));
  // The blank rim of the stencil, scaled like the stencil. An ink top of 10 in a height of 80
  // stretched to 120 gives 15, so the box starts at 20 - 15 = 5 and the letters themselves at the
  // margin.
  const point ink_offset = {round_to_int(1.0 * ink.left * size.width / name_.width()),
                            round_to_int(1.0 * ink.top * size.height / name_.height())};
  const rect box = rect::at({left, margin - ink_offset.y}, size);
  composearea(image, fixed_box::of(box), name_, imagerect(name_),
              {.opacity = name_opacity, .keying = key_mode::skip, .key = black_color, .paint = options_.textcolor});
  // The left edge is that of the ink, which lines the text up with the first letter.
  return {box.left + ink_offset.x, margin, box.right, box.bottom};
}

void splash_composer::draw_lines(raster& image, const rect& name) const {
  const text_pen pen = {
      .color = options_.linecolor, .clip = imagerect(image), .area = imagerect(image), .soften = applied().fontfeather};
  // The last line has its fixed place; the first ones are left out where they would reach into the name.
  const int end = image.height() - margin + (line_gap - logo_margin_weight * logo_.unused.height) * zoomunit();
  // The extra line_gap in the end cancels the gap that the pitch counts below the last line. With
  // a height of 300, a zoom unit of 1, 2 unused rows and a font height of 14, the end is 276, the
  // last line starts at 256 and it closes at 270.
  int top = end - static_cast<int>(lines_.size()) * line_pitch();
  for (const std::string& line : lines_) {
    if (top > name.bottom) drawfonttext(image, fontblob(line_font_), line, {name.left, top}, pen);
    // Advances past omitted lines too, so the remaining ones keep their places.
    top += line_pitch();
  }
}

void splash_composer::draw(raster& image) const {
  imagefillgradient(image, imagerect(image), options_.background, options_.shade);
  composearea(image, fixed_box::of(rect::at({margin, margin}, logo_size())), logo_.beads, imagerect(logo_.beads),
              {.keying = key_mode::skip, .key = logo_.key});
  draw_lines(image, draw_name(image));
}

void draw_edge_bands(raster& image, colorvalue color) {
  const rect outer = imagerect(image);
  // The bands are one pixel thicker than the zoom unit. They overlap in the corners, which does
  // not show as they share a colour.
  const rect inner = outer.inset(zoomunit() + 1);
  for (const rect& band : {rect{outer.left, outer.top, outer.right, inner.top - 1},
                           rect{outer.left, inner.bottom + 1, outer.right, outer.bottom},
                           rect{outer.left, outer.top, inner.left - 1, outer.bottom},
                           rect{inner.right + 1, outer.top, outer.right, outer.bottom}}) {
    imagefillrect(image, band, color);
  }
}

}  // namespace

std::vector<std::string> aboutlines() {
  const std::string carried = open_carried(carried_text::about);
  const std::vector<std::string_view> views = split_lines(carried);
  // The views point into the carried text, so they are copied into strings before it goes out of
  // scope.
  std::vector<std::string> lines(views.begin(), views.end());
  lines.push_back("Version " + std::string(program_version()));
  return lines;
}

bool buildsplashpicture(raster& image, const splash_options& options) {
  std::optional<logo_picture> logo = enlarged_logo();
  // Checked before the resize, so that a failure here leaves the image as it was.
  if (!logo || !rasterinfo(image)) return false;

  const splash_composer composer(options, std::move(*logo));
  const extent size = composer.picture_size();
  if (!image.resize(size.width, size.height)) return false;
  composer.draw(image);
  draw_edge_bands(image, options.bordercolor);
  return true;
}

}  // namespace orvin
