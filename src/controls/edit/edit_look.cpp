// The edit field's geometry and painting.
#include <algorithm>
#include <utility>

#include "controls/edit.h"
#include "core/system/main_loop.h"
#include "look/applied.h"
#include "look/icons.h"
#include "look/zoom.h"
#include "windowing/control_canvas.h"
#include "windowing/system.h"

namespace orvin {
namespace {

// In zoom units.
constexpr int least_line_height = 20;
constexpr int text_margin = 2;
constexpr int part_gap = 5;
constexpr int press_shift = 2;

constexpr int caret_margin = 2;
constexpr int blink_interval = 600;
constexpr int prompt_shade = 70;
constexpr std::string_view progress_texture = "h12";

/// The corner at which something of that size sits in the middle of an area.
point centred_in(const rect& area, extent size) {
  return area.origin() + point{(area.width() - size.width) / 2, (area.height() - size.height) / 2};
}

bool left_button_held(const tbasiccontrol& control) {
  const input_state& input = control.system().input();
  return input.buttondown && input.leftbutton() && control.focused();
}

}  // namespace

// What is shown

bool tbasicedit::masked() const {
  const bool peeking = buttonicon_ == icon_id::none && left_button_held(*this);
  return options_.password && !passwordshown_ && !peeking;
}

bool tbasicedit::caret_visible() const {
  const bool blinkphase = msclock() / blink_interval % 2 == 0;
  return enabled() && !options_.readonly && focused() && (msclock() < solidcaretdue_ || blinkphase);
}

std::string tbasicedit::shown_text() const {
  return masked() ? std::string(text_.size(), '*') : text_;
}

std::vector<shown_caption> tbasicedit::captions() const {
  if (text_.empty() && prompt_.empty()) return {};
  return {{text_.empty() ? prompt_ : shown_text(), measure().textrect, enabled()}};
}

tbasicedit::look_state tbasicedit::present_look() const {
  return {.masked = masked(),
          .passwordshown = passwordshown_,
          .hasbutton = options_.hasbutton,
          .over_button = options_.hasbutton && pointerinside() && measure().buttonrect.contains(movepoint()),
          .button_held = left_button_held(*this),
          .caret = caret_visible(),
          .progress = options_.progress,
          .label = options_.label};
}

void tbasicedit::checkstate() {
  look_state now = present_look();
  if (now == signature_) return;
  signature_ = std::move(now);
  requestpaint();
}

// Geometry

int tbasicedit::label_height() const {
  return options_.label.empty() ? 0 : looktextheight();
}

int tbasicedit::prefheight(int /*width*/) {
  const int line = std::max({least_line_height * zoomunit(), iconpicturesize(icon_).height,
                             iconpicturesize(buttonicon_).height, looktextheight()});
  return 2 * borderwidth() + applytouchsize(line, touchsize()) + label_height();
}

tbasicedit::geometry tbasicedit::measure() const {
  const rect inner = localrect().inset(borderwidth());
  const int gap = part_gap * zoomunit();
  geometry parts;
  parts.textrect = {inner.left + text_margin * zoomunit(), inner.top + label_height(), inner.right, inner.bottom};

  if (icon_ != icon_id::none) {
    const int room = iconpicturesize(icon_).width + gap;
    parts.iconrect = {inner.left, 0, room, height() - 1};
    parts.textrect.left += room;
  }
  if (!options_.hasbutton) parts.textrect.right -= gap;
  if (buttonicon_ != icon_id::none) {
    const int pad = options_.hasbutton ? applytouchsize(gap, touchsize()) : 0;
    const int right = parts.textrect.right;
    parts.buttonrect = {right - iconpicturesize(buttonicon_).width - 2 * pad + 1, inner.top, right, inner.bottom};
    // The button's box shares a thin border with the field.
    if (zoomunit() == 1) parts.buttonrect = parts.buttonrect.inset(-1);
    parts.textrect.right = parts.buttonrect.left - gap;
  }
  return parts;
}

// Painting

void tbasicedit::paint(control_canvas& target) {
  const paint_info& look = target.info();
  const geometry parts = measure();
  target.fillrect(look.local, {.color = look.background, .color2 = look.pressed, .shade = shadetexture()});
  paint_progress(target, parts);
  target.drawtext(look.inner.origin(), options_.label, look.text, {.clip = look.inner});

  const int icon_top = centred_in(parts.textrect, iconpicturesize(icon_)).y;
  target.drawicon({look.inner.left + text_margin * zoomunit(), icon_top}, icon_, look.text,
                  {.clip = look.inner, .greyed = !look.enabled});
  if (buttonicon_ != icon_id::none) paint_button(target, parts.buttonrect);
  paint_text(target, parts.textrect);

  if (look.borderwidth > 0) target.drawborder(look.local, {.color = look.raised}, {.bands = look.borderwidth});
  paintouterframe(target);
}

void tbasicedit::paint_progress(control_canvas& target, const geometry& parts) const {
  if (!(options_.progress >= 1)) return;
  const paint_info& look = target.info();
  const int end = parts.buttonrect.empty() ? look.inner.right : parts.textrect.right;
  const int reached = round_to_int(std::min(options_.progress, 100.0F) / 100.0 * end);

  // The column of a left icon is filled from the start.
  rect bar = look.inner;
  bar.left = parts.iconrect.empty() ? parts.textrect.left : look.inner.left;
  bar.right = std::max(reached, parts.textrect.left);
  target.fillrect(bar, {.color = look.entry->highlight, .shade = progress_texture});
}

void tbasicedit::paint_button(control_canvas& target, const rect& area) const {
  const paint_info& look = target.info();
  const bool lit = look.enabled && present_look().over_button;
  if (options_.hasbutton)
    target.drawbox(area, {.color = look.raised}, {.color = lit ? look.entry->highlight : nocolor});

  const bool showing_password = options_.password && passwordshown_ && options_.showicon != icon_id::none;
  const icon_id icon = showing_password ? options_.showicon : buttonicon_;
  const int shift = left_button_held(*this) ? press_shift * zoomunit() : 0;
  const rect below_label = {area.left, area.top + label_height(), area.right, area.bottom};
  target.drawicon(centred_in(below_label, iconpicturesize(icon)) + point{shift, shift}, icon,
                  lit ? look.entry->text_highlight : look.text, {.clip = look.inner, .greyed = !look.enabled});
}

void tbasicedit::paint_text(control_canvas& target, const rect& area) const {
  const paint_info& look = target.info();
  const std::string text = shown_text();
  const int text_width = fonttextwidth(look.font, text);
  const int top = centred_in(area, {text_width, look.fontheight}).y;
  // A text that is too long shows its end.
  const int end = std::min(area.left + text_width, area.right + 1 - zoomunit());

  if (text.empty()) {
    target.drawtext({area.left, top}, prompt_, shadecolor(look.text, prompt_shade), {.clip = area});
  } else {
    target.drawtext({end - text_width, top}, text, look.text, {.clip = area});
  }
  if (caret_visible()) {
    const rect caret = {end, area.top + caret_margin, end + zoomunit() - 1, area.bottom - caret_margin};
    target.fillrect(caret, look.text, square_corners);
  }
}

}  // namespace orvin
