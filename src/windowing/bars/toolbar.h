#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "windowing/bars/toolbar_link.h"
#include "windowing/control.h"

namespace orvin {

class tbasictoolbar;
struct toolbar_arrangement;

struct toolbar_options {
  bool buttonstyle = false;   ///< the links are framed buttons
  bool rightaligned = false;  ///< the first link is at the right edge, and the others follow leftward

  /// Both are called, in this order, for a command that is not the bar's own. It is in the bar's `report()`.
  std::function<void(tbasictoolbar& toolbar)> onlinkclick = {};
  /// Is given an empty menu name, so that one handler can serve a bar and a popup menu.
  control_events::menu_handler onlinkcommand = {};
};

/// A bar of links, in as many rows as they need.
///
///     bar.addlink({.caption = "Open", .icon = icon_id::open, .command = "open", .hint = "Open a picture"});
///     bar.options().onlinkclick = [&](tbasictoolbar& clicked) { run(clicked.report().reportcommand); };
///
/// Commands are compared ignoring case. These the bar runs by itself:
///
///     page:NAME   shows that page of the enclosing panel; the link is down while it shows
///     dlg:REST    ends the top dialog, with the link's value as its result and REST as its command
///     sys:options, sys:help, sys:about, sys:splash, sys:mixer, sys:ontop, sys:max
class tbasictoolbar : public tbasiccontrol {
public:
  static constexpr int max_links = 80;

  explicit tbasictoolbar(control_owner owner, toolbar_options options = {});

  [[nodiscard]] toolbar_options& options() { return options_; }
  [[nodiscard]] const toolbar_options& options() const { return options_; }

  /// Shows a bold title at the left of the links.
  void settitle(std::string_view title, bool large = false);

  // Adding. Each gives the new link's index, or nothing when the bar is full.

  std::optional<int> addlink(ttoolbarlink link);
  /// Centred and padded, and at least `width` wide, which counts as `fixedwidth` does.
  std::optional<int> addcenteredlink(ttoolbarlink link, int width = 0);
  /// A link that clicks itself after so many seconds of its window being on top; at 0, never.
  std::optional<int> addtimedlink(ttoolbarlink link, int seconds);
  /// The standard "Options" link, with a command of the owner's or else "sys:options".
  std::optional<int> addoptionslink(std::string_view command);
  std::optional<int> addoptions() { return addoptionslink({}); }
  std::optional<int> addhelp();
  void clear();

  // Links by index. One that is out of range reads as an empty, hidden link and takes no change.

  [[nodiscard]] int count() const { return static_cast<int>(links_.size()); }
  [[nodiscard]] bool validindex(int index) const { return index >= 0 && index < count(); }
  [[nodiscard]] const ttoolbarlink& link(int index) const;
  [[nodiscard]] int linkvalue(int index) const { return link(index).value; }
  [[nodiscard]] std::string linkcommand(int index) const { return link(index).command; }

  void setenabledat(int index, bool on) { set_flag(index, &ttoolbarlink::enabled, on); }
  void setdownat(int index, bool on) { set_flag(index, &ttoolbarlink::down, on); }
  void setflashat(int index, bool on) { set_flag(index, &ttoolbarlink::flash, on); }
  void sethighlightat(int index, bool on) { set_flag(index, &ttoolbarlink::highlight, on); }

  // Links by command. Each setter answers whether it changed a link.

  /// The first link with that command that has a caption or an icon.
  [[nodiscard]] std::optional<int> indexof(std::string_view command) const;
  [[nodiscard]] bool visible(std::string_view command) const;

  bool setvisible(std::string_view command, bool on) { return set_flag(indexof(command), &ttoolbarlink::visible, on); }
  bool setenabled(std::string_view command, bool on) { return set_flag(indexof(command), &ttoolbarlink::enabled, on); }
  bool setdown(std::string_view command, bool on) { return set_flag(indexof(command), &ttoolbarlink::down, on); }
  bool setflash(std::string_view command, bool on) { return set_flag(indexof(command), &ttoolbarlink::flash, on); }
  bool sethighlight(std::string_view command, bool on) {
    return set_flag(indexof(command), &ttoolbarlink::highlight, on);
  }
  using tbasiccontrol::setenabled;
  using tbasiccontrol::setvisible;
  using tbasiccontrol::visible;

  /// A "1" or a "0" for each of the `max_links` places: whether a visible link is there.
  [[nodiscard]] std::string visibility() const;

  // Commands

  /// Runs the link's command, if the bar and the link are enabled and the link is visible.
  void click(int index);
  [[nodiscard]] std::optional<int> lastclicked() const { return lastclicked_; }

  /// The current page of the nearest enclosing panel.
  [[nodiscard]] std::string pagename() const;
  /// Pages whose names begin with "plus~" switch together, in every panel that has such pages.
  void showpage(std::string_view name);

  // Geometry, in the bar's coordinates

  [[nodiscard]] int rowheight() const;
  [[nodiscard]] int titleheight() const;
  /// Where everything is in a bar of that width: see "windowing/bars/toolbar_arrangement.h".
  [[nodiscard]] toolbar_arrangement arrange(int width) const;
  /// Empty for a link that does not show.
  [[nodiscard]] rect linkrect(int index) const;
  [[nodiscard]] std::optional<int> linkat(point where) const;

  [[nodiscard]] int prefheight(int width) override;
  /// The title and the links; one that is only an icon goes under its hint.
  [[nodiscard]] std::vector<shown_caption> captions() const override;
  bool action(const input_state& input) override;

protected:
  void timer() override;
  void paint(control_canvas& target) override;

private:
  /// What the bar's look depends on that an owner can change without the bar being told.
  struct bar_state {
    bool buttonstyle = false;
    bool rightaligned = false;
    bool standardlook = false;
    int borderwidth = 0;
    std::string title;

    friend bool operator==(const bar_state&, const bar_state&) = default;
  };

  bool set_flag(std::optional<int> index, bool ttoolbarlink::*flag, bool on);
  [[nodiscard]] bool clickable(int index) const;
  void mark_pointed_links(std::optional<int> pressed, std::optional<int> hovered);

  void blink();
  void count_down();
  void mark_current_page();
  void follow_system();
  void show_changes();

  toolbar_options options_;
  std::vector<ttoolbarlink> links_;
  bool hastitle_ = false;
  bool large_title_ = false;

  std::optional<int> pressedlink_;
  std::optional<int> hoverlink_;
  std::optional<int> lastclicked_;

  bool flashphase_ = false;  ///< flashing icons are hidden just now
  bool links_changed_ = false;
  bar_state barsignature_;
  std::int64_t next_second_;
  std::int64_t next_system_check_ = 0;
};

}  // namespace orvin
