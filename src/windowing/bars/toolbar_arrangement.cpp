/*
 * Works out where the title, links and separators of a bar lie at a given width, and answers
 * height, hit testing and caption queries from that. arrange() sets the title's room aside,
 * place_links() feeds the links in order to a row_flow that starts at the top left, and
 * settle_links() then moves the result to its final height and mirrors it for a right-aligned bar.
 * Nothing is cached: linkrect(), linkat() and captions() arrange anew, so a changed link counts at
 * once.
 */
#include "windowing/bars/toolbar_arrangement.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/text/number_text.h"
#include "look/applied.h"
#include "look/icons.h"
#include "look/zoom.h"
#include "windowing/bars/toolbar.h"

namespace orvin {
namespace {

// In zoom units
constexpr int button_extra_height = 4;
constexpr int row_gap = 2;
constexpr int plain_row_inset = 4;
constexpr int link_gap = 10;
constexpr int separator_width = 10;
constexpr int icon_gap = 4;
constexpr int side_padding = 5;
constexpr int title_gap = 10;

// Not multiplied by zoomunit(), unlike the sizes above.
constexpr int min_title_height = 20;

/// Hands out room in rows that fill from the left.
class row_flow {
public:
  row_flow(int left, int limit, int row_height) : left_(left), limit_(limit), row_height_(row_height), x_(left) {}

  [[nodiscard]] int rowcount() const { return row_ + 1; }
  [[nodiscard]] int height() const { return row_top() + row_height_; }

  void break_row() {
    // A row without a link is never left. Repeated breaks therefore make no empty rows, and a link
    // wider than the bar stays where it is; a separator alone does not count as content.
    if (!row_has_link_) return;
    ++row_;
    x_ = left_;
    row_has_link_ = false;
  }

  rect take_separator() { return take(separator_width * zoomunit()); }

  rect take_link(int length) {
    const rect area = take(length);
    row_has_link_ = true;
    // The gap is added after the fit was tested, so it need not fit itself. At zoom 1 a link from
    // 4 to 54 lets the next begin at 64.
    x_ += link_gap * zoomunit();
    return area;
  }

private:
  // With rows 20 high and a gap of 2, the rows begin at 0, 22 and 44.
  [[nodiscard]] int row_top() const { return row_ * (row_height_ + row_gap * zoomunit()); }

  rect take(int length) {
    // Ending exactly at the limit is already too far: from 64 with a limit of 200, a length of 135
    // fits and 136 starts a new row.
    if (x_ + length >= limit_) break_row();
    const rect area = {x_, row_top(), x_ + length, row_top() + row_height_ - 1};
    x_ = area.right;
    return area;
  }

