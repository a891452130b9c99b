#include "windowing/input/hit_test.h"

#include <algorithm>

#include "windowing/control.h"

namespace orvin {
namespace {

/// True when the search ended on a control without children. One with children but none at the point leaves its later
/// siblings their chance.
bool search(tbasiccontrol& control, point where, bool parent_enabled, hit_result& hit) {
  const bool enabled = parent_enabled && control.enabled();
  hit.hover = &control;
  if (enabled) hit.focus = &control;
  const std::vector<tbasiccontrol*> children = control.children();
  return children.empty() || std::ranges::any_of(children, [&](tbasiccontrol* child) {
           return child->visiblearea().contains(where) && search(*child, where, enabled, hit);
         });
}

void find_edges(const tbasiccontrol& window, point where, hit_result& hit) {
  const int border = window.borderwidth();
  if (window.bounds().inset(border).contains(where)) return;
  // Along an edge, a corner reaches twice as far as the border is wide.
  const rect between_corners = window.bounds().inset(2 * border);
  if (where.x < between_corners.left) {
    hit.hzone = horizontal_zone::left;
  } else if (where.x > between_corners.right) {
    hit.hzone = horizontal_zone::right;
  }
  if (where.y < between_corners.top) {
    hit.vzone = vertical_zone::top;
  } else if (where.y > between_corners.bottom) {
    hit.vzone = vertical_zone::bottom;
  }
}

}  // namespace

hit_result hittest(tbasiccontrol& window, point where) {
  hit_result hit;
  search(window, where, true, hit);
  if (hit.focus != nullptr && hit.focus == hit.hover && hit.focus->traits().resizable && !hit.focus->ismaximised()) {
    find_edges(*hit.focus, where, hit);
  }
  return hit;
}

}  // namespace orvin
