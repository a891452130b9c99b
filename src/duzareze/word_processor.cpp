// The word-processor control's document and settings, and how it keeps in step with its engine.
#include "duzareze/word_processor.h"

#include <algorithm>
#include <utility>

#include "core/numbers.h"
#include "core/system/main_loop.h"
#include "core/text/text.h"
#include "duzareze/engine.h"
#include "duzareze/layout/view.h"
#include "duzareze/layout/wrapping.h"
#include "look/applied.h"
#include "windowing/panels/scrollbar/scrollbar.h"
#include "windowing/system.h"

namespace orvin {
namespace {

constexpr int initial_height = 100;
constexpr int view_shade = 50;

constexpr int hidden_pulse_ms = 500;
constexpr int sync_ms = 200;
constexpr int fast_sync_ms = 50;
constexpr int fast_syncs_after_load = 20;

tbasicscrollbar& add_bar(tbasiccontrol& control, const scrollbar_options& options) {
  tbasicscrollbar& bar = control.add<tbasicscrollbar>(options);
  bar.sethint("Click and drag to scroll");
  return bar;
}

struct font_choice {
  std::string_view fontoverride;
  int sizemode;
};

// For the document's own fonts the override name is empty, and only the size mode tells the engine
// what to do.
font_choice choice_for(font_kind fonts) {
  switch (fonts) {
    case font_kind::look: return {first_font_alias, size_mode_look};
    case font_kind::second_look: return {second_font_alias, size_mode_second_look};
    default: return {{}, size_mode_own};
  }
}

void take_selection_colors(tduzareze& core, const tvirtualinfo& look) {
  duzarezerun(core, "pageselcolor", look.highlight);
  duzarezerun(core, "pagefontselcolor", look.text_highlight);
}

}  // namespace

// The bars are added before the body runs, because sync asks them for their focus and sets their
// ranges. The init directive comes before all the other calls on the engine.
tbasickwp::tbasickwp(control_owner owner)
    : tbasiccontrol(owner),
      hbar_(add_bar(*this, {.vertical = false, .handleskeys = false})),
      vbar_(add_bar(*this, {.handleskeys = false})) {
  sethasmenu(true);
  duzarezerun(core_, "init");
  lookdefaults();
  connect_bars();
  setheight(initial_height);
  sync();
  setoverride(true);
  enableundo();
}

// A document that the engine refuses returns before any other state is touched. The old pending
// place is dropped before sync, which would otherwise apply it to the new document.
bool tbasickwp::loaddoc(byte_view document, const document_place& place, markup_mode markup) {
  if (!duzarezeexecute(core_, "ioset", document).ok()) return false;
  if (markup == markup_mode::expanded) duzarezerun(core_, "transform");
  pending_ = {};
  duzarezerun(core_, "cursorpos", 0);
  duzarezerun(core_, "vpos", place.vpos.value_or(0));
  duzarezerun(core_, "hpos", place.hpos.value_or(0));
  sync();
  // The place was set at once above, but its line may not be wrapped yet, so it is applied again
  // after all the wrapping. An empty place skips this and stays at the top, while a vpos of 0
  // counts as given and is pinned.
  if (place != document_place{}) setpending(place, true);
  fastsyncs_ = fast_syncs_after_load;
  return true;
}

result<tstr8> tbasickwp::savedoc(std::string_view format) {
  // Forcing runs the engine's timer work even if the control is hidden and its next pulse is not
  // yet due, so that waiting keys reach the text before it is read.
  pulse(true);
  directive_reply reply = duzarezeexecute(core_, "ioget", bytes_of(textordefault(format, "txt") + " all"));
  if (!reply.ok()) return error::task_failed;
  return std::move(reply.output);
}

void tbasickwp::keeporiginal(std::optional<byte_view> document) {
  revertcopy_.reset();
  if (document) revertcopy_.emplace(*document);
}

void tbasickwp::setformatting(format_level level, font_kind fonts) {
  // The menu goes by this flag for its style and enhanced copy items, while editcommand goes by
  // the level given to the engine below.
  formatted_ = level != format_level::plain;
  set_links(core_, false);
  set_format_level(core_, level);
  const font_choice choice = choice_for(fonts);
  set_font_rules(core_, choice.fontoverride, choice.sizemode);
}

tbasickwp& tbasickwp::makeviewer() {
  placement().autoheight = true;
  setreadonly(true);
  duzarezerun(core_, "showcursor", 0);
  return *this;
}

void tbasickwp::setreadonly(bool on) {
  set_readonly(core_, on);
}

bool tbasickwp::undoenabled() const {
  return core_.undo.undoon();
}

void tbasickwp::setundo(bool on) {
  duzarezerun(core_, on ? directive_name("undoon") : directive_name("undooff"));
}

void tbasickwp::setwrapstyle(wrap_mode style) {
  duzarezerun(core_, "wrapstyle", static_cast<int>(style));
}

void tbasickwp::setkeepwrapstyle(bool on) {
  set_keep_wrap_style(core_, on);
}

// The typing style and page colours set here are not renewed by sync_colors, which sends only the
// selection colours and the overriding ones.
void tbasickwp::lookdefaults() {
  const tvirtualinfo& look = standard_look();
  set_typing_defaults(core_,
                      {.name = applied().fontname, .size = clamp_font_size(applied().fontsize), .color = look.text});
  set_page_colors(core_, look.background, shadecolor(look.background, view_shade));
  take_selection_colors(core_, look);
}

tbasickwp& tbasickwp::usethemecolors() {
  use_theme_color(core_, black_color);
  set_page_colors(core_, white_color, white_color);
  return *this;
}

void tbasickwp::setoverride(bool on) {
  duzarezerun(core_, "pageoverride2", on ? 1 : 0);
}

void tbasickwp::setusepagecolor(bool on) {
  if (changeint(usepagecolor_, on)) requestpaint();
}

int tbasickwp::vpos() {
  return duzarezeint(core_, "vpos");
}

void tbasickwp::setvpos(int line) {
  duzarezerun(core_, "vpos", line);
}

void tbasickwp::setpending(const document_place& place, bool wrapall) {
  if (wrapall) duzarezerun(core_, "wrapall");
  pending_ = place;
}

// Wraps the text far enough to know the line of the position, then leaves the scrolling to the
// next sync through the pending place. Any place that was still waiting is replaced.
void tbasickwp::showpos(int position) {
  // A position that has not been laid out has no line yet.
  run_queued_wraps(core_);
  duzarezerun(core_, "wrapto", core_.document.content.clamp(position) + wrapahead);
  run_queued_wraps(core_);
  setpending({.vpos = duzarezeinttext(core_, "pos>line", std::to_string(position))}, false);
}

void tbasickwp::timer() {
  pulse(false);
}

void tbasickwp::pulse(bool force) {
  const std::int64_t now = msclock();
  if (!force) {
    if (now < pulsedue_) return;
    // A visible control is never held back by this. A hidden one that ran at 1000 ms runs again at
    // 1500, or at once when forced.
    pulsedue_ = showing() ? now : now + hidden_pulse_ms;
  }

  set_hold(core_, system().drag().resizing());
  duzarezerun(core_, "timer");

  // While quick syncs remain after a load, each pulse that gets this far syncs without regard to
  // the due time. A forced pulse uses one up too, and the count stops at 0.
  if (force || fastsyncs_ > 0 || now >= syncdue_) {
    fastsyncs_ = std::max(fastsyncs_ - 1, 0);
    // The owner changes the stripes option directly, with no setter to call, so a change is
    // noticed by comparing it with the value last seen.
    if (changeint(stripesignature_, options_.stripes)) duzarezerun(core_, "mustpaint", 1);
    sync();
    syncdue_ = now + (fastsyncs_ > 0 ? fast_sync_ms : sync_ms);
  }
  // While the engine cannot paint, the flag stays set, so the repaint is put off to a later pulse
  // and not lost.
  if (duzarezeflag(core_, "canpaint") && duzarezeflag(core_, "mustpaint")) {
    duzarezerun(core_, "mustpaint", 0);
    requestpaint();
  }
}

// The pending place comes first, so that the bars show where it led. Focus on either bar counts as
// focus on the text.
void tbasickwp::sync() {
  go_to_pending_place();
  duzarezerun(core_, "havefocus", focused() || vbar_.focused() || hbar_.focused() ? 1 : 0);
  sync_bars();
  sync_colors();
}

void tbasickwp::go_to_pending_place() {
  if (pending_ == document_place{} || duzarezeflag(core_, "wrapbusy")) return;
  // Emptied before it is applied, so that each place is used once. The view is pinned after the
  // caret and anchor are set, so the place's own scroll position has the last word.
  const document_place place = std::exchange(pending_, {});
  if (place.caret) duzarezerun(core_, "cursorpos", *place.caret);
  if (place.anchor) duzarezerun(core_, "cursorpos2", *place.anchor);
  if (place.vpos) pin_line_to_top(core_, *place.vpos);
  if (place.hpos) pin_view_left(core_, *place.hpos);
}

void tbasickwp::sync_bars() {
  // Until wrapping is done the flag is left set, and the bar is brought up to date by a later
  // sync. The horizontal bar waits in the same way while a mouse button is down.
  if (duzarezeflag(core_, "wrapdone") && duzarezeflag(core_, "vhostsync")) {
    duzarezerun(core_, "vhostsync", 0);
    vbar_.setrangeex(vertical_range(), false);
  }
  if (!system().input().buttondown && duzarezeflag(core_, "hhostsync")) {
    duzarezerun(core_, "hhostsync", 0);
    hbar_.setrangeex({.position = duzarezeint(core_, "hpos"), .maximum = duzarezeint(core_, "hmax")}, false);
  }
  hbar_.setvisible(duzarezeflag(core_, "hshow"));
}

scroll_range tbasickwp::vertical_range() {
  if (!options_.pixelscroll) return {.position = vpos(), .maximum = duzarezeint(core_, "vmax")};
  // The last top pixel still fills the view: with vmax.px 1000 and viewheight 301 it is 1000 - 300
  // = 700. If vmax.px is 200 the result is -100, which becomes 0, and there is nothing to scroll.
  const int last_top = duzarezeint(core_, "vmax.px") - (duzarezeint(core_, "viewheight") - 1);
  return {.position = duzarezeint(core_, "vpos.px"), .maximum = std::max(last_top, 0)};
}

void tbasickwp::sync_colors() {
  const tvirtualinfo& look = standard_look();
  take_selection_colors(core_, look);
  // Pictures are coloured only when both the user's setting and this control's option allow it.
  duzarezerun(core_, "pagecolorise2", applied().coloriseimages && options_.colorise ? 1 : 0);
  duzarezerun(core_, "pagecolor2", look.background);
  duzarezerun(core_, "pagefontcolor2", look.text);
}

tbasickwp& addkwp(tbasiccontrol& parent, std::string_view hint, byte_view document, const kwp_setup& setup) {
  auto& control = parent.add<tbasickwp>();
  control.sethint(hint);
  // Set before loading, so that a wrap style which the document brings with it is not overwritten
  // by the one in the setup.
  control.setwrapstyle(setup.wrapstyle);
  control.placement().autoheight = setup.autoheight;
  control.options().stripes = setup.stripes;
  control.loaddoc(document, {}, setup.markup);
  return control;
}

}  // namespace orvin
