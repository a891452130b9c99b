/*
 * Paints a document's output centred on a background colour taken from the screen settings. The
 * display holds no picture of its own: position and pixels are read from the document at each
 * paint, so a new output needs only a repaint request.
 */
#include "app/window/display.h"

#include "app/document.h"
#include "imaging/fit.h"
#include "look/applied.h"
#include "windowing/control_canvas.h"

namespace orvin {

picture_display::picture_display(control_owner owner, const document& shown) : tbasiccontrol(owner), document_(shown) {
  placement().autoheight = true;
  style().rounding = corner_style::square;
  setborder(0);
}

void picture_display::setsettings(const screen_settings& settings) {
  settings_ = settings;
  requestpaint();
}

colorvalue picture_display::screencolor() const {
  switch (settings_.screenstyle) {
    case screen_style::standard: return standard_look().background;
    case screen_style::grey: return grey_screen_color;
    case screen_style::light_grey: return light_grey_screen_color;
    case screen_style::black: return black_color;
    case screen_style::white: return white_color;
    case screen_style::off_white: return off_white_screen_color;
    // Custom leaves the switch, as a value outside the enum would, and both end at the user's own
    // colour.
    case screen_style::custom: break;
  }
  return settings_.customcolor;
}

rect picture_display::picturerect() const {
  const extent whole = document_.output().size();
  const extent drawn = settings_.fit ? fitinbox(bounds().size(), whole) : whole;
  // Half of the spare room goes on each side: a width of 400 puts a 300 wide picture at 50, and a
  // 500 wide one without fit at -50.
  return rect::at({(width() - drawn.width) / 2, (height() - drawn.height) / 2}, drawn);
}

void picture_display::paint(control_canvas& target) {
  // Filled first, because the output is blended by its alpha and this colour shows through. With
  // an empty output it is all that is painted.
  target.fillrect(localrect(), screencolor(), square_corners);
  if (document_.outputempty()) return;
  const raster& output = document_.output();
  target.drawimage(fixed_box::of(picturerect()), output, imagerect(output), {.use_source_alpha = true});
}

}  // namespace orvin
