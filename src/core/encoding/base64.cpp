/*
 * Converts between bytes and Base64 text one group at a time, three bytes against four digits,
 * with a 24-bit integer holding the group in between. Both directions append to a byte string that
 * is given room beforehand and grows if that falls short. Decoding cuts the text at the first
 * padding character, then lets each group pass over foreign characters.
 */
#include "core/encoding/base64.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/text/text.h"

namespace orvin {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char padding = '=';
constexpr int group_bytes = 3;
constexpr int group_digits = 4;
constexpr int digit_bits = 6;
constexpr int not_a_digit = -1;

constexpr std::array<int, 256> digit_values = [] {
  std::array<int, 256> values{};
  values.fill(not_a_digit);
  for (int value = 0; const char digit : alphabet) values[static_cast<unsigned char>(digit)] = value++;
  return values;
}();

/// Appends the four characters for one to three bytes.
void add_encoded_group(tstr8& text, byte_view group) {
  const int byte_count = str8len(group);
  std::uint32_t bits = 0;
  for (int i = 0; i < group_bytes; ++i) bits = bits << 8 | (i < byte_count ? group[i] : 0);
  for (int i = 0; i < group_digits; ++i) {
    const std::uint32_t digit = (bits >> (group_digits - 1 - i) * digit_bits) % alphabet.size();
    // One byte needs two digits, two need three, and padding fills the rest: the byte 0x4D gives
    // digits 19 and 16, so "TQ==".
    text.addbyte(i <= byte_count ? alphabet[digit] : padding);
  }
}

/// Reads up to four digits and appends their bytes. A lone digit still makes one.
void add_decoded_group(tstr8& bytes, byte_reader& text) {
  std::uint32_t bits = 0;
  int digit_count = 0;
  while (digit_count < group_digits && !text.at_end()) {
    const int digit = digit_values[text.u8()];
    if (digit == not_a_digit) continue;
    ++digit_count;
    bits |= digit << (group_digits - digit_count) * digit_bits;
  }
  // Each digit after the first completes one byte, so "TQ" gives 0x4D. A lone "T" gives 0x4C, its
  // six bits followed by zeros.
  const int byte_count = digit_count <= 1 ? digit_count : digit_count - 1;
  for (int i = 1; i <= byte_count; ++i) bytes.addbyte(static_cast<std::uint8_t>(bits >> (group_bytes - i) * 8));
}

}  // namespace

tstr8 base64encode(byte_view bytes, int line_length) {
  tstr8 text;
  text.ensurecapacity(std::ssize(bytes) / group_bytes * group_digits);
  std::int64_t column = 0;
  for (byte_reader reader(bytes); !reader.at_end();) {
    add_encoded_group(text, reader.take(group_bytes));
    column += group_digits;
    // Groups are never split, so a line length of 10 breaks after 12 characters.
    if (line_length > 0 && column >= line_length) {
      text.addtext(line_end);
      column = 0;
    }
  }
  return text;
}

tstr8 base64decode(byte_view text) {
  byte_reader digits(bytes_of(split_first(text_of(text), padding).before));
  tstr8 bytes;
  bytes.ensurecapacity(static_cast<std::int64_t>(digits.size() / group_digits * group_bytes));
  // A single character at the very end is taken for a stray, unless it is all there is.
  do {
    add_decoded_group(bytes, digits);
  } while (!digits.at_end() && text.size() - digits.position() > 1);
  return bytes;
}

tstr8 base64decodeat(byte_view text, int position) {
  // Positions below 1 count as 1, and one past the end leaves an empty text, which decodes to
  // nothing.
  return base64decode(text.subspan(std::min<std::size_t>(std::max(position, 1) - 1, text.size())));
}

}  // namespace orvin
