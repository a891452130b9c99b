// A document broken into lines. Lines count from 0; pixels are measured from the top left of the page.
#pragma once

#include <optional>
#include <vector>

#include "duzareze/model/document.h"

namespace orvin {

/// No coordinate of a layout goes beyond this, so that a few of them can be added without overflow.
inline constexpr int max_layout_pixels = 1 << 29;

struct text_line {
  int start = 1;  ///< the position of its first item
  int x = 0;      ///< where its alignment puts it
  int y = 0;
  int height = 0;
  int ascent = 0;
  paragraph_align align = paragraph_align::left;

  constexpr int bottom() const { return y + height; }

  friend bool operator==(const text_line&, const text_line&) = default;
};

/// The positions from one to the other, both included.
struct wrap_request {
  int from = 0;
  int to = 0;

  friend bool operator==(wrap_request, wrap_request) = default;
};

struct wrap_pass {
  wrap_request range;
  int minimum_lines = 0;     ///< the pass goes on past its range until there are this many lines
  std::optional<int> limit;  ///< the width that no line reaches; without one, lines end only at line ends
};

/// The layout grows from the start of the document and may stop short of its end. After an edit it is out of date from
/// that place on, until a pass covers it.
class line_layout {
public:
  int linecount() const { return static_cast<int>(lines_.size()); }
  bool has_line(int line) const { return line >= 0 && line < linecount(); }
  const text_line& operator[](int line) const { return lines_[line]; }

  /// The last position that has been placed.
  int wrappedto() const { return wrappedto_; }
  int totalheight() const { return lines_.empty() ? 0 : lines_.back().bottom(); }
  /// The widest line met so far without a limit.
  int widest() const { return widest_; }

  /// The nearest line that exists; 0 when there is none.
  [[nodiscard]] int duzarezelineclamp(int line) const;

  /// The line of a position; the last line placed for one that has not been reached.
  [[nodiscard]] int line_of(int position) const;

  /// The line that covers a row of pixels; the first or the last one for a row outside the document.
  [[nodiscard]] int line_at(int y) const;

  /// The first line whose bottom edge is not above `y`.
  [[nodiscard]] std::optional<int> first_line_reaching(int y) const;

  /// The items of a line that exists, as far as they lie in a text of this length. The last line has all that is left.
  [[nodiscard]] text_range items_of(int line, int text_length) const;

  /// Lays the range out and drops every line behind it.
  void wrap(text_document& document, const wrap_pass& pass);

  /// Counts all behind `position` as not placed. Its lines remain until the next pass.
  void restart_at(int position);

private:
  int first_line_to_redo(const text_document& document, int from) const;

  std::vector<text_line> lines_;
  int wrappedto_ = 0;
  int widest_ = 0;
};

}  // namespace orvin
