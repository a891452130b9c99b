/*
 * Keeps font sizes and alignments within their ranges, tells whether a style shows against its
 * page, and searches and fills the table of resolved styles. `add` does not look for an equal
 * entry, so a look stays single only if the caller tries `find` first.
 */
#include "duzareze/model/styles.h"

#include <algorithm>
#include <utility>

#include "core/text/text.h"
#include "duzareze/model/styled_text.h"

namespace orvin {
namespace {

constexpr int smallest_font_size = 4;
constexpr int largest_font_size = 300;

bool look_alike(const character_style& one, const character_style& other) {
  return one.color == other.color && one.size == other.size && one.flags == other.flags &&
         one.bkcolor == other.bkcolor && one.bordercolor == other.bordercolor && one.align == other.align &&
         sametextnocase(one.name, other.name);
}

}  // namespace

int clamp_font_size(int size) {
  return std::clamp(size, smallest_font_size, largest_font_size);
}

bool is_highlighted(const character_style& style, colorvalue page) {
  return style.bkcolor != nocolor && style.bkcolor != page;
}

paragraph_align align_from_number(int number) {
  return static_cast<paragraph_align>(std::clamp(number, 0, static_cast<int>(paragraph_align::right)));
}

std::optional<int> style_table::find(const character_style& style, int zoom) const {
  for (int index = 0; index < size(); ++index) {
    // The zoom must match too: one look used at zoom 1 and at zoom 2 takes two entries.
    if (slots_[index].zoom == zoom && look_alike(slots_[index].style, style)) return index;
  }
  return std::nullopt;
}

int style_table::add(tstyleslot slot) {
  // In a full table only the last index changes its meaning; the indexes below it stay valid.
  if (size() == document_table_size) slots_.pop_back();
  slots_.push_back(std::move(slot));
  return size() - 1;
}

}  // namespace orvin
