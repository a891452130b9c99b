/*
 * Cuts, compares, cleans and splits single-byte text. Positions from callers are first brought
 * into range by a few small helpers, so the string calls beneath them do not throw for a bad start
 * or count. Comparison without case rests on one ordering, comparetextnocase, which also decides
 * what uniquelines takes for a repeat. Splitting works on views of the caller's text, and a copy
 * is made only where a function returns a std::string.
 */
#include "core/text/text.h"

#include <algorithm>
#include <set>

namespace orvin {
namespace {

constexpr std::string_view line_end_characters = "\r\n";
// A dot with one of these after it belongs to an earlier part of a path or address, not to an
// extension.
constexpr std::string_view extension_stops = "/:\\|";

// Turns a position from 1 into an index from 0; 1, 0 and negative positions all give 0.
std::size_t index_of(int position) {
  return position > 1 ? position - 1 : 0;
}

// Without this, a negative count would turn into a huge size_t and mean "all the rest".
std::size_t non_negative(int number) {
  return std::max(number, 0);
}

// substr throws when it starts past the end, so the index is held to the size, which gives an
// empty result. It cuts an excessive count itself.
std::string part_of(std::string_view text, std::size_t index, int count) {
  return std::string(text.substr(std::min(index, text.size()), non_negative(count)));
}

std::string mapped(std::string_view text, char (*convert)(char)) {
  std::string converted(text);
  std::ranges::transform(converted, converted.begin(), convert);
  return converted;
}

bool sorts_before(std::string_view first, std::string_view second) {
  return comparetextnocase(first, second) < 0;
}

}  // namespace

// Parts and characters

std::string copytext(std::string_view text, int position, int count) {
  return part_of(text, index_of(position), count);
}

std::string copytextzero(std::string_view text, int index, int count) {
  return part_of(text, non_negative(index), count);
}

void deletetext(std::string& text, int position, int count) {
  text.erase(std::min(index_of(position), text.size()), non_negative(count));
}

char charat(std::string_view text, int position) {
  const std::size_t index = index_of(position);
  return index < text.size() ? text[index] : '\0';
}

int charpos(std::string_view text, char character) {
  const std::size_t index = text.find(character);
  return index == std::string_view::npos ? 0 : static_cast<int>(index) + 1;
}

// A field filled to its last byte may have no NUL; split_first then gives all of it, and
// max_length is the only limit.
std::string textfromchars(std::string_view field, int max_length) {
  return part_of(split_first(field, '\0').before, 0, max_length);
}

std::string filltext(int count, char character) {
  return std::string(non_negative(count), character);
}

// Choices and changes

std::string textif(std::string_view text, bool condition) {
  return picktext({}, text, condition);
}

std::string picktext(std::string_view first, std::string_view second, bool take_second) {
  return std::string(take_second ? second : first);
}

std::string textordefault(std::string_view text, std::string_view fallback) {
  return picktext(text, fallback, text.empty());
}

bool changetext(std::string& target, std::string_view value) {
  if (target == value) return false;
  target = value;
  return true;
}

// Case and comparison

std::string lowertext(std::string_view text) {
  return mapped(text, to_lower);
}

std::string uppertext(std::string_view text) {
  return mapped(text, to_upper);
}

// Digits count as part of a word, so "o'NEIL 2ND" becomes "O'Neil 2nd": the apostrophe starts a
// new word and the 2 does not.
std::string namecase(std::string_view text) {
  std::string name(text);
  bool inside_word = false;
  for (char& character : name) {
    character = inside_word ? to_lower(character) : to_upper(character);
    inside_word = isalnumchar(character);
  }
  return name;
}

bool sametextnocase(std::string_view first, std::string_view second) {
  return first.size() == second.size() && comparetextnocase(first, second) == 0;
}

bool samebytesnocase(byte_view first, byte_view second) {
  return sametextnocase(text_of(first), text_of(second));
}

bool starts_with_nocase(std::string_view text, std::string_view prefix) {
  // A text shorter than the prefix gives a shorter piece, which fails the size test in
  // sametextnocase.
  return sametextnocase(text.substr(0, prefix.size()), prefix);
}

int comparetextnocase(std::string_view first, std::string_view second) {
  // The unsigned codes put bytes from 0x80 up after ASCII even where char is signed. Comparing in
  // upper case places "_" after all the letters; lower case would place it before them.
  const auto code_of = [](char character) { return static_cast<unsigned char>(to_upper(character)); };
  const std::size_t common = std::min(first.size(), second.size());
  for (std::size_t i = 0; i < common; ++i) {
    const int difference = code_of(first[i]) - code_of(second[i]);
    if (difference != 0) return difference;
  }
  // With the common part equal, the shorter text sorts first: "ab" before "abc".
  if (first.size() == second.size()) return 0;
  return first.size() < second.size() ? -1 : 1;
}

bool isurl(std::string_view text, bool allow_mail) {
  for (const std::string_view scheme : {"http://", "https://", "ftp://", "ftps://"}) {
    if (starts_with_nocase(text, scheme)) return true;
  }
  return allow_mail && starts_with_nocase(text, "mailto:");
}

// Removing and replacing characters

void replacechar(std::string& text, char old_character, char new_character) {
  std::ranges::replace(text, old_character, new_character);
}

void removechar(std::string& text, char character) {
  std::erase(text, character);
}

void removecontrolchars(std::string& text) {
  // Where char is signed, bytes from 0x80 up are negative and would be erased too without the
  // cast. Tabs and line ends do go.
  std::erase_if(text, [](char character) { return static_cast<unsigned char>(character) < ' '; });
}

std::string withoutchar(std::string_view text, char character) {
  std::string copy(text);
  removechar(copy, character);
  return copy;
}

std::string withoutcontrolchars(std::string_view text) {
  std::string copy(text);
  removecontrolchars(copy);
  return copy;
}

// Splitting and extensions

text_halves split_first(std::string_view text, char separator) {
  const std::size_t index = text.find(separator);
  if (index == std::string_view::npos) return {text, {}};
  // A separator at the very end is allowed here, as substr accepts a start equal to the size; "a;"
  // and "a" both leave an empty second half.
  return {text.substr(0, index), text.substr(index + 1)};
}

std::optional<std::string_view> field_reader::nextfield() {
  // An empty rest ends the list, so "a;;b;" gives "a", an empty field and "b", and nothing for the
  // last separator.
  if (rest_.empty()) return std::nullopt;
  const text_halves halves = split_first(rest_, separator_);
  rest_ = halves.after;
  return halves.before;
}

std::optional<text_halves> splitlast(std::string_view text, char separator, std::string_view stops) {
  const std::size_t index = text.rfind(separator);
  // The search for stops begins at the separator itself, so a separator that is also a stop would
  // make each split fail.
  if (index == std::string_view::npos || text.find_first_of(stops, index) != std::string_view::npos) {
    return std::nullopt;
  }
  return text_halves{text.substr(0, index), text.substr(index + 1)};
}

std::string dotext(std::string_view text) {
  return std::string(splitlast(text, '.', extension_stops).value_or(text_halves{}).after);
}

std::string dotextkeep(std::string_view text) {
  // Only a failed split gives the whole text: "png" stays "png", while "name." has a dot and gives
  // an empty extension.
  return std::string(splitlast(text, '.', extension_stops).value_or(text_halves{.after = text}).after);
}

std::string stripext(std::string_view text) {
  return std::string(text.substr(0, text.rfind('.')));
}

std::string typeext(std::string_view text) {
  const std::string_view tail = splitlast(text, '.', "/\\").value_or(text_halves{}).after;
  // The query is cut from the tail: "pic.png?x=1" leaves "png?x=1" and then "png". Without a "?"
  // the tail stays whole.
  return std::string(tail.substr(0, tail.rfind('?')));
}

std::string typeextlower(std::string_view text) {
  return lowertext(typeext(text));
}

std::string typeext_upper(std::string_view text) {
  return uppertext(typeext(text));
}

// Lines

std::optional<std::string_view> line_reader::nextline() {
  if (rest_.empty()) return std::nullopt;

  const std::string_view line = rest_.substr(0, rest_.find_first_of(line_end_characters));
  rest_.remove_prefix(line.size());
  // Two different line-end characters in a row are one line end, two alike are two: "a\n\nb" has
  // an empty line in the middle.
  const std::size_t end_size = rest_.starts_with("\r\n") || rest_.starts_with("\n\r") ? 2 : 1;
  // The last line may have no line end, and removing more than is left of a view is undefined.
  rest_.remove_prefix(std::min(end_size, rest_.size()));
  return line;
}

std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  line_reader reader(text);
  while (const auto line = reader.nextline()) lines.push_back(*line);
  return lines;
}

