#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/containers/bytes.h"
#include "core/tracking.h"
#include "platform/geometry.h"
#include "windowing/base/child_list.h"
#include "windowing/control_options.h"
#include "windowing/control_ref.h"
#include "windowing/input_state.h"

namespace orvin {

class control_canvas;
class control_picture;
class raster;
class tbasicsystem;
class tbasictoolbar;
class tvars8;
struct paint_info;
struct tvirtualinfo;

/// Where a new control will belong. Only `add` makes one, so no control exists outside a window system.
class control_owner {
  friend class tbasiccontrol;
  friend class tbasicsystem;

  control_owner(tbasicsystem& system, tbasiccontrol* parent) : system_(system), parent_(parent) {}

  tbasicsystem& system_;
  tbasiccontrol* parent_;
};

/// Which of the two passes a control asks for.
struct update_request {
  bool layout = false;
  bool paint = false;
};

/// The base of every drawn control and every window.
///
/// A descendant takes a `control_owner` as its constructor's first argument, may add children of its own there, and is
/// made with `parent.add<its_class>(other arguments)`. It is ready, and gets timer steps, once that returns.
///
/// A control never draws or lays out at once: it asks, and the system's next paint calls `layout` and `paint`.
///
/// A handler may free any control, its own included. One that is freed while the system is inside one of its virtual
/// operations or handlers, or those of a child, leaves the table and the screen at once but stays in memory, with its
/// children, until that call returns: `this` is never left dangling. Hold other controls in a `control_ref`.
class tbasiccontrol {
public:
  explicit tbasiccontrol(control_owner owner);
  /// The parent may be half destroyed by now. What needs other controls belongs in `beforedestroy`.
  virtual ~tbasiccontrol();
  tbasiccontrol(const tbasiccontrol&) = delete;
  tbasiccontrol& operator=(const tbasiccontrol&) = delete;

  // The tree

  /// Makes a child, which this control owns. With a full control table "GUI at capacity" is shown, and the new control
  /// is attached to nothing and never shows.
  template <std::derived_from<tbasiccontrol> control_type, class... argument_types>
  control_type& add(argument_types&&... arguments) {
    return make<control_type>(control_owner(system_, this), std::forward<argument_types>(arguments)...);
  }
  tbasiccontrol& addcontrol() { return add<tbasiccontrol>(); }

  /// Ends the control and its children, the last child first. Does nothing the second time.
  void free();

  [[nodiscard]] tbasicsystem& system() const { return system_; }
  /// Null for a top-level window.
  [[nodiscard]] tbasiccontrol* parent() const { return parent_; }
  /// The children as they are now, in order.
  [[nodiscard]] std::vector<tbasiccontrol*> children() const;
  /// Goes up whenever a child is attached.
  [[nodiscard]] int childadds() const { return childadds_; }
  /// The place in the system's control table; `no_control` once freed.
  [[nodiscard]] int id() const { return id_; }
  [[nodiscard]] int parentid() const { return parent_ != nullptr ? parent_->id_ : no_control; }
  [[nodiscard]] int serial() const { return serial_; }
  /// Whether neither the control nor its system is being built or has been freed.
  [[nodiscard]] bool isusable() const;

  /// The nearest of the control and its ancestors that is a window, or null.
  [[nodiscard]] tbasiccontrol* window();
  [[nodiscard]] const tbasiccontrol* window() const;
  /// The top-level window, or the first hidden control on the way up to it; null when that is the control itself.
  [[nodiscard]] const tbasiccontrol* topancestor() const;
  /// The control that takes the children meant for this one.
  [[nodiscard]] virtual tbasiccontrol& container() { return *this; }

  // Options

  [[nodiscard]] control_style& style() { return style_; }
  [[nodiscard]] const control_style& style() const { return style_; }
  [[nodiscard]] control_placement& placement() { return placement_; }
  [[nodiscard]] const control_placement& placement() const { return placement_; }
  [[nodiscard]] window_traits& traits() { return traits_; }
  [[nodiscard]] const window_traits& traits() const { return traits_; }
  [[nodiscard]] command_report& report() { return report_; }
  [[nodiscard]] const command_report& report() const { return report_; }
  [[nodiscard]] control_events& events() { return events_; }
  [[nodiscard]] const control_events& events() const { return events_; }
  [[nodiscard]] const control_links& links() const { return links_; }
  /// True when any of the links changed.
  bool setlinks(const control_links& links);

