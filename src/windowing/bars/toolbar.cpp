/*
 * Keeps a bar's list of links, turns pointer input and passing time into clicks, and carries out
 * the clicked link's command. A click comes from action() on release or from count_down() when a
 * countdown ends; click() records value and command in the report, then tries pages, dialogs and
 * built-in commands before the owner's handlers. Flag changes go through set_flag(), which asks
 * for a repaint, while changes that can move links only raise links_changed_. The timer later
 * turns that mark into one new layout in show_changes(). Handlers may end the bar, so isusable()
 * is asked before work goes on after them.
 */
#include "windowing/bars/toolbar.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/numbers.h"
#include "core/system/main_loop.h"
#include "core/system/shell.h"
#include "core/text/text.h"
#include "look/applied.h"
#include "windowing/bars/toolbar_arrangement.h"
#include "windowing/hooks.h"
#include "windowing/panels/scroll.h"
#include "windowing/panels/splash/splash.h"
#include "windowing/program.h"
#include "windowing/system.h"

namespace orvin {
namespace {

constexpr int start_height = 20;
// This and the next interval are compared with msclock(), so they are milliseconds.
constexpr int second = 1000;
constexpr int system_check_interval = 500;

constexpr std::string_view page_prefix = "page:";
// Unlike "page:", this is part of the page's own name and is not cut off: "page:plus~a" shows the
// page "plus~a".
constexpr std::string_view shared_page_prefix = "plus~";

constexpr std::string_view options_command = "sys:options";
constexpr std::string_view help_command = "sys:help";
constexpr std::string_view mixer_command = "sys:mixer";
constexpr std::string_view ontop_command = "sys:ontop";
constexpr std::string_view maximise_command = "sys:max";

void open_options(tbasicsystem& system) {
  // Without a hook nothing opens, yet the command still counts as run, so the owner's handlers are
  // not called for it.
  if (const auto show = windowinghooks().showoptions) show(system);
}

struct system_command {
  std::string_view name;
  void (*run)(tbasicsystem& system);
};

// The size must match the entries. A spare place would have an empty name and a null `run`, which
// a link with an empty command would find and call.
constexpr std::array<system_command, 7> system_commands = {{
    {options_command, open_options},
    {help_command, [](tbasicsystem&) { showhelp(); }},
    {"sys:about", showabout},
    {"sys:splash", showsplash},
    {mixer_command, [](tbasicsystem&) { runvolumecontrol(); }},
    {ontop_command, [](tbasicsystem&) { toggle_setting("ontop"); }},
    {maximise_command, [](tbasicsystem& system) { system.host().setmaximised(!system.host().ismaximised()); }},
}};

bool run_system_command(tbasicsystem& system, std::string_view name) {
  const auto* found =
      std::ranges::find_if(system_commands, [&](auto& each) { return sametextnocase(each.name, name); });
  if (found == system_commands.end()) return false;
  found->run(system);
  return true;
}

// Value and command are stored before the dialog is hidden, so that whatever reacts to the hiding
// already finds them.
void end_top_dialog(tbasicsystem& system, int value, std::string_view command) {
  tbasiccontrol* dialog = system.topdialog();
  if (dialog == nullptr) return;
  dialog->report().reportvalue = value;
  dialog->report().reportcommand = command;
  dialog->setvisible(false);
}

tbasicscroll* enclosing_panel(const tbasiccontrol& control) {
  for (tbasiccontrol* around = control.parent(); around != nullptr; around = around->parent()) {
    if (auto* panel = dynamic_cast<tbasicscroll*>(around)) return panel;
  }
  return nullptr;
}

void show_shared_page(tbasicsystem& system, std::string_view name) {
  // Goes through a snapshot, since showing a page can change the controls meanwhile; a reference
  // that has become empty is skipped. A panel with three shared pages is asked three times for the
  // same name.
  for (const control_ref<>& page : system.controls().snapshot()) {
    if (!page || !starts_with_nocase(page->placement().pagename, shared_page_prefix)) continue;
    if (auto* panel = dynamic_cast<tbasicscroll*>(page->parent())) panel->showpage(name);
  }
}

}  // namespace

tbasictoolbar::tbasictoolbar(control_owner owner, toolbar_options options)
    : tbasiccontrol(owner), options_(std::move(options)), next_second_(msclock()) {
  placement().autoheight = true;
  style().standardlook = false;
  setborder(2);
  setheight(start_height);
}

void tbasictoolbar::settitle(std::string_view title, bool large) {
  // Stays set even for an empty title: prefheight() then still keeps a title bar's least height,
  // though arrange() gives the title no room.
  hastitle_ = true;
  large_title_ = large;
  links_changed_ = true;
  setborder(1);
  setcaption(title);
}

// The links

std::optional<int> tbasictoolbar::addlink(ttoolbarlink link) {
  // Valid indexes thus end at 79, and visibility() has a place for every link.
  if (count() == max_links) return std::nullopt;
  links_.push_back(std::move(link));
  links_changed_ = true;
  return count() - 1;
}

std::optional<int> tbasictoolbar::addcenteredlink(ttoolbarlink link, int width) {
  link.align = link_alignment::centre;
  link.fixedwidth = width;
  link.padded = true;
  return addlink(std::move(link));
}

std::optional<int> tbasictoolbar::addtimedlink(ttoolbarlink link, int seconds) {
  link.countdown = seconds;
  return addlink(std::move(link));
}

std::optional<int> tbasictoolbar::addoptionslink(std::string_view command) {
  return addlink({.caption = "Options",
                  .icon = icon_id::options,
                  .command = textordefault(command, options_command),
                  .hint = "Show Options | Adjust coloring, font size and various settings"});
}

std::optional<int> tbasictoolbar::addhelp() {
  return addlink({.caption = "Help",
                  .icon = icon_id::help,
                  .command = std::string(help_command),
                  .hint = "Show / Hide Built-in Help"});
}

void tbasictoolbar::clear() {
  links_.clear();
  links_changed_ = true;
}

const ttoolbarlink& tbasictoolbar::link(int index) const {
  // One shared link stands in for every bad index. Being disabled and hidden, it lets clickable()
  // and visibility() do without range checks of their own.
  static const ttoolbarlink no_link = {.enabled = false, .visible = false};
  return validindex(index) ? links_[static_cast<std::size_t>(index)] : no_link;
}

std::optional<int> tbasictoolbar::indexof(std::string_view command) const {
  for (int index = 0; index < count(); ++index) {
    const ttoolbarlink& each = link(index);
    // Hidden links are found too, otherwise setvisible() could not bring one back.
    if ((!each.caption.empty() || each.icon != icon_id::none) && sametextnocase(each.command, command)) return index;
  }
  return std::nullopt;
}

bool tbasictoolbar::visible(std::string_view command) const {
  const std::optional<int> index = indexof(command);
  return index && link(*index).visible;
}

std::string tbasictoolbar::visibility() const {
  std::string marks;
  // The text has 80 marks whatever the count: with three visible links it is three ones and 77
  // zeros.
  for (int index = 0; index < max_links; ++index) marks += link(index).visible ? '1' : '0';
  return marks;
}

bool tbasictoolbar::set_flag(std::optional<int> index, bool ttoolbarlink::*flag, bool on) {
  // A value that is already set ends here, so the timer can set the same states again and again
  // without causing repaints.
  if (!index || !validindex(*index) || !changeint(links_[static_cast<std::size_t>(*index)].*flag, on)) return false;
  // No other flag moves a link.
  if (flag == &ttoolbarlink::visible) links_changed_ = true;
  requestpaint();
  return true;
}

// Commands

bool tbasictoolbar::clickable(int index) const {
  return enabled() && link(index).enabled && link(index).visible;
}

void tbasictoolbar::click(int index) {
  if (!clickable(index)) return;
  const call_scope scope(*this);
  // A copy, since what it runs may clear the bar.
  const command_report clicked = {.reportvalue = linkvalue(index), .reportcommand = linkcommand(index)};
  lastclicked_ = index;
  report() = clicked;

  // Views the local copy and not report(), which a nested click would overwrite.
  const std::string_view command = clicked.reportcommand;
  // The first match wins. "dlg:save" on a link with value 2 ends the top dialog with 2 and "save";
  // a command that no branch knows goes to the owner.
  if (starts_with_nocase(command, page_prefix)) {
    showpage(command.substr(page_prefix.size()));
  } else if (starts_with_nocase(command, dialog_command)) {
    end_top_dialog(system(), clicked.reportvalue, command.substr(dialog_command.size()));
  } else if (!run_system_command(system(), command)) {
    fireevent(options_.onlinkclick, *this);
    // The first handler may have ended the bar, so the second is called only while it is usable.
    if (isusable()) fireevent(options_.onlinkcommand, std::string_view(), clicked);
  }
}

std::string tbasictoolbar::pagename() const {
  const tbasicscroll* panel = enclosing_panel(*this);
  return panel != nullptr ? panel->currentpage() : std::string();
}

void tbasictoolbar::showpage(std::string_view name) {
  if (tbasicscroll* panel = enclosing_panel(*this)) panel->showpage(name);
  if (starts_with_nocase(name, shared_page_prefix)) show_shared_page(system(), name);
  // Done at once, so that the links need not wait for the next timer step.
  mark_current_page();
}

// The pointer

void tbasictoolbar::mark_pointed_links(std::optional<int> pressed, std::optional<int> hovered) {
  if (pressed == pressedlink_ && hovered == hoverlink_) return;
  pressedlink_ = pressed;
  hoverlink_ = hovered;
  requestpaint();
}

bool tbasictoolbar::action(const input_state& input) {
  // Between press and release the link found at the press is kept, and the release clicks that
  // one.
  std::optional<int> pressed = pressedlink_;
  if (input.pressing()) {
    pressed = linkat(downpoint());
    if (pressed && !link(*pressed).enabled) pressed.reset();
  }
  const std::optional<int> hovered = pointerinside() ? linkat(movepoint()) : std::nullopt;
  if (input.moving && !input.buttondown) setdynamichint(hovered ? link(*hovered).hint : std::string());

  const bool clicked = pressed && input.releasing() && input.leftbutton() && !input.dragged;
  // The marks are settled before click(), which may end the bar. A click also drops the hover mark
  // until the next input.
  mark_pointed_links(input.buttondown ? pressed : std::nullopt, clicked ? std::nullopt : hovered);
  if (clicked) click(*pressed);

  const bool handled_by_owner = isusable() && fireevent(events().onaction, input);
  return handled_by_owner || pressed.has_value();
}

// The timer

void tbasictoolbar::timer() {
  // A dialog that opens meanwhile takes the release and the last move that would have ended these.
  mark_pointed_links(system().input().buttondown ? pressedlink_ : std::nullopt, hovered() ? hoverlink_ : std::nullopt);
  blink();
  mark_current_page();
  if (msclock() >= next_system_check_) {
    next_system_check_ = msclock() + system_check_interval;
    follow_system();
  }
  if (msclock() >= next_second_) {
    // Late steps do not add up, and a long stall is not made up for.
    next_second_ = std::max(next_second_ + second, msclock() + second / 2);
    count_down();
  }
  if (isusable()) show_changes();
}

void tbasictoolbar::blink() {
  const auto flashes = [](const ttoolbarlink& each) { return each.flash && showsicon(each); };
  // Without a visible flashing icon the phase stays false and nothing is repainted; when the last
  // one stops, the phase falls back to false and the icon shows.
  if (changeint(flashphase_, globalblink() && std::ranges::any_of(links_, flashes))) requestpaint();
}

void tbasictoolbar::count_down() {
  // Usability and count are read anew in each round, since a click can end the bar or clear its
  // links.
  for (int index = 0; index < count() && isusable(); ++index) {
    // A disabled or hidden link keeps its remaining seconds.
    if (link(index).countdown < 1 || !clickable(index)) continue;
    const tbasiccontrol* dialog = system().topdialog();
    if (dialog != nullptr && dialog != window()) return;
    // The seconds are part of the link's text, so its width can change with them.
    links_changed_ = true;
    // At 0 the link no longer passes the test above, so it clicks itself once.
    if (--links_[static_cast<std::size_t>(index)].countdown == 0) click(index);
  }
}

void tbasictoolbar::mark_current_page() {
  for (int index = 0; index < count(); ++index) {
    const std::string_view command = link(index).command;
    if (!starts_with_nocase(command, page_prefix)) continue;
    // Links with other commands keep the `down` that their owner gave them.
    setdownat(index, sametextnocase(command.substr(page_prefix.size()), pagename()));
  }
}

void tbasictoolbar::follow_system() {
  // Looked up first, so that only a bar with a mixer link asks for the volume control.
  if (const std::optional<int> mixer = indexof(mixer_command)) setenabledat(*mixer, hasvolumecontrol());
  sethighlight(ontop_command, applied().ontop);
  setflash(ontop_command, applied().ontop);
  setdown(maximise_command, system().host().ismaximised());
}

void tbasictoolbar::show_changes() {
  const bar_state now = {options_.buttonstyle, options_.rightaligned, style().standardlook, borderwidth(), caption()};
  if (!links_changed_ && now == barsignature_) return;
  // Lowered before the layout is asked for, so a change made during it is kept for the next step.
  links_changed_ = false;
  barsignature_ = now;
  if (showing()) invalidate({.layout = true, .paint = true});
}

}  // namespace orvin
