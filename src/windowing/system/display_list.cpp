/*
 * Keeps the windows in one vector, bottom first and sorted by `windowkind`. Only `bringtotop`
 * changes it; the other methods search it. `windowat` walks what `reachable` gives, so a visible
 * dialog hides the other windows from it.
 */
#include "windowing/system/display_list.h"

#include <algorithm>

#include "windowing/control.h"

namespace orvin {

std::optional<int> tdisplaylist::displayposition(const tbasiccontrol& window) const {
  const auto found = std::ranges::find(windows_, &window);
  if (found == windows_.end()) return std::nullopt;
  return static_cast<int>(found - windows_.begin());
}

bool tdisplaylist::bringtotop(tbasiccontrol& window) {
  const std::optional<int> before = displayposition(window);
  std::erase(windows_, &window);
  if (window.windowkind() != window_kind::none && windows_.size() < displaycapacity) {
    // Finds the first window of a higher kind. With kinds 1, 1, 2 in the list, a window of kind 1
    // goes in at position 2, above its equals and below the next layer. The search relies on the
    // list being sorted.
    const auto next_layer = std::ranges::upper_bound(windows_, window.windowkind(), {}, &tbasiccontrol::windowkind);
    windows_.insert(next_layer, &window);
  }
  // Not being listed counts as a position too, so adding or dropping a window is a change.
  return displayposition(window) != before;
}

tbasiccontrol* tdisplaylist::topdialog() const {
  const auto found = std::find_if(windows_.rbegin(), windows_.rend(), [](const tbasiccontrol* window) {
    return window->windowkind() == window_kind::dialog && window->visible();
  });
  return found != windows_.rend() ? *found : nullptr;
}

tbasiccontrol* tdisplaylist::findmainwindow() const {
  const auto found = std::ranges::find_if(windows_, [](const tbasiccontrol* window) {
    return window->windowkind() == window_kind::main && window->visible();
  });
  return found != windows_.end() ? *found : nullptr;
}

std::vector<tbasiccontrol*> tdisplaylist::reachable() const {
  if (tbasiccontrol* dialog = topdialog()) return {dialog};
  std::vector<tbasiccontrol*> visible(windows_.rbegin(), windows_.rend());
  std::erase_if(visible, [](const tbasiccontrol* window) { return !window->visible(); });
  return visible;
}

tbasiccontrol* tdisplaylist::windowat(point where) const {
  for (tbasiccontrol* window : reachable()) {
    if (window->visiblearea().contains(where)) return window;
  }
  return nullptr;
}

}  // namespace orvin
