/*
 * Gives each row of a shape its colour between two end colours. The constructor settles the ends
 * and the peak from the brush and the setting; color_at then just reads them.
 */
#include "look/painting/gradient.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/numbers.h"
#include "core/text/number_text.h"
#include "look/applied.h"

namespace orvin {
namespace {

int number_of(std::string_view shade) {
  // Drops the leading letter, which both callers have checked for.
  return std::clamp(parseint(shade.substr(1)), -100, 100);
}

int percent_of(int part, int whole) {
  return static_cast<int>(divide_rounded(100 * part, std::max(whole, 1)));
}

}  // namespace

gradient::gradient(const paint_brush& brush, const rect& shape)
    : shape_(shape), from_(brush.color), to_(brush.color2 == nocolor ? brush.color : brush.color2) {
  if (brush.shade.starts_with('g')) {
    const int peak = number_of(brush.shade);
    // A negative number counts from the bottom: "g-30" peaks at 70.
    peak_ = peak < 0 ? peak + 100 : peak;
  } else if (brush.shade.starts_with('h')) {
    const int strength = number_of(brush.shade);
    from_ = mixcolor(brush.color, white_color, std::abs(strength));
    to_ = mixcolor(brush.color, black_color, std::abs(strength));
    if (strength < 0) std::swap(from_, to_);
  }
  if (applied().shadeglow) std::swap(from_, to_);
}

colorvalue gradient::color_at(int y) const {
  if (from_ == to_) return from_;
  const std::int64_t height = std::int64_t{shape_.bottom} - shape_.top + 1;
  const int position = static_cast<int>((std::int64_t{y} - shape_.top) * 100 / height);
  if (position < peak_) return mixcolor(from_, to_, percent_of(position, peak_));
  // Past the peak the colour runs back: with a peak of 50, position 75 is 25 of 50, halfway back.
  // With a peak of 100 no row gets here, as positions inside the shape stay below 100.
  return mixcolor(to_, from_, percent_of(position - peak_, 100 - peak_));
}

}  // namespace orvin
