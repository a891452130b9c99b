// Where a toolbar's links lie. Measuring, painting and hit testing all read this one result, so they always agree.
#pragma once

#include <string>
#include <vector>

#include "look/fonts/font_cache.h"
#include "platform/geometry.h"
#include "windowing/bars/toolbar_link.h"

namespace orvin {

/// In zoom units: the height that the icons of links are made for.
inline constexpr int toolbar_icon_height = 20;

struct placed_link {
  int index = 0;
  rect area;
  int icon_left = 0;
  int text_left = 0;
};

/// In the bar's coordinates.
struct toolbar_arrangement {
  font_slot title_font = 0;
  rect title;  ///< the room that the title takes; empty without one
  std::vector<placed_link> links;
  std::vector<rect> separators;  ///< each one pixel wide
  int rowcount = 1;
  int rows_height = 0;  ///< of the rows and the gaps between them
};

[[nodiscard]] bool showscaption(const ttoolbarlink& link);
[[nodiscard]] bool showsicon(const ttoolbarlink& link);

/// The caption with its countdown: "OK - 300s".
[[nodiscard]] std::string link_text(const ttoolbarlink& link);

}  // namespace orvin
