/*
 * Breaks a document into lines and finds the line of a position or a row of pixels. A pass picks
 * the line to resume at, drops it and those behind it, and feeds the items one by one to a builder
 * that appends finished lines to the same list. Lines lie in rising order of start and never
 * overlap, so lookups are binary searches. `wrappedto_` marks how far the lines count as placed.
 */
#include "duzareze/layout/line_layout.h"

#include <algorithm>
#include <cstdint>

namespace orvin {
namespace {

constexpr bool is_blank(char character) {
  return character == ' ' || character == '\t';
}

int within_layout(std::int64_t pixels) {
  return static_cast<int>(std::clamp<std::int64_t>(pixels, 0, max_layout_pixels));
}

/// Gathers items into the open line and appends each finished line.
class line_builder {
public:
  line_builder(text_document& document, std::optional<int> limit, std::vector<text_line>& lines, int start)
      : document_(document), limit_(limit), lines_(lines), start_(start) {}

  int widest() const { return within_layout(widest_); }

  void place(int position) {
    const titeminfo item = duzarezeitem(document_, position);
    // Decided before the item is measured into the line, because a break puts the item on the next
    // one. A paragraph mark, in contrast, belongs to the line it ends.
    if (breaks_before(position, item)) close_line(position - 1);
    width_ += item.width;
    // Ascent and descent grow separately, as items share a baseline: heights 20 and 24 with
    // ascents 15 and 12 make a line of 15 + 12 = 27.
    ascent_ = std::max(ascent_, item.ascent);
    descent_ = std::max(descent_, item.height - item.ascent);
    after_blank_ = is_blank(item.ch);
    if (item.ch == paragraph_mark) close_line(position);
  }

  /// Ends the open line, unless it is empty, with the item at `last`.
  void close_line(int last) {
    if (last < start_) return;
    const int top = lines_.empty() ? 0 : lines_.back().bottom();
    const paragraph_align align = align_at(last);
    // The height is cut so that no bottom edge passes `max_layout_pixels`; lines beyond that get
    // no height.
    lines_.push_back({.start = start_,
                      .x = offset_for(align),
                      .y = top,
                      .height = std::min(ascent_ + descent_, max_layout_pixels - top),
                      .ascent = ascent_,
                      .align = align});
    widest_ = std::max(widest_, width_);
    start_ = last + 1;
    width_ = 0;
    ascent_ = 0;
    descent_ = 0;
  }

private:
  bool breaks_before(int position, const titeminfo& item) {
    // The first item never breaks, so a line holds at least one item even when that is wider than
    // the limit. Spaces and paragraph marks may hang over it.
    if (!limit_ || position == start_ || item.ch == paragraph_mark || item.ch == ' ') return false;
    return width_ + item.width >= *limit_ || (after_blank_ && !word_fits(position, *limit_));
  }

  // Measures the word that starts at `position`. With a limit of 100 and 60 taken, three letters
  // of 10 reach 90 and fit, while a fourth reaches 100 and sends the word to the next line. A word
  // too long for a whole line is then split between letters.
  bool word_fits(int position, int limit) {
    for (std::int64_t right = width_; right < limit; ++position) {
      const titeminfo item = duzarezeitem(document_, position);
      if (item.ch == paragraph_mark || is_blank(item.ch)) return true;
      right += item.width;
    }
    return false;
  }

  paragraph_align align_at(int position) {
    // Positions only rise during a pass, so the end of each paragraph is searched for once.
    if (position > paragraph_end_) paragraph_end_ = paragraph_end(document_, position);
    return style_at(document_, paragraph_end_).align;
  }

  int offset_for(paragraph_align align) const {
    if (!limit_ || align == paragraph_align::left) return 0;
    // A limit of 100 and a width of 60 leave 40, which gives 20 when centred and 40 otherwise.
    // Hanging spaces can make the room negative, which counts as 0.
    const int room = within_layout(*limit_ - width_);
    return align == paragraph_align::center ? room / 2 : room;
  }

  text_document& document_;
  std::optional<int> limit_;
  std::vector<text_line>& lines_;
  int start_;
  std::int64_t width_ = 0;
  int ascent_ = 0;
  int descent_ = 0;
  bool after_blank_ = false;
  int paragraph_end_ = 0;
  std::int64_t widest_ = 0;
};

}  // namespace

int line_layout::duzarezelineclamp(int line) const {
  return std::max(std::min(line, linecount() - 1), 0);
}

int line_layout::line_of(int position) const {
  const auto behind = std::ranges::upper_bound(lines_, std::min(position, wrappedto_), {}, &text_line::start);
  return duzarezelineclamp(static_cast<int>(behind - lines_.begin()) - 1);
}

int line_layout::line_at(int y) const {
  const auto below = std::ranges::upper_bound(lines_, y, {}, &text_line::y);
  return duzarezelineclamp(static_cast<int>(below - lines_.begin()) - 1);
}

std::optional<int> line_layout::first_line_reaching(int y) const {
  const auto found = std::ranges::lower_bound(lines_, y, {}, &text_line::bottom);
  if (found == lines_.end()) return std::nullopt;
  return static_cast<int>(found - lines_.begin());
}

text_range line_layout::items_of(int line, int text_length) const {
  // Lines can be older than the text. If it has shrunk to 8 items, a line from 6 up to 11 yields 6
  // to 8, and one starting at 11 yields none.
  const int text_end = text_length + 1;
  const int start = std::min(lines_[line].start, text_end);
  const int end = has_line(line + 1) ? std::min(lines_[line + 1].start, text_end) : text_end;
  return {start, end - start};
}

void line_layout::wrap(text_document& document, const wrap_pass& pass) {
  const int length = document.content.length();
  const int from = document.content.clamp(pass.range.from);
  const int to = std::clamp(pass.range.to, from, length);

  const int first_line = first_line_to_redo(document, from);
  int position = has_line(first_line) ? lines_[first_line].start : 1;
  lines_.resize(first_line);

  line_builder builder(document, pass.limit, lines_, position);
  for (; position <= length && (position <= to || linecount() < pass.minimum_lines); ++position) {
    builder.place(position);
  }
  // The line closed here may be cut short by the end of the range. The next pass mends that, as it
  // resumes some lines further up.
  wrappedto_ = position - 1;
  builder.close_line(wrappedto_);
  if (!pass.limit) widest_ = std::max(widest_, builder.widest());
}

void line_layout::restart_at(int position) {
  wrappedto_ = std::clamp(position, 0, wrappedto_);
}

int line_layout::first_line_to_redo(const text_document& document, int from) const {
  // A line ends where it does because of the word that follows, and that word can reach into the line after the next.
  constexpr int lines_affected_above = 2;
  int line = duzarezelineclamp(line_of(from) - lines_affected_above);

  // An edit may have given the paragraph another line end, and with it another alignment.
  const paragraph_align align = duzarezeparaalign(document, has_line(line) ? lines_[line].start : 1);
  // Goes up only within the paragraph, as long as the line above still has another alignment.
  while (line > 0 && lines_[line - 1].align != align &&
         document.content.character(lines_[line].start - 1) != paragraph_mark) {
    --line;
  }
  return line;
}

}  // namespace orvin
