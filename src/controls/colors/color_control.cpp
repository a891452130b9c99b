/*
 * Shows one colour and lets mouse gestures, shortcut keys and menu picks change it. The new
 * colours all go through setcolor(), which repaints and tells the handler. Keys and menu rows lead
 * to the same command table, by key or by name. action() follows a gesture from press to release:
 * the press decides whether it is a pick among the shades, and until the release the base of the
 * shades stays as it was.
 */
#include "controls/colors/color_control.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "controls/colors/color_triple.h"
#include "controls/dialogs/color_dialogs.h"
#include "core/containers/tables.h"
#include "core/numbers.h"
#include "core/system/clipboard.h"
#include "core/text/number_text.h"
#include "core/text/text.h"
#include "imaging/host/screen.h"
#include "look/applied.h"
#include "windowing/bars/popups.h"
#include "windowing/control_canvas.h"
#include "windowing/input_state.h"
#include "windowing/menu_list.h"
#include "windowing/system.h"

namespace orvin {
namespace {

constexpr int start_height = 20;
constexpr extent least_size = {100, 40};
constexpr int shade_runs = 4;
constexpr colorvalue unreadable_hex_color = rgbcolor(127, 127, 127);

// A clipboard without text leaves the swatch alone. Text that is no colour still sets one, as
// pasted_color() has a result for any input.
void paste_into(tbasiccolor& swatch) {
  if (const auto text = clipgettext()) swatch.setcolor(pasted_color(*text));
}

/// The commands by name, as the menu items carry them.
namespace named {
constexpr std::string_view copy_hex = "copyhex";
constexpr std::string_view copy_rgb = "copyrgb";
constexpr std::string_view copy_number = "copynum";
constexpr std::string_view copy_pixel = "copypix";
constexpr std::string_view paste = "paste";
constexpr std::string_view invert = "invert";
}  // namespace named

struct color_command {
  std::string_view name;
  key_code key;
  void (*run)(tbasiccolor& swatch);
};

// Lambdas without captures convert to the plain function pointer in `run`, so the table can be
// constexpr; a command gets at its swatch through the argument alone.
constexpr color_command color_commands[] = {
    {named::copy_hex, ctrl_key('H'), [](tbasiccolor& swatch) { clipsettext(colortohex(swatch.color())); }},
    {named::copy_rgb, ctrl_key('R'), [](tbasiccolor& swatch) { clipsettext(color_triple(swatch.color(), 1)); }},
    {named::copy_number, ctrl_key('N'), [](tbasiccolor& swatch) { clipsettext(std::to_string(swatch.color())); }},
    {named::copy_pixel, ctrl_key('I'), [](tbasiccolor& /*swatch*/) {}},
    {named::paste, ctrl_key('P'), paste_into},
    {named::invert, ctrl_key('V'), [](tbasiccolor& swatch) { swatch.setcolor(invertcolor(swatch.color())); }},
};

struct color_menu_row {
  menu_row row;
  bool needs_text = false;  ///< enabled while the clipboard holds text
};

constexpr color_menu_row color_menu_rows[] = {
    {{"Copy as HEX", icon_id::copy, named::copy_hex, "Copy color to clipboard in hex format"}},
    {{"Copy as RGB", icon_id::copy, named::copy_rgb, "Copy color to clipboard in red green blue format"}},
    {{"Copy as Number", icon_id::copy, named::copy_number, "Copy color to clipboard as whole number"}},
    {{.caption = "Paste",
      .icon = icon_id::paste,
      .command = named::paste,
      .help = "Paste color from clipboard",
      .starts_group = true},
     true},
    {{"Invert", icon_id::invert, named::invert, "Invert color"}},
};

tstr8 color_menu_list() {
  // Asked once, before the rows are built, so that they all go by the same answer.
  const bool has_text = cliphastext();
  tstr8 list;
  menulistbegin(list);
  for (const color_menu_row& each : color_menu_rows) {
    menulistaddrow(list, each.row, {.enabled = !each.needs_text || has_text});
  }
  menulistend(list);
  return list;
}

}  // namespace

// The order of the tests matters: "#" marks hex, then a comma marks a triple, and what is left is
// read as a whole number. A negative number such as "-5" is raised to 0, and bits outside
// `white_color` are masked off.
colorvalue pasted_color(std::string_view text) {
  const std::string line = firstline(text);
  if (line.starts_with('#')) return colorfromtext(line, unreadable_hex_color);
  if (const std::optional<colorvalue> color = parse_color_triple(line)) return *color;
  return std::max(parseint(line), 0) & white_color;
}

tbasiccolor::tbasiccolor(control_owner owner, std::string_view caption) : tbasiccontrol(owner) {
  setcaption(caption);
  setheight(start_height);
}

void tbasiccolor::setcolor(colorvalue color) {
  // Both results are taken before the test, as each call also assigns. Joined in one condition, a
  // changed colour would keep the base from being updated. During a pick the base is left out on
  // purpose. Setting the same colour again neither repaints nor fires the event.
  const bool color_changed = changeint(color_, color);
  const bool base_changed = !picking_ && changeint(basecolor_, color);
  if (!color_changed && !base_changed) return;
  requestpaint();
  fireevent(options_.oncolorchange, color);
}

void tbasiccolor::runcommand(std::string_view command) {
  if (const color_command* found = find_row(color_commands, &color_command::name, command)) found->run(*this);
}

void tbasiccolor::colormenu() {
  const call_scope scope(*this);
  // Closing the menu without a choice gives no pick, and nothing runs.
  if (const auto pick = orvin::popupmenu(system(), color_menu_list())) runcommand(pick->reportcommand);
}

// Input

bool tbasiccolor::shortcut(const input_state& input) {
  const color_command* found = find_row(color_commands, &color_command::key, input.currentkey);
  if (found == nullptr) return false;
  found->run(*this);
  return true;
}

bool tbasiccolor::action(const input_state& input) {
  // A menu or a dialog clears the system's state, and the owner is still to hear of the release.
  const input_state event = input;
  // Decided at the press and kept for the whole gesture, so a drag that starts on the shades goes
  // on picking after it has left them.
  if (event.pressing()) picking_ = pickrect().contains(movepoint());

  const bool dragging = event.moving && event.buttondown && event.leftbutton() && enabled();
  // A drag from the shades samples at once. One that starts elsewhere has to leave the control
  // first, so a slightly shaky click does not change the colour.
  if (dragging && (picking_ || system().draggedoutof(*this, drag_distance::coarse))) take_screen_color();

  if (event.releasing()) {
    // The click comes before the reset because take_click() still needs `picking_`. A release that
    // ends a drag out of the swatch is no click; its colour was taken on the way.
    if (enabled() && !event.draggedout) take_click(event);
    picking_ = false;
    // During the pick only `color_` moved. Now the base catches up, and the shades are redrawn
    // around the chosen colour.
    if (changeint(basecolor_, color_)) requestpaint();
  }
  fireevent(events().onaction, event);
  return true;
}

void tbasiccolor::take_screen_color() {
  // Reads the pixel on the screen, so a pick among the shades takes what was painted there.
  // Without a pixel the colour stays.
  if (const std::optional<colorvalue> color = screenpixel()) setcolor(*color);
}

void tbasiccolor::take_click(const input_state& release) {
  if (release.leftbutton() && options_.pickmode) {
    take_screen_color();
  } else if (release.leftbutton() && options_.opendialog) {
    if (const std::optional<colorvalue> color = pickcolor(system(), color_)) setcolor(*color);
  }
  // A right click opens the menu in either mode. With `opendialog` off, so does a left click that
  // did not start on the shades. With `pickmode` on as well, that click has already sampled the
  // pixel above.
  if (release.rightbutton() || (release.leftbutton() && !options_.opendialog && !picking_)) colormenu();
}

// The look

int tbasiccolor::prefheight(int /*width*/) {
  // Room for two lines of text, the borders and 2 pixels. With a border of 1 and text 20 high this
  // is 2 + 40 + 2 = 44; with text 15 high it is 34, and the least height of 40 wins.
  const int two_lines = 2 * std::max(borderwidth(), 1) + 2 * looktextheight() + 2;
  return std::max({two_lines, placement().minheight, least_size.height});
}

int tbasiccolor::prefwidth() {
  return least_size.width;
}

rect tbasiccolor::shades_area() const {
  rect area = localrect().inset(borderwidth());
  // The lower half, one pixel below the middle: with 38 pixels inside the border it starts 19 + 1
  // = 20 below the inner top.
  area.top += area.height() / 2 + 1;
  return area;
}

rect tbasiccolor::pickrect() const {
  if (!options_.pickmode) return {};
  const rect shades = shades_area();
  // Slightly smaller than the painted shades, so a press on their outermost pixels at the sides or
  // the bottom does not start a pick.
  return {shades.left + 2, shades.top, shades.right - 2, shades.bottom - 1};
}

void tbasiccolor::paint(control_canvas& target) {
  // The solid colour fills the whole inside first, the shades then cover the lower half, and the
  // border goes on last.
  target.fillrect(target.info().inner, color_ & white_color);
  if (options_.pickmode) paint_shades(target);
  paintborder(target);
  paintouterframe(target);
}

void tbasiccolor::paint_shades(control_canvas& target) const {
  const colorvalue base = basecolor_ & white_color;
  // Neighbouring stops bound one run each, so five stops make the four runs: black to the colour,
  // on to white, on to the inverse, back to black.
  const std::array<colorvalue, shade_runs + 1> stops = {black_color, base, white_color, invertcolor(base), black_color};
  const rect area = shades_area();
  const int run_length = std::max(area.left + area.width() / shade_runs, 1);
  // The cap keeps `run` at 3 or less, so `run + 1` stays within the five stops.
  const int lines = std::min(area.width(), shade_runs * run_length);
  for (int line = 0; line < lines; ++line) {
    const auto run = static_cast<std::size_t>(line / run_length);
    // With runs of 25 lines, the sixth line of a run gives 100 * 6 / 25 = 24 percent, and the last
    // gives 100. The product is 64 bits wide so that it cannot overflow.
    const int percent = saturate_int(divide_rounded(std::int64_t{100} * (line % run_length + 1), run_length));
    target.drawvline(area.left + line, area.top, area.bottom, mixcolor(stops[run], stops[run + 1], percent));
  }
}

tbasiccolor& addcolor(tbasiccontrol& parent, std::string_view caption, std::string_view hint, bool own_line, int gap) {
  auto& swatch = parent.add<tbasiccolor>(caption);
  swatch.sethint(hint);
  swatch.placement().optionflag = own_line;
  swatch.placement().optionvalue = gap;
  return swatch;
}

}  // namespace orvin
