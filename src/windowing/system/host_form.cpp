/*
 * Places the host window and changes its state. A state request waits in `staterequest_` until
 * `apply_state_request` takes it out, and `getwindowstate` already answers with it meanwhile. With
 * `applied().wine` on, maximising is done through the bounds alone: `restorerect_` then holds the
 * bounds to return to, and its presence marks the state. `fitmaximised` and `keeponscreen` correct
 * the bounds of a maximised and of a normal window.
 */
#include "windowing/system/host_form.h"

#include <algorithm>
#include <utility>

#include "core/numbers.h"
#include "core/system/program.h"
#include "core/text/text.h"
#include "look/applied.h"
#include "windowing/control.h"
#include "windowing/screen_metrics.h"
#include "windowing/system/display_list.h"

namespace orvin {
namespace {

constexpr int min_start_side = 10;
constexpr int min_host_side = 32;
constexpr double touch_enlargement = 1.2;

int start_side(int wanted, int room) {
  // With a zoom unit of 1.5 and touch on, 400 becomes 720. The limit to the room comes after the
  // zoom, so the enlarged size is the one that is cut.
  const double factor = zoomunit() * (applied().touch ? touch_enlargement : 1.0);
  return clampint(round_to_int(wanted * factor), min_start_side, room);
}

rect centreform(extent size) {
  const rect room = workarea();
  return rect::at(room.origin() + point{(room.width() - size.width) / 2, (room.height() - size.height) / 2}, size);
}

std::optional<rect> half_of(const rect& area, std::string_view command) {
  // The right and bottom edges belong to the rectangle: a height of 1080, from 0 to 1079, splits
  // into 0 to 539 and 540 to 1079. An odd height leaves the middle row to neither half.
  const int half_width = area.width() / 2;
  const int half_height = area.height() / 2;
  const std::pair<std::string_view, rect> halves[] = {
      {"position.t", {area.left, area.top, area.right, area.top + half_height - 1}},
      {"position.b", {area.left, area.bottom - half_height + 1, area.right, area.bottom}},
      {"position.l", {area.left, area.top, area.left + half_width - 1, area.bottom}},
      {"position.r", {area.right - half_width + 1, area.top, area.right, area.bottom}},
  };
  for (const auto& [name, half] : halves) {
    if (sametextnocase(name, command)) return half;
  }
  return std::nullopt;
}

}  // namespace

host_form::host_form(platform::window& window, const tdisplaylist& display, extent size)
    : window_(window), display_(display) {
  window_.set_title(programtitle);
  window_.set_bounds(centreform({start_side(size.width, workareawidth()), start_side(size.height, workareaheight())}));
  if (applied().ontop) window_.set_on_top(true);
}

bool host_form::ismainhost() const {
  return &window_ == platform::main_window();
}

void host_form::sethostbounds(const rect& bounds) {
  extent least = {min_host_side, min_host_side};
  if (const tbasiccontrol* main = display_.findmainwindow()) {
    // The largest lower limit wins: a border of 20 and a `minwidth` of 300 give 300, while without
    // a `minwidth` the two borders need 40.
    least.width = std::max({least.width, 2 * main->borderwidth(), main->placement().minwidth});
    least.height = std::max({least.height, 2 * main->borderwidth(), main->placement().minheight});
  }
  const extent size = {clampint(bounds.width(), least.width, screenwidth()),
                       clampint(bounds.height(), least.height, screenheight())};
  window_.set_bounds(rect::at(bounds.origin(), size));
}

window_state host_form::getwindowstate() const {
  if (staterequest_) return *staterequest_;
  const window_state real = window_.state();
  // A normal state with `restorerect_` set is a window maximised through its bounds. A minimised
  // one is still reported as minimised.
  return real == window_state::normal && restorerect_ ? window_state::maximised : real;
}

void host_form::setmaximised(bool maximised) {
  setwindowstate(maximised ? window_state::maximised : window_state::normal);
}

void host_form::minimise() {
  window_.set_state(window_state::minimised);
}

bool host_form::ismaximised() const {
  // Ignores a waiting request, unlike `getwindowstate`, so that `apply_state_request` can compare
  // the request with what is really in force.
  return restorerect_ || window_.state() == window_state::maximised;
}

bool host_form::isnormal() const {
  return !restorerect_ && window_.state() == window_state::normal;
}

void host_form::positioncommand(std::string_view command) {
  // This holds for "position.lt" as well: the lock does not change while the host is maximised or
  // minimised.
  if (!isnormal()) return;
  if (const std::optional<rect> half = half_of(workarea(), command)) {
    sethostbounds(*half);
  } else if (sametextnocase(command, "position.lt")) {
    setlockposition(!applied().lockposition);
    applyandsavesettings();
  }
}

bool host_form::apply_state_request() {
  // Taken out first, so it is applied once at most. A request for the state already in force
  // changes nothing.
  const std::optional<window_state> request = std::exchange(staterequest_, std::nullopt);
  if (request == window_state::maximised && !ismaximised()) applymaximised(true);
  if (request == window_state::normal && !isnormal()) applymaximised(false);
  // Compares with the state at the last call, so a change that came without a request is noticed
  // too.
  return changeint(maximised_seen_, ismaximised());
}

void host_form::applymaximised(bool maximised) {
  const bool by_ourselves = maximised && applied().wine;
  window_.set_state(maximised && !by_ourselves ? window_state::maximised : window_state::normal);
  if (by_ourselves) {
    // Read after the state was set to normal and before `fitmaximised` stretches the window, so
    // these are the bounds to come back to.
    restorerect_ = window_.bounds();
  } else if (restorerect_) {
    window_.set_bounds(*restorerect_);
    restorerect_.reset();
  }
  // Makes the next `fitmaximised` set the bounds even if the work area is the same as last time.
  fitted_ = {};
}

void host_form::fitmaximised() {
  if (getwindowstate() != window_state::maximised || request_pending()) return;
  // Bounds of our own would end the state that the window manager is about to give the window, or has given it.
  if (!restorerect_ && window_.managed_when_maximised()) return;
  // Asked only once for each work area, because a window manager may insist on a size of its own.
  const rect room = workarea();
  if (std::exchange(fitted_, room) != room && window_.bounds() != room) window_.set_bounds(room);
}

void host_form::keeponscreen() {
  if (!applied().safearea || !isnormal()) return;
  const tbasiccontrol* main = display_.findmainwindow();
  const int border = main != nullptr ? main->borderwidth() : 0;
  const int grip = main != nullptr ? border + main->titlebarheight() : 0;
  const rect room = workarea();
  const rect now = window_.bounds();
  // With a border of 4, a title bar of 28 and a window 800 wide in a room from 0 to 1919, the left
  // edge may lie from -768 to 1888, so 32 pixels stay in view. The top may pass the room's edge by
  // the border only, which keeps the title bar within reach.
  const point corner = {clampint(now.left, room.left + grip - now.width(), room.right + 1 - grip),
                        clampint(now.top, room.top - border, room.bottom + 1 - grip)};
  if (corner != now.origin()) window_.set_bounds(rect::at(corner, now.size()));
}

}  // namespace orvin
