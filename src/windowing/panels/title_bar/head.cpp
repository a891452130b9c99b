// The title bar's buttons, and how it answers the pointer.
#include "windowing/panels/title_bar/head.h"

#include <cstddef>
#include <utility>

#include "core/numbers.h"
#include "core/system/main_loop.h"
#include "core/system/program.h"
#include "core/text/text.h"
#include "imaging/codecs/tea/tea.h"
#include "look/applied.h"
#include "look/icons.h"
#include "windowing/panels/title_bar/program_menu.h"
#include "windowing/panels/window_factories.h"
#include "windowing/system.h"

namespace orvin {
namespace {

// Counts the four standard buttons too, so addbutton accepts five more, in slots 4 to 8.
constexpr int max_buttons = 9;

// In zoom units.
constexpr int normal_bar_height = 26;
constexpr int large_bar_height = 34;
constexpr int right_margin = 7;
constexpr int top_margin = 2;
constexpr int button_padding = 5;
// Measured from icon to icon. Each click area reaches button_padding beyond its icon on both
// sides, so 20 - 2 * 5 = 10 units stay free between neighbours; a gap under 10 would make the
// areas overlap.
constexpr int button_gap = 20;
constexpr int close_button_gap = 10;

}  // namespace

// The order of the four buttons must match menuslot, minslot, maxslot and closeslot, because the
// other methods index by those constants. sync_buttons runs last, since it writes to two of these
// entries, and it replaces the maximise icon at once with the one for the host's current state.
tbasichead::tbasichead(control_owner owner)
    : tbasiccontrol(owner),
      buttons_{{icon_id::window_information, "i", "Show program menu"},
               {icon_id::window_minimise, "-", "Minimise (hide) window"},
               {icon_id::window_maximise, "+", "Toggle between Window or Maximised"},
               {icon_id::window_close, "x", "Close"}} {
  style().standardlook = false;
  sethint(window_byline() + " | Click and drag to position window");
  sethasmenu(true);
  seticon(icon_id::program);
  setheight(barheight());
  sync_buttons();
}

void tbasichead::settitle(std::string_view title) {
  if (changetext(title_, title)) requestpaint();
}

void tbasichead::seticon(icon_id icon) {
  if (!changeint(iconnumber_, icon)) return;
  const byte_view picture = iconpicture(icon);
  iconimage_ = imagenew24(1, 1);
  // A picture that fails to decode leaves the bar without an icon: icon_area then has no size and
  // the text moves left. Resetting the number also lets a later call with the same icon try again
  // instead of returning early.
  if (!teatoimage(picture, iconimage_)) iconnumber_ = icon_id::none;
  iconcolor_ = teafirstcolor(picture);
  requestpaint();
}

void tbasichead::setbuttons(button_set buttons) {
  if (changeint(buttonset_, buttons)) requestpaint();
}

std::optional<int> tbasichead::addbutton(head_button button) {
  // Taken before the button is appended, so it is the index the button will get. Buttons are never
  // removed, so a slot stays valid for the life of the bar.
  const int slot = button_count();
  if (button.icon == icon_id::none || slot >= max_buttons) return std::nullopt;
  buttons_.push_back(std::move(button));
  requestpaint();
  return slot;
}

bool tbasichead::validslot(int slot) const {
  return slot >= 0 && slot < button_count();
}

void tbasichead::setbuttonicon(int slot, icon_id icon) {
  if (validslot(slot) && changeint(buttons_[static_cast<std::size_t>(slot)].icon, icon)) requestpaint();
}

std::string tbasichead::buttonhint(int slot) const {
  return validslot(slot) ? button(slot).hint : std::string();
}

// The set governs only the four standard slots. With close_only, slots 0 to 2 are hidden and 3 is
// shown, while added buttons from slot 4 on appear under any set, even none, as long as they are
// visible and have an icon.
bool tbasichead::buttonshown(int slot) const {
  if (!validslot(slot) || !button(slot).visible || button(slot).icon == icon_id::none) return false;
  return slot > closeslot || buttonset_ == button_set::all || (slot == closeslot && buttonset_ != button_set::none);
}

// Works from the right edge leftwards, past each shown button with a higher slot; hidden ones take
// no room. At zoom 1, width 400, border 1 and icons 16 wide, without added buttons, the close icon
// ends at 400 - 1 - 7 = 392 and its area spans 371 to 396. The maximise icon ends at 392 - 16 - 20
// - 10 = 346.
rect tbasichead::buttonrect(int slot) const {
  if (!buttonshown(slot)) return {};
  const int zoom = zoomunit();
  int icon_end = width() - borderwidth() - right_margin * zoom;
  for (int later = button_count() - 1; later > slot; --later) {
    if (!buttonshown(later)) continue;
    icon_end -= iconpicturesize(button(later).icon).width + button_gap * zoom;
    // Sets the close button further apart from its left neighbour than the others are from each
    // other.
    if (later == closeslot) icon_end -= close_button_gap * zoom;
  }
  const extent icon = iconpicturesize(button(slot).icon);
  const int padding = button_padding * zoom;
  const int top = borderwidth() + top_margin * zoom;
  return {icon_end - icon.width - padding, top, icon_end - 1 + padding, top + icon.height - zoom + padding};
}

// Disabled buttons are found as well, so they still show their hint; begin_press is what refuses
// to press them.
std::optional<int> tbasichead::hittest(point where) const {
  for (int slot = 0; slot < button_count(); ++slot) {
    if (buttonrect(slot).contains(where)) return slot;
  }
  return std::nullopt;
}

int tbasichead::barheight() {
  return applied().headlarge ? large_bar_height : normal_bar_height;
}

int tbasichead::prefheight(int /*width*/) {
  return 2 * borderwidth() + barheight() * zoomunit();
}

std::string tbasichead::shown_text() const {
  return textordefault(caption(), programtitle) + title_;
}

std::vector<shown_caption> tbasichead::captions() const {
  std::vector<shown_caption> shown = {{.text = shown_text(), .area = text_area()}};
  for (int slot = 0; slot < button_count(); ++slot) {
    if (buttonshown(slot)) shown.push_back({button(slot).hint, buttonrect(slot), button(slot).enabled});
  }
  return shown;
}

bool tbasichead::in_active_window() const {
  return window() != nullptr && window() == system().activewindow();
}

bool tbasichead::in_main_window() const {
  return window() != nullptr && window()->windowkind() == window_kind::main;
}

// The set is checked here as well as in buttonshown, because a double click or a direct call can
// name a letter whose button is hidden. Closing works with any set but none, the menu needs the
// full set, and the host commands also need the main window.
void tbasichead::buttoncommand(std::string_view letter) {
  if (window() == nullptr) return;
  const call_scope scope(*this);
  const std::string command = lowertext(letter);
  if (command == "x" && buttonset_ != button_set::none) close_window();
  if (command == "i" && buttonset_ == button_set::all) showmenu();
  if (buttonset_ == button_set::all && in_main_window()) run_host_command(command);
  // Updates the minimise and maximise buttons at once instead of at the next timer call.
  sync_buttons();
}

// Needs a window, which buttoncommand has checked. Other windows are hidden rather than destroyed.
// For the main window it depends on the host: the main host asks the program to close, any other
// host only hides its own window.
void tbasichead::close_window() {
  if (!in_main_window()) {
    window()->setvisible(false);
  } else if (system().host().ismainhost()) {
    setcloserequest();
  } else {
    system().host().window().hide();
  }
}

void tbasichead::run_host_command(std::string_view letter) {
  host_form& host = system().host();
  if (letter == "-") host.minimise();
  if (letter == "n") host.setwindowstate(window_state::normal);
  if (letter == "+") host.setwindowstate(host.isnormal() ? window_state::maximised : window_state::normal);
}

void tbasichead::sync_buttons() {
  const window_state state = system().host().getwindowstate();
  if (changeint(buttons_[minslot].enabled, state != window_state::minimised)) requestpaint();
  setbuttonicon(maxslot, state == window_state::maximised ? icon_id::window_shrink : icon_id::window_grow);
}

// Polls for what can change without the bar being told: the host's state, the active window and
// the look.
void tbasichead::timer() {
  sync_buttons();
  if (changeint(shown_active_, in_active_window())) requestpaint();
  if (signature_.changed(*this)) requestpaint();
  // A menu or a dialog takes the pointer away without a last move or a release.
  if (!hovered() && changeint(hoverslot_, std::nullopt)) requestpaint();
  // Once no mouse button is down, a press still on record has missed its release and would
  // otherwise stay drawn as pressed.
  if (!system().input().buttondown && changeint(pressedslot_, std::nullopt)) requestpaint();
}

bool tbasichead::action(const input_state& input) {
  // Runs before the event, so a listener is called after any button command this input has set
  // off.
  handlepointer(input);
  fireevent(events().onaction, input);
  return true;
}

void tbasichead::handlepointer(const input_state& input) {
  // Must come before the release is handled: finish_press compares the pressed slot with this
  // fresh hover slot.
  if (changeint(hoverslot_, pointerinside() ? hittest(movepoint()) : std::nullopt)) requestpaint();
  setdynamichint(hoverslot_ ? button(*hoverslot_).hint : std::string());

  if (input.pressing()) {
    begin_press(input);
  } else if (input.releasing()) {
    finish_press(input);
  } else if (input.buttondown && input.finedragged && dragorigin_) {
    // Adds the whole way since the press to the starting rectangle, so rounding or skipped moves
    // do not build up. A window that began at left 100, pressed at 500 with the pointer now at
    // 530, goes to 130. Screen coordinates are needed because the bar itself moves under the
    // pointer.
    drag_window(input, dragorigin_->moved(input.pointerscreen - input.pressscreen));
  }
}

void tbasichead::begin_press(const input_state& input) {
  const std::optional<int> slot = hittest(downpoint());
  if (changeint(pressedslot_, slot && button(*slot).enabled ? slot : std::nullopt)) requestpaint();
  dragorigin_.reset();
  // A drag can start only where no enabled button was pressed; a disabled button therefore acts as
  // part of the bar.
  if (!pressedslot_ && window() != nullptr) dragorigin_ = in_main_window() ? input.presshostrect : window()->bounds();
}

void tbasichead::drag_window(const input_state& input, const rect& wanted) {
  markactivity();
  if (!in_main_window()) {
    if (window()->setbounds(wanted)) window()->requestlayout();
    system().drag().startwindowmove(*window());
    return;
  }
  host_form& host = system().host();
  // The main window moves by moving its host, which stays put when the position is locked or when
  // the main host is not in its normal state.
  if (!input.leftbutton() || applied().lockposition || (host.ismainhost() && !host.isnormal())) return;
  host.sethostbounds(wanted);
}

void tbasichead::finish_press(const input_state& input) {
  dragorigin_.reset();
  // Cleared before any command runs, so code called by the command finds no press pending.
  const std::optional<int> pressed = std::exchange(pressedslot_, std::nullopt);
  if (pressed) requestpaint();
  if (!input.leftbutton()) return;

  if (pressed) {
    // Sliding off the button before letting go cancels the click. The enabled flag is read again
    // because it may have changed since the press.
    if (pressed == hoverslot_ && button(*pressed).enabled) buttoncommand(button(*pressed).letter);
  } else if (input.doubleclick && applied().doubleclicks) {
    // Takes the same path as the maximise button, so it has no effect without the full set or
    // outside the main window.
    buttoncommand("+");
  }
}

void tbasichead::fillmenu(menu_request& menu) {
  fill_program_menu(menu, system());
}

bool tbasichead::menucommand(std::string_view /*menu_name*/, const command_report& pick) {
  return run_program_command(pick.reportcommand, system());
}

}  // namespace orvin
