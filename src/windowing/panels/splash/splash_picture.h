#pragma once

#include <string>
#include <vector>

#include "core/color.h"
#include "imaging/image.h"

namespace orvin {

/// What the program says about itself below its name.
[[nodiscard]] std::vector<std::string> aboutlines();

struct splash_options {
  colorvalue textcolor = black_color;  ///< of the name
  colorvalue linecolor = black_color;
  colorvalue bordercolor = nocolor;
  colorvalue background = white_color;  ///< at the top
  colorvalue shade = white_color;       ///< at the bottom
  extent minimum = {};
  extent maximum = {};  ///< a side below 1 has no limit
};

/// Resizes an image of 8, 24 or 32 bits, and draws the logo, the program's name and the `aboutlines` in it. What finds
/// no room within the maximum is left out.
[[nodiscard]] bool buildsplashpicture(raster& image, const splash_options& options);

}  // namespace orvin
