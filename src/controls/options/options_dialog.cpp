/*
 * Builds the dialog, runs it modally and carries its page and scroll position over to the next
 * opening. showoptions makes a single options_dialog, whose constructor adds the pages and
 * buttons; run returns when the modal loop ends, and only then are the settings applied and saved.
 * Meanwhile a timer keeps the color page and the window's size up to date, and updatezoomlabels
 * reaches the open dialog through a static pointer that the constructor sets and the destructor
 * clears.
 */
#include "controls/options/options_dialog.h"

#include <string>

#include "controls/colors/scheme_store.h"
#include "controls/dialogs/standard_dialogs.h"
#include "controls/options/option_controls.h"
#include "controls/options/option_pages.h"
#include "controls/options/scheme_page.h"
#include "core/numbers.h"
#include "core/text/number_text.h"
#include "look/applied.h"
#include "look/cursors.h"
#include "look/settings.h"
#include "look/startup.h"
#include "look/zoom.h"
#include "windowing/bars/toolbar.h"
#include "windowing/modal.h"
#include "windowing/panels/window_factories.h"
#include "windowing/system.h"

namespace orvin {
namespace {

constexpr extent content_size = {460, 460};
constexpr int closing_seconds = 300;

/// Where the user left the dialog.
struct dialog_place {
  std::string page{scheme_page::name};
  int editor_scroll = 0;
};

dialog_place& last_place() {
  static dialog_place place;
  return place;
}

// The border is added after zooming, once for each side, so it never eats into the content: 460
// zoomed to 690 with a border of 4 gives 698.
extent dialog_size() {
  const extent content = zoomsize(content_size);
  return {content.width + 2 * lookbordersize(), content.height + 2 * lookbordersize()};
}

// Empty while the margin is no wider than the border, which clears earlier advice when it is
// assigned as the unit text.
std::string frame_size_advice() {
  if (framemargin() <= lookbordersize()) return {};
  return "  (Best viewed at " + commanumber(framemargin()) + "+)";
}

/// The dialog, from its building to its end. There is at most one.
class options_dialog {
public:
  explicit options_dialog(tbasicsystem& system);
  ~options_dialog() { open_ = nullptr; }
  options_dialog(const options_dialog&) = delete;
  options_dialog& operator=(const options_dialog&) = delete;

  /// Null while it is closed.
  static options_dialog* current() { return open_; }

  void run();
  void update_frame_controls() const;

private:
  [[nodiscard]] frame_controls add_middle_pages() const;
  void add_buttons() const;
  void follow_scale();

  static inline options_dialog* open_ = nullptr;

  // Declaration order matters here: the window must exist before the pages that are built on it,
  // and the pages are added in the order of these members.
  scoped_control<tbasicscroll> window_;
  scheme_page schemes_;
  frame_controls on_frame_page_;
  frame_controls on_settings_page_;
  // The zoomed size that the window was last laid out for, against which follow_scale compares.
  extent scaled_content_ = zoomsize(content_size);
};

options_dialog::options_dialog(tbasicsystem& system)
    : window_(newwindow(system, {.bounds = rect::at({}, dialog_size()), .caption = "Options"})),
      schemes_(*window_),
      on_frame_page_(add_frame_page(*window_)),
      on_settings_page_(add_middle_pages()) {
  if (!appmode()) add_misc_page(*window_);
  add_buttons();
  update_frame_controls();
  window_->events().ontimer = [this] {
    schemes_.refreshoptions();
    follow_scale();
  };
  // Set last, so current() does not hand out a dialog whose controls are still being built.
  open_ = this;
}

// Runs as the initialiser of on_settings_page_, which is how the font page gets in between the
// frame page and the settings page.
frame_controls options_dialog::add_middle_pages() const {
  add_font_page(*window_);
  return add_settings_page(*window_);
}

void options_dialog::add_buttons() const {
  tbasictoolbar& buttons = window_->bottombar();
  buttons.addtimedlink(dialog_link("OK", icon_id::ticked, dialog_accepted, "Close window"), closing_seconds);
  buttons.addlink({.caption = "Restore Defaults...",
                   .icon = icon_id::refresh,
                   .command = "defaults",
                   .hint = "Restore default settings"});
  buttons.options().onlinkclick = [](tbasictoolbar& bar) { restoredefaults(bar.system()); };
}

// At its old size, a larger zoom or font would leave no room for the very control that undoes the change.
void options_dialog::follow_scale() {
  // The timer comes here again and again; without this test the window would be moved back to the
  // centre each time.
  if (!changeint(scaled_content_, zoomsize(content_size))) return;
  window_->setbounds(rect::at({}, dialog_size()));
  window_->system().centrewindow(*window_);
  window_->refresh();
}

void options_dialog::run() {
  window_->showpage(last_place().page);
  schemes_.editor_column().setpendingscroll(last_place().editor_scroll);
  window_->system().centrewindow(*window_);
  showmodal(*window_);
  // Has to be read before the dialog is destroyed, as both values come from its live controls.
  last_place() = {window_->currentpage(), schemes_.editor_column().scrollpos()};
}

// The same two settings appear on two pages, so both pairs are reloaded; otherwise a change made
// on one page would leave the other showing the old value.
void options_dialog::update_frame_controls() const {
  for (const frame_controls& controls : {on_frame_page_, on_settings_page_}) {
    controls.framesizeint.reload();
    controls.framesizeint.options().unittext = frame_size_advice();
    controls.sparkleint.reload();
  }
}

}  // namespace

void showoptions(tbasicsystem& system) {
  // A second dialog would take over open_, and its destructor would null it while the first was
  // still running.
  if (options_dialog::current() != nullptr) return;
  // The dialog is a temporary that ends with this statement, so it is closed and open_ is null
  // before the settings are saved.
  options_dialog(system).run();
  applyandsavesettings();
}

void restoredefaults(tbasicsystem& system) {
  if (!querymessage(system, "Restore default settings?", {.buttons = {.ok_caption = "Restore Defaults"}})) return;
  choosecursorset("default");
  loadsyssettingstext();
  system.request_options_refresh();
}

void updatezoomlabels(tbasicsystem& /*system*/) {
  if (const options_dialog* dialog = options_dialog::current()) dialog->update_frame_controls();
}

void reset_options_dialog() {
  last_place() = {};
  forget_scheme_file();
  forget_cursor_file();
}

}  // namespace orvin
