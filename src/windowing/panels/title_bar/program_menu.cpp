/*
 * Builds the entries of the title bar's menu and carries out the command that a picked entry hands
 * back. The list is made afresh on each fill, so its ticks and enabled states match the settings
 * of that moment. The command names alone tie the two halves together: each one in the list has to
 * be resolved by run_program_command, through the function table, the list of plain directives or
 * the position prefix, tried in that order.
 */
#include "windowing/panels/title_bar/program_menu.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/containers/tables.h"
#include "core/system/directives.h"
#include "core/text/text.h"
#include "look/applied.h"
#include "windowing/hooks.h"
#include "windowing/panels/splash/splash.h"
#include "windowing/panels/tick_icons.h"
#include "windowing/panels/window_factories.h"
#include "windowing/program.h"
#include "windowing/system.h"

namespace orvin {
namespace {

// Carries no command, so it only labels the items below it.
menu_item heading(std::string caption, std::string help = {}) {
  return {.caption = std::move(caption), .help = std::move(help), .title = true};
}

menu_item item(icon_id icon, std::string caption, std::string command, std::string help, bool enabled = true) {
  return {.icon = icon,
          .caption = std::move(caption),
          .help = std::move(help),
          .command = std::move(command),
          .enabled = enabled};
}

// The position items are greyed out unless movable is set, which the caller takes from the host
// being in its normal state. Restoring the zoom is offered only while the zoom differs from 0. A
// new item also needs its command handled in run_program_command, or picking it does nothing
// there.
std::vector<menu_item> program_menu_items(bool movable) {
  const applied_settings& look = applied();
  return {
      heading("Visit Korvel Works"),
      item(icon_id::maker, "Orvin Website", "nprogram", "Visit Orvin Website"),
      item(icon_id::maker, "Portal - " + maker_domain(), "kw", "Visit Korvel Works' Portal Website"),

      heading("Settings and Information"),
      item(menutickicon(look.ontop), "On Top", "toggle.ontop", "Toggle On Top"),
      item(menutickicon(look.touch), "Touch", "toggle.touch", "Toggle Touch"),
      item(icon_id::options, "Options", "options", "Show Options window"),
      item(icon_id::help, "Help", "help", "Show / Hide Built-in Help"),
      item(icon_id::about, "About", "about", "Show About window"),
      item(icon_id::refresh, "Restore Default Zoom...", "defaultzoom", "Restore default zoom", look.zoom != 0),
      item(icon_id::refresh, "Restore Defaults...", "defaults", "Restore default settings"),

      heading("Position", "Position program on screen"),
      item(icon_id::align_top, "Top of Screen", "position.t", "Position at top of screen", movable),
      item(icon_id::align_left, "Left of Screen", "position.l", "Position at left of screen", movable),
      item(icon_id::align_right, "Right of Screen", "position.r", "Position at right of screen", movable),
      item(icon_id::align_bottom, "Bottom of Screen", "position.b", "Position at bottom of screen", movable),

      heading("Additional"),
      item(icon_id::file_program, "New Program Instance", "newinstance", "Launch new instance of Orvin"),
      item(icon_id::folder, "Show Program Folder", "folder", "Show Program Folder for Orvin"),
  };
}

/// Takes a copy, since a hook may be replaced while its dialog is open.
void call_hook(const std::function<void(tbasicsystem&)>& hook, tbasicsystem& system) {
  // A hook that is not set is skipped; the command still counts as handled.
  if (const auto copy = hook) copy(system);
}

// Holds a plain function pointer, so a lambda in the table must not capture anything; what it
// needs comes in through the system argument.
struct program_command {
  std::string_view name;
  void (*run)(tbasicsystem& system);
};

// Holds the commands that need code of their own, or whose menu name differs from the directive
// they run, as "kw" runs "portal" and "folder" runs "showroot". A command that equals its
// directive belongs in the list below instead.
constexpr auto program_commands = std::to_array<program_command>({
    {"about", showabout},
    {"toggle.ontop", [](tbasicsystem&) { toggle_setting("ontop"); }},
    {"toggle.touch", [](tbasicsystem&) { toggle_setting("touch"); }},
    {"options", [](tbasicsystem& system) { call_hook(windowinghooks().showoptions, system); }},
    {"help", [](tbasicsystem&) { showhelp(); }},
    {"defaultzoom", [](tbasicsystem&) { resetzoom(); }},
    {"defaults", [](tbasicsystem& system) { call_hook(windowinghooks().restoredefaults, system); }},
    {"kw", [](tbasicsystem&) { runshelldirective("portal"); }},
    {"folder", [](tbasicsystem&) { runshelldirective("showroot"); }},
});

/// The commands that are shell directives as they stand.
constexpr auto directive_commands = std::to_array<std::string_view>(
    {"vintage", "software", "nprogram", "vprogram", "instagram", "facebook", "twitter", "newinstance"});

}  // namespace

void fill_program_menu(menu_request& menu, const tbasicsystem& system) {
  menu.key = "head.1";
  // The host's state is read once here, so an open menu keeps the enabled states it was filled
  // with.
  for (const menu_item& each : program_menu_items(system.host().isnormal())) menulistadd(menu.list, each);
}

// For example, "position.t" is in neither list, matches the prefix and goes to the host whole,
// prefix included. The host alone judges the part after the dot, so any command with that prefix
// returns true.
bool run_program_command(std::string_view command, tbasicsystem& system) {
  if (const program_command* found = find_row(program_commands, &program_command::name, command)) {
    found->run(system);
  } else if (std::ranges::count(directive_commands, command) > 0) {
    runshelldirective(command);
  } else if (starts_with_nocase(command, "position.")) {
    system.host().positioncommand(command);
  } else {
    return false;
  }
  return true;
}

}  // namespace orvin
