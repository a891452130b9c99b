/*
 * Keeps the place of the view in the document and converts between points of the view and
 * positions. Vertically that place is a line, `vpos`, with an offset in pixels; sideways it is the
 * column `hpos`. Vertical scrolls end in `fix_view`, which also notes that host and painting have
 * to follow. The caret functions look up placed lines, so the timer calls them after the queued
 * wraps.
 */
#include "duzareze/layout/view.h"

#include <algorithm>

#include "core/numbers.h"
#include "duzareze/layout/wrapping.h"

namespace orvin {
namespace {

/// A click this close to an item's left edge counts for the item.
constexpr int click_slack = 2;

constexpr int smallest_wheel_limit = 10;
constexpr int largest_wheel_limit = 100;

void fix_view(tduzareze& core, int line, int offset) {
  core.view.vpos = line;
  core.view.vposoffset = offset;
  core.view.vhostsync = true;
  core.view.mustpaint = true;
}

/// The height of up to `count` lines, taken from the top line of the view in the direction of `step`.
int height_of_lines(const tduzareze& core, int count, int step) {
  int height = 0;
  for (int line = core.view.vpos; count > 0 && core.layout.has_line(line); line += step, --count) {
    height += core.layout[line].height;
  }
  return height;
}

}  // namespace

int view_top(const tduzareze& core) {
  const engine_view& view = core.view;
  // The offset may be negative: a line at 500 with the offset -280 puts row 220 at the top.
  return view.vposoffset + (core.layout.has_line(view.vpos) ? core.layout[view.vpos].y : 0);
}

int view_left(const tduzareze& core) {
  // Held again on reading, since page or view may have changed width after `hpos` was set.
  return std::clamp(core.view.hpos, 0, max_view_left(core));
}

int page_indent(const tduzareze& core) {
  return std::max(core.view.viewwidth - core.page.pagewidth, 0) / 2;
}

int top_line(const tduzareze& core) {
  return core.layout.duzarezelineclamp(core.view.vpos);
}

int max_top_line(const tduzareze& core) {
  return std::max(core.layout.linecount() - 1, 0);
}

int max_view_top(const tduzareze& core) {
  return std::max(core.layout.totalheight() - 1, 0);
}

int max_view_left(const tduzareze& core) {
  return std::max(core.page.pagewidth - core.view.viewwidth, 0);
}

int last_whole_line(const tduzareze& core) {
  if (!core.layout.has_line(core.view.vpos)) return 0;
  const int below_view = view_top(core) + core.view.viewheight + 1;
  const int line = core.layout.first_line_reaching(below_view).value_or(core.layout.linecount()) - 1;
  return line >= core.view.vpos ? line : 0;
}

text_range items_of_line(const tduzareze& core, int line) {
  return core.layout.items_of(line, core.document.content.length());
}

int position_in_line(tduzareze& core, int line, std::int64_t x) {
  const text_range items = items_of_line(core, line);
  int position = items.start;
  // Stops before the last item, which therefore takes every column to its right. With items 10
  // wide from column 0, column 25 gives the third.
  for (std::int64_t edge = core.layout[line].x; position + 1 < items.end(); ++position) {
    edge += duzarezeitem(core.document, position).width;
    if (edge > x) break;
  }
  return core.document.content.clamp(position);
}

int position_at(tduzareze& core, point in_view) {
  if (core.layout.linecount() == 0) return 0;
  const int line = core.layout.line_at(sumints({view_top(core), in_view.y}));
  // At most one of indent and `view_left` is not zero, since one needs a page narrower than the
  // view and the other a wider one. The sum is in 64 bits so that it cannot overflow.
  return position_in_line(core, line, std::int64_t{in_view.x} - page_indent(core) + view_left(core) + click_slack);
}

std::optional<row_span> duzarezecaretspan(tduzareze& core, int position) {
  if (core.layout.linecount() == 0) return std::nullopt;
  position = core.document.content.clamp(position);
  const text_line& line = core.layout[core.layout.line_of(position)];
  int left = line.x;
  for (int before = line.start; before < position; ++before) {
    // Capped at each step, so a very long line cannot overflow the sum.
    left = std::min(left + duzarezeitem(core.document, before).width, max_layout_pixels);
  }
  return row_span{left, left + duzarezeitem(core.document, position).width};
}

void scroll_to_line(tduzareze& core, int line) {
  // Worked out before more is laid out, so a jump past the end stops at the last line known so
  // far.
  const int target = core.layout.duzarezelineclamp(line);
  duzarezewrapuntil(core, line, scroll_unit::lines);
  if (target != core.view.vpos) fix_view(core, target, 0);
}

void pin_line_to_top(tduzareze& core, int line) {
  scroll_to_line(core, line);
  // Needed even if the line was at the top already, because `scroll_to_line` then leaves the
  // offset as it was.
  fix_view(core, core.view.vpos, 0);
  core.cursor.caretmoved = false;
}

void pin_view_left(tduzareze& core, int x) {
  scroll_to_x(core, x);
  core.view.hhostsync = true;
  core.cursor.showcaret = false;
}

void scroll_to_y(tduzareze& core, int y) {
  const int top = std::clamp(y, 0, max_view_top(core));
  duzarezewrapuntil(core, y, scroll_unit::pixels);
  const std::optional<int> line = core.layout.first_line_reaching(top);
  const int offset = line ? top - core.layout[*line].y : 0;
  if (line.value_or(0) != core.view.vpos || offset != core.view.vposoffset) fix_view(core, line.value_or(0), offset);
}

void scroll_to_x(tduzareze& core, int x) {
  if (changeint(core.view.hpos, std::clamp(x, 0, max_view_left(core)))) core.view.mustpaint = true;
}

void scroll_by_wheel(tduzareze& core, int notches) {
  const int distance = notches > 0 ? -height_of_lines(core, notches, 1) : height_of_lines(core, absint(notches), -1);
  if (distance == 0) return;
  // A third of the view, within 10 to 100 pixels: a view of 240 moves by 80 at most, even if the
  // lines counted are 120 high.
  const int limit = std::clamp(core.view.viewheight / 3, smallest_wheel_limit, largest_wheel_limit);
  scroll_to_y(core, view_top(core) + std::clamp(distance, -limit, limit));
}

void keep_view_in_document(tduzareze& core) {
  if (core.view.vpos > max_top_line(core)) fix_view(core, max_top_line(core), 0);
  // Tested after the line has been put right, as that changes the top. A negative offset can reach
  // above the document once the lines above have shrunk.
  if (view_top(core) < 0) fix_view(core, 0, 0);
}

void show_caret_line(tduzareze& core) {
  if (core.layout.linecount() == 0) return;
  const int index = core.layout.line_of(core.cursor.caret);
  const text_line& line = core.layout[index];
  // With this offset the line's bottom edge meets that of the view. It is negative for a line
  // lower than the view, hence the floor of 0 where the line is to go to the top.
  const int offset_at_bottom = line.height - core.view.viewheight;
  if (line.y < view_top(core)) {
    fix_view(core, index, std::max(offset_at_bottom, 0));
  } else if (index > 0 && line.bottom() > view_top(core) + core.view.viewheight) {
    fix_view(core, index, offset_at_bottom);
  }
}

void duzarezecaretvisible(tduzareze& core) {
  const std::optional<row_span> span = duzarezecaretspan(core, core.cursor.caret);
  if (!span) return;
  core.cursor.caretx = span->left;

  const int width = core.view.viewwidth;
  if (span->right - view_left(core) >= width) {
    // In a view of 300 at column 0, a caret ending at 350 scrolls to 350 - 300 + 1 + 100 = 151.
    scroll_to_x(core, span->right - width + 1 + width / 3);
  } else if (span->left < view_left(core)) {
    scroll_to_x(core, span->left - width / 3);
  } else {
    return;
  }
  core.view.hhostsync = true;
}

}  // namespace orvin
