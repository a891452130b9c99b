// The picture box's geometry and painting.
#include <algorithm>

#include "controls/picture_box.h"
#include "core/text/number_text.h"
#include "core/text/text.h"
#include "look/applied.h"
#include "look/zoom.h"
#include "windowing/control_canvas.h"

namespace orvin {
namespace {

// In zoom units.
constexpr int margin = 6;
constexpr int headergap = 3;
constexpr int columngap = 20;
constexpr int title_gap = 5;
constexpr int least_area_side = 64;
/// No screen shows more, and the geometry stays clear of overflow.
constexpr int largest_area_side = 16384;

constexpr int least_header_height = 20;
constexpr int row_count = 5;
constexpr int value_gap_characters = 5;

int header_height() {
  return applytouchsize(std::max(least_header_height, title_look().bold_font_height), touchsize());
}

int body_top() {
  return header_height() + headergap * zoomunit();
}

extent area_size(extent largest_picture) {
  return zoomscale({std::clamp(largest_picture.width, least_area_side, largest_area_side),
                    std::clamp(largest_picture.height, least_area_side, largest_area_side)});
}

std::string yes_or_no(bool flag) {
  return flag ? "Yes" : "No";
}

}  // namespace

std::string tbasictea::title() const {
  return textordefault(caption(), "Image");
}

std::array<tbasictea::table_row, row_count> tbasictea::table() const {
  const tea_header picture = header();
  const bool present = !data_.isempty();
  const std::string dimensions = present ? commanumber(picture.width) + "w x " + commanumber(picture.height) + "h"
                                         : textordefault(options_.emptytext, "( Not in use )");
  return {{
      {"Dimensions", dimensions},
      {"Transparent", yes_or_no(picture.transparent)},
      {"System Colors", yes_or_no(picture.syscolors)},
      {"Size", bytestext(unit_word::shown, data_.length())},
      {"Type", std::to_string(picture.version)},
  }};
}

int tbasictea::prefheight(int /*width*/) {
  const int line = paintinfo().lineheight;
  const int for_table = header_height() + row_count * line + zoomunit() * (headergap + 2);
  const int for_picture = area_size(maxsize_).height + line + zoomunit() * (headergap + 3);
  return std::max(for_table, for_picture) + 2 * std::max(borderwidth(), 1);
}

rect tbasictea::picture_area() const {
  const extent size = area_size(maxsize_);
  const int spare = std::max(height() - body_top() - size.height, 0);
  return rect::at({margin * zoomunit(), body_top() + spare / 2}, size);
}

rect tbasictea::row_area(int row) const {
  const int title_end = margin * zoomunit() + fonttextwidth(title_look().bold_font, title());
  const int left = std::max(title_end + title_gap * zoomunit(), picture_area().right) + columngap * zoomunit();
  const int line = paintinfo().lineheight;
  return rect::at({left, body_top() + row * line}, {width() - left, line});
}

std::vector<shown_caption> tbasictea::captions() const {
  std::vector<shown_caption> values;
  int row = 0;
  for (const table_row& each : table()) values.push_back({.text = each.value, .area = row_area(row++)});
  return values;
}

void tbasictea::paint(control_canvas& target) {
  const paint_info& info = target.info();
  target.fillrect(info.local, {.color = info.background, .shade = "g50"});
  paint_header(target);
  paint_picture(target);
  paint_table(target);
  if (info.borderwidth > 0) {
    target.drawborder(info.local, {.color = info.border, .color2 = shadecolor(info.background, -20)},
                      {.bands = info.borderwidth});
  }
  paintouterframe(target);
}

void tbasictea::paint_header(control_canvas& target) const {
  const tvirtualinfo& look = title_look();
  const rect strip = rect::at({}, {width(), header_height()});
  target.drawbox(strip, {.color = look.border}, {.color = look.background});

  const int top = (strip.height() - look.bold_font_height) / 2;
  const text_options bold = {.clip = strip, .font = look.bold_font};
  target.drawtext({margin * zoomunit(), top}, title(), look.text, bold);
  target.drawtext({row_area(0).left, top}, "Information", look.text, bold);
}

void tbasictea::paint_picture(control_canvas& target) const {
  const rect area = picture_area();
  target.drawoutline(area.inset(-1), target.info().border, square_corners);
  if (data_.isempty()) return;

  const tea_header picture = header();
  const point offset = {(area.width() / zoomunit() - picture.width) / 2 * zoomunit(),
                        (area.height() / zoomunit() - picture.height) / 2 * zoomunit()};
  target.drawpicture(area.origin() + offset, data_, target.info().text, {.clip = area, .shape = square_corners});
}

void tbasictea::paint_table(control_canvas& target) const {
  const paint_info& info = target.info();
  const auto rows = table();
  int widest_label = 0;
  for (const table_row& each : rows) widest_label = std::max(widest_label, fonttextwidth(info.font, each.label));
  const point to_value = {widest_label + value_gap_characters * fontaveragewidth(info.font), 0};

  int row = 0;
  for (const table_row& each : rows) {
    const point start = row_area(row++).origin();
    target.drawtext(start, each.label, info.text, {.clip = info.inner});
    target.drawtext(start + to_value, each.value, info.text, {.clip = info.inner});
  }
}

}  // namespace orvin