  int left_;
  int limit_;
  int row_height_;
  int x_;
  int row_ = 0;
  bool row_has_link_ = false;
};

/// A link's length, and how far in its icon and its text begin.
struct link_measure {
  int length = 0;
  int icon = 0;
  int text = 0;
};

int minimum_width(const ttoolbarlink& link, int usable_width) {
  if (link.fixedwidth >= 0) return link.fixedwidth * zoomunit();
  // Negative widths are percentages: -25 in a usable width of 400 gives 100.
  return round_to_int(-0.01 * link.fixedwidth * usable_width);
}

int aligned_offset(link_alignment align, int slack) {
  if (align == link_alignment::left) return 0;
  return align == link_alignment::centre ? slack / 2 : slack;
}

link_measure measure_link(const ttoolbarlink& link, const tbasictoolbar& bar, int usable_width) {
  const int padding = bar.options().buttonstyle || link.padded ? side_padding * zoomunit() : 0;
  const int icon = iconpicturesize(link.icon).width;
  const int text = showscaption(link) ? fonttextwidth(bar.schemeentry().font, link_text(link)) : 0;
  const int between = showsicon(link) && showscaption(link) ? icon_gap * zoomunit() : 0;

  const int content = 2 * padding + icon + between + text;
  // The extra pixel makes up for the one that paint_link() leaves free at the left of the box.
  // With padding 5, icon 20, gap 4 and text 40 the content is 74; a centred link of width 100 gets
  // length 101, its icon at 18 and its text at 42, or text at 18 and icon at 62 with `iconafter`.
  const int length = std::max(content, minimum_width(link, usable_width) + 1);
  const int start = aligned_offset(link.align, length - content) + padding;
  if (link.iconafter) return {.length = length, .icon = start + text + between, .text = start};
  return {.length = length, .icon = start, .text = start + icon + between};
}

rect moved(const rect& area, point step) {
  return rect::at(area.origin() + step, area.size());
}

/// Moves everything down by `top`. With an `axis`, each link also goes to its mirror image, its content unreversed.
void settle_links(toolbar_arrangement& placed, int top, std::optional<int> axis) {
  // With an axis of 200, an area from 4 to 54 moves by 142 to 146 to 196, as far from the right
  // edge as it was from the left.
  const auto step_of = [&](const rect& area) { return point{axis ? *axis - area.left - area.right : 0, top}; };
  for (rect& line : placed.separators) line = moved(line, step_of(line));
  for (placed_link& link : placed.links) {
    const point step = step_of(link.area);
    link.area = moved(link.area, step);
    link.icon_left += step.x;
    link.text_left += step.x;
  }
}

void place_links(toolbar_arrangement& placed, const tbasictoolbar& bar, row_flow& flow, int usable_width) {
  for (int index = 0; index < bar.count(); ++index) {
    const ttoolbarlink& link = bar.link(index);
    // Comes before the special captions, so a hidden separator or row break has no effect either.
    // Places and links then no longer match one to one, which is why each place stores its index.
    if (!showscaption(link) && !showsicon(link)) continue;
    if (link.caption == toolbar_row_break) {
      flow.break_row();
    } else if (link.caption == toolbar_separator) {
      const rect area = flow.take_separator();
      // The line stands at the left edge of its room; the gap after a preceding link gives it
      // equal space on both sides.
      placed.separators.push_back({area.left, area.top, area.left, area.bottom + 1});
    } else {
      const link_measure measure = measure_link(link, bar, usable_width);
      const rect area = flow.take_link(measure.length);
      placed.links.push_back({index, area, area.left + measure.icon, area.left + measure.text});
    }
  }
}

}  // namespace

bool showscaption(const ttoolbarlink& link) {
  return link.visible && !link.caption.empty();
}

bool showsicon(const ttoolbarlink& link) {
  const extent size = iconpicturesize(link.icon);
  // An icon whose picture has no size counts as none.
  return link.visible && size.width > 0 && size.height > 0;
}

std::string link_text(const ttoolbarlink& link) {
  return link.countdown < 1 ? link.caption : link.caption + " - " + commanumber(link.countdown) + "s";
}

int tbasictoolbar::rowheight() const {
  const int content = applytouchsize(std::max(toolbar_icon_height * zoomunit(), looktextheight()), touchsize());
  return content + (options_.buttonstyle ? button_extra_height * zoomunit() : 0);
}

int tbasictoolbar::titleheight() const {
  return hastitle_ && large_title_ ? large_title_height() : looktextheight();
}

toolbar_arrangement tbasictoolbar::arrange(int width) const {
  const int zoom = zoomunit();
  const rect inner = rect::at({}, {std::max(width, 0), height()}).inset(borderwidth());

  toolbar_arrangement placed;
  int title_width = 0;
  if (!caption().empty()) {
    placed.title_font = makefontbold(schemeentry().font_name, -titleheight(), true);
    title_width = fonttextwidth(placed.title_font, caption()) + title_gap * zoom;
    placed.title = rect::at(inner.origin(), {title_width, inner.height()});
  }

  // A title wider than the bar must not push the start of the links past the right edge.
  const int left = std::min(inner.left + title_width, inner.right);
  row_flow flow(left + (options_.buttonstyle ? 0 : plain_row_inset * zoom), inner.right, rowheight());
  // A bar no wider than its title places no links, and the flow still reports one row.
  if (width > title_width) place_links(placed, *this, flow, inner.width());
  placed.rowcount = flow.rowcount();
  placed.rows_height = flow.height();

  // An inner height of 40 with one row of 20 and a gap of 2 at zoom 1 leaves 18, so the row begins
  // 9 lower. Rows that are too high begin at the top.
  const int spare_height = std::max(inner.height() - placed.rows_height - row_gap * zoom, 0);
  settle_links(placed, inner.top + spare_height / 2,
               options_.rightaligned ? std::optional(left + inner.right) : std::nullopt);
  return placed;
}

int tbasictoolbar::prefheight(int width) {
  const int least = hastitle_ ? applytouchsize(min_title_height, touchsize()) : 0;
  // The bar's present height only affects vertical placing, not `rows_height`, so asking for the
  // preferred height does not depend on the last answer.
  return std::max(arrange(std::max(width, 1)).rows_height, least) + 2 * borderwidth();
}

rect tbasictoolbar::linkrect(int index) const {
  for (const placed_link& placed : arrange(width()).links) {
    if (placed.index == index) return placed.area;
  }
  return emptyrect();
}

std::optional<int> tbasictoolbar::linkat(point where) const {
  for (const placed_link& placed : arrange(width()).links) {
    // Disabled links are found too, so their hints still show; action() is what refuses to press
    // them.
    if (placed.area.contains(where)) return placed.index;
  }
  return std::nullopt;
}

std::vector<shown_caption> tbasictoolbar::captions() const {
  const toolbar_arrangement arranged = arrange(width());
  std::vector<shown_caption> shown;
  if (!caption().empty()) shown.push_back({.text = caption(), .area = arranged.title});
  for (const placed_link& placed : arranged.links) {
    const ttoolbarlink& each = link(placed.index);
    shown.push_back({showscaption(each) ? link_text(each) : each.hint, placed.area, each.enabled});
  }
  return shown;
}

}  // namespace orvin
