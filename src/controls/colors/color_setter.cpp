/*
 * Ties a matrix, three level controls and a swatch to one current colour. A change in any of them
 * arrives in partchanged() and goes on to setcolor(), which hands the colour to all parts and then
 * fires the event. `updating_` keeps the parts' own reports from starting this again. `undoarm_`
 * is raised at the end of a gesture and around a toolbar command; the next setcolor() lowers it
 * and keeps the colour it replaces for Undo.
 */
#include "controls/colors/color_setter.h"

#include <string>

#include "controls/colors/color_control.h"
#include "controls/colors/color_matrix.h"
#include "controls/dialogs/color_dialogs.h"
#include "controls/values/int.h"
#include "core/numbers.h"
#include "core/raised_flag.h"
#include "core/text/text.h"
#include "windowing/bars/toolbar.h"
#include "windowing/input_state.h"
#include "windowing/panels/layout/columns.h"
#include "windowing/panels/strips/title.h"
#include "windowing/system.h"

namespace orvin {
namespace {

constexpr int start_height = 32;
constexpr int half_width = 50;
constexpr int cancel_seconds = 500;
constexpr int_range level_range = {.min = 0, .max = 255, .def = 127};

}  // namespace

tbasicsetcolor::tbasicsetcolor(control_owner owner) : tbasicscroll(owner, false) {
  add_toolbar();
  add_matrix();
  tbasiccols& row = subpanel().autocols();
  add_levels(row.column(0, half_width));
  add_swatch(row.column(1, half_width));

  // Has to follow the add_ calls: setcolor() writes to all five parts through pointers that are
  // null until then.
  setcolor(colormatrix_->matrixcolor());
  setheight(start_height);
  sethint(colormatrix_->hint());
}

void tbasicsetcolor::add_toolbar() {
  const ttoolbarlink links[] = {
      {.caption = "Revert", .icon = icon_id::refresh, .command = "revert", .hint = "Revert to orginal color"},
      {.caption = "Menu", .icon = icon_id::menu, .command = "menu", .hint = "Show color menu"},
      {.caption = "Static", .icon = icon_id::colors, .command = "static", .hint = "Show static colors"},
      {.caption = "History", .icon = icon_id::color_history, .command = "history", .hint = "Show color history"},
      {.caption = "Invert", .icon = icon_id::invert, .command = "invert", .hint = "Invert color"},
      {.caption = "Undo", .icon = icon_id::undo, .command = "undo", .hint = "Undo last color change"},
  };
  for (const ttoolbarlink& link : links) toolbar().addlink(link);
  toolbar().options().onlinkclick = [this](tbasictoolbar& bar) { toolbarclick(lowertext(bar.report().reportcommand)); };
}

void tbasicsetcolor::add_matrix() {
  tbasictitle& title = addtitle(*this, false, "Color Matrix");
  colormatrix_ = &addcolormatrix(*this);
  title.sethint(colormatrix_->hint());
  colormatrix_->placement().autoheight = true;
  colormatrix_->setoncolorchange([this](colorvalue color) { partchanged(color); });
  armundo(*colormatrix_);
}

void tbasicsetcolor::add_levels(tbasiccontrol& column) {
  addtitle(column, false, "Color Levels", "Click and drag to adjust the red, green and blue elements of the color");
  redint_ = &add_level(column, "Red");
  greenint_ = &add_level(column, "Green");
  blueint_ = &add_level(column, "Blue");
}

tbasicint& tbasicsetcolor::add_level(tbasiccontrol& column, std::string_view caption) {
  const std::string channel = lowertext(caption);
  tbasicint& level = addintcolor(column, caption, "Adjust " + channel + " level 0-255", level_range, channel);
  // The reported value is ignored, since the colour is put together from all three levels.
  level.options().onvaluechange = [this](int /*value*/) { partchanged(color_of_levels()); };
  armundo(level);
  return level;
}

void tbasicsetcolor::add_swatch(tbasiccontrol& column) {
  addtitle(column, false, "Color / Shade", "Current color and shade range");
  colorview_ = &addcolor(column, {}, "Current color");
  colorview_->placement().autoheight = true;
  // Makes a left click outside the shades open the colour menu.
  colorview_->options().opendialog = false;
  colorview_->options().oncolorchange = [this](colorvalue color) { partchanged(color); };
  armundo(*colorview_);
}

void tbasicsetcolor::armundo(tbasiccontrol& part) {
  part.events().onaction = [this](const input_state& input) {
    // The swatch and the matrix fire `onaction` at the end of their action(), so a colour taken in
    // that same call is stored before the arm is raised and belongs to the gesture just ended.
    if (input.releasing()) undoarm_ = true;
    return false;
  };
}

void tbasicsetcolor::setup(colorvalue color, colorvalue start_color) {
  // Goes first because an armed setcolor() overwrites `undocolor_`. It also uses up the arm, so a
  // first drag after setup() leaves `start_color` as the colour Undo returns to.
  setcolor(color);
  undocolor_ = start_color;
  startcolor_ = start_color;
}

void tbasicsetcolor::setcolor(colorvalue color) {
  // In a drag from A over B to C, the first change keeps A and the later ones find the arm down,
  // so Undo goes back to A and not to B.
  if (std::exchange(undoarm_, false)) undocolor_ = current_;
  if (!changeint(current_, color)) return;
  {
    // Without the flag, going from 0,0,0 to 10,20,30 would have the red level report 10,0,0 before
    // green and blue were set, and that would become the current colour.
    const raised_flag updating(updating_);
    redint_->setvalue(red_of(color));
    greenint_->setvalue(green_of(color));
    blueint_->setvalue(blue_of(color));
    colormatrix_->setcolor(color);
    colorview_->setcolor(color);
  }
  // Fired after the flag is down and the parts agree, so a handler may read them or set another
  // colour.
  fireevent(onsetcolor_, color);
}

void tbasicsetcolor::partchanged(colorvalue color) {
  if (!updating_) setcolor(color);
}

colorvalue tbasicsetcolor::color_of_levels() const {
  // The levels hold no opacity, so that of the current colour is carried over.
  return rgbacolor(clamp_byte(redint_->value()), clamp_byte(greenint_->value()), clamp_byte(blueint_->value()),
                   opacity_of(current_));
}

void tbasicsetcolor::toolbarclick(std::string_view command) {
  // Armed before, so that the command is a step of its own, and again after, so that the next
  // gesture does not join it. Undo itself is such a step: it swaps the current colour with the
  // kept one, which is how a second Undo brings it back.
  undoarm_ = true;
  if (command == "menu") {
    colorview_->colormenu();
  } else if (const std::optional<colorvalue> color = color_for(command)) {
    setcolor(*color);
  }
  undoarm_ = true;
}

std::optional<colorvalue> tbasicsetcolor::color_for(std::string_view command) {
  using color_source = std::optional<colorvalue> (*)(tbasicsetcolor & setter);
  // Each source returns a copy, so "undo" has its colour in hand before setcolor() replaces
  // `undocolor_`. An empty result, as for an unknown command, changes nothing.
  static constexpr std::pair<std::string_view, color_source> sources[] = {
      {"revert", [](tbasicsetcolor& setter) { return std::optional(setter.startcolor_); }},
      {"static", [](tbasicsetcolor& setter) { return staticcolors(setter.system()); }},
      {"history", [](tbasicsetcolor& setter) { return colorhistory(setter.system()); }},
      {"invert", [](tbasicsetcolor& setter) { return std::optional(invertcolor(setter.current_)); }},
      {"undo", [](tbasicsetcolor& setter) { return std::optional(setter.undocolor_); }},
  };
  for (const auto& [name, source] : sources) {
    if (name == command) return source(*this);
  }
  return std::nullopt;
}

tbasicsetcolor& newcolorwindow(tbasicsystem& system, const rect& bounds, bool withhead) {
  auto& window = system.add<tbasicsetcolor>();
  window.makedialog({.bounds = bounds,
                     .icon = icon_id::dialog_color,
                     .caption = "Color",
                     .withhead = withhead,
                     .cancelseconds = cancel_seconds,
                     .okseconds = 0});
  return window;
}

}  // namespace orvin
