/*
 * Turns numbers and byte sizes into text, and text back into numbers. The work is done on digits:
 * a number is split into sign, whole part and decimals, and decimals are cut or padded as
 * characters, which is why that step does not round. Sizes pass through the most layers:
 * formatsize picks a unit, in_units_of scales the fixed-point value, and formatfixed writes it out
 * by way of groupnumber and fixeddecimals.
 */
#include "core/text/number_text.h"

#include <array>
#include <charconv>
#include <cmath>

#include "core/text/text.h"

namespace orvin {
namespace {

// Has to agree with fixed_one: groupnumber pads the remainder of a division by fixed_one to this
// width.
constexpr int fixed_point_decimals = 4;
constexpr std::int64_t kilobyte = 1000;
constexpr std::int64_t megabyte = 1000 * kilobyte;
constexpr std::int64_t gigabyte = 1000 * megabyte;

// Negates in unsigned arithmetic, because the smallest int64 has no positive counterpart and
// negating it directly would overflow.
std::uint64_t magnitude_of(std::int64_t value) {
  const auto bits = static_cast<std::uint64_t>(value);
  return value < 0 ? 0 - bits : bits;
}

std::string grouped_digits(std::uint64_t value, std::string_view separator) {
  constexpr int group_size = 3;
  std::string digits = std::to_string(value);
  // Working from the right keeps the places still to come valid: "1234567" gets its separators at
  // 4 and then at 1. Stopping above 0 keeps one from leading "123456".
  for (auto index = std::ssize(digits) - group_size; index > 0; index -= group_size) digits.insert(index, separator);
  return digits;
}

// The sign counts towards the width and the zeros go before it, so -5 at width 4 becomes "00-5".
std::string zero_padded(const std::string& number, int width, int most_zeros) {
  return filltext(static_cast<int>(clampint64(width - std::ssize(number), 0, most_zeros)), '0') + number;
}

/// The point and the decimals up to the last that is not zero; nothing when they all are.
std::string needed_decimals(std::string_view decimals) {
  const std::size_t last = decimals.find_last_not_of('0');
  return last == std::string_view::npos ? std::string() : '.' + std::string(decimals.substr(0, last + 1));
}

/// Cutting decimals may leave nothing of a small negative number but its sign.
std::string without_sign_of_zero(std::string number) {
  if (number.starts_with('-') && number.find_first_not_of("-0.") == std::string::npos) number.erase(0, 1);
  return number;
}

std::string with_commas(std::string_view whole_number) {
  // Keeps the value within what std::llrint can return.
  constexpr double most = 1e18;
  const double value = parsefloat(whole_number);
  // The sign goes its own way so that "-0", the whole part of "-0.5", keeps it.
  return textif("-", std::signbit(value)) + commanumber(std::llrint(std::min(std::abs(value), most)));
}

std::string with_unit(std::string number, unit_word unit, std::string_view word) {
  if (unit == unit_word::shown) number.append(" ").append(word);
  return number;
}

// The size is already fixed point, so dividing it by the bytes in a unit leaves a fixed-point
// count of units.
std::string in_units_of(std::int64_t bytes, int decimals, fixed_point size) {
  return formatfixed(decimals, digit_grouping::commas, divide_rounded(size, bytes));
}

}  // namespace

// Reading

int parseint(std::string_view text) {
  std::int64_t magnitude = 0;
  bool negative = false;
  for (const char character : text) {
    // Checked before each character, so the magnitude grows by at most one digit past max_int and
    // cannot overflow. A "-" after that point is no longer seen.
    if (magnitude > max_int) return negative ? -max_int : max_int;

    if (is_digit(character)) {
      magnitude = magnitude * 10 + (character - '0');
    } else if (character == '-') {
      negative = true;
    } else if (character != '+' && character != ',') {
      break;
    }
  }
  return saturate_int(negative ? -magnitude : magnitude);
}

double parsefloat(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  // std::from_chars takes a "-" but no "+". The "+-" test keeps "+-5" from being read as -5; it
  // fails to parse and gives 0.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  double value = 0;
  const char* end = text.data() + text.size();
  const std::from_chars_result parsed = std::from_chars(text.data(), end, value);
  // The whole text has to be used up, so "12px" gives 0. The finite test is there because
  // std::from_chars also reads "inf" and "nan".
  return parsed.ec == std::errc{} && parsed.ptr == end && std::isfinite(value) ? value : 0;
}

// Whole numbers

std::string numbertext(digit_grouping grouping, std::int64_t value) {
  const std::string_view separator = grouping == digit_grouping::commas ? "," : "";
  return textif("-", value < 0) + grouped_digits(magnitude_of(limitint64(value)), separator);
}

std::string commanumber(std::int64_t value) {
  return numbertext(digit_grouping::commas, value);
}

std::string zeropad(int value, int width) {
  constexpr int most_zeros = 11;
  return zero_padded(std::to_string(value), width, most_zeros);
}

// Takes the width first, the other way round from zeropad.
std::string zeropad64(int width, std::int64_t value) {
  constexpr int most_zeros = 20;
  return zero_padded(std::to_string(limitint64(value)), width, most_zeros);
}

// Fractions

std::string floattextmax(int decimals, double value) {
  if (!std::isfinite(value)) return "0";

  // Without a precision, `to_chars` writes the fewest digits that mean this value: 1.15, and not 1.1499999999999999.
  constexpr std::size_t longest_double = 330;
  // The smallest doubles are the longest in fixed notation: a sign, "0." and 324 decimals come to
  // 327 characters.
  std::array<char, longest_double> buffer{};
  const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed).ptr;
  const auto [whole, fraction] = split_first({buffer.data(), end}, '.');
  // Cuts first and drops zeros after: 2.109 at two decimals becomes "2.10" and then "2.1". A
  // negative count acts as 0.
  return without_sign_of_zero(std::string(whole) + needed_decimals(fraction.substr(0, largest(decimals, 0))));
}

