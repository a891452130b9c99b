#include "windowing/modal.h"

#include <algorithm>

#include "core/numbers.h"
#include "windowing/system.h"

namespace orvin {
namespace {

constexpr int min_popup_side = 16;

rect place_popup(const tbasiccontrol& window, const popup_placement& placement) {
  const extent room = window.system().surface_size();
  const int frame = 2 * window.borderwidth();
  extent size = {std::max(placement.size.width, frame + window.placement().minwidth),
                 std::max(placement.size.height, frame + window.placement().minheight)};
  if (placement.centred) {
    return fitrect(rect::at({(room.width - size.width) / 2, (room.height - size.height) / 2}, size), room);
  }

  point corner = window.system().clientmouse();
  const int above_pointer = corner.y - size.height;
  if (placement.anchor != nullptr && placement.anchor->showing()) {
    const rect& anchor = placement.anchor->bounds();
    corner = {anchor.left, anchor.bottom};
    size.width = std::max(size.width, anchor.right - anchor.left);
  }
  return fitrect(rect::at(corner, size), room, above_pointer);
}

}  // namespace

bool runmodal(tbasiccontrol& window, const modal_options& options) {
  return window.system().runmodal(window, options);
}

bool popupmodal(tbasiccontrol& window, const popup_placement& placement) {
  window.traits().cancelkey = true;
  window.traits().okkey = false;
  if (window.setbounds(place_popup(window, placement))) window.requestlayout();
  return showmodal(window);
}

void menupopupdone(tbasiccontrol& menu) {
  tbasiccontrol* window = menu.window();
  if (window == nullptr) return;
  window->report().reportvalue = dialog_accepted;
  window->setvisible(false);
}

rect fitrect(const rect& wanted, extent surface, std::optional<int> alternative_top) {
  const extent size = {clampint(wanted.width(), min_popup_side, surface.width),
                       clampint(wanted.height(), min_popup_side, surface.height)};
  const int lowest_top = surface.height - size.height;
  const int top = std::max(wanted.top, 0) > lowest_top ? alternative_top.value_or(lowest_top) : wanted.top;
  return rect::at({clampint(wanted.left, 0, surface.width - size.width), clampint(top, 0, lowest_top)}, size);
}

}  // namespace orvin
