// How the title bar is drawn.
#include <algorithm>

#include "core/numbers.h"
#include "look/applied.h"
#include "look/icons.h"
#include "windowing/control_canvas.h"
#include "windowing/panels/title_bar/head.h"

namespace orvin {
namespace {

// In zoom units.
constexpr int iconinset = 1;
// Keeps the icon from growing with a bar that is laid out taller.
constexpr int largest_icon = 32;
constexpr int text_margin = 4;
constexpr int pressed_shift = 2;

constexpr double text_share = 0.9;
constexpr int smallest_text = 5;
constexpr int hover_box_contrast = 90;
constexpr int hover_icon_contrast = 60;

}  // namespace

// Worked out once for each paint and handed to every button, so that the bar and its buttons
// agree.
struct tbasichead::bar_colors {
  colorvalue background;
  colorvalue text;
  colorvalue hover_box;
  colorvalue hover_icon;
};

tbasichead::bar_colors tbasichead::colors(const paint_info& info) const {
  const bool active = in_active_window();
  // An inactive window's bar is shaded a little, unless its style sets a background of its own,
  // which is kept as it is.
  const bool keeps_background = active || style().backgroundcolor != nocolor;
  const colorvalue background = keeps_background ? info.background : shadecolor(info.background, -7);
  // A fixed text colour stays the same in an inactive window, and a lit button simply swaps the
  // two colours: text colour for the box, background for the icon.
  if (style().textcolorfixed != nocolor) return {background, info.text, info.text, background};

  const colorvalue highlight = info.entry->highlight;
  const bool stands_out = colorscontrast(highlight, background, hover_box_contrast);
  const colorvalue box = stands_out ? highlight : shadecolor(highlight, hover_box_contrast);
  // A box that had to be shaded may have come to the very colour of its icon.
  const colorvalue icon = info.entry->text_highlight;
  // The fallback is the bar's background, the colour the box was chosen to stand out from.
  return {.background = background,
          .text = active ? info.text : info.text_disable,
          .hover_box = box,
          .hover_icon = colorscontrast(icon, box, hover_icon_contrast) ? icon : background};
}

// At zoom 1 an inner height of 26 leaves 26 - 2 * 1 = 24 for the side, and the large bar's 34
// gives 32, just at the cap. Without an icon the area has no size but keeps its origin, so
// text_area can still measure from it.
rect tbasichead::icon_area() const {
  const rect inner = localrect().inset(borderwidth());
  if (iconnumber_ == icon_id::none) return rect::at(inner.origin(), {});
  const int inset = clampint(iconinset * zoomunit(), 0, inner.height() / 2);
  const int side = clampint(inner.height() - 2 * inset, 1, largest_icon * zoomunit());
  return rect::at(inner.inset(inset).origin(), {side, side});
}

// Ends just before the leftmost shown button. Hidden buttons must be skipped, as their empty
// rectangle holds no real position.
rect tbasichead::text_area() const {
  rect area = localrect().inset(borderwidth());
  area.left = icon_area().right + 1 + zoomunit() + borderwidth() + text_margin * zoomunit();
  for (int slot = 0; slot < button_count(); ++slot) {
    if (buttonshown(slot)) area.right = std::min(area.right, buttonrect(slot).left - 1);
  }
  return area;
}

// Painted from back to front: the fill covers the whole bar, so icon, text and buttons follow it,
// and the border goes on last.
void tbasichead::paint(control_canvas& target) {
  const paint_info& info = target.info();
  const bar_colors bar = colors(info);

  target.fillrect(info.local,
                  {.color = shadecolor(bar.background, -20), .color2 = bar.background, .sparkle = true, .shade = "g50"},
                  square_corners);
  // Pixels in the picture's first colour are left out so the bar shows through; without such a
  // colour the image is drawn whole.
  target.drawimage(fixed_box::of(icon_area()), iconimage_, imagerect(iconimage_),
                   {.keying = iconcolor_ != nocolor ? key_mode::skip : key_mode::off, .key = iconcolor_});
  paint_text(target, bar.text);
  for (int slot = 0; slot < button_count(); ++slot) {
    if (buttonshown(slot)) paint_button(target, slot, bar);
  }
  if (info.borderwidth > 0) target.drawborder(info.local, {.color = info.border}, {.bands = info.borderwidth});
  paintouterframe(target);
}

void tbasichead::paint_text(control_canvas& target, colorvalue color) const {
  const rect area = text_area();
  // An area 26 high gives 23.4, rounded to 23. The lower limit keeps a usable font size when the
  // bar is squeezed flat.
  const int cell_height = std::max(round_to_int(area.height() * text_share), smallest_text);
  const font_slot font = makefont(target.info().entry->font_name, -cell_height);
  target.drawtext({area.left, centred_top(area, fontheight(font))}, shown_text(), color, {.clip = area, .font = font});
}

void tbasichead::paint_button(control_canvas& target, int slot, const bar_colors& colors) const {
  const head_button& shown = button(slot);
  // A held button stays lit after the pointer slides off it, though letting go there runs nothing.
  // Losing the focus ends the pressed look.
  const bool pressed = shown.enabled && pressedslot_ == slot && focused();
  const bool lit = pressed || (shown.enabled && hoverslot_ == slot);
  const int shift = pressed ? pressed_shift * zoomunit() : 0;
  // Only the drawing shifts; hittest keeps using the unshifted rectangle, so the click area does
  // not move under the pointer.
  const rect area = buttonrect(slot).moved({shift, shift});
  const extent icon = iconpicturesize(shown.icon);

  colorvalue color = shown.enabled ? colors.text : target.info().entry->disable;
  if (lit) {
    target.fillrect(area, colors.hover_box);
    color = colors.hover_icon;
  }
  target.drawicon({area.left + (area.width() - icon.width) / 2, centred_top(area, icon.height)}, shown.icon, color);
}

}  // namespace orvin
