#include "windowing/panels/layout/columns.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/numbers.h"
#include "look/applied.h"

namespace orvin {
namespace {

constexpr int whole_row = 100;

std::size_t slot_of(int index) {
  return static_cast<std::size_t>(std::clamp(index, 0, tbasiccols::max_columns - 1));
}

}  // namespace

tbasiccols::tbasiccols(control_owner owner) : tbasiccontrol(owner) {
  style().rounding = corner_style::small_frame;
  setborder(0);
  setheight(5);
}

tbasicscroll& tbasiccols::column(int index, int width, bool scrolling) {
  control_ref<tbasicscroll>& slot = columns_[slot_of(index)].panel;
  if (slot) return *slot;

  tbasicscroll& panel = addscroll(*this);
  panel.setnoscroll(!scrolling);
  panel.setborder(0);
  slot = panel;
  setcolumnwidth(index, width);
  if (auto_) setauto();
  requestparentlayout();
  return panel;
}

void tbasiccols::setcolumnwidth(int index, int width) {
  if (changeint(columns_[slot_of(index)].colwidth, std::min(width, whole_row))) refresh();
}

void tbasiccols::setcolumnvisible(int index, bool visible) {
  tbasicscroll* panel = columns_[slot_of(index)].panel.get();
  if (panel == nullptr || panel->visible() == visible) return;
  panel->setvisible(visible);
  requestparentlayout();
}

void tbasiccols::setscaletext(int index, bool scaled) {
  if (changeint(columns_[slot_of(index)].scaletext, scaled)) refresh();
}

void tbasiccols::setdirection(column_direction direction) {
  if (changeint(direction_, direction)) refresh();
}

void tbasiccols::setspacing(int xspacing, int yspacing) {
  xspacing_ = xspacing;
  yspacing_ = yspacing;
  refresh();
}

void tbasiccols::setauto() {
  auto_ = true;
  placement().autoheight = true;
  for (const column_slot& slot : columns_) {
    if (slot.panel && slot.panel->noscroll()) slot.panel->placement().autoheight = true;
  }
}

int tbasiccols::columnwidth(int index, int total) const {
  const column_slot& slot = columns_[slot_of(index)];
  if (total <= 0 || slot.colwidth == 0) return 0;
  const int pixels = slot.colwidth > 0 ? saturate_int(divide_rounded(std::int64_t{slot.colwidth} * total, whole_row))
                                       : round_to_int(slot.colwidth * (slot.scaletext ? -double{textscale()} : -1.0));
  return std::clamp(pixels, 1, total);
}

std::vector<tbasicscroll*> tbasiccols::height_givers() const {
  std::vector<tbasicscroll*> givers;
  if (!placement().autoheight) return givers;
  for (const column_slot& slot : columns_) {
    tbasicscroll* panel = slot.panel.get();
    if (panel != nullptr && panel->visible() && panel->noscroll() && panel->autoheight()) givers.push_back(panel);
  }
  return givers;
}

bool tbasiccols::autoheight() const {
  return !height_givers().empty();
}

int tbasiccols::prefheight(int width) {
  if (auto_) setauto();
  const std::vector<tbasicscroll*> givers = height_givers();
  if (givers.empty()) return std::max(tbasiccontrol::prefheight(width), placement().minheight);

  int tallest = placement().minheight;
  for (tbasicscroll* panel : givers) tallest = std::max(tallest, panel->prefheight(width));
  return std::max(tallest, askprefheight(width).value_or(0));
}

std::vector<int> tbasiccols::placing_order() const {
  std::vector<int> order;
  for (int index = 0; index < max_columns; ++index) {
    const column_slot& slot = columns_[slot_of(index)];
    if (slot.panel && slot.panel->visible() && slot.colwidth != 0) order.push_back(index);
  }
  if (direction_ == column_direction::right_to_left || direction_ == column_direction::bottom_to_top) {
    std::ranges::reverse(order);
  }
  return order;
}

void tbasiccols::layout() {
  const rect room = clientarea();
  const bool stacked = direction_ == column_direction::top_to_bottom || direction_ == column_direction::bottom_to_top;
  const int total = std::max(stacked ? room.height() : room.width(), 0);
  const std::vector<int> order = placing_order();

  int start = stacked ? room.top : room.left;
  for (const int index : order) {
    const int end = start + (index == order.back() ? total : columnwidth(index, total));
    const rect area = stacked ? rect{room.left, start, room.right, end} : rect{start, room.top, end, room.bottom};
    columns_[slot_of(index)].panel->setbounds(intersection(area, room));
    start = end + (stacked ? yspacing_ : xspacing_);
  }
  // A column without a width is still visible, and would cover the others from where it last was.
  for (const column_slot& slot : columns_) {
    if (slot.panel && slot.colwidth == 0) slot.panel->setbounds(rect::at(room.origin(), {}));
  }
  tbasiccontrol::layout();
}

}  // namespace orvin
