/*
 * Walks the control tree and carries out the layout and painting that controls have asked for
 * through needlayout_ and needpaint_. A marked control raises the reach to whole for itself and
 * everything below it, while its siblings keep the reach they had. Parents come before children in
 * both passes, so children are laid out within settled bounds and painted on top. Children are
 * walked by position because handlers may add or free controls on the way.
 */
#include "windowing/base/control_passes.h"

#include <algorithm>
#include <utility>

#include "look/painting/sparkle.h"
#include "windowing/control.h"
#include "windowing/control_canvas.h"
#include "windowing/system.h"

namespace orvin {
namespace {

control_canvas canvas_of(const tbasiccontrol& control, const canvas& surface) {
  return {surface, control.bounds(), control.visiblearea(), control.style().rounding, control.paintinfo()};
}

/// Rounds the inner edge of a window's frame, over the corners of its children.
void drawwindowframe(const tbasiccontrol& window, const canvas& surface) {
  if (!window.rounded() || !window.showing()) return;
  control_canvas target = canvas_of(window, surface);
  target.drawedges(target.info().inner, edge_colors::all(window.backcolor()));
}

bool overlaps_any(const rect& area, const std::vector<rect>& others) {
  return std::ranges::any_of(others, [&](const rect& other) { return !intersection(area, other).empty(); });
}

}  // namespace

void control_passes::layoutpass(tbasiccontrol& control, pass_reach reach) {
  if (!control.isusable()) return;
  const tbasiccontrol::call_scope scope(control);

  // The main window takes its size from the surface, and a change of size forces a layout even
  // without a mark.
  if (control.windowkind() == window_kind::main && control.parent() == nullptr &&
      control.setbounds(rect::at({}, control.system().surface_size()))) {
    control.needlayout_ = true;
  }
  if (control.needlayout_) reach = pass_reach::whole;
  if (reach == pass_reach::whole) control.guarded([&] { control.layout(); });

  // Only children lose their marks: a window that has asked once is laid out in every later pass.
  for (std::size_t position = 0; position < control.children_.count(); ++position) {
    tbasiccontrol* child = control.children_.listget(position);
    if (child == nullptr) continue;
    // Keeps the child pinned past its own pass, since a handler may free it and its mark is still
    // written below.
    const tbasiccontrol::call_scope child_scope(*child);
    if (child->visible()) layoutpass(*child, reach);
    child->needlayout_ = false;
  }
}

std::vector<rect> control_passes::paintpass(tbasiccontrol& window, const canvas& surface, pass_reach reach) {
  const tbasiccontrol::call_scope scope(window);
  setsparkleposition(0);
  std::vector<rect> painted;
  // At whole reach paint_tree records nothing itself, so the window's area is entered here for the
  // caller.
  if (reach == pass_reach::whole) painted.push_back(window.visiblearea());
  paint_tree(window, surface, reach, painted);
  // Comes last because it goes over corners that the children have painted.
  if (!painted.empty()) drawwindowframe(window, surface);
  return painted;
}

void control_passes::paint_tree(tbasiccontrol& control, const canvas& surface, pass_reach reach,
                                std::vector<rect>& painted) {
  // Cleared before painting, so a request made by a paint handler stays for the next pass. A
  // control with no visible area loses its mark as well.
  const bool marked = std::exchange(control.needpaint_, false);
  const rect area = control.visiblearea();
  if (area.empty()) return;
  const tbasiccontrol::call_scope scope(control);

  // A control that lies on one just painted has been painted over.
  if (reach == pass_reach::marked && (marked || overlaps_any(area, painted))) {
    reach = pass_reach::whole;
    painted.push_back(area);
  }
  if (reach == pass_reach::whole) {
    control.guarded([&] {
      control_canvas target = canvas_of(control, surface);
      control.paint(target);
    });
  }
  for (std::size_t position = 0; position < control.children_.count(); ++position) {
    if (tbasiccontrol* child = control.children_.listget(position)) paint_tree(*child, surface, reach, painted);
  }
}

int control_passes::countpaintmarks(const tbasiccontrol& control) {
  // A control off the surface counts as 0 together with everything below it.
  if (!control.onsurface()) return 0;
  int marks = control.needpaint_ ? 1 : 0;
  for (const tbasiccontrol* child : control.children()) marks += countpaintmarks(*child);
  return marks;
}

}  // namespace orvin
