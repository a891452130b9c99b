/*
 * Gives the value controls their delayed `onchange`, their reloads from the settings and their
 * common drawing. A change only sets a flag, which the timer turns into the event.
 */
#include "controls/values/value_control.h"

#include <algorithm>
#include <utility>

#include "core/numbers.h"
#include "look/applied.h"
#include "windowing/control_canvas.h"
#include "windowing/shaded_border.h"
#include "windowing/system.h"

namespace orvin {

// Starting from the present generation means that only settings loaded later cause a reload.
value_control::value_control(control_owner owner) : tbasiccontrol(owner), settingsgen_(settingsgeneration()) {}

void value_control::timer() {
  // The generation is taken over only when a reload is allowed, so one that is held back happens
  // later. Reloading first lets its change fire in this same step.
  if (followsettings_ && open_to_updates() && changeint(settingsgen_, settingsgeneration())) reload();
  // The flag is cleared before the handlers run, so a change made by a handler fires at the next
  // step.
  if (std::exchange(value_changed_, false)) changed();
}

void value_control::note_value_change() {
  value_changed_ = true;
  requestpaint();
}

bool value_control::open_to_updates() const {
  return !applyingsettings() && !(focused() && system().input().buttondown);
}

int value_control::height_of_rows(int rows, int borders) const {
  // A border of 0 still counts as 1: three rows of 20 with two borders need 62.
  return std::max(borders * std::max(borderwidth(), 1) + rows * lookrowheight(), placement().minheight * zoomunit());
}

void value_control::paint_ground(control_canvas& target) {
  const paint_info& look = target.info();
  target.fillrect(look.local, {.color = look.background, .color2 = look.pressed, .shade = shadetexture()});
}

void value_control::paint_button(control_canvas& target, const shown_caption& button, bool lit) {
  const paint_info& look = target.info();
  const paint_brush dark = {.color = look.face_text, .color2 = look.raised, .shade = shadetexture()};
  const paint_brush light = {.color = look.background, .color2 = look.pressed, .shade = shadetexture()};
  target.fillrect(button.area, lit ? dark : light);
  target.drawoutline(button.area, look.raised);

  // A caption wider than its button starts at the left edge and is clipped on the right.
  const int spare_width = std::max(button.area.width() - fonttextwidth(look.font, button.text), 0);
  const point corner = button.area.origin() + point{spare_width / 2, (button.area.height() - look.fontheight) / 2};
  target.drawtext(corner, button.text, lit ? look.background : look.face_text, {.clip = button.area});
}

void value_control::paint_frame(control_canvas& target) const {
  draw_shaded_border(target, target.info().background);
  paintouterframe(target);
}

}  // namespace orvin
