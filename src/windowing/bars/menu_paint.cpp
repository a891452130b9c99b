#include <algorithm>

#include "core/text/number_text.h"
#include "look/applied.h"
#include "look/icons.h"
#include "windowing/bars/menu.h"
#include "windowing/control_canvas.h"
#include "windowing/system.h"

namespace orvin {
namespace {

constexpr int text_inset = 5;
constexpr int shortcut_inset = 6;
constexpr int text_contrast = 20;

struct row_look {
  colorvalue fill = nocolor;
  colorvalue outline = nocolor;
  colorvalue text = nocolor;
  font_slot font = 0;
  bool underline = false;
  bool hot_icon = false;
};

std::string numbered_text(const list_item& item, int index, const std::array<int, 3>& starts) {
  const auto start = std::find_if(starts.rbegin(), starts.rend(), [&](int each) { return each >= 0 && each <= index; });
  if (item.title || start == starts.rend()) return item.shown_text();
  return commanumber(index - *start + 1) + ". " + item.shown_text();
}

/// Paints the rows of one list, from the top down.
class row_painter {
public:
  row_painter(control_canvas& target, const tbasicmenu& list) : target_(target), list_(list) {}

  void paint(int index, const list_item& item) {
    const rect row = list_.rowrect(index);
    row_look look = look_of(index, item);
    if (look.fill != nocolor) look.text = contrastcolor(look.text, look.fill, text_contrast);
    rows_since_heading_ = item.title ? 0 : rows_since_heading_ + 1;

    paint_box(row, look);
    const int text_left = paint_icon(row, item, look);
    const int text_top = centred_top(row, fontheight(look.font));
    target_.drawtext(
        {text_left, text_top}, numbered_text(item, index, list_.options().numberfrom), look.text,
        {.clip = row, .font = look.font, .style = {.underline = look.underline}, .layout = item.textlayout});
    if (!item.title) paint_shortcut(row, {text_left, text_top}, keyname(item.key), look);
    if (item.separator) target_.drawhline(row.left, row.right, row.bottom, target_.info().border);
  }

private:
  [[nodiscard]] row_look look_of(int index, const list_item& item) const {
    const paint_info& info = target_.info();
    const tvirtualinfo& entry = *info.entry;
    if (item.title) {
      const tvirtualinfo& title = title_look();
      return {.fill = title.background, .outline = title.border, .text = title.text, .font = title.bold_font};
    }
    if (!item.enabled) return {.fill = entry.disable, .text = entry.text_disable, .font = entry.font};

    const bool hovered = list_.hover() == index;
    const bool is_menu = list_.selectstyle() == select_style::menu;
    row_look look = {.text = info.text, .font = entry.font};
    if (is_menu ? hovered : list_.selected(index)) {
      look.fill = info.hover;
      look.underline = look.hot_icon = is_menu;
      if (is_menu || index == list_.current()) look.text = entry.text_highlight;
    } else {
      look.underline = hovered && list_.selectstyle() == select_style::single;
      if (list_.options().striped && rows_since_heading_ % 2 == 1) look.fill = shadecolor(info.background, 10);
    }
    return look;
  }

  void paint_box(const rect& row, const row_look& look) {
    if (look.fill == nocolor) return;
    const paint_brush shaded = {.color = shadecolor(look.fill, -10), .color2 = look.fill, .shade = shadetexture()};
    target_.drawbox(row, {.color = look.outline}, applied().enhanced ? shaded : paint_brush{.color = look.fill});
  }

  /// Gives the x at which the text begins.
  int paint_icon(const rect& row, const list_item& item, const row_look& look) {
    const int left = row.left + text_inset + item.indent;
    const extent size = iconpicturesize(item.icon);
    const int column = std::max(list_.columns().icon.width, size.width);
    if (column == 0 || (item.title && item.icon == icon_id::none)) return left;

    if (!item.flash || !globalblink()) {
      // Left, centre and right are 0, 1 and 2 halves of the room to spare.
      const int offset = (column - size.width) * static_cast<int>(list_.style().iconalign) / 2;
      const bool swatch = item.color != nocolor;
      target_.drawicon({left + offset, centred_top(row, size.height)}, item.icon, swatch ? item.color : look.text,
                       {.clip = row,
                        .tint = swatch ? std::optional(nocolor) : std::nullopt,
                        .highlighted = look.hot_icon && !swatch,
                        .greyed = !item.enabled});
    }
    return left + column + text_inset;
  }

  void paint_shortcut(const rect& row, point caption_at, const std::string& name, const row_look& look) {
    if (name.empty()) return;
    const list_columns& columns = list_.columns();
    const int left = row.right + 1 - std::max(columns.shortcut, fonttextwidth(look.font, name)) - shortcut_inset;
    const rect room = {caption_at.x + columns.caption, row.top, row.right, row.bottom};
    target_.drawtext({left, caption_at.y}, name, look.text, {.clip = room, .font = look.font});
  }

  control_canvas& target_;
  const tbasicmenu& list_;
  int rows_since_heading_ = 0;
};

}  // namespace

void tbasicmenu::paint(control_canvas& target) {
  target.fillrect(target.info().local, target.info().background, square_corners);
  row_painter rows(target, *this);
  flashshown_ = false;
  for (int index = top_; index <= last_in_view(); ++index) {
    const std::optional<list_item> each = item(index);
    if (!each) continue;
    rows.paint(index, *each);
    flashshown_ = flashshown_ || each->flash;
  }
  paintborder(target);
  paintouterframe(target);
}

}  // namespace orvin