std::string floattext(double value) {
  constexpr int most_decimals = 18;
  return floattextmax(most_decimals, value);
}

std::string groupnumber(std::string_view separator, fixed_point value) {
  const std::uint64_t magnitude = magnitude_of(value);
  // The leading zeros hold the decimals in place: a remainder of 500 becomes "0500" and shows as
  // ".05", where the bare digits would show as ".5".
  const std::string decimals = zeropad(static_cast<int>(magnitude % fixed_one), fixed_point_decimals);
  return textif("-", value < 0) + grouped_digits(magnitude / fixed_one, separator) + needed_decimals(decimals);
}

std::string commafixed(fixed_point value) {
  return groupnumber(",", value);
}

std::string fixeddecimals(std::string_view number, int decimals, digit_grouping grouping) {
  constexpr int most_decimals = 10;
  const auto [whole, fraction] = split_first(number, '.');
  std::string text = grouping == digit_grouping::commas ? with_commas(whole) : std::string(whole);
  if (decimals > 0) {
    std::string shown(fraction);
    // Cuts or pads as needed: at two decimals "1.239" gives "1.23" and "1.5" gives "1.50".
    shown.resize(smallest(decimals, most_decimals), '0');
    text += '.' + shown;
  }
  return without_sign_of_zero(text);
}

std::string formatfixed(int decimals, digit_grouping grouping, fixed_point value) {
  // No separator here, even when commas are wanted: with_commas parses the whole part, and
  // parsefloat gives 0 for text with commas in it.
  return fixeddecimals(groupnumber("", value), decimals, grouping);
}

std::string trimpointzero(std::string_view number) {
  if (number.ends_with(".0") || number.ends_with(".100")) {
    number.remove_suffix(2);
  } else if (number.ends_with(".10")) {
    number.remove_suffix(1);
  }
  return std::string(number);
}

// Sizes

std::string bytestext(unit_word unit, std::int64_t bytes) {
  return with_unit(commanumber(bytes), unit, "B");
}

std::string kbtext(int decimals, unit_word unit, fixed_point size) {
  return with_unit(in_units_of(kilobyte, decimals, size), unit, "KB");
}

std::string mbtext(int decimals, unit_word unit, fixed_point size) {
  return with_unit(in_units_of(megabyte, decimals, size), unit, "MB");
}

std::string gbtext(int decimals, unit_word unit, fixed_point size) {
  return with_unit(in_units_of(gigabyte, decimals, size), unit, "GB");
}

std::string formatsize(size_decimals decimals, unit_word unit, fixed_point size) {
  // The unit is chosen by whole bytes without their sign, so 999,999 bytes is still in KB.
  // Dividing before std::abs keeps the smallest int64 away from it.
  const std::int64_t bytes = std::abs(size / fixed_one);
  if (bytes < kilobyte) return bytestext(unit, divide_rounded(size, fixed_one));
  if (bytes < megabyte) return kbtext(decimals.kb, unit, size);
  if (bytes < gigabyte) return mbtext(decimals.mb, unit, size);
  return gbtext(decimals.gb, unit, size);
}

std::string sizetext(int decimals, unit_word unit, fixed_point size) {
  return formatsize({decimals, decimals, decimals}, unit, size);
}

}  // namespace orvin
