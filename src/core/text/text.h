#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/containers/bytes.h"

// Helpers for single-byte text. Positions count from 1 unless a name says otherwise, any bounds are tolerated, and
// only the ASCII letters have a case. Numbers are read and written by "core/text/number_text.h".

namespace orvin {

inline constexpr std::string_view line_end = "\r\n";

// Parts and characters

/// Up to `count` characters from `position`, which counts as 1 when it is below that.
[[nodiscard]] std::string copytext(std::string_view text, int position, int count);

/// As `copytext`, from an index that counts from 0.
[[nodiscard]] std::string copytextzero(std::string_view text, int index, int count);

void deletetext(std::string& text, int position, int count);

/// The character at `position` (the first one for a position below 1); '\0' past the end.
[[nodiscard]] char charat(std::string_view text, int position);

/// The position of the first `character`; 0 when there is none.
[[nodiscard]] int charpos(std::string_view text, char character);

/// The text in a fixed-size field: what stands before the first NUL, `max_length` characters at most.
[[nodiscard]] std::string textfromchars(std::string_view field, int max_length);

[[nodiscard]] std::string filltext(int count, char character);

// Choices and changes

[[nodiscard]] std::string textif(std::string_view text, bool condition);
[[nodiscard]] std::string picktext(std::string_view first, std::string_view second, bool take_second);
[[nodiscard]] std::string textordefault(std::string_view text, std::string_view fallback);

/// Stores `value`, and tells whether that changed the target.
bool changetext(std::string& target, std::string_view value);

// Case and comparison

[[nodiscard]] constexpr bool is_digit(char character) {
  return character >= '0' && character <= '9';
}
[[nodiscard]] constexpr bool is_lower(char character) {
  return character >= 'a' && character <= 'z';
}
[[nodiscard]] constexpr bool is_upper(char character) {
  return character >= 'A' && character <= 'Z';
}

[[nodiscard]] constexpr bool isalnumchar(char character) {
  return is_digit(character) || is_lower(character) || is_upper(character);
}

[[nodiscard]] constexpr char to_lower(char character) {
  return is_upper(character) ? static_cast<char>(character - 'A' + 'a') : character;
}

[[nodiscard]] constexpr char to_upper(char character) {
  return is_lower(character) ? static_cast<char>(character - 'a' + 'A') : character;
}

[[nodiscard]] std::string lowertext(std::string_view text);
[[nodiscard]] std::string uppertext(std::string_view text);

/// Every run of letters and digits begins in upper case and goes on in lower case.
[[nodiscard]] std::string namecase(std::string_view text);

[[nodiscard]] bool sametextnocase(std::string_view first, std::string_view second);
[[nodiscard]] bool samebytesnocase(byte_view first, byte_view second);
[[nodiscard]] bool starts_with_nocase(std::string_view text, std::string_view prefix);

/// Negative, 0 or positive as `first` sorts before, with or after `second`, by the codes of their upper-case forms.
[[nodiscard]] int comparetextnocase(std::string_view first, std::string_view second);

/// Whether the text begins like a web or FTP address or, when that is allowed, a mail address.
[[nodiscard]] bool isurl(std::string_view text, bool allow_mail);

// Removing and replacing characters. Control characters are those with a code below 32.

void replacechar(std::string& text, char old_character, char new_character);
void removechar(std::string& text, char character);
void removecontrolchars(std::string& text);
[[nodiscard]] std::string withoutchar(std::string_view text, char character);
[[nodiscard]] std::string withoutcontrolchars(std::string_view text);

// Splitting and extensions

/// The two sides of a separator. They point into the text that was split.
struct text_halves {
  std::string_view before;
  std::string_view after;
};

/// Splits at the first `separator`. Without one, the whole text is `before`.
[[nodiscard]] text_halves split_first(std::string_view text, char separator);

/// Hands out the fields of a list such as "png;gif;", which must outlive the reader and the fields. A separator at the
/// very end starts no further field; one between two others leaves an empty field.
class field_reader {
public:
  field_reader(std::string_view text, char separator) : rest_(text), separator_(separator) {}

  /// The next field without its separator; nothing after the last.
  [[nodiscard]] std::optional<std::string_view> nextfield();

private:
  std::string_view rest_;
  char separator_;
};

/// Splits at the last `separator`; nothing when there is none, or when one of the `stops` comes after it.
[[nodiscard]] std::optional<text_halves> splitlast(std::string_view text, char separator, std::string_view stops = {});

/// What follows the last dot, unless one of / : \ | does too; else empty.
[[nodiscard]] std::string dotext(std::string_view text);

/// As `dotext`, but a text without an extension is taken to be one, and returned whole.
[[nodiscard]] std::string dotextkeep(std::string_view text);

/// What stands before the last dot, wherever that is; the whole text when there is none.
[[nodiscard]] std::string stripext(std::string_view text);

/// The extension of a file name or web address, without the query that may follow it; as written, or in one case.
[[nodiscard]] std::string typeext(std::string_view text);
[[nodiscard]] std::string typeextlower(std::string_view text);
[[nodiscard]] std::string typeext_upper(std::string_view text);

// Lines. CR, LF, CR LF and LF CR each end a line, and a line end at the very end starts no further line.

/// Hands out the lines of a text, which must outlive the reader and the lines.
class line_reader {
public:
  explicit line_reader(std::string_view text) : rest_(text) {}

  /// The next line without its line end; nothing after the last.
  [[nodiscard]] std::optional<std::string_view> nextline();

  /// What has not been read yet.
  [[nodiscard]] std::string_view rest() const { return rest_; }

private:
  std::string_view rest_;
};

/// All the lines. They point into `text`.
[[nodiscard]] std::vector<std::string_view> split_lines(std::string_view text);

/// The lines, each followed by CR LF.
[[nodiscard]] std::string join_lines(std::span<const std::string_view> lines);

[[nodiscard]] std::string firstline(std::string_view text);

/// The first line that is not empty.
[[nodiscard]] std::string firstfilledline(std::string_view text);

/// The first `count` lines, each followed by CR LF.
[[nodiscard]] std::string firstlines(std::string_view text, int count);

struct unique_lines_options {
  bool drop_empty = false;
  bool sorted = false;  ///< ascending, ignoring case; else in the order of first appearance
};

/// The lines without repeats (compared ignoring case), each followed by CR LF.
[[nodiscard]] std::string uniquelines(std::string_view text, unique_lines_options options);

}  // namespace orvin
