// The editor's swatches: where they are, how they look, and what the pointer does to them.
#include <algorithm>
#include <utility>

#include "controls/colors/scheme_editor.h"
#include "controls/dialogs/color_dialogs.h"
#include "imaging/host/screen.h"
#include "look/applied.h"
#include "look/fonts/font_cache.h"
#include "look/zoom.h"
#include "windowing/control_canvas.h"
#include "windowing/input_state.h"
#include "windowing/shaded_border.h"
#include "windowing/system.h"

namespace orvin {
namespace {

constexpr int max_columns = 500;

// In zoom units
constexpr int swatch_gap = 2;
constexpr int row_padding = 2;
constexpr int least_swatch_height = 6;

// In pixels
constexpr int least_heading_height = 20;
constexpr int group_gap = 3;
constexpr int heading_margin = 2;

int heading_height() {
  return std::max(looktextheight(), least_heading_height) + row_padding * zoomunit();
}

/// The inverse of a swatch's colour where that can be read on it, and otherwise black or white.
colorvalue caption_color(colorvalue swatch) {
  constexpr int readable_contrast = 90;
  constexpr int mid_grey = 128;
  const colorvalue inverse = invertcoloropt(swatch, true);
  // The test compares grey levels, so an inverse of another hue but similar brightness is refused.
  // The fallback then turns at 128: a level of 127 gets white text, 128 gets black.
  if (channelsdiffer(greylevel(inverse), greylevel(swatch), readable_contrast)) return inverse;
  return greylevel(swatch) < mid_grey ? white_color : black_color;
}

}  // namespace

// Geometry

int tbasiccolors::gap() const {
  return swatch_gap * zoomunit();
}

int tbasiccolors::row_length() const {
  // With `columns` at 0 or below, the row is as long as the entry list, headings counted too. An
  // empty list would give 0, by which arrange() could not divide, so the lower bound is 1.
  return std::clamp(options_.columns > 0 ? options_.columns : static_cast<int>(entries_.size()), 1, max_columns);
}

int tbasiccolors::swatch_height() const {
  const int content = std::max(looktextheight(), least_swatch_height * zoomunit());
  return applytouchsize(content, touchsize()) + row_padding * zoomunit();
}

// Worked out afresh on each call, so that painting, hit tests and the preferred height agree. The
// result points into the table behind `entries_` and must not outlive it.
std::vector<tbasiccolors::placed_entry> tbasiccolors::arrange() const {
  const rect room = localrect().inset(borderwidth());
  const int per_row = row_length();
  // A gap stands before each swatch and after the last. In a room 210 wide, with 4 columns and a
  // gap of 2, (210 - 5 * 2) / 4 gives 50, and the swatches start 2, 54, 106 and 158 from the left.
  // A remainder of the division stays free on the right.
  const extent swatch = {std::max((room.width() - (per_row + 1) * gap()) / per_row, 1), swatch_height()};

  std::vector<placed_entry> placed;
  int column = 0;
  for (const scheme_entry& entry : entries_) {
    // `bottom` is the last line inside an area, hence the + 1.
    const int next_row = placed.empty() ? room.top : placed.back().area.bottom + 1 + gap();
    if (entry.is_heading()) {
      const int top = placed.empty() ? next_row : next_row + group_gap;
      placed.push_back({&entry, rect::at({room.left, top}, {room.width(), heading_height()})});
      // A heading ends the row above it even when that row is not full.
      column = 0;
      continue;
    }
    // A column above 0 means that the entry before is a swatch of the same row, so its top can be
    // taken over.
    const int top = column == 0 ? next_row : placed.back().area.top;
    placed.push_back({&entry, rect::at({room.left + gap() + column * (swatch.width + gap()), top}, swatch)});
    column = (column + 1) % per_row;
  }
  return placed;
}

rect tbasiccolors::entryrect(schemeslot slot) const {
  for (const placed_entry& each : arrange()) {
    // Headings carry the slot `none`. Without this check a request for `none` would find the first
    // heading.
    if (!each.entry->is_heading() && each.entry->slot == slot) return each.area;
  }
  return {};
}

const scheme_entry* tbasiccolors::entry_at(point where) const {
  for (const placed_entry& each : arrange()) {
    if (each.area.contains(where)) return each.entry;
  }
  return nullptr;
}

int tbasiccolors::prefheight(int /*width*/) {
  // Heights and row breaks follow from the column count and not from the width, which is why the
  // parameter is ignored.
  const std::vector<placed_entry> placed = arrange();
  const int reached = placed.empty() ? 0 : placed.back().area.bottom + 1 + gap();
  return 2 * std::max(borderwidth(), 1) + reached;
}

std::vector<shown_caption> tbasiccolors::captions() const {
  std::vector<shown_caption> shown;
  for (const placed_entry& each : arrange()) shown.push_back({std::string(each.entry->caption), each.area});
  return shown;
}

// The pointer

bool tbasiccolors::action(const input_state& input) {
  // The colour dialog clears the system's state, and the owner is still to hear of the release.
  const input_state event = input;
  if (event.pressing()) {
    const scheme_entry* pressed = entry_at(downpoint());
    // A press on a heading or in a gap gives `none`, and the moves and the release that follow
    // then change no colour.
    pressedentry_ = pressed != nullptr ? pressed->slot : schemeslot::none;
    requestpaint();
  } else if (event.releasing()) {
    // The pressed slot is cleared before take_click() opens its dialog, so no drag is still
    // pending while the dialog runs.
    const schemeslot pressed = std::exchange(pressedentry_, schemeslot::none);
    requestpaint();
    if (pressed != schemeslot::none && !event.draggedout) take_click(pressed);
  } else if (event.moving && !event.buttondown) {
    const scheme_entry* hovered_entry = entry_at(movepoint());
    setdynamichint(hovered_entry != nullptr ? hovered_entry->hint : std::string_view());
  } else if (event.moving && pressedentry_ != schemeslot::none) {
    const rect swatch = entryrect(pressedentry_).moved(bounds().origin());
    const auto color = system().draggedoutrect(swatch, drag_distance::coarse) ? screenpixel() : std::nullopt;
    if (color) setentrycolor(pressedentry_, *color);
  }
  fireevent(events().onaction, event);
  return event.pressing() || event.releasing() || event.moving;
}

void tbasiccolors::take_click(schemeslot slot) {
  // Forced, so that confirming a seed's present colour generates its shades again. Cancelling the
  // dialog leaves the scheme as it is.
  if (const std::optional<colorvalue> color = pickcolor(system(), entrycolor(slot))) setentrycolor(slot, *color, true);
}

// The look

void tbasiccolors::paint(control_canvas& target) {
  const paint_info& look = target.info();
  target.fillrect(look.local, {.color = look.background, .color2 = look.pressed, .shade = "g50"});
  for (const placed_entry& each : arrange()) {
    if (each.entry->is_heading()) {
      paint_heading(target, each);
    } else {
      paint_swatch(target, each);
    }
  }
  draw_shaded_border(target, look.background);
  paintouterframe(target);
}

void tbasiccolors::paint_swatch(control_canvas& target, const placed_entry& swatch) const {
  const paint_info& look = target.info();
  const colorvalue color = entrycolor(swatch.entry->slot);
  target.drawbox(swatch.area, {.color = look.border}, {.color = color});

  const std::string label = ' ' + std::string(swatch.entry->caption) + ' ';
  // A caption wider than its swatch would give a negative offset. At 0 it starts at the left edge
  // and loses its end to the clipping instead.
  const int spare_width = std::max(swatch.area.width() - fonttextwidth(look.font, label), 0);
  const point corner = {swatch.area.left + spare_width / 2, centred_top(swatch.area, look.fontheight)};
  target.drawtext(corner, label, caption_color(color), {.clip = swatch.area});
}

void tbasiccolors::paint_heading(control_canvas& target, const placed_entry& heading) {
  const tvirtualinfo& title = title_look();
  const bool usable = target.info().enabled;
  target.drawbox(heading.area, {.color = usable ? title.border : title.disable_border},
                 {.color = usable ? title.background : title.disable});
  const point corner = {heading.area.left + heading_margin, centred_top(heading.area, target.info().fontheight)};
  target.drawtext(corner, heading.entry->caption, usable ? title.text : title.text_disable, {.clip = heading.area});
}

}  // namespace orvin
