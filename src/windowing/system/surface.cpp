/*
 * Turns pending layout and paint requests into pixels of one off-screen buffer and presents the
 * changed rectangles to the host. A call to formpaint compares sizes, fits the buffer, lays the
 * windows out and then picks a way to paint from a fresh snapshot of the window stack. That order
 * matters, because a new size or a new buffer raises the repaint level that is read afterwards.
 * The ways to paint share the owner mask and the stack it was built from; painting only the marked
 * controls is allowed while that stack still equals the current one.
 */
#include "windowing/system/surface.h"

#include <algorithm>
#include <utility>

#include "core/numbers.h"
#include "core/raised_flag.h"
#include "core/system/idle.h"
#include "core/system/main_loop.h"
#include "imaging/fill.h"
#include "imaging/host_pixels.h"
#include "look/applied.h"
#include "windowing/control.h"
#include "windowing/system/display_list.h"
#include "windowing/system/host_form.h"
#include "windowing/system/window_drag.h"

namespace orvin {
namespace {

/// The buffer grows by this much more than it must, and is cut back only after a quiet time, so that it is not
/// reallocated at every step of a resize.
constexpr int buffer_slack = 100;
constexpr int buffer_quiet_time = 5000;

/// With more controls than this to paint, painting everything is cheaper.
constexpr int max_partial_marks = 10;

/// Copies an area that lies inside two images of one depth.
void copy_pixels(raster& target, const raster& source, const rect& area) {
  if (area.empty()) return;
  const auto pixel_size = static_cast<std::size_t>(source.bits() / 8);
  const std::size_t first = static_cast<std::size_t>(area.left) * pixel_size;
  const std::size_t length = static_cast<std::size_t>(area.width()) * pixel_size;
  // The bottom row is included. At 24 bits a pixel takes 3 bytes, so left 10 and width 20 copy 60
  // bytes from offset 30 of each row.
  for (int y = area.top; y <= area.bottom; ++y) {
    std::copy_n(source.row_bytes(y).data() + first, length, target.row_bytes(y).data() + first);
  }
}

std::uint8_t mask_value(std::size_t position) {
  // Shifted by one because 0 stands for an unclaimed pixel: position 0 gets the value 1.
  return static_cast<std::uint8_t>(position + 1);
}

}  // namespace

surface::surface(host_form& host, const tchildlist& toplevel, const tdisplaylist& display, const window_drag& drag)
    : host_(host), toplevel_(toplevel), display_(display), drag_(drag), size_(host.window().size()) {}

void surface::invalidate() {
  // Taking the higher level keeps a pending request for everything from being lowered to a marked
  // one.
  repaintlevel_ = std::max(repaintlevel_, level::marked);
}

void surface::relayoutlight() {
  relayoutlevel_ = std::max(relayoutlevel_, level::marked);
}

void surface::formpaint() {
  // A call from within a running paint returns at once and leaves both request levels as they are.
  if (inpaint_) return;
  const extent reported = host_.window().size();
  const extent client_size = {std::max(reported.width, 1), std::max(reported.height, 1)};
  if (client_size != size_) relayout();
  // The visibility test stands first so that it runs even when the size differs; may_paint reads
  // hostshown_, which is set nowhere else.
  if (changeint(hostshown_, host_.hostvisible()) || client_size != size_) repaint();
  if (!may_paint()) return;

  const raised_flag painting(inpaint_);
  fit_buffer(client_size);
  lay_out(client_size);
  // Read after fit_buffer, which asks for a repaint when it has made a new buffer. Clearing the
  // level before painting keeps a request raised during the paint for the next call.
  const level asked = std::exchange(repaintlevel_, level::none);
  if (asked == level::none || screenbuffer_.width() < size_.width || screenbuffer_.height() < size_.height) return;

  const tbmp::lock_guard locked = screenbuffer_.lock();
  const std::vector<rect> changed = paint(asked == level::everything);
  if (!changed.empty()) host_.window().present(host_view(screenbuffer_), changed);
}

bool surface::may_paint() {
  if (repaintlevel_ == level::none && relayoutlevel_ == level::none) return false;
  // The eco mode is asked last, so only when work is waiting and nothing else holds it back.
  return hostshown_ && !applyingsettings() && !host_.request_pending() && ecomodepermits(ecodue_);
}

void surface::fit_buffer(extent client_size) {
  const int bits = applied().buffer32 ? 32 : 24;
  const extent held = screenbuffer_.size();
  extent wanted = client_size;
  // Growing happens at once and never gives up the other side: a client of 800 by 600 with a
  // buffer of 700 by 650 asks for 900 by 700.
  if (held.width < client_size.width || held.height < client_size.height || screenbuffer_.bits() != bits) {
    wanted = {std::max(client_size.width + buffer_slack, held.width),
              std::max(client_size.height + buffer_slack, held.height)};
  } else if (held == client_size || msclock() < buffershrinkdue_ || repaintlevel_ != level::everything) {
    // A new buffer must be painted afresh, so cutting back waits for a paint that does that anyway.
    return;
  }
  // Reached on growing and on cutting back alike, so each of them starts the quiet time again.
  buffershrinkdue_ = msclock() + buffer_quiet_time;
  if (screenbuffer_.setformat(bits, wanted.width, wanted.height)) repaint();
}

void surface::lay_out(extent client_size) {
  // Taken before the passes run, so that a layout requested by one of them is kept for the next
  // call.
  const level asked = std::exchange(relayoutlevel_, level::none);
  if (asked == level::none) return;
  // Changes only here, so client() gives the area that the windows were laid out for, not a newer
  // size of the host.
  size_ = client_size;
  for (std::size_t position = 0; position < toplevel_.count(); ++position) {
    if (tbasiccontrol* window = toplevel_.listget(position)) {
      control_passes::layoutpass(*window, asked == level::everything ? pass_reach::whole : pass_reach::marked);
    }
  }
}

std::vector<rect> surface::paint(bool everything) {
  const window_stack stack = current_stack();
  const tbasiccontrol* dragged = drag_.dragged_window();
  if (const auto position = dragged != nullptr ? display_.displayposition(*dragged) : std::nullopt) {
    return {paint_dragged(stack, static_cast<std::size_t>(*position), everything)};
  }
  // No displayed window is being dragged, so the kept picture of the others is dropped; the next
  // drag captures a new one.
  background_.reset();
  // A window that was shown, hidden, moved or restacked makes the stacks differ, and then pixels
  // outside the marked controls may be out of date too.
  if (!everything && stack == masksnapshot_ && count_marks(stack) <= max_partial_marks) return paint_marked();
  countkind(object_kind::fullpaint, 1);
  paint_whole(stack);
  return {client()};
}

std::vector<rect> surface::paint_marked() {
  countkind(object_kind::partpaint, 1);
  std::vector<rect> changed;
  for (std::size_t position = 0; position < masksnapshot_.size(); ++position) {
    for (const rect& area : paint_window(masksnapshot_, position, pass_reach::marked)) {
      // Windows may reach beyond the surface, but only areas within the client are reported to the
      // host.
      const rect on_client = intersection(area, client());
      if (!on_client.empty()) changed.push_back(on_client);
    }
  }
  return changed;
}

void surface::paint_whole(const window_stack& stack) {
  build_mask(stack);
  // The background fill can be left out when a visible square window spans the whole client. A
  // rounded one does not count, because its corners show what lies beneath.
  const bool covered = std::ranges::any_of(stack, [this](const stacked_window& entry) {
    return entry.visible && entry.corners == mask_corners::square && intersection(entry.bounds, client()) == client();
  });
  if (!covered) imagefillrect(screenbuffer_, client(), standard_look().background);
  for (std::size_t position = 0; position < stack.size(); ++position) paint_window(stack, position, pass_reach::whole);
}

rect surface::paint_dragged(const window_stack& stack, std::size_t position, bool everything) {
  window_stack others = stack;
  // Clears the bounds along with the visibility. Otherwise each movement of the dragged window
  // would make this stack differ from the kept one and force a new capture.
  others[position] = {.window = stack[position].window};
  const rect now_at = intersection(stack[position].bounds, client());

  rect changed = client();
  if (everything || !background_ || background_->stack != others || count_marks(others) > 0) {
    countkind(drag_.resizing() ? object_kind::size_capture : object_kind::drag_capture, 1);
    paint_whole(others);
    // Copied before the dragged window is painted, so the picture holds the others alone.
    background_ = drag_background{.stack = others, .pixels = tbasicimage(screenbuffer_)};
  } else {
    // Restoring the box around the old and new places wipes the window off the old one. If it is
    // 100 wide and moves from left 10 to 30, columns 10 to 129 are restored.
    changed = bounding_box(background_->movingrect, now_at);
    copy_pixels(screenbuffer_, background_->pixels, changed);
  }
  countkind(drag_.resizing() ? object_kind::size_paint : object_kind::drag_paint, 1);
  background_->movingrect = now_at;
  // Puts the dragged window back into the mask, so that windows above it keep their pixels. The
  // snapshot then also matches the buffer, which a marked paint after the drag relies on.
  build_mask(stack);
  paint_window(stack, position, pass_reach::whole);
  return changed;
}

std::vector<rect> surface::paint_window(const window_stack& stack, std::size_t position, pass_reach reach) {
  tbasiccontrol* window = stack[position].window.get();
  if (window == nullptr || !stack[position].visible) return {};
  const canvas target(screenbuffer_, maskinuse_ ? ownermask_.view(mask_value(position)) : owner_mask());
  return control_passes::paintpass(*window, target, reach);
}

void surface::build_mask(const window_stack& stack) {
  // While in use, the mask must have the buffer's size, so a new buffer size forces a rebuild even
  // when the stack is the same.
  if (stack == masksnapshot_ && (!maskinuse_ || ownermask_.size() == screenbuffer_.size())) return;

  // A single square window has nobody to keep out of the way of.
  const auto visible = std::ranges::count(stack, true, &stacked_window::visible);
  // A lone rounded window needs the mask as well, to leave its corners to the background.
  const bool needed = visible > 1 || std::ranges::count(stack, mask_corners::rounded, &stacked_window::corners) > 0;
  ownermask_.setsize(needed ? screenbuffer_.size() : extent{1, 1});
  maskinuse_ = needed;
  masksnapshot_ = stack;
  if (!needed) return;

  countkind(object_kind::maskcapture, 1);
  ownermask_.fill(0);
  // Runs from the last position, the topmost, down to 0, since the first claim on a pixel wins.
  for (std::size_t position = stack.size(); position-- > 0;) {
    ownermask_.claim(stack[position].bounds, mask_value(position), stack[position].corners);
  }
}

surface::window_stack surface::current_stack() const {
  window_stack stack;
  for (tbasiccontrol* window : display_.windows()) {
    stacked_window& entry = stack.emplace_back(stacked_window{.window = window});
    // A hidden window keeps its position but not its bounds, so moving it unseen does not change
    // the stack.
    if (!window->showing()) continue;
    entry.bounds = window->bounds();
    entry.visible = true;
    if (window->rounded() && window->windowkind() != window_kind::main) entry.corners = mask_corners::rounded;
  }
  return stack;
}

int surface::count_marks(const window_stack& stack) {
  int marks = 0;
  for (const stacked_window& entry : stack) {
    if (entry.visible) marks += control_passes::countpaintmarks(*entry.window);
  }
  return marks;
}

}  // namespace orvin
