/*
 * Draws the bar from back to front: background, title, separators, links, and finally border and
 * outer frame. paint() takes all positions from arrange() and combines each link's flags with the
 * pointer marks and the blink phase into a link_state. From that, paint_link() gets its colours
 * through colors_of() and draws the box or progress bar, then icon and text. The marks and the
 * phase are only read here; action() and timer() keep them up to date.
 */
#include <algorithm>

#include "core/numbers.h"
#include "look/applied.h"
#include "windowing/bars/toolbar.h"
#include "windowing/bars/toolbar_arrangement.h"
#include "windowing/control_canvas.h"
#include "windowing/system.h"

namespace orvin {
namespace {

constexpr int title_inset = 5;
constexpr int press_shift = 2;  // in zoom units
constexpr int text_contrast = 20;
constexpr int progress_shade = 50;

struct link_state {
  bool button = false;
  bool hovered = false;
  bool pressed = false;
  bool icon_hidden = false;
};

struct link_colors {
  // Without an outline paint_box() draws nothing, not even the filling.
  colorvalue outline = nocolor;
  bool filled = false;
  colorvalue text = nocolor;
};

link_colors colors_of(const ttoolbarlink& link, const link_state& state, const paint_info& look) {
  const tvirtualinfo& entry = *look.entry;
  const bool boxed = state.button || link.highlight;
  // A disabled link is never filled, even when it is highlighted or pressed.
  if (!link.enabled) return {.outline = boxed ? entry.disable_border : nocolor, .text = entry.text_disable};

  const bool lit = look.enabled && (state.hovered || link.highlight);
  link_colors colors = {.text = lit ? entry.text_highlight : look.face_text};
  if (!boxed) return colors;
  colors.outline = state.hovered ? look.hover : look.border;
  colors.filled = lit || (look.enabled && state.pressed);
  // The text now lies on the highlight colour instead of the bar's background, so its contrast is
  // taken against that.
  if (colors.filled) colors.text = contrastcolor(colors.text, entry.highlight, text_contrast);
  return colors;
}

void paint_progress(control_canvas& target, rect box, double percent) {
  // A box from 10 to 210 at 25 percent ends at 60; more than 100 percent fills it and goes no
  // further.
  box.right = box.left + round_to_int((box.right - box.left) * std::min(percent, 100.0) * 0.01);
  const colorvalue background = target.info().background;
  target.fillrect(box, {.color = shadecolor(background, progress_shade), .shade = shadetexture()});
}

void paint_box(control_canvas& target, const rect& box, const link_colors& colors) {
  if (colors.outline == nocolor) return;
  // Without the enhanced look both colours of a pair are the same.
  const auto deepened = [](colorvalue color, int step) { return applied().enhanced ? shadecolor(color, step) : color; };
  const colorvalue fill = target.info().entry->highlight;
  if (colors.filled) target.fillrect(box, {.color = deepened(fill, -10), .color2 = fill, .shade = shadetexture()});
  target.drawoutline(box, {.color = colors.outline, .color2 = deepened(colors.outline, -40), .shade = shadetexture()});
}

void paint_link(control_canvas& target, const ttoolbarlink& link, const placed_link& placed, const link_state& state) {
  const paint_info& look = target.info();
  const link_colors colors = colors_of(link, state, look);
  // Box, icon and text all move by this, so a pressed link shifts as a whole.
  const int shift = state.pressed ? press_shift * zoomunit() : 0;
  const rect box = {placed.area.left + 1 + shift, placed.area.top + shift, placed.area.right + shift,
                    placed.area.bottom + shift};
  // Progress takes the place of the box, so a button or highlighted link has no frame meanwhile.
  if (link.progress >= 1) {
    paint_progress(target, box, link.progress);
  } else {
    paint_box(target, box, colors);
  }

  const bool usable = look.enabled && link.enabled;
  // Only the drawing is left out. The arrangement keeps the icon's room, so the text does not jump
  // as it blinks.
  if (!state.icon_hidden) {
    target.drawicon({placed.icon_left + shift, centred_top(box, toolbar_icon_height * zoomunit())}, link.icon,
                    colors.text, {.clip = look.inner, .highlighted = usable && state.hovered, .greyed = !usable});
  }
  if (showscaption(link)) {
    // A framed button shows a press by its box, a plain link by the underline.
    const bool underline = usable && (state.hovered || (state.pressed && !state.button));
    target.drawtext({placed.text_left + shift, centred_top(box, look.entry->font_height)}, link_text(link), colors.text,
                    {.clip = look.inner, .font = look.entry->font, .style = {.underline = underline}});
  }
}

void paint_title(control_canvas& target, std::string_view title, font_slot font) {
  const paint_info& look = target.info();
  // At zoom 1 this is half of the title's gap, which leaves as much room after the text as before
  // it.
  const point at = {look.inner.left + title_inset, centred_top(look.inner, fontheight(font))};
  target.drawtext(at, title, look.face_text, {.clip = look.inner, .font = font});
}

}  // namespace

void tbasictoolbar::paint(control_canvas& target) {
  const paint_info& look = target.info();
  const bool as_title = hastitle_ && applied().enhanced;
  target.fillrect(look.local,
                  {.color = as_title ? shadecolor(look.background, -10) : look.pressed,
                   .color2 = look.background,
                   .shade = as_title ? "g50" : shadetexture()},
                  square_corners);

  const toolbar_arrangement arranged = arrange(width());
  if (!caption().empty()) paint_title(target, caption(), arranged.title_font);
  for (const rect& line : arranged.separators) target.drawvline(line.left, line.top, line.bottom, look.border);

  const input_state& input = system().input();
  for (const placed_link& placed : arranged.links) {
    const ttoolbarlink& each = link(placed.index);
    // `pressedlink_` can outlast the release until the next timer step, so the button itself is
    // checked too.
    const bool held = input.buttondown && pressedlink_ == placed.index;
    // A held link stays lit when the pointer leaves it, but only the left button makes it look
    // pressed.
    paint_link(target, each, placed,
               {.button = options_.buttonstyle,
                .hovered = held || hoverlink_ == placed.index,
                .pressed = each.down || (held && input.leftbutton()),
                .icon_hidden = each.flash && flashphase_});
  }

  paintborder(target);
  paintouterframe(target);
}

}  // namespace orvin
