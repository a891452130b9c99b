#include "look/zoom.h"

#include <algorithm>
#include <cstdint>

#include "core/numbers.h"
#include "look/applied.h"
#include "platform/display/screen.h"

namespace orvin {
namespace {

constexpr int small_touch_target = 26;
constexpr int large_touch_target = 32;
constexpr float touch_enlargement = 1.2F;

/// A frame up to this size is not counted against the screen.
constexpr int usual_border_size = 32;
constexpr int max_border_excess = 72;

/// The screens that count as large and as very large, and the automatic zoom that each class makes twice.
constexpr extent large_screen{3840, 2160};
constexpr extent very_large_screen{7680, 4320};
constexpr int usual_class = 2;
constexpr int large_class = 4;
constexpr int very_large_class = 8;

/// The zoom that a screen always has room for, and the largest that there is. In between, one step for each of these
/// shorter sides that the screen has more than.
constexpr int least_max_zoom = 2;
constexpr int largest_zoom = 4;
constexpr int room_for_one_step = 480;
constexpr int room_for_two_steps = 800;

bool at_least(extent screen, extent size) {
  return screen.width >= size.width && screen.height >= size.height;
}

int zoomed(int length) {
  return saturate_int(std::int64_t{length} * zoomunit());
}

int enlarged(int length, float scale) {
  return std::max({round_to_int(static_cast<double>(length) * std::max(scale, 1.0F)), zoomed(length), length});
}

}  // namespace

int screenresclass(extent screen) {
  if (at_least(screen, very_large_screen)) return very_large_class;
  if (at_least(screen, large_screen)) return large_class;
  return usual_class;
}

int maxzoom(extent screen, int bordersize) {
  const int shorter_side = std::min(screen.width, screen.height);
  if (shorter_side <= 0) return largest_zoom;
  const int room = shorter_side - std::clamp(sumints({bordersize, -usual_border_size}), 0, max_border_excess);
  if (room <= room_for_one_step) return least_max_zoom;
  return room <= room_for_two_steps ? least_max_zoom + 1 : largest_zoom;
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
