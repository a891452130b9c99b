/*
 * Lets the user choose a colour in a modal dialog or from one of two popup menus, and edit the
 * history behind the second menu. The menus are built as text lists whose items carry their
 * colour, and the code that the popup reports for the picked item is returned as the colour. The
 * dialog adds its result to the history, which is read again each time its menu opens. A colour
 * picked from a menu is not added here.
 */
#include "controls/dialogs/color_dialogs.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "controls/colors/color_history.h"
#include "controls/colors/color_setter.h"
#include "controls/dialogs/standard_dialogs.h"
#include "core/text/number_text.h"
#include "look/zoom.h"
#include "windowing/bars/popups.h"
#include "windowing/menu_list.h"
#include "windowing/modal.h"
#include "windowing/system.h"

namespace orvin {
namespace {

// Before zooming; pickcolor() scales it.
constexpr extent color_dialog_size = {550, 500};
// Written into the history menu and compared with the reported command, so both uses have to share
// this constant.
constexpr std::string_view edit_command = "edit";

struct named_color {
  std::string_view name;
  colorvalue color;
};

// The menu shows the rows in this order. The names serve as captions, and what the caller gets is
// the colour alone.
constexpr named_color static_colors[] = {
    {"White", rgbcolor(255, 255, 255)},
    {"Silver", rgbcolor(192, 192, 192)},
    {"Gray", rgbcolor(128, 128, 128)},
    {"Black", rgbcolor(0, 0, 0)},
    {"Pastel Red", rgbcolor(255, 100, 100)},
    {"Red", rgbcolor(255, 0, 0)},
    {"Red 2", rgbcolor(205, 0, 0)},
    {"Maroon", rgbcolor(128, 0, 0)},
    {"Maroon 2", rgbcolor(105, 0, 0)},
    {"Maroon 3", rgbcolor(55, 0, 0)},
    {"Pastel Lime", rgbcolor(100, 255, 100)},
    {"Lime", rgbcolor(0, 255, 0)},
    {"Lime 2", rgbcolor(0, 205, 0)},
    {"Green", rgbcolor(0, 128, 0)},
    {"Green 2", rgbcolor(0, 105, 0)},
    {"Green 3", rgbcolor(0, 55, 0)},
    {"Pastel Blue", rgbcolor(100, 100, 255)},
    {"Blue", rgbcolor(0, 0, 255)},
    {"Blue 2", rgbcolor(0, 0, 205)},
    {"Navy", rgbcolor(0, 0, 128)},
    {"Navy 2", rgbcolor(0, 0, 105)},
    {"Navy 3", rgbcolor(0, 0, 55)},
    {"Pastel Fuchisa", rgbcolor(255, 100, 255)},
    {"Fuchisa", rgbcolor(255, 0, 255)},
    {"Fuchisa 2", rgbcolor(205, 0, 205)},
    {"Purple", rgbcolor(128, 0, 128)},
    {"Purple 2", rgbcolor(105, 0, 105)},
    {"Purple 3", rgbcolor(55, 0, 55)},
    {"Pastel Yellow", rgbcolor(255, 255, 100)},
    {"Yellow", rgbcolor(255, 255, 0)},
    {"Yellow 2", rgbcolor(205, 205, 0)},
    {"Olive", rgbcolor(128, 128, 0)},
    {"Olive 2", rgbcolor(105, 105, 0)},
    {"Olive 3", rgbcolor(55, 55, 0)},
    {"Pastel Aqua", rgbcolor(100, 255, 255)},
    {"Aqua", rgbcolor(0, 255, 255)},
    {"Aqua 2", rgbcolor(0, 205, 205)},
    {"Teal", rgbcolor(0, 128, 128)},
    {"Teal 2", rgbcolor(0, 105, 105)},
    {"Teal 3", rgbcolor(0, 55, 55)},
    {"Pastel Orange", rgbcolor(255, 228, 100)},
    {"Orange", rgbcolor(255, 148, 20)},
    {"Orange 2", rgbcolor(255, 128, 0)},
    {"Orange 3", rgbcolor(205, 78, 0)},
    {"Pink", rgbcolor(255, 218, 255)},
    {"Pink 2", rgbcolor(255, 198, 255)},
    {"Pink 3", rgbcolor(205, 148, 205)},
    {"Pink 4", rgbcolor(128, 71, 128)},
    {"Sea Blue", rgbcolor(60, 188, 255)},
    {"Sea Blue 2", rgbcolor(20, 148, 255)},
    {"Sea Blue 3", rgbcolor(0, 128, 255)},
    {"Sea Blue 4", rgbcolor(0, 78, 205)},
    {"Natural Green", rgbcolor(188, 255, 60)},
    {"Natural Green 2", rgbcolor(148, 255, 20)},
    {"Natural Green 3", rgbcolor(128, 255, 0)},
    {"Natural Green 4", rgbcolor(78, 205, 0)},
    {"Alternative Green", rgbcolor(188, 255, 188)},
    {"Alternative Green 2", rgbcolor(148, 255, 148)},
    {"Alternative Green 3", rgbcolor(128, 255, 128)},
    {"Alternative Green 4", rgbcolor(78, 205, 78)},
    {"Pastel Brown", rgbcolor(228, 164, 100)},
    {"Brown", rgbcolor(148, 84, 20)},
    {"Brown 2", rgbcolor(128, 64, 0)},
    {"Brown 3", rgbcolor(78, 14, 0)},
    {"Alternative Pink", rgbcolor(255, 20, 148)},
    {"Alternative Pink 2", rgbcolor(255, 0, 128)},
    {"Alternative Pink 3", rgbcolor(205, 0, 78)},
    {"Alternative Purple", rgbcolor(178, 50, 255)},
    {"Alternative Purple 2", rgbcolor(128, 0, 255)},
    {"Alternative Purple 3", rgbcolor(78, 0, 205)},
};

// The items share one command, so it is the colour that tells them apart once one has been picked.
void add_color_item(tstr8& list, std::string_view caption, colorvalue color) {
  menulistadd(list, {.icon = icon_id::color_palette,
                     .color = color,
                     .caption = std::string(caption),
                     .help = "Click to use color",
                     .command = "color"});
}

// Padding to three digits keeps the captions equally long: red 255, green 20 and blue 0 read
// "255r, 020g, 000b".
std::string history_caption(colorvalue color) {
  constexpr int digits = 3;
  return zeropad(red_of(color), digits) + "r, " + zeropad(green_of(color), digits) + "g, " +
         zeropad(blue_of(color), digits) + "b";
}

tstr8 history_menu_list(const std::vector<colorvalue>& colors) {
  tstr8 list;
  menulistbegin(list);
  menulistaddtitle(list, "Color History", "History of colors");
  for (const colorvalue color : colors) add_color_item(list, history_caption(color), color);
  // Without colours the separator would divide nothing, and the menu is just its title and the
  // edit item.
  if (!colors.empty()) menulistaddseparator(list);
  menulistadd(list, {.icon = icon_id::edit,
                     .caption = "Edit History...",
                     .help = "Edit color history",
                     .command = std::string(edit_command)});
  menulistend(list);
  return list;
}

}  // namespace

std::optional<colorvalue> pickcolor(tbasicsystem& system, colorvalue color) {
  // The window belongs to this scope and is released on every return, so the result has to be read
  // before the function ends.
  const scoped_control setter(newcolorwindow(system, rect::at({}, zoomsize(color_dialog_size))));
  system.centrewindow(*setter);
  // The starting colour is given for both parameters.
  setter->setup(color, color);
  if (!showmodal(*setter)) return std::nullopt;

  const colorvalue chosen = setter->getresult();
  // The colour is chosen all the same when it cannot be remembered.
  if (chosen >= 0) (void)addcolorhistory(chosen);
  // A negative value is handed back as well, although it has been kept out of the history.
  return chosen;
}

std::optional<colorvalue> staticcolors(tbasicsystem& system) {
  tstr8 list;
  menulistbegin(list);
  menulistaddtitle(list, "Static Colors", "List of static colors");
  for (const named_color& each : static_colors) add_color_item(list, each.name, each.color);
  menulistend(list);

  const std::optional<command_report> pick = popupmenunamed(system, list, "popcolorstatic");
  // A popup closed without a pick gives nothing, which the caller can tell from black, whose value
  // may be 0.
  return pick ? std::optional(pick->reportcode) : std::nullopt;
}

std::optional<colorvalue> colorhistory(tbasicsystem& system) {
  // A history that cannot be read counts as empty here, so the menu still opens and offers its
  // edit item.
  const tstr8 list = history_menu_list(parse_color_history(read_color_history().value_or({})));
  const std::optional<command_report> pick =
      popupmenunamed(system, list, "popcolorhistory", {.iconalign = icon_alignment::right});
  if (!pick) return std::nullopt;
  // The command is checked before the code is used, because the code of the edit item stands for
  // no colour.
  if (pick->reportcommand != edit_command) return pick->reportcode;
  // The answer can be dropped, since the function shows its errors itself and no colour is chosen
  // either way.
  editcolorhistory(system);
  return std::nullopt;
}

bool editcolorhistory(tbasicsystem& system) {
  // Unlike in colorhistory(), a failed read ends the matter. Going on with an empty text would let
  // the user save it over a history that could not be read.
  const result<std::string> stored = read_color_history();
  if (!stored) {
    showerror(system, stored.text());
    return false;
  }
  const std::optional<std::string> edited =
      edittext(system, *stored, {.caption = "Edit Color History", .hint = "Type one red,green,blue number per line"});
  // Cancelling is not an error, so it gives false without a message.
  if (!edited) return false;

  // The text is stored as typed, without a check of its lines. They are parsed when the history
  // menu is next opened.
  const status written = write_color_history(*edited);
  if (!written) showerror(system, written.text());
  return written.ok();
}

}  // namespace orvin
