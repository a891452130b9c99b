/*
 * Sets how wide lines may become and decides how much of the document is laid out at a time.
 * Requests are merged into a single queued range, which the timer has carried out before it
 * scrolls; the remainder follows in chunks. Each pass runs through `duzarezewrap`, which drops the
 * lines behind its range, so the layout is complete only when `wrap_done` says so.
 */
#include "duzareze/layout/wrapping.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/numbers.h"
#include "core/system/idle.h"
#include "duzareze/editing/tables.h"
#include "duzareze/layout/view.h"

namespace orvin {
namespace {

constexpr std::array<extent, paper_size_count> paper_sizes = {
    {{210, 297}, {297, 420}, {148, 210}, {215, 279}, {215, 355}}};
constexpr double millimetres_per_inch = 25.4;

/// Pixels kept free at the right of the page, for the caret behind a full line.
constexpr int right_margin = 3;

constexpr int wrapchunktyping = 1000;
constexpr int short_idle_ms = 2000;
constexpr int long_idle_ms = 5000;

int paper_width_px(const tduzareze& core) {
  return duzarezemmtopx(core, paper_of(core.page).width);
}

std::optional<int> line_limit(const tduzareze& core) {
  if (core.page.wrapstyle == wrap_mode::none) return std::nullopt;
  const int width = core.page.wrapstyle == wrap_mode::paper ? paper_width_px(core) : core.view.viewwidth;
  // At least 1, so a view narrower than the margin still gives a usable limit. A view of 400 gives
  // 397.
  return std::max(width - right_margin, 1);
}

void wrap_further(tduzareze& core, int position) {
  duzarezewrap(core, {core.layout.wrappedto(), position});
}

void wrap_what_shows(tduzareze& core) {
  // Goes on until the lines reach below the view or the text ends. From nothing, the passes aim at
  // positions 1000, 3000 and 7000.
  while (!wrap_done(core) && core.layout.totalheight() <= view_top(core) + core.view.viewheight) {
    // Doubling keeps the whole linear where the text takes no room.
    wrap_further(core, 2 * core.layout.wrappedto() + wrapchunktyping);
  }
}

}  // namespace

extent paper_of(const page_setup& page) {
  // `at` throws for a size outside the table.
  return paper_sizes.at(page.papersize);
}

int duzarezemmtopx(const tduzareze& core, int millimetres) {
  const double zoomed = static_cast<double>(std::max(millimetres, 0)) * core.document.rules.zoom;
  // At a zoom of 1 and 96 dpi, 210 mm come to 793.7 pixels before rounding.
  return round_to_int(zoomed * core.page.dpi / millimetres_per_inch);
}

void duzarezewrapwidth(tduzareze& core) {
  int& width = core.page.pagewidth;
  switch (core.page.wrapstyle) {
    // Without a limit the page is as wide as its widest line so far, but never narrower than the
    // view.
    case wrap_mode::none: width = std::max(core.layout.widest() + right_margin, core.view.viewwidth); break;
    case wrap_mode::view: width = core.view.viewwidth; break;
    case wrap_mode::paper: width = paper_width_px(core); break;
  }
}

bool wrap_done(const tduzareze& core) {
  return core.layout.wrappedto() >= core.document.content.length();
}

void duzarezewrap(tduzareze& core, wrap_request range) {
  const int widest_before = core.layout.widest();
  // The pass goes on until the view's top line exists again. Otherwise an edit further up would
  // drop that line and make the view jump.
  core.layout.wrap(core.document, {.range = range, .minimum_lines = core.view.vpos + 1, .limit = line_limit(core)});
  core.view.vhostsync = true;
  core.view.mustpaint = true;
  if (core.layout.widest() != widest_before) {
    duzarezewrapwidth(core);
    core.view.hhostsync = true;
  }
}

void duzarezewrapqueue(tduzareze& core, wrap_request range) {
  const wrap_request earlier = core.wrapqueue.value_or(range);
  // One range spans both requests and what lies between: {10, 20} and {50, 60} become {10, 60}.
  core.wrapqueue = {std::max(std::min(earlier.from, range.from), 0), std::max({earlier.to, range.to, 0})};
}

void queue_wrap_to(tduzareze& core, int position) {
  const int wrappedto = core.layout.wrappedto();
  if (wrappedto < position && !wrap_done(core)) duzarezewrapqueue(core, {wrappedto, position});
}

void queue_wrap_all(tduzareze& core) {
  duzarezewrapqueue(core, {0, core.document.content.length()});
}

void duzarezerewrapall(tduzareze& core) {
  duzarezewrapwidth(core);
  // Only queued, and only to a little past the caret. That pass drops the lines behind it, which
  // later chunks place anew.
  duzarezewrapqueue(core, {0, core.cursor.caret + wrapahead});
  core.view.hhostsync = true;
  core.view.vhostsync = true;
  duzarezemarkchanged(core);
}

void duzarezewrapuntil(tduzareze& core, int place, scroll_unit unit) {
  const int reached = unit == scroll_unit::lines ? core.layout.linecount() : core.layout.totalheight();
  // Lays out the whole text at once, from its start, so a far jump in a long document costs a full
  // pass.
  if (place >= reached && !wrap_done(core)) duzarezewrap(core, {1, core.document.content.length()});
}

void run_queued_wraps(tduzareze& core) {
  if (const std::optional<wrap_request> request = std::exchange(core.wrapqueue, std::nullopt)) {
    // An empty range only marks the text from there on as not placed and leaves the lines to later
    // passes.
    if (request->from == request->to) {
      core.layout.restart_at(request->from);
      core.view.mustpaint = true;
    } else {
      duzarezewrap(core, *request);
    }
  }
  const bool caret_unplaced = core.layout.wrappedto() < core.cursor.caret;
  // `show_caret_line` comes next in the timer and would otherwise find the last placed line
  // instead of the caret's.
  if (core.cursor.caretmoved && caret_unplaced) wrap_further(core, core.cursor.caret + wrapahead);
  wrap_what_shows(core);
}

void wrap_next_chunk(tduzareze& core) {
  if (wrap_done(core)) return;
  const std::int64_t idle = keyidletime();
  int chunk = wrapchunktyping;
  // The longer no key has come, the later the test that decides: 3000 ms passes the first, 6000 ms
  // both, and the second then replaces the chunk.
  if (idle > short_idle_ms) chunk = wrapchunkidle;
  if (idle > long_idle_ms) chunk = wrapchunklong;
  wrap_further(core, core.layout.wrappedto() + chunk);
  wrap_what_shows(core);
}

}  // namespace orvin
