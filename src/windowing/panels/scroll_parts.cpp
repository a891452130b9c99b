// What a panel is put together from: its fixed parts, its pages, and the fittings of a dialog.
#include <algorithm>
#include <initializer_list>

#include "core/numbers.h"
#include "core/text/text.h"
#include "windowing/bars/menu.h"
#include "windowing/bars/toolbar.h"
#include "windowing/hooks.h"
#include "windowing/panels/layout/columns.h"
#include "windowing/panels/scroll.h"
#include "windowing/panels/scrollbar/scrollbar.h"
#include "windowing/panels/strips/help_bar.h"
#include "windowing/panels/strips/status.h"
#include "windowing/panels/title_bar/head.h"
#include "windowing/system.h"

namespace orvin {
namespace {

constexpr int whole_width = -100;
constexpr int max_side_gap = 30;
constexpr side_layout help_side = {.sidereserve = -50, .sidewidth = 390, .sidegap = 2, .sideplacement = false};

/// The part that `slot` names. When there is none, it is made and handed to `set_up`.
template <class part_type>
part_type& fixed_part(tbasicscroll& panel, control_ref<>& slot, void (*set_up)(part_type&) = nullptr) {
  if (slot) return static_cast<part_type&>(*slot);
  auto& part = panel.add<part_type>();
  slot = part;
  if (set_up != nullptr) set_up(part);
  panel.requestlayout();
  return part;
}

void make_bare(tbasicscroll& panel) {
  panel.setborder(0);
  panel.setnoscroll(true);
}

ttoolbarlink page_link(const page_options& page, std::string_view caption) {
  return {.caption = std::string(caption),
          .icon = page.icon,
          .command = "page:" + std::string(page.name),
          .hint = std::string(page.hint)};
}

}  // namespace

tbasichead& tbasicscroll::head() {
  return fixed_part<tbasichead>(*this, head_);
}

tbasichelp& tbasicscroll::helpbar() {
  return fixed_part<tbasichelp>(*this, helpbar_);
}

tbasictoolbar& tbasicscroll::toolbar() {
  return fixed_part<tbasictoolbar>(*this, toolbar_);
}

tbasictoolbar& tbasicscroll::bottombar() {
  return fixed_part<tbasictoolbar>(*this, bottombar_, [](tbasictoolbar& buttons) {
    buttons.options().buttonstyle = true;
    buttons.options().rightaligned = true;
    buttons.setborder(0);
    buttons.style().standardlook = true;
    buttons.placement().optionvalue2 = 1;
  });
}

tbasicmenu& tbasicscroll::menu() {
  return fixed_part<tbasicmenu>(*this, menu_);
}

tbasicstatus& tbasicscroll::status() {
  return fixed_part<tbasicstatus>(*this, status_);
}

tbasiccols& tbasicscroll::cols() {
  return fixed_part<tbasiccols>(*this, cols_);
}

tbasiccols& tbasicscroll::autocols() {
  tbasiccols& row = cols();
  row.setauto();
  return row;
}

tbasicscroll& tbasicscroll::subpanel() {
  return fixed_part<tbasicscroll>(*this, subpanel_, [](tbasicscroll& panel) {
    make_bare(panel);
    panel.setscrollbar(false);
    panel.placement().autoheight = true;
  });
}

tbasicscroll& tbasicscroll::sidepanel() {
  return fixed_part<tbasicscroll>(*this, sidepanel_, make_bare);
}

tbasiccontrol* tbasicscroll::sidehelp() {
  const auto make_viewer = windowinghooks().makehelppanel;
  if (sidehelp_ || !make_viewer) return sidehelp_.get();
  if (!hasside()) setside(help_side, true);
  tbasiccontrol& viewer = make_viewer(sidepanel());
  viewer.placement().autoheight = true;
  sidehelp_ = viewer;
  return &viewer;
}

bool tbasicscroll::isfixedpart(const tbasiccontrol& child) const {
  const auto parts = {&head_, &helpbar_, &toolbar_, &bottombar_, &menu_, &status_, &cols_, &subpanel_, &sidepanel_};
  return &child == &bar_ ||
         std::ranges::any_of(parts, [&](const control_ref<>* part) { return part->get() == &child; });
}

bool tbasicscroll::sidevisible() const {
  return sidepanel_ && sidepanel_->visible();
}

void tbasicscroll::setside(side_layout side, bool visible) {
  side.sidereserve = std::max(side.sidereserve, whole_width);
  side.sidewidth = std::max(side.sidewidth, whole_width);
  side.sidegap = std::clamp(side.sidegap, 0, max_side_gap);
  if (!changeint(side_, side) && visible == sidevisible()) return;
  if (visible || hasside()) sidepanel().setvisible(visible);
  refresh();
}

void tbasicscroll::setsideplacement(bool full_height) {
  side_layout side = side_;
  side.sideplacement = full_height;
  setside(side, sidevisible());
}

tbasicscroll& tbasicscroll::addpage(const page_options& page) {
  auto& panel = add<tbasicscroll>();
  panel.placement().pagename = page.name;
  panel.placement().autoheight = true;
  panel.noscroll_ = page.noscroll;
  panel.topindent_ = std::max(page.indent, 0);

  if (!page.topcaption.empty()) toolbar().addlink(page_link(page, page.topcaption));
  if (!page.bottomcaption.empty()) bottombar().addlink(page_link(page, page.bottomcaption));
  return panel;
}

void tbasicscroll::showpage(std::string_view name) {
  if (!changetext(currentpage_, name.empty() ? "user" : lowertext(name))) return;
  for (tbasiccontrol* child : children()) {
    const std::string& page = child->placement().pagename;
    if (!page.empty()) child->setvisible(sametextnocase(page, currentpage_));
  }
  // The new page may want another height, which is the parent's to give.
  requestparentlayout();
  requestparentpaint();
}

void tbasicscroll::makedialog(const dialog_options& dialog) {
  setwindowkind(window_kind::dialog);
  style().rounding = corner_style::large;
  style().bordermode = border_mode::look;
  traits().resizable = true;
  traits().okkey = true;
  traits().cancelkey = true;
  report() = {};
  setnoscroll(dialog.noscroll);

  if (dialog.withhead) {
    head().setbuttons(button_set::close_only);
    if (dialog.icon != icon_id::none) head().seticon(dialog.icon);
    if (!dialog.caption.empty()) head().setcaption(dialog.caption);
  }
  helpbar();
  setbounds(dialog.bounds);
  system().focus(this);

  if (dialog.okseconds) {
    bottombar().addtimedlink(dialog_link("OK", icon_id::ticked, dialog_accepted), *dialog.okseconds);
  }
  if (dialog.cancelseconds) {
    bottombar().addtimedlink(dialog_link("Cancel", icon_id::close, dialog_cancelled), *dialog.cancelseconds);
  }
}

void tbasicscroll::fitdialog() {
  placement().minheight = 2;
  placement().autoheight = true;
  traits().resizable = false;
  setheight(prefheight(width()));
  system().centrewindow(*this);
  requestlayout();
}

}  // namespace orvin
