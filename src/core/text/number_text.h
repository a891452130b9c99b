#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/numbers.h"

// Numbers and sizes as text. In every locale the decimal point is "." and thousands are set apart by ",". Decimals
// that are not shown are cut, never rounded. Whole numbers are held to eighteen digits.

namespace orvin {

enum class digit_grouping { plain, commas };

// Reading

[[nodiscard]] constexpr char boolchar(bool value) {
  return value ? '1' : '0';
}
[[nodiscard]] constexpr bool textbool(std::string_view text) {
  return text == "1";
}

/// Reads digits up to the first foreign character, and saturates. It skips "+" and ",", and a "-" anywhere among the
/// digits makes the number negative.
[[nodiscard]] int parseint(std::string_view text);

/// The number that is the whole text, blanks around it aside; 0 when it is anything else.
[[nodiscard]] double parsefloat(std::string_view text);

// Whole numbers

[[nodiscard]] std::string numbertext(digit_grouping grouping, std::int64_t value);

/// "1,234,567".
[[nodiscard]] std::string commanumber(std::int64_t value);

/// Puts zeros, 11 at most, in front of the number and its sign until it is `width` characters long.
[[nodiscard]] std::string zeropad(int value, int width);

/// The same with 20 zeros at most.
[[nodiscard]] std::string zeropad64(int width, std::int64_t value);

// Fractions

/// The number with at most `decimals` decimals, and no trailing zeros.
[[nodiscard]] std::string floattextmax(int decimals, double value);
[[nodiscard]] std::string floattext(double value);

/// The number with `separator` between its thousands, and as many decimals as it needs.
[[nodiscard]] std::string groupnumber(std::string_view separator, fixed_point value);
[[nodiscard]] std::string commafixed(fixed_point value);

/// The number with exactly `decimals` decimals, 10 at most.
[[nodiscard]] std::string fixeddecimals(std::string_view number, int decimals, digit_grouping grouping);
[[nodiscard]] std::string formatfixed(int decimals, digit_grouping grouping, fixed_point value);

/// Drops a final ".0", and shortens a final ".10" or ".100" to ".1".
[[nodiscard]] std::string trimpointzero(std::string_view number);

// Sizes, in steps of 1000. Those that take a `fixed_point` want `to_fixed(bytes)`. A negative size keeps its sign.

enum class unit_word { omitted, shown };

/// How many decimals each unit gets.
struct size_decimals {
  int kb = 0;
  int mb = 0;
  int gb = 0;
};

/// "1,536 B".
[[nodiscard]] std::string bytestext(unit_word unit, std::int64_t bytes);
[[nodiscard]] std::string kbtext(int decimals, unit_word unit, fixed_point size);
[[nodiscard]] std::string mbtext(int decimals, unit_word unit, fixed_point size);
[[nodiscard]] std::string gbtext(int decimals, unit_word unit, fixed_point size);

/// The size in the largest unit that it reaches: "999 B", "1.5 KB", "2.5 MB", "3.0 GB".
[[nodiscard]] std::string formatsize(size_decimals decimals, unit_word unit, fixed_point size);
[[nodiscard]] std::string sizetext(int decimals, unit_word unit, fixed_point size);

}  // namespace orvin
