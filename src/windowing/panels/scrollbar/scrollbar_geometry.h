#pragma once

#include "core/icon_id.h"
#include "platform/geometry.h"
#include "windowing/panels/scrollbar/scrollbar.h"

namespace orvin {

struct scrollbar_arrow {
  rect area;
  icon_id icon = icon_id::none;  ///< none in the minimal look, and where the bar is too short for it
  point icon_at;
};

/// The parts of a scroll bar in its own coordinates. Painting and hit testing both go by them.
struct scrollbar_geometry {
  scrollbar_arrow first;
  scrollbar_arrow second;
  rect groove;  ///< outlined around the track; empty in the minimal look
  rect trackrect;
  rect thumbrect;        ///< empty when the track leaves it no room to move
  double dragratio = 0;  ///< positions for each pixel of the thumb's travel
};

struct scrollbar_shape {
  extent size;
  int border = 0;
  bool vertical = true;
  bool minimal = false;
};

[[nodiscard]] scrollbar_geometry measure_scrollbar(const scrollbar_shape& shape, const scroll_range& range);

}  // namespace orvin
