#pragma once

#include <vector>

#include "windowing/panels/scroll.h"

namespace orvin {

/// Where everything in a panel of a given size goes. Making one only measures; `arrange` moves the controls.
class panel_layout {
public:
  panel_layout(tbasicscroll& panel, extent size);

  /// The height at which the borders, the fixed parts and all the content would just fit.
  [[nodiscard]] int totalheight() const;

  /// Places the parts and the children, and sets the scroll range.
  void arrange();

private:
  enum class panel_edge { top, bottom };

  /// In the panel's coordinates; for a scrolling child, in those of the unscrolled content.
  struct planned_place {
    control_ref<> control;
    rect area;
  };

  [[nodiscard]] int side_area_width() const;
  [[nodiscard]] int content_width() const;
  [[nodiscard]] int room_height() const { return bottom_ - top_; }

  void plan_fixed_parts();
  void dock(const control_ref<>& part, panel_edge edge, int width);
  void dock_columns();
  void take_room(const control_ref<>& part, panel_edge edge, extent size);
  /// Where a side panel between the top and the bottom parts ends, below its last row.
  [[nodiscard]] int side_bottom() const;
  void plan_side_panel(int top, int bottom);
  void plan_children();

  void arrange_bar();
  void arrange_children();
  void put(const control_ref<>& control, const rect& area) const;

  tbasicscroll& panel_;
  extent size_;
  int border_;
  int inner_width_;
  int main_width_;  ///< the inner width less the side area
  int bar_width_;
  /// The first row that the fixed parts leave free, and the first below it that they do not.
  int top_;
  int bottom_;
  int content_height_ = 0;
  std::vector<planned_place> parts_;
  std::vector<planned_place> children_;
};

}  // namespace orvin
