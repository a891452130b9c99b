/*
 * Keeps characters and their indexes in two sequences of equal length, so every change is made to
 * both. Positions count from 1 and are turned into offsets here. Whatever grows the text calls
 * check_room first, so that text which is too long is refused before anything changes.
 */
#include "duzareze/model/styled_text.h"

#include <iterator>
#include <stdexcept>

namespace orvin {

std::string duzarezestripcontrols(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  std::copy_if(text.begin(), text.end(), std::back_inserter(kept), is_text_character);
  return kept;
}

styled_text::styled_text(std::string_view characters, int index) {
  check_room(characters.size());
  characters_ = characters;
  indexes_.assign(characters.size(), stored_index(index));
}

int styled_text::next_line_end(int position) const {
  // An offset found is one less than its position, and 0 is free to mean none.
  const std::size_t found = characters_.find(paragraph_mark, position - 1);
  return found == std::string::npos ? 0 : static_cast<int>(found) + 1;
}

styled_text styled_text::slice(text_range range) const {
  styled_text part;
  part.characters_ = characters(range);
  const auto first = indexes_.begin() + (range.start - 1);
  part.indexes_.assign(first, first + range.count);
  return part;
}

void styled_text::append(char character, int index) {
  check_room(1);
  indexes_.push_back(stored_index(index));
  characters_.push_back(character);
}

// `items` must be another object, since a vector cannot insert a range of its own elements.
void styled_text::insert(int position, const styled_text& items) {
  check_room(items.characters_.size());
  // With the characters' room taken first, a failed allocation cannot leave the two sequences out of step.
  characters_.reserve(characters_.size() + items.characters_.size());
  indexes_.insert(indexes_.begin() + (position - 1), items.indexes_.begin(), items.indexes_.end());
  characters_.insert(position - 1, items.characters_);
}

void styled_text::erase(text_range range) {
  characters_.erase(range.start - 1, range.count);
  const auto first = indexes_.begin() + (range.start - 1);
  indexes_.erase(first, first + range.count);
}

bool styled_text::end_with_line_end() {
  if (characters_.ends_with(paragraph_mark)) return false;
  // The index of a picture names no style, so after one the line end takes style 0.
  const bool has_style = !empty() && is_text_character(characters_.back());
  append(paragraph_mark, has_style ? indexes_.back() : 0);
  return true;
}

void styled_text::check_room(std::size_t more) const {
  // The length never exceeds max_length, so the difference is not negative: with 268,435,450
  // items, 6 more fit and 7 throw.
  if (more > static_cast<std::size_t>(max_length - length())) throw std::length_error("document too long");
}

}  // namespace orvin
