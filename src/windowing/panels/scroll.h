#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/icon_id.h"
#include "windowing/control.h"
#include "windowing/panels/look_watch.h"

namespace orvin {

class tbasiccols;
class tbasichead;
class tbasichelp;
class tbasicmenu;
class tbasicscrollbar;
class tbasicstatus;
class tbasictoolbar;

/// How a panel shares its width with its side panel. A negative size is a percentage of the inner width, a positive one
/// is in zoom units.
struct side_layout {
  int sidereserve = -50;  ///< what the main area keeps in any case
  int sidewidth = 350;
  int sidegap = 0;             ///< zoom units between the two, 0..30
  bool sideplacement = false;  ///< the side panel runs the full height; else it sits between the bars

  friend bool operator==(const side_layout&, const side_layout&) = default;
};

struct page_options {
  std::string_view name = {};
  /// Each that is given adds a link to the page, on the top or the bottom toolbar.
  std::string_view topcaption = {};
  std::string_view bottomcaption = {};
  std::string_view hint = {};
  icon_id icon = icon_id::none;
  int indent = 0;  ///< pixels above the page's content
  bool noscroll = false;
};

struct dialog_options {
  rect bounds = {};
  /// For the title bar, which otherwise shows the program's own.
  icon_id icon = icon_id::none;
  std::string_view caption = {};
  bool withhead = true;
  bool noscroll = true;
  /// Each that is given adds its button, which presses itself after so many seconds; at 0, never.
  std::optional<int> cancelseconds = {};
  std::optional<int> okseconds = {};
};

/// The panel that every window, dialog, page and column is made of.
///
/// Its fixed parts are made when first asked for, and keep to its edges. From the top: title bar, help bar, toolbar,
/// menu list; from the bottom: status bar, bottom bar, sub-panel, column row; at the right, the side panel. All other
/// children flow through the room that is left, as their `placement()` says, and scroll there. In a panel that does not
/// scroll, a last child with `autoheight` fills the rest.
class tbasicscroll : public tbasiccontrol {
public:
  explicit tbasicscroll(control_owner owner, bool usescrollbar = true);

  // The fixed parts

  [[nodiscard]] tbasicscrollbar& bar() const { return bar_; }
  tbasichead& head();
  tbasichelp& helpbar();
  tbasictoolbar& toolbar();
  /// Shows its links as buttons, from the right.
  tbasictoolbar& bottombar();
  tbasicmenu& menu();
  tbasicstatus& status();
  tbasiccols& cols();
  /// The column row, made as high as its tallest column.
  tbasiccols& autocols();
  tbasicscroll& subpanel();
  tbasicscroll& sidepanel();
  /// The help viewer in the side panel; null in a program that has none.
  tbasiccontrol* sidehelp();

  [[nodiscard]] bool hashead() const { return static_cast<bool>(head_); }
  [[nodiscard]] bool hashelpbar() const { return static_cast<bool>(helpbar_); }
  [[nodiscard]] bool hastoolbar() const { return static_cast<bool>(toolbar_); }
  [[nodiscard]] bool hasside() const { return static_cast<bool>(sidepanel_); }
  [[nodiscard]] bool hassidehelp() const { return static_cast<bool>(sidehelp_); }
  [[nodiscard]] bool isfixedpart(const tbasiccontrol& child) const;

  // The side panel

  [[nodiscard]] bool sidevisible() const;
  [[nodiscard]] const side_layout& side() const { return side_; }
  void setside(side_layout side, bool visible);
  void showside(bool visible) { setside(side_, visible); }
  void setsideplacement(bool full_height);

  // Scrolling

  [[nodiscard]] bool usescrollbar() const { return usescrollbar_; }
  void setscrollbar(bool on);
  /// Whether the panel does not scroll at all, not even by wheel and keys.
  [[nodiscard]] bool noscroll() const { return noscroll_; }
  void setnoscroll(bool on);

  [[nodiscard]] int scrollpos() const;
  /// Clamped to the range of the last layout.
  void setscrollpos(int position);
  /// A position that the next layout takes, once it knows the range.
  void setpendingscroll(int position);

  // Pages: children with a page name, of which one shows at a time

  tbasicscroll& addpage(const page_options& page);
  /// Names are compared ignoring case; an empty one stands for "user".
  void showpage(std::string_view name);
  /// In lower case; empty until the first `showpage`.
  [[nodiscard]] const std::string& currentpage() const { return currentpage_; }

  // As a dialog

  /// Makes a top-level panel a dialog window that Enter and Esc close, and gives it the focus.
  void makedialog(const dialog_options& dialog);
  /// Gives the dialog the fixed height that its content needs, and centres it.
  void fitdialog();

  [[nodiscard]] int prefheight(int width) override;
  [[nodiscard]] rect clientrect(const tbasiccontrol* child) const override;
  [[nodiscard]] int headerheight() const override;
  [[nodiscard]] int borderwidth() const override;
  [[nodiscard]] int titlebarheight() const override;
  void showhint(std::string_view hint) override;
  /// Scrolls by wheel, keys and dragging, then fires `onaction`. Nothing is passed on to the parent.
  bool action(const input_state& input) override;

protected:
  /// An override must call this one: it is what notices that the panel was scrolled.
  void timer() override;
  void layout() override;

private:
  friend class panel_layout;

  /// What the places of the children depend on.
  struct scroll_state {
    int position = -1;
    int maximum = 0;
    extent size;
    int childadds = 0;
    int parentid = no_control;

    friend bool operator==(const scroll_state&, const scroll_state&) = default;
  };

  [[nodiscard]] int step_size(int percent) const;
  void scroll_by_key(key_code key);
  void scroll_by_pointer(const input_state& input);

  tbasicscrollbar& bar_;
  control_ref<> head_;
  control_ref<> helpbar_;
  control_ref<> toolbar_;
  control_ref<> bottombar_;
  control_ref<> menu_;
  control_ref<> status_;
  control_ref<> cols_;
  control_ref<> subpanel_;
  control_ref<> sidepanel_;
  control_ref<> sidehelp_;

  bool usescrollbar_;
  bool noscroll_ = false;
  side_layout side_;
  int topindent_ = 0;
  std::optional<int> pendingscroll_;
  std::optional<int> dragscroll_;  ///< the position at the start of a press that reached the panel
  std::string currentpage_;
  scroll_state scrollsignature_;
  look_watch looksignature_;
  [[no_unique_address]] instance_counter<object_kind::scroll> counter_;
};

tbasicscroll& addscroll(tbasiccontrol& parent, std::string_view hint = {});

}  // namespace orvin
