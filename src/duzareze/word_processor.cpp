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

font_choice choice_for(font_kind fonts) {
  switch (fonts) {
    case font_kind::look: return {first_font_alias, size_mode_look};
    case font_kind::second_look: return {second_font_alias, size_mode_second_look};
    default: return {{}, size_mode_own};
  }
}

}  // namespace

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

bool tbasickwp::loaddoc(byte_view document, const document_place& place, markup_mode markup) {
  if (!duzarezeexecute(core_, "ioset", document).ok()) return false;
  if (markup == markup_mode::expanded) duzarezerun(core_, "transform");
  pending_ = {};
  duzarezerun(core_, "cursorpos", 0);
  duzarezerun(core_, "vpos", place.vpos.value_or(0));
  duzarezerun(core_, "hpos", place.hpos.value_or(0));
  sync();
  if (place != document_place{}) setpending(place, true);
  fastsyncs_ = fast_syncs_after_load;
  return true;
}

result<tstr8> tbasickwp::savedoc(std::string_view format) {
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
  formatted_ = level != format_level::plain;
  core_.options.linkson = false;
  core_.options.formatlevel = level;
  const font_choice choice = choice_for(fonts);
  core_.document.rules.fontoverride = choice.fontoverride;
  core_.document.rules.sizemode = choice.sizemode;
  // The engine would notice the new rules only at its next look at the fonts.
  core_.timer.fontcheckdue = msclock();
}

tbasickwp& tbasickwp::makeviewer() {
  placement().autoheight = true;
  setreadonly(true);
  duzarezerun(core_, "showcursor", 0);
  return *this;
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

void tbasickwp::lookdefaults() {
  const tvirtualinfo& look = standard_look();
  core_.options.defname = applied().fontname;
  core_.options.defsize = clamp_font_size(applied().fontsize);
  core_.options.defcolor = look.text;
  core_.colors.pagecolor = look.background;
  core_.colors.selcolor = look.highlight;
  core_.colors.selfontcolor = look.text_highlight;
  core_.colors.viewcolor = shadecolor(look.background, view_shade);
}

tbasickwp& tbasickwp::usethemecolors() {
  core_.colors.themecolors = true;
  core_.colors.themecolor.fill(black_color);
  core_.colors.pagecolor = white_color;
  core_.colors.viewcolor = white_color;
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
    pulsedue_ = showing() ? now : now + hidden_pulse_ms;
  }

  core_.options.hold = system().drag().resizing();
  duzarezerun(core_, "timer");

  if (force || fastsyncs_ > 0 || now >= syncdue_) {
    fastsyncs_ = std::max(fastsyncs_ - 1, 0);
    if (changeint(stripesignature_, options_.stripes)) duzarezerun(core_, "mustpaint", 1);
    sync();
    syncdue_ = now + (fastsyncs_ > 0 ? fast_sync_ms : sync_ms);
  }
  if (duzarezeflag(core_, "canpaint") && duzarezeflag(core_, "mustpaint")) {
    duzarezerun(core_, "mustpaint", 0);
    requestpaint();
  }
}

void tbasickwp::sync() {
  go_to_pending_place();
  duzarezerun(core_, "havefocus", focused() || vbar_.focused() || hbar_.focused() ? 1 : 0);
  sync_bars();
  sync_colors();
}

void tbasickwp::go_to_pending_place() {
  if (pending_ == document_place{} || duzarezeflag(core_, "wrapbusy")) return;
  const document_place place = std::exchange(pending_, {});
  if (place.caret) duzarezerun(core_, "cursorpos", *place.caret);
  if (place.anchor) duzarezerun(core_, "cursorpos2", *place.anchor);
  if (place.vpos) {
    scroll_line_to_top(core_, *place.vpos);
    // Or the next timer would scroll back to the caret.
    core_.cursor.caretmoved = false;
  }
  if (place.hpos) {
    duzarezerun(core_, "hpos", *place.hpos);
    duzarezerun(core_, "hhostsync", 1);
    core_.cursor.showcaret = false;
  }
}

void tbasickwp::sync_bars() {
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
  const int last_top = duzarezeint(core_, "vmax.px") - (duzarezeint(core_, "viewheight") - 1);
  return {.position = duzarezeint(core_, "vpos.px"), .maximum = std::max(last_top, 0)};
}

void tbasickwp::sync_colors() {
  const tvirtualinfo& look = standard_look();
  duzarezerun(core_, "pageselcolor", look.highlight);
  duzarezerun(core_, "pagefontselcolor", look.text_highlight);
  duzarezerun(core_, "pagecolorise2", applied().coloriseimages && options_.colorise ? 1 : 0);
  duzarezerun(core_, "pagecolor2", look.background);
  duzarezerun(core_, "pagefontcolor2", look.text);
}

tbasickwp& addkwp(tbasiccontrol& parent, std::string_view hint, byte_view document, const kwp_setup& setup) {
  auto& control = parent.add<tbasickwp>();
  control.sethint(hint);
  control.setwrapstyle(setup.wrapstyle);
  control.placement().autoheight = setup.autoheight;
  control.options().stripes = setup.stripes;
  control.loaddoc(document, {}, setup.markup);
  return control;
}

}  // namespace orvin
