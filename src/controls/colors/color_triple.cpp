/*
 * Writes a colour as decimal red, green and blue and reads it back, more leniently than it writes.
 */
#include "controls/colors/color_triple.h"

#include "core/numbers.h"
#include "core/text/number_text.h"
#include "core/text/text.h"

namespace orvin {

std::string color_triple(colorvalue color, int digits) {
  return zeropad(red_of(color), digits) + ',' + zeropad(green_of(color), digits) + ',' +
         zeropad(blue_of(color), digits);
}

std::optional<colorvalue> parse_color_triple(std::string_view line) {
  // Without this test a plain number such as "255" would be read as a red level.
  if (line.find(',') == std::string_view::npos) return std::nullopt;
  const text_halves red = split_first(line, ',');
  const text_halves green = split_first(red.after, ',');
  // For "300,20" nothing is left for blue, so the result is 255,20,0.
  const text_halves blue = split_first(green.after, ',');
  const auto channel = [](const text_halves& field) { return clamp_byte(parseint(field.before)); };
  return rgbcolor(channel(red), channel(green), channel(blue));
}

}  // namespace orvin