  [[nodiscard]] virtual bool autoheight() const { return placement_.autoheight; }
  [[nodiscard]] virtual bool highlighted() const { return style_.highlighted; }

  // Texts

  [[nodiscard]] const std::string& caption() const { return caption_; }
  void setcaption(std::string_view caption);
  [[nodiscard]] const std::string& hint() const { return hint_; }
  void sethint(std::string_view hint) { hint_ = hint; }
  /// The hint of the part under the pointer. While not empty it wins over the control's own.
  void setdynamichint(std::string_view hint) { dynamichint_ = hint; }
  [[nodiscard]] virtual std::string hinttext() const { return dynamichint_.empty() ? hint_ : dynamichint_; }
  /// The system setting that an option control stands for.
  [[nodiscard]] const std::string& settingskey() const { return settingskey_; }
  void setsettingskey(std::string_view key) { settingskey_ = key; }

  /// The texts that a user can read on the control and point at: its caption, or its links, buttons or rows in view.
  [[nodiscard]] virtual std::vector<shown_caption> captions() const;

  // State

  [[nodiscard]] bool visible() const { return visible_; }
  void setvisible(bool visible);
  /// Whether the control and all its ancestors are visible, and neither being built nor freed.
  [[nodiscard]] bool showing() const;
  [[nodiscard]] bool enabled() const { return enabled_; }
  void setenabled(bool enabled);
  [[nodiscard]] bool focused() const;
  /// Takes the focus, when visible and enabled.
  void setfocus();
  /// Whether this is the control under the pointer.
  [[nodiscard]] bool hovered() const;

  /// Milliseconds since `resetidle`, or since the control was made.
  [[nodiscard]] virtual std::int64_t idletime() const;
  void resetidle();

  // Windows

  [[nodiscard]] window_kind windowkind() const { return windowkind_; }
  /// Enters the control in the display list, on top of that kind's layer, or takes it out.
  void setwindowkind(window_kind kind);
  /// True for the main window while the host window is maximised.
  [[nodiscard]] bool ismaximised() const;
  /// The height of the window's title bar; 0 when it shows none.
  [[nodiscard]] virtual int titlebarheight() const { return 0; }
  /// Gives a window the hint of its control under the pointer, for its help bar.
  virtual void showhint(std::string_view /*hint*/) {}

  // Geometry. Rectangles are in surface coordinates unless said otherwise.

  [[nodiscard]] const rect& bounds() const { return bounds_; }
  [[nodiscard]] int width() const { return bounds_.width(); }
  [[nodiscard]] int height() const { return bounds_.height(); }
  /// These two are relative to the parent.
  [[nodiscard]] int left() const;
  [[nodiscard]] int top() const;
  /// The whole control in its own coordinates.
  [[nodiscard]] rect localrect() const { return rect::at({}, bounds_.size()); }

  /// True when the bounds changed. What they covered and cover is then repainted, but the children stay where they are
  /// until the control is laid out. A window is never smaller than 33 x 33, its border or its minimum size.
  virtual bool setbounds(const rect& bounds);
  /// `setbounds`, with the corner relative to the parent.
  bool setposition(int x, int y, int width, int height);
  void setheight(int height);
  /// Pulls a control that is wider or taller than the surface back onto it; true when it had to.
  virtual bool fitsurface();
  /// Goes up whenever the bounds change.
  [[nodiscard]] int boundschanges() const { return boundschanges_; }

  [[nodiscard]] virtual int prefheight(int width);
  [[nodiscard]] virtual int prefwidth();
  /// The answer of `onprefheight`, when there is such a handler.
  [[nodiscard]] std::optional<int> askprefheight(int width);
  /// The height of a fixed header above the part that scrolls.
  [[nodiscard]] virtual int headerheight() const { return 0; }

  /// In zoom units, 0..72.
  [[nodiscard]] int bordersize() const { return bordersize_; }
  void setborder(int size);
  /// In pixels.
  [[nodiscard]] virtual int borderwidth() const;

