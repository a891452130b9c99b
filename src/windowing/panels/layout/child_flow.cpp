#include "windowing/panels/layout/child_flow.h"

#include <algorithm>

namespace orvin {

rect child_flow::place(const flow_item& item) {
  if (item.stacked) {
    start_line(item);
  } else {
    join_row(item);
  }
  previous_ = item;
  return rect::at(at_, {item.stacked ? width_ : std::min(item.size.width, width_ - at_.x), item.size.height});
}

int child_flow::height() const {
  return at_.y + (previous_.stacked ? previous_.size.height : row_height_);
}

void child_flow::start_line(const flow_item& item) {
  at_ = {0, height() + item.gapy};
}

void child_flow::join_row(const flow_item& item) {
  at_ = previous_.stacked ? point{0, height()} : point{at_.x + previous_.size.width, at_.y};
  at_.x += item.gapx;

  const int needed_height = item.size.height + item.gapy;
  row_height_ = std::max(row_height_, needed_height);
  if (at_.x > 0 && at_.x + item.size.width >= width_) {
    at_ = {0, at_.y + row_height_};
    row_height_ = needed_height;
  }
}

}  // namespace orvin
