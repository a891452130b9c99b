/*
 * Shows a line of help text that creeps to the left and starts over. The timer drives it: it
 * repaints after a change of look, moves the text on when its time has come, and follows the
 * setting that shows or hides the bar.
 */
#include "windowing/panels/strips/help_bar.h"

#include <algorithm>

#include "core/system/main_loop.h"
#include "core/text/text.h"
#include "look/applied.h"
#include "look/icons.h"
#include "windowing/control_canvas.h"
#include "windowing/system.h"

namespace orvin {
namespace {

constexpr int start_height = 20;

constexpr std::string_view defaulttext = "Hover cursor over program for realtime help";

constexpr std::size_t marquee_stride = 3;
constexpr int marquee_interval = 500;
constexpr int marquee_rest = 2000;

}  // namespace

tbasichelp::tbasichelp(control_owner owner) : tbasiccontrol(owner) {
  style().standardlook = false;
  setborder(0);
  setheight(start_height);
  settext({});
  updatevisible();
}

void tbasichelp::settext(std::string_view text) {
  // The same text again returns here, so repeated calls do not throw the marquee back to its
  // start.
  if (!changetext(helptext_, text.empty() ? defaulttext : text)) return;
  marqueepos_ = 0;
  marqueecheck_ = msclock() + marquee_rest;
  requestpaint();
}

void tbasichelp::setallowed(bool allowed) {
  allowed_ = allowed;
  updatevisible();
}

void tbasichelp::updatevisible() {
  const bool wanted = allowed_ && applied().realtimehelp;
  // Refreshes the system just when the visibility really changes, not on each tick of the timer.
  if (wanted == visible()) return;
  setvisible(wanted);
  system().refresh();
}

int tbasichelp::prefheight(int /*width*/) {
  return 2 * borderwidth() + std::max(looktextheight(), iconpicturesizezoom(icon_id::help_hint, false).height);
}

void tbasichelp::scrolltext() {
  if (msclock() < marqueecheck_ || !showing()) return;
  marqueepos_ += marquee_stride;
  // Keeps the position inside the text, as shown_text needs. With 10 characters it runs 0, 3, 6
  // and then back to 0, where the longer rest applies.
  if (marqueepos_ + 1 >= helptext_.size()) marqueepos_ = 0;
  marqueecheck_ = msclock() + (marqueepos_ == 0 ? marquee_rest : marquee_interval);
  requestpaint();
}

void tbasichelp::timer() {
  if (signature_.changed(*this)) requestpaint();
  scrolltext();
  updatevisible();
}

void tbasichelp::paint(control_canvas& target) {
  const paint_info& info = target.info();
  const extent icon = iconpicturesize(icon_id::help_hint);
  target.fillrect(info.local, {.color = shadecolor(info.background, -10), .color2 = info.background, .shade = "g20"},
                  square_corners);
  target.drawicon({1, centred_top(info.local, icon.height)}, icon_id::help_hint, info.text);
  target.drawtext({icon.width + 3, centred_top(info.local, info.fontheight)}, shown_text(), info.text);
}

}  // namespace orvin