  /// The area that `child` is clipped to; with null, that of no child in particular.
  [[nodiscard]] virtual rect clientrect(const tbasiccontrol* child) const;
  [[nodiscard]] rect clientarea() const { return clientrect(nullptr); }
  /// What the ancestors' clipping leaves of `area`; empty while the control is not showing.
  [[nodiscard]] rect visiblerect(const rect& area) const;
  [[nodiscard]] rect visiblearea() const { return visiblerect(bounds_); }
  [[nodiscard]] bool onsurface() const { return !visiblearea().empty(); }

  // The pointer, in the control's own coordinates

  [[nodiscard]] point downpoint() const;
  [[nodiscard]] point movepoint() const;
  /// Whether the point is on the visible part of the control while the pointer is over its window.
  [[nodiscard]] bool containspoint(point where) const;
  [[nodiscard]] bool pointerinside() const { return containspoint(movepoint()); }

  // Requests, which a control that is not showing does not collect. Each covers the control's children too.

  void requestlayout();
  void requestpaint();
  void requestparentlayout();
  void requestparentpaint();
  /// Layout and paint.
  void refresh();
  /// What is asked for, or everything in every window when the control's preferred height is no longer its height.
  void invalidate(update_request request);
  /// Shows the control's new state at once, from inside long work.
  void paintnow();

  // The look

  [[nodiscard]] const tvirtualinfo& schemeentry() const;
  /// The colours, font and rectangles to paint with. A `control_canvas` carries them ready made.
  [[nodiscard]] paint_info paintinfo() const;
  [[nodiscard]] colorvalue bgcolor() const;
  /// The colour just inside a window's frame.
  [[nodiscard]] virtual colorvalue backcolor() const;
  [[nodiscard]] colorvalue framecolor() const;
  [[nodiscard]] colorvalue framecolorb() const;
  /// Whether the control has rounded corners in the present look.
  [[nodiscard]] bool rounded() const;

  // The picture that the default paint shows

  /// Asks for a picture file, which is read on a later timer step. An empty or unreadable one shows nothing.
  void loadpicture(std::string_view file_name, bool animated);
  /// Shows an encoded picture, and drops a pending request.
  void setpicturebytes(byte_view bytes, bool animated);
  /// Null before the first picture; 1 x 1 after one that could not be read.
  [[nodiscard]] const raster* picture() const;
  /// "96w x 32h | 8 bit | 3 cells"; empty without a picture.
  [[nodiscard]] std::string pictureinfo() const;

  // The popup menu

  [[nodiscard]] bool hasmenu() const { return hasmenu_; }
  void sethasmenu(bool offered) { hasmenu_ = offered; }
  /// The control offers a menu, is enabled, and is not showing one.
  [[nodiscard]] virtual bool canmenu() const;
  virtual void showmenu() { popupmenu({}); }
  /// Fills the menu of that name, shows it, and hands the pick to the handlers and `menucommand`.
  virtual void popupmenu(std::string_view name);
  /// Whether `canmenu` holds and the right button's release is being dispatched.
  [[nodiscard]] bool ismenuclick() const;
  /// Shows a menu on `ismenuclick`.
  void menuclickshow(std::string_view name);
  void rightclickmenu() { menuclickshow({}); }

  // Settings and toolbars

  virtual bool loadsettings(const tvars8& /*store*/, std::string_view /*key*/) { return true; }
  virtual bool savesettings(tvars8& /*store*/, std::string_view /*key*/) { return true; }
  /// The same with the system settings, once those are loaded. An empty name stands for "control".
  bool readsettings(std::string_view name);
  bool writesettings(std::string_view name);

  /// Adds the control's links to a toolbar.
  virtual bool filltoolbar(tbasictoolbar& /*toolbar*/) { return false; }
  /// Brings those links up to date; true when one changed.
  virtual bool refreshtoolbar(tbasictoolbar& /*toolbar*/) { return false; }
  /// Runs the command in the toolbar's report; true when it was the control's.
  virtual bool toolbarcommand(tbasictoolbar& /*toolbar*/) { return false; }

  // Handlers

  /// Fires `onchange`.
  virtual void changed();

  /// Runs `work` with the quit held back and this control kept in memory. Work that throws answers false or 0.
  template <std::invocable work_type>
  auto guarded(const work_type& work) const -> decltype(work()) {
    const call_scope scope(*this);
    try {
      return work();
    } catch (const std::exception&) {
      countkind(object_kind::errors, 1);
      return decltype(work())();
    }
  }

