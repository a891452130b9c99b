#pragma once

#include "platform/geometry.h"

namespace orvin {

/// What a panel's scrolling child asks of the flow.
struct flow_item {
  extent size;          ///< a stacked child's width is not used
  bool stacked = true;  ///< it takes a line of its own; else it joins a row, which wraps
  int gapx = 0;         ///< before a child in a row
  int gapy = 0;         ///< above a stacked child, below one in a row
};

/// Places children one after another, from the top left of an area that is as high as they need.
class child_flow {
public:
  explicit child_flow(int width) : width_(width) {}

  /// The next child's place.
  rect place(const flow_item& item);

  /// The height of all that was placed.
  [[nodiscard]] int height() const;

private:
  void start_line(const flow_item& item);
  void join_row(const flow_item& item);

  int width_;
  point at_;
  /// Only a wrap lowers it, so a row after a stacked child is no lower than the row before.
  int row_height_ = 0;
  flow_item previous_;
};

}  // namespace orvin
