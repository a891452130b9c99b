/*
 * Converts text between Windows-1252 bytes and UTF-8, one character at a time, with a char32_t as
 * the step between. Going out, a byte is widened through a table and written as one to three
 * bytes. Coming back, a sequence is decoded and checked, then looked up in the same table
 * backwards.
 */
#include "core/text/codepage.h"

#include <algorithm>
#include <array>

namespace orvin {
namespace {

constexpr char32_t first_non_ascii = 0x80;
constexpr char32_t first_latin1 = 0xA0;
constexpr char32_t last_latin1 = 0xFF;
constexpr char32_t replacement_character = 0xFFFD;

/// The characters 0x80 to 0x9F, where Windows-1252 departs from Latin-1. The five unassigned ones keep their codes.
constexpr std::array<char32_t, first_latin1 - first_non_ascii> departures = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

/// A form of UTF-8 sequence (RFC 3629): the marks in its first byte, and the smallest character that may use it.
struct sequence_form {
  int continuations;
  unsigned lead_marks;
  unsigned lead_payload;
  char32_t smallest;
};

// The order matters: append_utf8 takes the first form whose smallest character is reached, so they
// run from large to small. The last begins at 0, so that search cannot fail.
constexpr sequence_form sequence_forms[] = {
    {3, 0xF0, 0x07, 0x10000}, {2, 0xE0, 0x0F, 0x800}, {1, 0xC0, 0x1F, 0x80}, {0, 0x00, 0x7F, 0}};

constexpr unsigned continuation_marks = 0x80;
constexpr unsigned continuation_payload = 0x3F;
constexpr int continuation_bits = 6;

// For 0x20AC the shift starts at 12: the lead is 0xE0 | 0x02, and the two groups of six bits below
// it give 0x82 and 0xAC.
void append_utf8(std::string& text, char32_t code_point) {
  const sequence_form& form = *std::ranges::find_if(
      sequence_forms, [code_point](const sequence_form& it) { return code_point >= it.smallest; });
  int shift = form.continuations * continuation_bits;
  text += static_cast<char>(form.lead_marks | code_point >> shift);
  while (shift > 0) {
    shift -= continuation_bits;
    text += static_cast<char>(continuation_marks | (code_point >> shift & continuation_payload));
  }
}

struct decoded_character {
  char32_t code_point;
  std::size_t size;
};

// Wants text that is not empty. The size is then at least 1, which keeps from_utf8 moving, and at
// most what is left, as byte_at gives 0 past the end and 0 is no continuation byte.
decoded_character decode_first(std::string_view utf8) {
  const auto byte_at = [utf8](std::size_t index) {
    return index < utf8.size() ? static_cast<unsigned char>(utf8[index]) : 0U;
  };
  const unsigned lead = byte_at(0);
  const auto* form = std::ranges::find_if(
      sequence_forms, [lead](const sequence_form& it) { return (lead & ~it.lead_payload) == it.lead_marks; });
  if (form == std::end(sequence_forms)) return {replacement_character, 1};

  char32_t code_point = lead & form->lead_payload;
  std::size_t size = 1;
  for (int i = 0; i < form->continuations; ++i, ++size) {
    const unsigned byte = byte_at(size);
    // The byte that breaks the sequence is not counted, so it is read again as a lead: 0xC3 0x41
    // becomes "?A".
    if ((byte & ~continuation_payload) != continuation_marks) return {replacement_character, size};
    code_point = code_point << continuation_bits | (byte & continuation_payload);
  }
  // Refuses overlong forms: 0xC0 0x80 decodes to 0, below the 0x80 where two bytes begin.
  return {code_point >= form->smallest ? code_point : replacement_character, size};
}

}  // namespace

char32_t to_unicode(char character) {
  // A plain char may be signed, and 0x80 would then widen to a huge code.
  const char32_t code = static_cast<unsigned char>(character);
  return code >= first_non_ascii && code < first_latin1 ? departures[code - first_non_ascii] : code;
}

std::optional<char> from_unicode(char32_t code_point) {
  if (code_point < first_non_ascii || (code_point >= first_latin1 && code_point <= last_latin1)) {
    return static_cast<char>(code_point);
  }
  // The place in the table gives the byte: 0x20AC stands first and becomes 0x80.
  const auto found = std::ranges::find(departures, code_point);
  if (found == departures.end()) return std::nullopt;
  return static_cast<char>(first_non_ascii + (found - departures.begin()));
}

std::string to_utf8(std::string_view display_text) {
  std::string utf8;
  utf8.reserve(display_text.size());
  for (const char character : display_text) append_utf8(utf8, to_unicode(character));
  return utf8;
}

std::string from_utf8(std::string_view utf8) {
  std::string display_text;
  display_text.reserve(utf8.size());
  while (!utf8.empty()) {
    const decoded_character next = decode_first(utf8);
    display_text += from_unicode(next.code_point).value_or('?');
    utf8.remove_prefix(next.size);
  }
  return display_text;
}

}  // namespace orvin
