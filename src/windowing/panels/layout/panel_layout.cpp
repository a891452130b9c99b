#include "windowing/panels/layout/panel_layout.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/numbers.h"
#include "look/applied.h"
#include "windowing/panels/layout/child_flow.h"
#include "windowing/panels/scrollbar/scrollbar.h"

namespace orvin {
namespace {

bool is_shown(const control_ref<>& part) {
  return part && part->visible();
}

flow_item flow_item_of(tbasiccontrol& child, int content_width) {
  const control_placement& wish = child.placement();
  const int width = wish.optionflag ? content_width : std::max({child.prefwidth(), wish.minwidth, 0});
  return {.size = {width, std::max(child.prefheight(content_width), 0)},
          .stacked = wish.optionflag,
          .gapx = std::max(wish.optionvalue, 0),
          .gapy = std::max(wish.optionvalue2, 0)};
}

}  // namespace

panel_layout::panel_layout(tbasicscroll& panel, extent size)
    : panel_(panel),
      size_(size),
      border_(panel.borderwidth()),
      inner_width_(std::max(size.width - 2 * border_, 0)),
      main_width_(inner_width_ - side_area_width()),
      bar_width_(panel.usescrollbar() && !panel.noscroll() ? panel.bar().prefwidth() : 0),
      top_(border_ + panel.topindent_),
      bottom_(size.height - border_) {
  plan_fixed_parts();
  plan_children();
}

int panel_layout::totalheight() const {
  return size_.height - room_height() + content_height_;
}

int panel_layout::side_area_width() const {
  if (!panel_.sidevisible()) return 0;
  const side_layout& side = panel_.side();
  const auto pixels = [&](std::int64_t size) {
    return (size < 0 ? divide_rounded(-size * inner_width_, 100) : size * zoomunit()) +
           std::int64_t{side.sidegap} * zoomunit();
  };
  return saturate_int(clampint64(inner_width_ - pixels(side.sidereserve), 0, pixels(side.sidewidth)));
}

int panel_layout::content_width() const {
  return std::max(main_width_ - bar_width_, 0);
}

void panel_layout::plan_fixed_parts() {
  const bool full_height_side = panel_.side().sideplacement;
  if (full_height_side) plan_side_panel(top_, bottom_);

  const int bar_width = full_height_side ? main_width_ : inner_width_;
  dock(panel_.head_, panel_edge::top, bar_width);
  dock(panel_.helpbar_, panel_edge::top, bar_width);
  dock(panel_.status_, panel_edge::bottom, bar_width);
  dock(panel_.bottombar_, panel_edge::bottom, bar_width);
  if (is_shown(panel_.bottombar_)) bottom_ -= panel_.bottombar_->placement().optionvalue2;
  dock(panel_.toolbar_, panel_edge::top, bar_width);
  dock(panel_.subpanel_, panel_edge::bottom, bar_width);

  // The column row and the menu list keep clear of the side panel, which comes after them.
  dock_columns();
  dock(panel_.menu_, panel_edge::top, main_width_);
  if (!full_height_side) plan_side_panel(top_, side_bottom());
}

void panel_layout::dock(const control_ref<>& part, panel_edge edge, int width) {
  if (is_shown(part)) take_room(part, edge, {width, part->prefheight(width)});
}

void panel_layout::dock_columns() {
  const control_ref<>& row = panel_.cols_;
  if (!is_shown(row)) return;
  take_room(row, panel_edge::bottom, {main_width_, row->autoheight() ? row->prefheight(main_width_) : room_height()});
}

int panel_layout::side_bottom() const {
  // A column row that takes all the height that is left has the side panel run alongside it.
  for (const planned_place& part : parts_) {
    if (part.control == panel_.cols_ && part.area.top <= top_) return part.area.bottom + 1;
  }
  return bottom_;
}

void panel_layout::take_room(const control_ref<>& part, panel_edge edge, extent size) {
  size.height = std::clamp(size.height, 0, std::max(room_height(), 0));
  if (edge == panel_edge::top) {
    parts_.push_back({part, rect::at({border_, top_}, size)});
    top_ += size.height;
  } else {
    bottom_ -= size.height;
    parts_.push_back({part, rect::at({border_, bottom_}, size)});
  }
}

void panel_layout::plan_side_panel(int top, int bottom) {
  if (!panel_.sidevisible()) return;
  const int left = border_ + main_width_ + panel_.side().sidegap * zoomunit();
  parts_.push_back({panel_.sidepanel_, {left, top, border_ + inner_width_ - 1, bottom - 1}});
}

void panel_layout::plan_children() {
  for (tbasiccontrol* child : panel_.children()) {
    if (child->visible() && !panel_.isfixedpart(*child)) children_.push_back({child, {}});
  }
  child_flow flow(content_width());
  for (planned_place& child : children_) {
    // A handler that is asked for a height may have freed a sibling.
    if (child.control) child.area = flow.place(flow_item_of(*child.control, content_width()));
  }
  content_height_ = flow.height();
}

void panel_layout::arrange() {
  for (const planned_place& part : parts_) put(part.control, part.area);
  arrange_bar();
  arrange_children();
}

void panel_layout::arrange_bar() {
  tbasicscrollbar& bar = panel_.bar();
  const int position = std::exchange(panel_.pendingscroll_, std::nullopt).value_or(bar.position());
  bar.setrange(position, 0, panel_.noscroll() ? 0 : content_height_ - room_height());
  bar.setenabled(bar.maximum() > 0);
  bar.setvisible(bar_width_ > 0);
  // Even a hidden bar is placed: it marks the right edge, the top and the bottom of the scrolling area.
  put(bar, rect::at({border_ + main_width_ - bar_width_, top_}, {bar_width_, room_height()}));
}

void panel_layout::arrange_children() {
  const point content_origin = {border_, top_ - panel_.scrollpos()};
  for (const planned_place& child : children_) {
    rect area = child.area.moved(content_origin);
    const bool stretches =
        &child == &children_.back() && bar_width_ == 0 && child.control && child.control->autoheight();
    if (stretches) area.bottom = bottom_ - 1;
    put(child.control, area);
  }
}

void panel_layout::put(const control_ref<>& control, const rect& area) const {
  if (control) control->setbounds(area.moved(panel_.bounds().origin()));
}

}  // namespace orvin
