#include "look/applied.h"

#include "core/numbers.h"
#include "look/zoom.h"

namespace orvin {

int large_title_height() {
  return static_cast<int>(divide_rounded(3 * looktextheight(), 2));
}

int lookrowheight() {
  return applytouchsize(looktextheight() + 1, touchsize()) + 2 * zoomunit();
}

int lookbordersize() {
  return applied().bordersize * zoomunit();
}

int scrollbarsize() {
  return applied().scrollsize * zoomunit();
}

int zoomed_font_size() {
  return applied().fontsize * zoomunit();
}

int zoomed_font_size2() {
  return applied().fontsize2 * zoomunit();
}

int drag_threshold() {
  return 20 * zoomunit();
}

int fine_drag_threshold() {
  return zoomunit();
}

std::string_view shadetexture() {
  return applied().shaderound ? "g-50" : "g50";
}

}  // namespace orvin
