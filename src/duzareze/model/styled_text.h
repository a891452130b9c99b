// Characters with a style or picture index each. Positions count from 1.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvin {

/// The style, font and picture tables of a document hold this many entries each.
inline constexpr int document_table_size = 1000;

inline constexpr char paragraph_mark = '\n';  ///< the line end of a document
inline constexpr char picture_character = '\0';

enum class item_class {
  other,    ///< a control character: it takes no room and is not painted
  text,     ///< its index names a style
  picture,  ///< its index names a picture
};

constexpr item_class duzarezecharclass(char character) {
  if (character == picture_character) return item_class::picture;
  const bool printable = static_cast<unsigned char>(character) >= ' ';
  return printable || character == '\t' || character == paragraph_mark ? item_class::text : item_class::other;
}

constexpr bool is_text_character(char character) {
  return duzarezecharclass(character) == item_class::text;
}

/// Whether the character belongs to a run without blanks, such as a web address.
constexpr bool is_visible_character(char character) {
  return static_cast<unsigned char>(character) > ' ';
}

/// Whether a word ends at this character.
constexpr bool duzarezeseparator(char character) {
  return std::string_view("\t\n !\"',.:;?").find(character) != std::string_view::npos;
}

constexpr int duzarezeindexclamp(int index) {
  return std::clamp(index, 0, document_table_size - 1);
}

/// The text without its pictures and control characters; tabs and line ends stay.
[[nodiscard]] std::string duzarezestripcontrols(std::string_view text);

/// `count` items from position `start` on.
struct text_range {
  int start = 1;
  int count = 0;

  /// The position behind the last item.
  constexpr int end() const { return start + count; }
  constexpr bool empty() const { return count <= 0; }
  constexpr bool contains(int position) const { return position >= start && position < end(); }

  friend constexpr bool operator==(text_range, text_range) = default;
};

/// Every position and range handed to it must lie inside the text.
class styled_text {
public:
  /// Growing past this throws std::length_error, so that sums of positions always fit an int.
  static constexpr int max_length = 1 << 28;

  styled_text() = default;
  /// All characters with the same index.
  styled_text(std::string_view characters, int index);

  int length() const { return static_cast<int>(characters_.size()); }
  bool empty() const { return characters_.empty(); }
  text_range all() const { return {1, length()}; }
  std::string_view characters() const { return characters_; }
  std::string_view characters(text_range range) const { return characters().substr(range.start - 1, range.count); }

  char character(int position) const { return characters_[position - 1]; }
  int index(int position) const { return indexes_[position - 1]; }
  void set_character(int position, char character) { characters_[position - 1] = character; }
  void set_index(int position, int index) { indexes_[position - 1] = stored_index(index); }

  /// The nearest position that exists; 1 in an empty text.
  int clamp(int position) const { return std::max(std::min(position, length()), 1); }

  /// The first line end at or after `position`; 0 when there is none.
  int next_line_end(int position) const;

  styled_text slice(text_range range) const;
  void append(char character, int index);
  /// `position` may be the one behind the last.
  void insert(int position, const styled_text& items);
  void erase(text_range range);

  /// Appends a line end, with the index of the last character, unless the text ends with one. True when it did.
  bool end_with_line_end();

  friend bool operator==(const styled_text&, const styled_text&) = default;

private:
  static std::uint16_t stored_index(int index) { return static_cast<std::uint16_t>(duzarezeindexclamp(index)); }
  void check_room(std::size_t more) const;

  std::string characters_;
  std::vector<std::uint16_t> indexes_;
};

}  // namespace orvin
