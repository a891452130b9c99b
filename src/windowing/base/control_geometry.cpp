// Where a control is, and its requests for layout and paint.
#include <algorithm>

#include "core/numbers.h"
#include "core/system/main_loop.h"
#include "look/applied.h"
#include "windowing/control.h"
#include "windowing/system.h"

namespace orvin {
namespace {

constexpr int max_border_size = 72;
constexpr int min_window_span = 32;

/// A part of the look's border, which does not vanish unless that does.
int look_border_share(int divisor) {
  // A border of 4 divided by 5 would give 0 and is raised to 1; a border of 0 stays 0.
  const int whole = lookbordersize();
  return whole > 0 ? std::max(whole / divisor, 1) : 0;
}

rect with_dragged_edges(rect area, const input_state& input) {
  // Measured from the press, and applied to the area as it was at the press, so repeated calls
  // during a drag do not add up. A left edge at 100 with the pointer 15 to the left goes to 85.
  const point travel = input.pointerscreen - input.pressscreen;
  if (input.hzone == horizontal_zone::left) area.left += travel.x;
  if (input.hzone == horizontal_zone::right) area.right += travel.x;
  if (input.vzone == vertical_zone::top) area.top += travel.y;
  if (input.vzone == vertical_zone::bottom) area.bottom += travel.y;
  return area;
}

}  // namespace

int tbasiccontrol::left() const {
  // Bounds are kept in surface coordinates, so the parent's corner is taken off to get the
  // position within it.
  return bounds_.left - (parent_ != nullptr ? parent_->bounds_.left : 0);
}

int tbasiccontrol::top() const {
  return bounds_.top - (parent_ != nullptr ? parent_->bounds_.top : 0);
}

// Returns whether the bounds really changed. Children keep their own surface coordinates and are
// not moved here, so a caller that moves or resizes a control has to see to layout itself.
bool tbasiccontrol::setbounds(const rect& bounds) {
  rect placed = bounds;
  // Edges are inclusive, so width 0 is right = left - 1. With left at 10, right may not fall below
  // 9.
  placed.right = std::max(placed.right, sumints({placed.left, -1}));
  placed.bottom = std::max(placed.bottom, sumints({placed.top, -1}));
  if (windowkind_ != window_kind::none) {
    // A window keeps room for both its borders, and is never allowed less than the smallest span,
    // even if its own minimum is lower.
    const int least = std::max(2 * borderwidth(), min_window_span);
    placed = extendrect(placed, std::max(placement_.minwidth, least), std::max(placement_.minheight, least));
  }
  if (placed == bounds_) return false;
  bounds_ = placed;
  addnonneg(boundschanges_, 1);
  if (showing()) requestparentpaint();
  return true;
}

bool tbasiccontrol::setposition(int x, int y, int width, int height) {
  const point origin = parent_ != nullptr ? parent_->bounds_.origin() : point{};
  // With the parent at 100, x 20 and width 50 give left 120 and right 169.
  const point corner = {sumints({origin.x, x}), sumints({origin.y, y})};
  return setbounds({corner.x, corner.y, sumints({corner.x, width, -1}), sumints({corner.y, height, -1})});
}

void tbasiccontrol::setheight(int height) {
  setposition(left(), top(), width(), height);
}

// Treats each axis by itself and touches only one that is too large: a width of 900 on a surface
// of 800 becomes 0 to 799, while a control that merely hangs over the edge stays where it is.
bool tbasiccontrol::fitsurface() {
  const extent room = system_.surface_size();
  rect fitted = bounds_;
  if (width() > room.width) {
    fitted.left = 0;
    fitted.right = room.width - 1;
  }
  if (height() > room.height) {
    fitted.top = 0;
    fitted.bottom = room.height - 1;
  }
  if (fitted == bounds_) return false;
  setbounds(fitted);
  return true;
}

int tbasiccontrol::prefheight(int width) {
  // Without a handler the control is content with its present height, unless its minimum is
  // larger.
  return askprefheight(width).value_or(std::max({height(), placement_.minheight, 0}));
}

int tbasiccontrol::prefwidth() {
  return std::max({width(), placement_.minwidth, 0});
}

std::optional<int> tbasiccontrol::askprefheight(int width) {
  // No answer is kept apart from an answer of 0, which prefheight would pass on as a real height.
  if (!events_.onprefheight) return std::nullopt;
  return fireevent(events_.onprefheight, width);
}

void tbasiccontrol::setborder(int size) {
  bordersize_ = std::clamp(size, 0, max_border_size);
}

int tbasiccontrol::borderwidth() const {
  switch (style_.bordermode) {
    case border_mode::look: return lookbordersize();
    case border_mode::half_look: return look_border_share(2);
    case border_mode::fifth_look: return look_border_share(5);
    case border_mode::own: break;
  }
  // Only the control's own size is zoomed here: 3 at a zoom unit of 2 gives 6. The limit in
  // setborder applies before the zoom.
  return bordersize_ * zoomunit();
}

rect tbasiccontrol::clientrect(const tbasiccontrol* /*child*/) const {
  return bounds_.inset(borderwidth());
}

rect tbasiccontrol::visiblerect(const rect& area) const {
  if (!showing()) return {};
  rect left_over = area;
  const tbasiccontrol* control = this;
  // Each step cuts the area to the client area of the next parent. The loop ends with control at
  // the root, which has no parent to cut it and so is cut to its own bounds below.
  for (; control->parent_ != nullptr; control = control->parent_) {
    left_over = intersection(left_over, control->parent_->clientrect(control));
  }
  left_over = intersection(left_over, control->bounds_);
  return left_over.empty() ? rect{} : left_over;
}

point tbasiccontrol::downpoint() const {
  return system_.input().presspoint - bounds_.origin();
}

point tbasiccontrol::movepoint() const {
  return system_.input().pointerpoint - bounds_.origin();
}

bool tbasiccontrol::containspoint(point where) const {
  const tbasiccontrol* holder = window();
  // The point is relative to the control. The window check rules out a place where the pointer is
  // over another window lying on top.
  return holder != nullptr && holder == system_.hoverwindow() && visiblearea().contains(where + bounds_.origin());
}

void tbasiccontrol::dragresize() {
  const input_state& input = system_.input();
  if (!traits_.resizable || !enabled_ || !visible_ || !input.on_edge()) return;
  const bool is_main = windowkind_ == window_kind::main;
  if (is_main && applied().lockposition) return;

  markactivity();
  if (input.buttondown && input.finedragged) system_.drag().startresize(*this);

  const rect wanted = with_dragged_edges(is_main ? input.presshostrect : input.pressbounds, input);
  // A drag past the opposite edge would turn the area inside out, so that step is ignored and the
  // last good size stays.
  if (wanted.left >= wanted.right || wanted.top >= wanted.bottom) return;
  // The main window resizes the host's window; its own bounds follow in the next layout pass,
  // which takes them from the surface.
  if (is_main) {
    system_.host().sethostbounds(wanted);
  } else if (setbounds(wanted)) {
    requestlayout();
  }
}

void tbasiccontrol::requestlayout() {
  // A control that is not showing gets no mark, so whoever shows it later has to ask for layout.
  if (!showing()) return;
  needlayout_ = true;
  system_.relayoutlight();
}

void tbasiccontrol::requestpaint() {
  if (!onsurface()) return;
  needpaint_ = true;
  system_.invalidate();
}

void tbasiccontrol::requestparentlayout() {
  (parent_ != nullptr ? parent_ : this)->requestlayout();
}

void tbasiccontrol::requestparentpaint() {
  (parent_ != nullptr ? parent_ : this)->requestpaint();
}

void tbasiccontrol::refresh() {
  requestlayout();
  requestpaint();
}

void tbasiccontrol::invalidate(update_request request) {
  if (!request.layout && !request.paint) return;
  // When the preferred height no longer matches, the controls around this one may have to move,
  // which its own marks would not bring about. The whole system is refreshed instead.
  if (prefheight(width()) != height()) {
    system_.refresh();
    return;
  }
  if (request.layout) requestlayout();
  if (request.paint) requestpaint();
}

void tbasiccontrol::paintnow() {
  requestpaint();
  system_.updatenow();
}

void tbasiccontrol::layout() {
  fireevent(events_.onlayout);
}

}  // namespace orvin
