// A panel's geometry, and how it scrolls.
#include "windowing/panels/scroll.h"

#include <algorithm>
#include <cstdint>

#include "core/numbers.h"
#include "look/applied.h"
#include "windowing/panels/layout/panel_layout.h"
#include "windowing/panels/scrollbar/scrollbar.h"
#include "windowing/panels/strips/help_bar.h"
#include "windowing/system.h"

namespace orvin {
namespace {

/// In percent of the panel's height.
constexpr int smallstep = 10;
constexpr int largestep = 50;

constexpr int arrow_step = 10;

/// The height that a panel is measured in, so that no part is cut short.
constexpr int ample_height = 1'000'000;

}  // namespace

tbasicscroll::tbasicscroll(control_owner owner, bool usescrollbar)
    : tbasiccontrol(owner),
      bar_(add<tbasicscrollbar>(scrollbar_options{.handleskeys = false, .smallstep = arrow_step})),
      usescrollbar_(usescrollbar) {
  style().rounding = corner_style::small_frame;
  setheight(5);
}

void tbasicscroll::setscrollbar(bool on) {
  if (changeint(usescrollbar_, on)) requestlayout();
}

void tbasicscroll::setnoscroll(bool on) {
  if (changeint(noscroll_, on)) requestlayout();
}

int tbasicscroll::scrollpos() const {
  return bar_.position();
}

void tbasicscroll::setscrollpos(int position) {
  bar_.setposition(position);
}

void tbasicscroll::setpendingscroll(int position) {
  pendingscroll_ = position;
  requestlayout();
}

int tbasicscroll::prefheight(int width) {
  int wanted = std::max({height(), placement().minheight, 0});
  if (autoheight()) {
    const int needed = panel_layout(*this, {std::max(this->width(), width), ample_height}).totalheight();
    wanted = clampint(std::max(needed, placement().minheight), 0, system().surfaceheight());
    fireevent(events().onlayout);
  }
  return std::max(wanted, askprefheight(width).value_or(0));
}

void tbasicscroll::layout() {
  panel_layout(*this, bounds().size()).arrange();
  tbasiccontrol::layout();
}

rect tbasicscroll::clientrect(const tbasiccontrol* child) const {
  const rect inner = tbasiccontrol::clientrect(child);
  if (child == nullptr || isfixedpart(*child)) return inner;
  const rect& beside = bar_.bounds();
  return {inner.left, beside.top, beside.left - 1, beside.bottom};
}

int tbasicscroll::headerheight() const {
  return bar_.visible() ? std::max(bar_.top(), 0) : 0;
}

int tbasicscroll::borderwidth() const {
  return ismaximised() && !applied().framemax ? 0 : tbasiccontrol::borderwidth();
}

int tbasicscroll::titlebarheight() const {
  return head_ && head_->visible() ? head_->height() : 0;
}

void tbasicscroll::showhint(std::string_view hint) {
  if (hashelpbar()) helpbar().settext(hint);
}

bool tbasicscroll::action(const input_state& input) {
  if (enabled()) {
    setscrollpos(saturate_int(scrollpos() - std::int64_t{input.wheeldelta} * step_size(smallstep)));
    scroll_by_key(input.currentkey);
    scroll_by_pointer(input);
  }
  fireevent(events().onaction, input);
  return true;
}

int tbasicscroll::step_size(int percent) const {
  return std::max(static_cast<int>(divide_rounded(std::int64_t{percent} * height(), 100)), 1);
}

void tbasicscroll::scroll_by_key(key_code key) {
  switch (key) {
    case key_code::left:
    case key_code::up: setscrollpos(scrollpos() - step_size(smallstep)); break;
    case key_code::right:
    case key_code::down: setscrollpos(scrollpos() + step_size(smallstep)); break;
    case key_code::page_up: setscrollpos(scrollpos() - step_size(largestep)); break;
    case key_code::page_down: setscrollpos(scrollpos() + step_size(largestep)); break;
    case key_code::home: setscrollpos(0); break;
    case key_code::end: setscrollpos(bar_.maximum()); break;
    default: break;
  }
}

void tbasicscroll::scroll_by_pointer(const input_state& input) {
  if (input.pressing()) {
    dragscroll_ = scrollpos();
  } else if (!input.buttondown) {
    dragscroll_.reset();
  } else if (input.moving && dragscroll_) {
    setscrollpos(*dragscroll_ + input.presspoint.y - input.pointerpoint.y);
  }
}

void tbasicscroll::timer() {
  if (changeint(scrollsignature_, {scrollpos(), bar_.maximum(), bounds().size(), childadds(), parentid()})) refresh();
  if (looksignature_.changed(*this)) refresh();
}

tbasicscroll& addscroll(tbasiccontrol& parent, std::string_view hint) {
  auto& panel = parent.add<tbasicscroll>();
  panel.sethint(hint);
  return panel;
}

}  // namespace orvin
