/*
 * Draws a bar divided into panels, which can hold a text and a progress bar. The setters ignore an
 * invalid index, clamp numbers, and ask for a repaint only when a value has changed. Positions are
 * not stored but worked out anew by placed_panels, which serves both the painting and the list of
 * captions, so the two agree on where a text is.
 */
#include "windowing/panels/strips/status.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/numbers.h"
#include "core/text/text.h"
#include "look/applied.h"
#include "windowing/control_canvas.h"

namespace orvin {
namespace {

constexpr int start_height = 20;
constexpr int max_panel_width = 999'999;
constexpr int text_margin = 4;
constexpr int progress_shade = 50;

int separator_width() {
  return 2 * zoomunit();
}

// A panel with a width keeps at least one pixel, however small the scale; 0 is left to mean that
// no width was set.
int scaled_width(const status_panel& panel) {
  return panel.width < 1 ? 0 : std::max(round_to_int(double{textscale()} * panel.width * zoomunit()), 1);
}

bool is_unused(const status_panel& panel) {
  return panel.width == 0 && panel.text.empty() && panel.progress <= 0;
}

paint_brush background_brush(colorvalue background) {
  if (!applied().enhanced) return {.color = background, .color2 = background, .shade = shadetexture()};
  return {.color = shadecolor(background, 10), .color2 = background, .shade = "g50"};
}

/// Only the moving end is rounded, and only while it is clear of both ends of the track.
void paint_progress(control_canvas& target, const rect& track, double percent) {
  const colorvalue background = target.info().background;
  const paint_brush brush = {
      .color = shadecolor(background, progress_shade), .color2 = background, .shade = shadetexture()};
  rect done = track;
  // At 50 percent, a track from 0 to 200 is filled up to 100.
  done.right = track.left + round_to_int((track.right - track.left) * percent / 100);

  const bool round_end = done.width() > roundcornersize && done.right < track.right - roundcornersize;
  // Painted first to fill the corners at the fixed end, which the decorated fill below would
  // otherwise leave rounded.
  if (round_end) target.fillrect(rect::at(done.origin(), {roundcornersize, done.height()}), brush, square_corners);
  target.fillrect(done, brush, {.decorated = round_end});
}

}  // namespace

tbasicstatus::tbasicstatus(control_owner owner) : tbasiccontrol(owner) {
  style().standardlook = false;
  setborder(3);
  setheight(start_height);
}

status_panel tbasicstatus::panel(int index) const {
  return validpanel(index) ? panels_[static_cast<std::size_t>(index)] : status_panel{};
}

void tbasicstatus::settext(int index, std::string_view text) {
  if (validpanel(index) && changetext(panels_[static_cast<std::size_t>(index)].text, text)) requestpaint();
}

void tbasicstatus::setwidth(int index, int width) {
  const int kept = std::clamp(width, 0, max_panel_width);
  if (validpanel(index) && changeint(panels_[static_cast<std::size_t>(index)].width, kept)) requestpaint();
}

void tbasicstatus::setprogress(int index, double percent) {
  // A NaN would pass through the clamp unchanged, since its comparisons are false, so it becomes 0
  // first.
  const double kept = std::isnan(percent) ? 0 : std::clamp(percent, 0.0, 100.0);
  if (validpanel(index) && changeint(panels_[static_cast<std::size_t>(index)].progress, kept)) requestpaint();
}

int tbasicstatus::prefheight(int /*width*/) {
  return 2 * borderwidth() + looktextheight() + 4;
}

// The last panel with a width, or the first if none has one, stretches to the right edge. The
// result points into panels_ and is meant for use at once.
std::vector<tbasicstatus::placed_panel> tbasicstatus::placed_panels() const {
  const rect inner = localrect().inset(borderwidth());
  const status_panel* stretching = &panels_.front();
  for (const status_panel& each : panels_) {
    if (each.width > 0) stretching = &each;
  }

  std::vector<placed_panel> placed;
  int left = inner.left + text_margin;
  // The progress track starts here, while the text starts a margin further in.
  int bar_left = inner.left;
  for (const status_panel& each : panels_) {
    if (is_unused(each)) continue;
    const int width = scaled_width(each);
    const bool to_the_edge = &each == stretching || (&each == &panels_.front() && width == 0);
    // With a zoom unit and text scale of 1 and an inner left of 3, a panel of 100 before the
    // stretching one has its text from 7 to 103. The separator takes 104 and 105, the next track
    // starts at 106 and its text at 109.
    const int right = to_the_edge ? inner.right : clampint(left + width - text_margin, left, inner.right);
    // Comparing addresses gives the order of the panels, as they lie in one array. The stretching
    // panel and those after it get no separator.
    const bool separator = borderwidth() > 0 && &each < stretching;
    placed.push_back({&each, {left, inner.top, right, inner.bottom}, bar_left, separator});
    bar_left = right + 1 + (separator ? separator_width() : 0);
    left += width + separator_width();
  }
  return placed;
}

std::vector<shown_caption> tbasicstatus::captions() const {
  std::vector<shown_caption> shown;
  for (const placed_panel& each : placed_panels()) {
    if (!each.content->text.empty()) shown.push_back({.text = each.content->text, .area = each.area});
  }
  return shown;
}

void tbasicstatus::timer() {
  if (signature_.changed(*this)) requestpaint();
}

void tbasicstatus::paint(control_canvas& target) {
  const paint_info& info = target.info();
  target.fillrect(info.local, background_brush(info.background), square_corners);

  for (const auto& [content, area, bar_left, separator] : placed_panels()) {
    // Goes below the text, and so has to be painted before it.
    if (content->progress > 0) paint_progress(target, {bar_left, area.top, area.right, area.bottom}, content->progress);
    target.drawtext({area.left, centred_top(area, info.fontheight)}, content->text, info.text, {.clip = area});
    if (separator) {
      target.fillrect({area.right + 1, area.top, area.right + separator_width(), area.bottom}, info.border,
                      square_corners);
    }
  }
  // Drawn after the panels, so that the border and the outer frame lie on top of their fills.
  if (info.borderwidth > 0) {
    target.drawborder(info.local, {.color = info.border, .color2 = shadecolor(info.background, -20)},
                      {.bands = info.borderwidth});
  }
  paintouterframe(target);
}

}  // namespace orvin
