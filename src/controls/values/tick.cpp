/*
 * Draws and switches a single tick box. Unlike the grid controls, it fires `onchange` directly
 * from `setticked`, not from its timer. The timer and each input step only compare the pointer's
 * position with the last one seen, to repaint the hover look.
 */
#include "controls/values/tick.h"

#include <algorithm>

#include "core/numbers.h"
#include "look/applied.h"
#include "look/icons.h"
#include "look/zoom.h"
#include "windowing/control_canvas.h"
#include "windowing/panels/tick_icons.h"
#include "windowing/shaded_border.h"

namespace orvin {
namespace {

constexpr int least_height = 20;
constexpr int margin = 5;

}  // namespace

tbasictick::tbasictick(control_owner owner, std::string_view caption) : tbasiccontrol(owner) {
  setcaption(caption);
  setborder(0);
  setheight(least_height);
}

void tbasictick::setticked(bool ticked) {
  if (!changeint(ticked_, ticked)) return;
  requestpaint();
  // Comes last, so that a handler already reads the new tick.
  changed();
}

int tbasictick::label_left() const {
  // Shared by `prefwidth` and `paint`, which keeps the measured and the drawn caption in step.
  // Without a border, an icon 16 wide puts the caption at 26.
  return borderwidth() + margin + iconpicturesize(tickboxicon(ticked_)).width + margin;
}

int tbasictick::prefheight(int /*width*/) {
  const int content = std::max({looktextheight(), iconpicturesize(tickboxicon(ticked_)).height, least_height});
  return applytouchsize(2 * borderwidth() + content, touchsize());
}

int tbasictick::prefwidth() {
  return label_left() + fonttextwidth(paintinfo().font, ticklabel()) + margin + borderwidth();
}

bool tbasictick::action(const input_state& input) {
  const bool entered = input.currentkey == key_code::enter;
  // The press gave the box the focus, unless a control around it is disabled.
  const bool clicked = input.releasing() && !input.dragged && focused();
  // Enter and a click in the same step switch the box once. `onaction` below fires even when the
  // box is disabled, and after any switch.
  if (enabled() && (entered || clicked)) setticked(!ticked_);
  checkstate();
  fireevent(events().onaction, input);
  return entered;
}

void tbasictick::checkstate() {
  // A hidden box does not update the remembered position, so the comparison is made once it shows
  // again.
  if (visible() && changeint(pointer_was_inside_, pointerinside())) requestpaint();
}

void tbasictick::paint(control_canvas& target) {
  const paint_info& look = target.info();
  const bool lit = look.enabled && pointerinside();
  target.fillrect(look.local, lit ? look.hover : look.background);

  const icon_id glyph = tickboxicon(ticked_);
  target.drawicon({look.borderwidth + margin, (height() - iconpicturesize(glyph).height) / 2}, glyph, look.text,
                  {.highlighted = lit, .greyed = !look.enabled});
  target.drawtext({label_left(), (height() - look.fontheight) / 2}, ticklabel(), look.text,
                  {.clip = look.inner, .style = {.underline = lit}});

  // The border and the frame go on last, over the background fill.
  draw_shaded_border(target, look.background);
  paintouterframe(target);
}

}  // namespace orvin
