#include "controls/values/item_grid.h"

#include <algorithm>
#include <utility>

#include "core/numbers.h"
#include "look/applied.h"
#include "windowing/control_canvas.h"

namespace orvin {

int item_grid::itemcount() const {
  const auto exists = [](const item& each) { return !each.caption.empty(); };
  return static_cast<int>(std::count_if(items_.begin(), items_.end(), exists));
}

const item_grid::item& item_grid::item_at(int index) const {
  static const item nothing;
  return is_place(index) ? items_[static_cast<std::size_t>(index)] : nothing;
}

void item_grid::put_item(int index, item replacement) {
  if (!is_place(index) || item_at(index) == replacement) return;
  items_[static_cast<std::size_t>(index)] = std::move(replacement);
  requestpaint();
}

void item_grid::setcolumns(int columns) {
  if (changeint(columns_, clampint(columns, 0, max_columns))) requestpaint();
}

int item_grid::rows() const {
  return columns_ == 0 ? 1 : (itemcount() + columns_ - 1) / columns_;
}

std::vector<item_grid::placed_item> item_grid::itemrects() const {
  const rect inner = localrect().inset(borderwidth());
  const int zoom = zoomunit();
  const int row_height = lookrowheight();
  const int gap = item_gap();
  const int per_row = std::max(columns_ > 0 ? columns_ : itemcount(), 1);
  const extent size = {std::max((inner.width() - (per_row + 1) * gap) / per_row, 1), row_height - 3 * zoom + 1};
  const point first = {inner.left + gap, inner.bottom + 2 * zoom - rows() * row_height - 1};

  std::vector<placed_item> placed;
  for (int index = 0; index < max_items; ++index) {
    if (itemcaption(index).empty()) continue;
    const int place = static_cast<int>(placed.size());
    const point offset = {place % per_row * (size.width + gap), place / per_row * row_height};
    placed.push_back({index, rect::at(first + offset, size)});
  }
  return placed;
}

std::optional<int> item_grid::item_under(point where) const {
  for (const placed_item& each : itemrects()) {
    if (each.area.contains(where)) return each.index;
  }
  return std::nullopt;
}

std::vector<shown_caption> item_grid::captions() const {
  std::vector<shown_caption> shown = {{caption(), rect::at({}, {width(), lookrowheight()}), enabled()}};
  for (const placed_item& each : itemrects()) shown.push_back({itemcaption(each.index), each.area, enabled()});
  return shown;
}

bool item_grid::action(const input_state& input) {
  if (input.pressing()) {
    pressed_ = item_under(downpoint());
  } else if (input.releasing()) {
    // The press gave the control the focus, unless it or a control around it is disabled.
    if (focused() && enabled()) released(std::exchange(pressed_, std::nullopt));
  } else if (input.moving && !input.buttondown) {
    const std::optional<int> hovered_item = item_under(movepoint());
    setdynamichint(hovered_item ? item_at(*hovered_item).hint : std::string());
  }
  fireevent(events().onaction, input);
  return false;
}

void item_grid::timer() {
  value_control::timer();
  if (changeint(rowsseen_, rows())) invalidate({.layout = true, .paint = true});
}

void item_grid::paint(control_canvas& target) {
  paint_ground(target);
  paint_caption(target);
  for (const placed_item& each : itemrects()) {
    paint_button(target, {itemcaption(each.index), each.area}, is_lit(each.index));
  }
  paint_frame(target);
}

}  // namespace orvin
