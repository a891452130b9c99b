#pragma once

#include <array>
#include <vector>

#include "windowing/control.h"
#include "windowing/panels/scroll.h"

namespace orvin {

/// Where the column with the lowest index goes, and which way the others follow.
enum class column_direction { left_to_right = 0, right_to_left = 1, top_to_bottom = 2, bottom_to_top = 3 };

/// A row of up to ten panels, side by side or stacked. The one placed last runs to the row's end.
///
/// A positive width is a percentage of the row, a negative one is in pixels before the interface scale, and 0 takes the
/// column out of the layout. Indexes are clamped to 0..9.
class tbasiccols : public tbasiccontrol {
public:
  static constexpr int max_columns = 10;

  explicit tbasiccols(control_owner owner);

  /// The column of that index. Width and scrolling count only for the call that makes it.
  tbasicscroll& column(int index, int width = default_width, bool scrolling = false);

  void setcolumnwidth(int index, int width);
  void setcolumnvisible(int index, bool visible);
  /// Off keeps a width in pixels as it is, whatever the interface scale.
  void setscaletext(int index, bool scaled);
  void setdirection(column_direction direction);
  /// Pixels between columns that are side by side, and between stacked ones.
  void setspacing(int xspacing, int yspacing);

  /// From now on the row is as high as the tallest of its columns that do not scroll.
  void setauto();

  /// The column's share of `total` pixels.
  [[nodiscard]] int columnwidth(int index, int total) const;

  [[nodiscard]] bool autoheight() const override;
  [[nodiscard]] int prefheight(int width) override;

protected:
  void layout() override;

private:
  static constexpr int default_width = 20;

  struct column_slot {
    control_ref<tbasicscroll> panel;
    int colwidth = default_width;
    bool scaletext = true;
  };

  [[nodiscard]] std::vector<int> placing_order() const;
  [[nodiscard]] std::vector<tbasicscroll*> height_givers() const;

  std::array<column_slot, max_columns> columns_;
  int xspacing_ = 5;
  int yspacing_ = 5;
  column_direction direction_ = column_direction::left_to_right;
  bool auto_ = false;
  [[no_unique_address]] instance_counter<object_kind::columns> counter_;
};

}  // namespace orvin
