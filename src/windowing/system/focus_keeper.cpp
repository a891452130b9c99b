/*
 * Holds the focus and the active window as references that are checked before use, because
 * handlers may free controls. `setfocus` moves both together. `note_return_point` stores what was
 * current before a window came, `restore` goes back to it, and `forget` removes the note.
 */
#include "windowing/system/focus_keeper.h"

#include <algorithm>
#include <utility>

#include "windowing/control.h"
#include "windowing/system/display_list.h"

namespace orvin {
namespace {

void tell(const control_ref<>& control) {
  tbasiccontrol* told = control.get();
  if (told != nullptr && told->isusable()) told->guarded([told] { told->focuschange(); });
}

}  // namespace

void focus_keeper::setfocus(tbasiccontrol* control) {
  activewindow_ = control != nullptr ? control->window() : nullptr;
  if (focused() == control) return;
  const control_ref<> gaining = control;
  // The new focus is in place before the loser is told, so its handler already sees the gainer.
  // That handler may free the gainer, which `tell` checks for.
  tell(std::exchange(focused_, gaining));
  tell(gaining);
}

bool focus_keeper::setactivewindow(tbasiccontrol* window) {
  const control_ref<> listed = window != nullptr && display_.displayposition(*window) ? window : nullptr;
  return std::exchange(activewindow_, listed).get() != listed.get();
}

void focus_keeper::note_return_point(tbasiccontrol& window) {
  if (activewindow() == &window) return;
  // Keeps one note for each window, the newest.
  std::erase_if(return_points_, [&](const return_point& noted) { return noted.window == &window; });
  return_points_.push_back({&window, focused_, activewindow_});
}

void focus_keeper::restore(const tbasiccontrol& window) {
  const auto found = std::ranges::find(return_points_, &window, &return_point::window);
  return_point noted = found != return_points_.end() ? *found : return_point{};
  if (!noted.active || !noted.active->showing()) {
    const std::vector<tbasiccontrol*> others = display_.reachable();
    // The noted focus is replaced along with the window, so that it does not go to a control of a
    // hidden window.
    noted.active = noted.focused = others.empty() ? nullptr : others.front();
  }
  setfocus(noted.focused ? noted.focused.get() : noted.active.get());
  // `setfocus` has made the focused control's window active, so the noted window is set after it.
  setactivewindow(noted.active.get());
}

void focus_keeper::forget(const tbasiccontrol& window) {
  if (activewindow() == &window) restore(window);
  std::erase_if(return_points_, [&](const return_point& noted) { return noted.window == &window; });
}

}  // namespace orvin
