#include "look/zoom.h"

#include <algorithm>
#include <cstdint>

#include "core/numbers.h"
#include "look/applied.h"
#include "platform/screen.h"

namespace orvin {
namespace {

constexpr int small_touch_target = 26;
constexpr int large_touch_target = 32;
constexpr float touch_enlargement = 1.2F;

/// A frame up to this size is not counted against the screen.
constexpr int usual_border_size = 32;
constexpr int max_border_excess = 72;

int zoomed(int length) {
  return saturate_int(std::int64_t{length} * zoomunit());
}

int enlarged(int length, float scale) {
  return std::max({round_to_int(static_cast<double>(length) * std::max(scale, 1.0F)), zoomed(length), length});
}

}  // namespace

int zoomunit() {
  return applied().zoomunit;
}

float textscale() {
  return applied().textscale;
}

int screenresclass(extent screen) {
  if (screen.width >= 7680 && screen.height >= 4320) return 8;
  if (screen.width >= 3840 && screen.height >= 2160) return 4;
  return 2;
}

int maxzoom(extent screen, int bordersize) {
  const int shorter_side = std::min(screen.width, screen.height);
  if (shorter_side <= 0) return 4;
  const int room = shorter_side - std::clamp(sumints({bordersize, -usual_border_size}), 0, max_border_excess);
  if (room <= 480) return 2;
  return room <= 800 ? 3 : 4;
}

int maxzoom() {
  return maxzoom(platform::screen_size(), applied().bordersize);
}

extent zoomscale(extent size) {
  return {zoomed(size.width), zoomed(size.height)};
}

extent zoomsize(extent size) {
  const float scale = applied().touch ? textscale() * touch_enlargement : textscale();
  return {enlarged(size.width, scale), enlarged(size.height, scale)};
}

extent zoomsizeatleast(extent size, extent minimum) {
  return {enlarged(std::max(size.width, minimum.width), textscale()),
          enlarged(std::max(size.height, minimum.height), textscale())};
}

int touchsize() {
  return zoomed(small_touch_target);
}

int touchsizelarge() {
  return zoomed(large_touch_target);
}

int applytouchsize(int size, int minimum) {
  return applied().touch ? std::max(size, minimum) : size;
}

}  // namespace orvin
