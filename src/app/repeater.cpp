/*
 * Joins the window's events and a timer to the document. Commands from the toolbar, the menus, a
 * drop or the command line all pass through runcommand to dispatch, and the status that comes back
 * ends in conclude, which refreshes the window and shows a failure. Apart from that, tick compares
 * the options on screen with those of the last run and converts again when they differ. Settings
 * are saved in the same way, by comparison with the last saved set.
 */
#include "app/repeater.h"

#include "app/command_names.h"
#include "app/content.h"
#include "app/preview_page.h"
#include "app/window/display.h"
#include "app/window/menus.h"
#include "controls/dialogs/standard_dialogs.h"
#include "core/files/paths.h"
#include "core/system/cadence.h"
#include "core/system/main_loop.h"
#include "core/system/program.h"
#include "core/text/codepage.h"
#include "core/text/text.h"
#include "look/settings.h"
#include "windowing/bars/toolbar.h"
#include "windowing/panels/scroll.h"
#include "windowing/panels/title_bar/head.h"
#include "windowing/system.h"

namespace orvin {
namespace {

constexpr int required_library_version = 10020420;

// Options get five turns for each turn of the status and the settings, 100 against 500.
constexpr int options_interval = 100;
constexpr int status_interval = 500;
constexpr int settings_interval = 500;

}  // namespace

// The display keeps a reference to document_, which is declared before it and so is built first
// and destroyed last.
trepeater::trepeater(platform::window& host, extent size)
    : tbasicprg2(required_library_version, host, size),
      toolbar_(mainwindow().toolbar()),
      displaycontrol_(mainwindow().add<picture_display>(document_)),
      options_(mainwindow().subpanel().autocols()),
      status_(mainwindow().status()) {
  // The samples are a convenience: the program works without them.
  static_cast<void>(install_samples());
  mainwindow().sethasmenu(true);
  mainwindow().setscrollbar(false);
  connect_events();
  updatestatus();
  loadsettings();
  // Hooked last, when the events are connected and the controls hold the stored settings that the
  // first conversion uses.
  hooktick();
}

trepeater::~trepeater() {
  // The controls are members and still exist in the destructor's body, so their values can be read
  // here for the last time.
  checksettings();
  removepreview();
}

void trepeater::connect_events() {
  mainwindow().toolbar().options().onlinkclick = [this](const tbasictoolbar& toolbar) {
    runcommand(lowertext(toolbar.report().reportcommand));
  };
  mainwindow().events().onmenufill = [this](menu_request& menu) { buildmenu(menu); };
  mainwindow().events().onmenucommand = [this](std::string_view /*menu_name*/, const command_report& pick) {
    runcommand(pick.reportcommand);
    return true;
  };
  displaycontrol_.events().onaction = [this](const input_state& input) { return displayaction(input); };
  displaycontrol_.events().ondropfile = [this](const dropped_file& file) {
    openname(file.name);
    return false;  // Of several files only the first is opened.
  };
}

bool trepeater::displayaction(const input_state& input) {
  if (input.releasing() && input.rightbutton()) runcommand(command_names::menu);
  return false;
}

void trepeater::buildmenu(menu_request& menu) const {
  // The name is part of the key, so the two menus do not share one.
  menu.key = "pickzoom." + menu.name;
  if (menu.name == command_names::menu) fill_file_menu(menu.list, document_);
  if (menu.name == command_names::settings) fill_settings_menu(menu.list, chosen());
}

void trepeater::tick() {
  // Until the start, a tick does nothing but wait for the window. The tick that opens the first
  // picture returns as well, and the timed checks begin with the next one.
  if (!started_) {
    // An error box can only run on a window that shows.
    if (system()->host().hostvisible()) open_first_picture();
    return;
  }
  if (take_turn(optionsdue_, options_interval)) {
    // A bar that is being dragged is converted once, when it is let go.
    if (!system()->input().buttondown && optionschanged()) conclude(reprocess());
    options_.updatefeather();
  }
  if (take_turn(statusdue_, status_interval)) updatestatus();
  if (take_turn(settingsdue_, settings_interval)) checksettings();
}

void trepeater::open_first_picture() {
  // Set before any work, so that a tick arriving while an error box is open does not open the
  // first picture again.
  started_ = true;
  if (const std::string name = firstparam(); !name.empty()) {
    openname(name);
  } else {
    conclude(catch_up());
  }
}

void trepeater::openname(std::string_view name) {
  // A command is only a word, so the file name waits in this member for lowopen to pick it up.
  pendingname_ = absolute_path(name);
  runcommand(command_names::lowopen);
}

void trepeater::runcommand(std::string_view command) {
  conclude(guard_memory([&] { return dispatch(command); }));
}

void trepeater::conclude(status outcome) {
  // Comes before the error box, so that the window already shows the current state while the box
  // is open.
  updatestatus();
  if (!outcome) showerror(*system(), outcome.text());
}

trepeater::processing_signature trepeater::signature() const {
  // The fit setting is part of the comparison, so changing it also leads to a new run, though
  // convert is handed only the conversion options.
  return {options_.settings(), displaycontrol_.settings().fit};
}

bool trepeater::optionschanged() const {
  return signature() != optionsig_;
}

status trepeater::reprocess() {
  // Noted before the run and kept if it fails. Otherwise tick would find a difference at each
  // turn, and repeat the failing conversion and its error box.
  optionsig_ = signature();
  const status_line::working work(status_);
  const status outcome = document_.convert(optionsig_.conversion, [&](int percent) { work.setprogress(percent); });
  displaycontrol_.requestpaint();
  markactivity();
  return outcome;
}

status trepeater::catch_up() {
  return !document_.converted() || optionschanged() ? reprocess() : status();
}

void trepeater::updatestatus() {
  mainwindow().head().settitle(" - " + from_utf8(pathfilename(document_.filename())));
  status_.describe(document_);
  toolbar_.follow(document_);
}

preferences trepeater::chosen() const {
  return {.links = toolbar_.settings(), .screen = displaycontrol_.settings(), .conversion = options_.settings()};
}

void trepeater::loadsettings() {
  const preferences stored = read_preferences(prgsettings());
  toolbar_.setsettings(stored.links);
  displaycontrol_.setsettings(stored.screen);
  options_.setsettings(stored.conversion);
  // This fills the store only. settingssig_ stays empty, so the first checksettings after loading
  // saves.
  write_preferences(prgsettings(), stored);
}

void trepeater::saveprgsettings() {
  checksettings();
}

void trepeater::checksettings() {
  // An empty settingssig_ differs from whatever the window shows, so nothing has to be saved
  // beforehand for this test to work.
  if (const preferences now = chosen(); now != settingssig_) savesettings(now);
}

void trepeater::savesettings(const preferences& now) {
  settingssig_ = now;
  write_preferences(prgsettings(), now);
  // The library's own function, which writes the file. The member of the same name is how the library calls in.
  orvin::saveprgsettings();
}

}  // namespace orvin