std::string join_lines(std::span<const std::string_view> lines) {
  std::string text;
  for (const std::string_view line : lines) text.append(line).append(line_end);
  return text;
}

std::string firstline(std::string_view text) {
  return std::string(line_reader(text).nextline().value_or(""));
}

std::string firstfilledline(std::string_view text) {
  // Skips line-end characters only, so a line of blanks counts as filled. When nothing else is
  // found, the start is held to the size and the result is empty.
  return firstline(text.substr(std::min(text.find_first_not_of(line_end_characters), text.size())));
}

std::string firstlines(std::string_view text, int count) {
  std::vector<std::string_view> lines = split_lines(text);
  // Held to the number of lines there are, since growing the vector would add empty lines.
  lines.resize(std::min(lines.size(), non_negative(count)));
  return join_lines(lines);
}

std::string uniquelines(std::string_view text, unique_lines_options options) {
  // The set is typed on a function pointer, so the function has to be passed in; a default one
  // would be null.
  std::set<std::string_view, decltype(&sorts_before)> seen(sorts_before);
  std::vector<std::string_view> kept;
  for (const std::string_view line : split_lines(text)) {
    if (line.empty() && options.drop_empty) continue;
    // The first spelling is the one kept: "Foo", "bar", "FOO" gives "Foo", "bar", or "bar", "Foo"
    // when sorted. Empty lines that are not dropped shrink to one in the same way.
    if (seen.insert(line).second) kept.push_back(line);
  }
  if (options.sorted) kept.assign(seen.begin(), seen.end());
  return join_lines(kept);
}

}  // namespace orvin
