// The part of the page that is in view: what lies where in it, and how it scrolls.
#pragma once

#include "duzareze/record.h"
#include "look/painting/corners.h"

namespace orvin {

/// The document's row of pixels at the top of the view.
[[nodiscard]] int view_top(const tduzareze& core);
/// The page's column of pixels at the left of the view.
[[nodiscard]] int view_left(const tduzareze& core);

/// How far a page that is narrower than the view is moved to the right, to its middle.
[[nodiscard]] int page_indent(const tduzareze& core);

/// `vpos`, held within the lines that exist.
[[nodiscard]] int top_line(const tduzareze& core);

/// The largest values of `vpos`, `view_top` and `view_left`.
[[nodiscard]] int max_top_line(const tduzareze& core);
[[nodiscard]] int max_view_top(const tduzareze& core);
[[nodiscard]] int max_view_left(const tduzareze& core);

/// The last line, from `vpos` on, that shows down to its bottom edge; 0 when there is none.
[[nodiscard]] int last_whole_line(const tduzareze& core);

/// The items of a line that exists.
[[nodiscard]] text_range items_of_line(const tduzareze& core, int line);

/// The last item of a line whose left edge is not right of the page's column `x`; its first item when all are.
[[nodiscard]] int position_in_line(tduzareze& core, int line, std::int64_t x);

/// The position under a point of the view; 0 while nothing is laid out.
[[nodiscard]] int position_at(tduzareze& core, point in_view);

/// The page's columns that the item at a position begins and ends at; nothing while nothing is laid out.
[[nodiscard]] std::optional<row_span> duzarezecaretspan(tduzareze& core, int position);

/// Each is held within the document as far as it had been laid out. Asking for more finishes the layout.
void scroll_to_line(tduzareze& core, int line);
void scroll_to_y(tduzareze& core, int y);
void scroll_to_x(tduzareze& core, int x);

/// `scroll_to_line`, which also lines the view up with a line that it is fixed to already. The next timer leaves the
/// view there, rather than scroll back to the caret.
void pin_line_to_top(tduzareze& core, int line);
/// `scroll_to_x`, where the next timer leaves the view, and after which the host reads the sideways range again.
void pin_view_left(tduzareze& core, int x);

/// Positive notches go towards the start.
void scroll_by_wheel(tduzareze& core, int notches);

/// Brings back a view that an edit or a new layout has left outside the document.
void keep_view_in_document(tduzareze& core);

/// Scrolls up or down until the caret's line shows.
void show_caret_line(tduzareze& core);

/// Notes `caretx`, and scrolls sideways, a third of the view further than needed, when the caret does not show.
void duzarezecaretvisible(tduzareze& core);

}  // namespace orvin
