/*
 * Turns the whole numbers of a number control into text, in the unit of their format. Values are
 * scaled and go through fixed-point numbers where decimals are shown; steps are written unscaled
 * and without a unit.
 */
#include "controls/values/value_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/text/number_text.h"
#include "core/text/text.h"

namespace orvin {
namespace {

constexpr int milliseconds_per_second = 1000;
constexpr int minutes_per_hour = 60;

/// Halves go to the even number.
std::int64_t nearest(double number) {
  // The limit lies within 64 bits, which keeps the rounding in range for infinities too.
  constexpr double limit = 1e18;
  return std::isnan(number) ? 0 : std::llrint(std::clamp(number, -limit, limit));
}

std::string with_decimals(int decimals, fixed_point number) {
  return formatfixed(decimals, digit_grouping::plain, number);
}

/// A frame that takes no time is shown as one of a millisecond.
fixed_point frames_per_second(fixed_point frame_time) {
  // The extra `fixed_one` makes up for the one that the division cancels. A frame time of 20 ms
  // gives 50 fps.
  return to_fixed(milliseconds_per_second) * fixed_one / (frame_time > 0 ? frame_time : fixed_one);
}

std::string hours_and_minutes(int minutes) {
  // The sign is written apart because -30 / 60 is 0 and would lose it: -30 gives "-0:30".
  return textif("-", minutes < 0) + std::to_string(std::abs(minutes / minutes_per_hour)) + ":" +
         zeropad(std::abs(minutes % minutes_per_hour), 2);
}

}  // namespace

std::string formatted_value(int value, const int_options& options) {
  const fixed_point scaled = nearest(value * options.scale * fixed_one);
  // At a scale of 1, 605 in `fps10` reads "60.5 fps" and 12345 in `speed10k` reads "123.45 %".
  switch (options.format) {
    case value_format::msfps: return with_decimals(2, frames_per_second(scaled)) + " fps";
    case value_format::fps10: return with_decimals(1, scaled / 10) + " fps";
    case value_format::speed10k:
    case value_format::zoom10k: return with_decimals(2, scaled / 100) + " %";
    case value_format::hours_minutes: return hours_and_minutes(value);
    case value_format::plain: break;
  }
  return commanumber(nearest(value * options.scale)) + options.unittext;
}

std::string formatted_step(int step, value_format format) {
  switch (format) {
    case value_format::fps10: return trimpointzero(with_decimals(1, to_fixed(step) / 10));
    case value_format::speed10k:
    // Small steps need the second decimal: 25 gives "0.25", while 250 gives "2.5".
    case value_format::zoom10k: return trimpointzero(with_decimals(absint(step) < 100 ? 2 : 1, to_fixed(step) / 100));
    default: return std::to_string(step);
  }
}

}  // namespace orvin
