// The list's items, selection and geometry.
#include "windowing/bars/menu.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/text/text.h"
#include "look/applied.h"
#include "look/fonts/font_cache.h"
#include "look/icons.h"
#include "look/zoom.h"
#include "windowing/panels/scrollbar/scrollbar.h"
#include "windowing/system.h"

namespace orvin {
namespace {

constexpr int start_height = 20;

// In zoom units
constexpr int column_gap = 5;
constexpr int row_padding = 2;
constexpr int min_row_height = 20;

void raise_to(int& value, int least) {
  value = std::max(value, least);
}

}  // namespace

tbasicmenu::tbasicmenu(control_owner owner)
    : tbasiccontrol(owner),
      scrollbar_(add<tbasicscrollbar>(scrollbar_options{.handleskeys = false})),
      settingsgen_(settingsgeneration()) {
  // A position from the scrollbar passes through `settop` and is clamped like any other.
  scrollbar_.options().onscroll = [this] { settop(scrollbar_.position()); };
  placement().autoheight = true;
  placement().menuoption = true;
  setheight(start_height);
}

// Leaving virtual mode empties the list. `setvirtual` therefore sets the style before the count;
// the other way round, the count would be lost.
void tbasicmenu::setselectstyle(select_style style) {
  selectstyle_ = style;
  options_.striped = style != select_style::menu;
  if (changeint(isvirtual_, false)) take_items(0);
  requestpaint();
}

// The items

void tbasicmenu::load(byte_view list) {
  // A virtual list has no stored items: `list` is ignored and the same count is taken again, as a
  // refresh. Otherwise an identical list changes nothing, so hover and scroll position survive.
  if (isvirtual_) {
    take_items(itemcount_);
  } else if (!std::ranges::equal(list, items_)) {
    items_.assign(list);
    take_items(menulistcount(items_));
  }
}

void tbasicmenu::setvirtual(int count) {
  setselectstyle(select_style::single);
  setvirtualcount(count);
}

void tbasicmenu::setvirtualcount(int count) {
  isvirtual_ = true;
  items_.clear();
  take_items(std::max(count, 0));
}

// Brings all that depends on the items back into range. The count comes first because the clamps
// use it, and the columns come before `settop`, which needs the row height. With items 8 and 9 of
// 10 selected, a new count of 5 leaves item 4 alone selected; a count of 0 leaves a selection of
// length 0.
void tbasicmenu::take_items(int count) {
  if (changeint(itemcount_, count)) requestlayout();
  measure_columns();
  hover_.reset();
  current_ = clamp_index(current_);
  selcount_ = std::min(selcount_, itemcount_ - current_);
  settop(options_.keeptop ? top_ : 0);
  requestpaint();
}

// Finds the widest indent, icon, caption and shortcut. Headings are measured apart, in the bold
// font, as they have no shortcut column. The stored apply count tells `layout` when the widths are
// out of date. A virtual list stores no items, so its columns stay at zero.
void tbasicmenu::measure_columns() {
  measured_apply_ = applycount();
  columns_ = {};
  const tvirtualinfo& entry = schemeentry();
  const int count = menulistcount(items_);
  for (int index = 0; index < count; ++index) {
    const std::optional<menu_item> each = menulistget(items_, index);
    if (!each) return;
    const extent icon = iconpicturesize(each->icon);
    raise_to(columns_.indent, each->indent);
    raise_to(columns_.icon.width, icon.width);
    raise_to(columns_.icon.height, icon.height);
    if (each->title) {
      raise_to(columns_.heading_icon, icon.width);
      raise_to(columns_.heading, fonttextwidthlayout(style().textlayout, entry.bold_font, each->caption));
    } else {
      raise_to(columns_.caption, fonttextwidthlayout(style().textlayout, entry.font, each->caption));
      raise_to(columns_.shortcut, fonttextwidth(entry.font, keyname(each->key)));
    }
  }
}

std::optional<list_item> tbasicmenu::item(int index) const {
  if (index < 0 || index >= itemcount_) return std::nullopt;
  list_item found = {{.value = 0}, {}, style().textlayout};
  if (!isvirtual_) {
    std::optional<menu_item> stored = menulistget(items_, index);
    if (!stored) return std::nullopt;
    // Replaces only the `menu_item` part; the text layout set above stays.
    static_cast<menu_item&>(found) = std::move(*stored);
  } else if (options_.onitem) {
    fireevent(options_.onitem, index, found);
  } else {
    found.caption = "??" + std::to_string(index) + "??";
    found.icon = icon_id::new_document;
  }
  return found;
}

// An exact match wins over an earlier one in other case: in "Open", "open" the text "open" gives
// 1, while "OPEN" gives 0. In a virtual list this asks the `onitem` handler for one item after
// another.
std::optional<int> tbasicmenu::find_text(std::string menu_item::*field, std::string_view text) const {
  std::optional<int> other_case;
  for (int index = 0; index < itemcount_; ++index) {
    const std::optional<list_item> each = item(index);
    if (!each) continue;
    if ((*each).*field == text) return index;
    if (!other_case && sametextnocase((*each).*field, text)) other_case = index;
  }
  return other_case;
}

std::optional<int> tbasicmenu::findcommand(std::string_view command) const {
  return find_text(&menu_item::command, command);
}

std::optional<int> tbasicmenu::findcaption(std::string_view caption) const {
  return find_text(&menu_item::caption, caption);
}

std::optional<int> tbasicmenu::findprefix(std::string_view prefix) const {
  if (prefix.empty()) return std::nullopt;
  for (int step = 1; step <= itemcount_; ++step) {
    // Starts after the current item and comes to that one last: with 5 items and item 3 current,
    // the order is 4, 0, 1, 2, 3. An empty list never gets here, so the remainder is not taken by
    // 0.
    const int index = (current_ + step) % itemcount_;
    const std::optional<list_item> each = item(index);
    if (each && starts_with_nocase(each->shown_text(), prefix)) return index;
  }
  return std::nullopt;
}

// The selection

int tbasicmenu::clamp_index(int index) const {
  // An empty list gives 0; without the inner `max` the upper bound would lie below the lower one.
  return std::clamp(index, 0, std::max(itemcount_ - 1, 0));
}

bool tbasicmenu::select(int index, int length) {
  const int first = clamp_index(index);
  // The length is cut at the list's end: of 10 items, index 8 with length 5 selects 2. Styles
  // other than `multiple` select one item, or none in an empty list.
  const int count = std::clamp(selectstyle_ == select_style::multiple ? length : 1, 0, itemcount_ - first);
  if (first == current_ && count == selcount_) return false;
  current_ = first;
  selcount_ = count;
  requestpaint();
  return true;
}

void tbasicmenu::selectshow(int index) {
  select(index);
  // `select` may have clamped the index, so the current item is shown and not the one asked for.
  scroll_into_view(current_);
}

void tbasicmenu::reload() {
  // A setting that matches no command selects the first item; without a key the selection stays.
  if (!options_.reloadkey.empty()) selectshow(findcommand(getsetting(options_.reloadkey)).value_or(0));
}

// A negative index clears the hover, but one past the end means the last item.
void tbasicmenu::sethover(std::optional<int> index) {
  const bool on_item = index && *index >= 0 && itemcount_ > 0;
  if (changeint(hover_, on_item ? std::optional(clamp_index(*index)) : std::nullopt)) requestpaint();
}

// Scrolling and geometry

int tbasicmenu::rowheight() const {
  // At zoom 1, with text 26 high and icons of 16, this is 26 + 2 = 28 before the touch size is
  // applied.
  const int content = std::max({min_row_height * zoomunit(), columns_.icon.height, looktextheight()});
  return applytouchsize(content + row_padding * zoomunit(), touchsize());
}

// Counts whole rows only, and at least one however low the control is: a height of 104 with
// borders of 2 and rows of 30 gives 3.
int tbasicmenu::rows_in_view() const {
  return std::max((height() - 2 * borderwidth()) / rowheight(), 1);
}

int tbasicmenu::last_top() const {
  return std::max(itemcount_ - rows_in_view(), 0);
}

// Gives -1 for an empty list, so loops up to it do not run and `rowrect` finds no row.
int tbasicmenu::last_in_view() const {
  return std::min(top_ + rows_in_view(), itemcount_) - 1;
}

// Other methods change the first row through here, which keeps the scrollbar in step. Calling it
// with the present `top_` is useful too: it corrects the row after the size or the count has
// changed.
void tbasicmenu::settop(int index) {
  if (changeint(top_, std::clamp(index, 0, last_top()))) requestpaint();
  scrollbar_.setrangeex({.position = top_, .maximum = last_top()}, false);
  scrollbar_.setvisible(last_top() > 0);
}

// Scrolls no further than needed. With 6 rows in view from row 10 on, item 12 changes nothing,
// item 18 makes 13 the first row, and item 4 becomes the first row itself.
void tbasicmenu::scroll_into_view(int index) {
  settop(std::clamp(top_, index - rows_in_view() + 1, index));
}

int tbasicmenu::scrollbar_left() const {
  return width() - borderwidth() - scrollbar_.prefwidth();
}

rect tbasicmenu::rowrect(int index) const {
  if (index < top_ || index > last_in_view()) return emptyrect();
  const int border = borderwidth();
  const int row_top = border + (index - top_) * rowheight();
  // The first pixel column past the row; a `rect` includes its right edge, hence the -1 below.
  const int end = scrollbar_.visible() ? scrollbar_left() : width() - border;
  return {border, row_top, end - 1, row_top + rowheight() - 1};
}

std::optional<int> tbasicmenu::itemat(point where) const {
  if (itemcount_ == 0) return std::nullopt;
  // A point above or below the rows is drawn to the first or last one in view. Only the `multiple`
  // style accepts that; the others need the point to lie inside the row.
  const int nearest = top_ + std::clamp((where.y - borderwidth()) / rowheight(), 0, last_in_view() - top_);
  if (selectstyle_ == select_style::multiple || rowrect(nearest).contains(where)) return nearest;
  return std::nullopt;
}

bool tbasicmenu::setbounds(const rect& bounds) {
  const bool moved = tbasiccontrol::setbounds(bounds);
  // A new height changes how many rows fit, and with it the last possible first row.
  settop(top_);
  return moved;
}

int tbasicmenu::prefheight(int /*width*/) {
  const int rows = std::clamp(itemcount_, 1, options_.visiblerows > 0 ? options_.visiblerows : max_int);
  // Multiplied in 64 bits, as a long list without a row limit could overflow an `int`. An empty
  // list still gets the height of one row.
  return saturate_int(std::int64_t{rows} * rowheight() + 2 * std::int64_t{borderwidth()});
}

int tbasicmenu::prefwidth() {
  const int zoom = zoomunit();
  if (!placement().menuoption) return std::max(width(), placement().minwidth * zoom);

  const int gap = column_gap * zoom;
  // What precedes the text: the icon and the indent, with a gap on the left and another after an
  // icon if there is one.
  const auto lead = [&](int icon) { return intif(gap, icon > 0) + gap + zoom * (icon + columns_.indent); };
  const int shortcuts = intif(2 * gap + columns_.shortcut, columns_.shortcut > 0);
  const int item_line = lead(columns_.icon.width) + columns_.caption + shortcuts;
  const int heading_line = lead(columns_.heading_icon) + columns_.heading;
  // Items and headings share the width, so the wider line decides. With a gap of 5, icons of 16,
  // captions of 100 and shortcuts of 40 at zoom 1, an item line takes 26 + 100 + 50 = 176.
  return std::max(item_line, heading_line) + gap + scrollbar_.prefwidth();
}

std::vector<shown_caption> tbasicmenu::captions() const {
  std::vector<shown_caption> shown;
  for (int index = top_; index <= last_in_view(); ++index) {
    if (const auto each = item(index)) shown.push_back({each->shown_text(), rowrect(index), each->enabled});
  }
  return shown;
}

void tbasicmenu::layout() {
  // The fonts and the zoom may be others by now.
  if (measured_apply_ != applycount()) measure_columns();
  // Comes after the measuring, which may change the row height.
  settop(top_);
  scrollbar_.setposition(scrollbar_left(), borderwidth(), scrollbar_.prefwidth(), height() - 2 * borderwidth());
  tbasiccontrol::layout();
}

void tbasicmenu::timer() {
  const bool may_reload = options_.followsettings && !applyingsettings() && !system().input().buttondown;
  // While a button is down, the stored generation is left as it was, so the change is still
  // noticed at a later tick.
  if (may_reload && changeint(settingsgen_, settingsgeneration())) reload();
  // The blink state is noted even when nothing flashes; only the repaint depends on that.
  if (changeint(blinkseen_, globalblink()) && flashshown_) requestpaint();
}

tbasicmenu& addmenu(tbasiccontrol& parent, std::string_view hint, byte_view list, int visiblerows,
                    std::string_view reloadkey) {
  auto& menu = parent.add<tbasicmenu>();
  menu.sethint(hint);
  menu.setselectstyle(select_style::single);
  menu_options& options = menu.options();
  options.visiblerows = visiblerows;
  options.closeonpick = false;
  options.reloadkey = reloadkey;
  options.followsettings = true;
  menu.load(list);
  // Has to follow `load`, as it looks for the setting's command among the items.
  menu.reload();
  return menu;
}

}  // namespace orvin