  /// Calls a copy of `handler` in that way. One that is not set answers false or 0.
  template <class answer, class... parameters, class... argument_types>
  answer fireevent(const std::function<answer(parameters...)>& handler, argument_types&&... arguments) const {
    if (!handler) return answer();
    return guarded([&, copy = handler] { return copy(std::forward<argument_types>(arguments)...); });
  }

  /// Keeps the control in memory and holds the quit back for as long as it lives.
  class call_scope {
  public:
    explicit call_scope(const tbasiccontrol& control);
    ~call_scope();
    call_scope(const call_scope&) = delete;
    call_scope& operator=(const call_scope&) = delete;

  private:
    const tbasiccontrol& control_;
  };

  // What the window system calls

  /// Takes a pointer, wheel or key action; what is not handled goes on to the parent. The base answers with `onaction`
  /// when that is set, and otherwise shows the menu on a right click.
  virtual bool action(const input_state& input);
  /// Is offered `input.currentkey`, a shortcut key; true consumes it.
  virtual bool shortcut(const input_state& /*input*/) { return false; }
  /// The control has just lost or gained the focus.
  virtual void focuschange() {}
  /// Moves the edges that the press took hold of to the pointer.
  virtual void dragresize();
  /// Runs `timer` and then `ontimer`, unless they are running already.
  void systick();
  [[nodiscard]] bool acceptsdrop() const;
  bool dropfile(const dropped_file& file);
  /// Whether a running call keeps the control, or one of its children, in memory.
  [[nodiscard]] bool pinned() const;

protected:
  /// The control's periodic work: every 50 ms, and every millisecond while the user is active.
  virtual void timer() {}
  /// Places the children. The base fires `onlayout`.
  virtual void layout();
  /// Paints the whole control; its children follow. The base paints background, picture and border, or leaves it all to
  /// `onpaint`.
  virtual void paint(control_canvas& target);
  /// Runs as the control is freed, after its children were and while it is still whole.
  virtual void beforedestroy() {}
  /// Adds the control's own items to a popup menu.
  virtual void fillmenu(menu_request& /*menu*/) {}
  /// Runs a pick from the popup menu; true when it was the control's.
  virtual bool menucommand(std::string_view /*menu_name*/, const command_report& /*pick*/) { return false; }

  /// Draws the picture, fitted and centred inside the border.
  void paintpicture(control_canvas& target) const;
  /// Draws a plain control's border, or a window's frame.
  void paintborder(control_canvas& target) const;
  /// Rounds a plain control's corners against its parent; the last step of a paint.
  void paintouterframe(control_canvas& target) const;

private:
  friend class control_passes;
  friend class tbasicsystem;
  template <class control_type>
  friend class scoped_control;

  enum class life_stage { constructing, ready, freed };

  template <class control_type, class... argument_types>
  static control_type& make(control_owner owner, argument_types&&... arguments) {
    auto made = std::make_unique<control_type>(owner, std::forward<argument_types>(arguments)...);
    control_type& control = *made;
    ownadd(std::move(made));
    return control;
  }
  static void ownadd(std::unique_ptr<tbasiccontrol> control);

  void retire();
  void freechildren();
  void pin() const { ++pins_; }
  void unpin() const { --pins_; }
  void fill_menu_list(menu_request& menu);
  void offer_pick(std::string_view name, const command_report& pick);
  control_picture& picture_part();

  tbasicsystem& system_;
  tbasiccontrol* parent_;
  int id_ = no_control;
  int serial_;
  int childadds_ = 0;
  life_stage stage_ = life_stage::constructing;
  mutable int pins_ = 0;

  rect bounds_ = {0, 0, 7, 7};
  int boundschanges_ = 0;
  int bordersize_ = 1;
  window_kind windowkind_ = window_kind::none;
  bool visible_ = true;
  bool enabled_ = true;
  bool hasmenu_ = false;
  bool needlayout_ = false;
  bool needpaint_ = false;
  bool inticking_ = false;
  bool inmenu_ = false;
  std::int64_t activitytime_;

  std::string caption_;
  std::string hint_;
  std::string dynamichint_;
  std::string settingskey_;
  control_style style_;
  control_placement placement_;
  window_traits traits_;
  command_report report_;
  control_links links_;
  control_events events_;
  std::unique_ptr<control_picture> picture_;
  [[no_unique_address]] instance_counter<object_kind::control> counter_;
  tchildlist children_;
};

}  // namespace orvin
