/*
 * Paints a field of colours and, while the button is held, takes the colour from the screen under
 * the pointer. The colour is read back as a pixel, not worked out from the position, which is why
 * a drag may leave the control.
 */
#include "controls/colors/color_matrix.h"

#include "core/numbers.h"
#include "imaging/host/screen.h"
#include "windowing/control_canvas.h"
#include "windowing/input_state.h"

namespace orvin {
namespace {

constexpr int start_height = 32;

}  // namespace

tbasiccolormatrix::tbasiccolormatrix(control_owner owner) : tbasiccontrol(owner) {
  setheight(start_height);
  sethint(
      "Click on color matrix to acquire color | Hold down and drag to continuously acquire color | "
      "Alternatively drag outside matrix to acquire screen color");
}

void tbasiccolormatrix::setcolor(colorvalue color) {
  // Needs no repaint, as paint() does not use the stored colour.
  if (changeint(matrixcolor_, color)) fireevent(oncolorchange_, color);
}

bool tbasiccolormatrix::action(const input_state& input) {
  // The release takes no sample of its own, but like all other input it still reaches the
  // `onaction` handler.
  if (input.pressing() || (input.buttondown && input.moving)) {
    if (const std::optional<colorvalue> color = screenpixel()) setcolor(*color);
  }
  fireevent(events().onaction, input);
  return true;
}

void tbasiccolormatrix::paint(control_canvas& target) {
  target.drawcolormatrix(target.info().inner);
  paintborder(target);
  paintouterframe(target);
}

}  // namespace orvin
