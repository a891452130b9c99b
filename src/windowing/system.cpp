/*
 * Builds the window manager from its parts and hands each call to the part that does the work: the
 * surface lays out and paints, the focus keeper tracks focus and active window, the dispatcher
 * handles input, and the timer and the modal stack drive them. The constructor makes the parts in
 * the order of their needs, and the destructor frees the windows while those parts still exist. A
 * list of live systems and a pointer to the active one are shared by all systems.
 */
#include "windowing/system.h"

#include <algorithm>
#include <stdexcept>

#include "core/system/shell.h"
#include "look/startup.h"
#include "windowing/input/host_input.h"
#include "windowing/input/input_dispatcher.h"
#include "windowing/system/focus_keeper.h"
#include "windowing/system/modal_stack.h"
#include "windowing/system/surface.h"
#include "windowing/system/system_timer.h"

namespace orvin {
namespace {

// Oldest first: systems are appended, and erasing one keeps the order of the rest, so the front is
// the main system.
std::vector<tbasicsystem*> live_systems;
const tbasicsystem* active_system = nullptr;

/// Passes the host through, so that a refusal comes before anything is done to it.
platform::window& when_version_fits(int required_version, platform::window& host) {
  if (systemversion >= required_version) return host;
  constexpr const char* refusal = "Internal system version too low";
  showerror(refusal);
  haltsystem();
  // The throw ends the construction in the initialiser of `host_`, so the system is never listed
  // or registered and its destructor does not run.
  throw std::runtime_error(refusal);
}

}  // namespace

tbasicsystem* main_system() {
  return live_systems.empty() ? nullptr : live_systems.front();
}

tbasicsystem::tbasicsystem(int required_version, platform::window& host, extent size)
    : host_(when_version_fits(required_version, host), display_, size) {
  // The order matters, because later parts take references to earlier ones: the timer needs the
  // surface and the dispatcher, and the modal stack needs the focus keeper, the dispatcher and the
  // timer.
  surface_ = std::make_unique<surface>(host_, toplevel_, display_, drag_);
  focus_ = std::make_unique<focus_keeper>(display_);
  dispatcher_ = std::make_unique<input_dispatcher>(*this);
  timer_ = std::make_unique<system_timer>(*this, *surface_, *dispatcher_, freed_);
  modal_ = std::make_unique<modal_stack>(*this, *focus_, *dispatcher_, *timer_);
  host_input_ = std::make_unique<host_input>(*this, *timer_, dispatcher_->queue());
  live_systems.push_back(this);
  registersystem(*this);
  // Set last, because `updatenow` does nothing until then.
  ready_ = true;
}

tbasicsystem::~tbasicsystem() {
  // From here on `updatenow` does nothing, so no half-destroyed window gets painted.
  ready_ = false;
  // Goes from the last position down, so that a window leaving the list as it is freed does not
  // shift those still to be visited.
  for (std::size_t position = toplevel_.count(); position-- > 0;) {
    if (tbasiccontrol* window = toplevel_.listget(position)) window->free();
  }
  // Destroys even the controls that a call still holds, while the parts they may turn to are still
  // there.
  freed_.clear();
  unregistersystem(*this);
  std::erase(live_systems, this);
  if (active_system == this) active_system = nullptr;
}

bool tbasicsystem::isactive() const {
  // Before the first `activate`, and after the active system was destroyed, every system counts as
  // active.
  return active_system == nullptr || active_system == this;
}

void tbasicsystem::activate() {
  active_system = this;
}

void tbasicsystem::note_return_point(tbasiccontrol& window) {
  focus_->note_return_point(window);
}

void tbasicsystem::forget(const tbasiccontrol& control) {
  focus_->forget(control);
}

void tbasicsystem::withdraw(const tbasiccontrol& window) {
  drag_.let_go(window);
  dispatcher_->end_press_on(window);
}

void tbasicsystem::relayoutlight() {
  surface_->relayoutlight();
}

void tbasicsystem::invalidate() {
  surface_->invalidate();
}

extent tbasicsystem::surface_size() const {
  return surface_->size();
}

void tbasicsystem::bringtotop(tbasiccontrol& window) {
  if (display_.bringtotop(window)) refresh();
}

void tbasicsystem::centrewindow(tbasiccontrol& window) {
  // On a surface of 800 by 600, a window of 1000 by 400 is cut to 800 by 400 and put at 0, 100.
  // Layout is requested only if `setposition` reports a change.
  const extent room = surface_size();
  const int width = std::min(window.width(), room.width);
  const int height = std::min(window.height(), room.height);
  if (window.setposition((room.width - width) / 2, (room.height - height) / 2, width, height)) window.requestlayout();
}

tbasiccontrol* tbasicsystem::controlat(point where) const {
  const auto takes_drop = [where](const tbasiccontrol& control) {
    return control.acceptsdrop() && control.visiblearea().contains(where);
  };
  // Windows are tried from the top down, and a hit in a higher one ends the search. Within a
  // window the highest id that matches wins. While a dialog is showing, `reachable` gives that
  // dialog alone, so a drop cannot land beneath it.
  for (tbasiccontrol* window : display_.reachable()) {
    for (int id = controls_.usedcount() - 1; id >= 0; --id) {
      tbasiccontrol* control = controls_.control(id);
      if (control != nullptr && control->topancestor() == window && takes_drop(*control)) return control;
    }
    if (takes_drop(*window)) return window;
  }
  return nullptr;
}

bool tbasicsystem::runmodal(tbasiccontrol& window, const modal_options& options) {
  return modal_->run(window, options);
}

int tbasicsystem::modaldepth() const {
  return modal_->depth();
}

bool tbasicsystem::modalending() const {
  return modal_->ending();
}

tbasiccontrol* tbasicsystem::focused() const {
  return focus_->focused();
}

void tbasicsystem::focus(tbasiccontrol* control) {
  focus_->setfocus(control);
}

tbasiccontrol* tbasicsystem::activewindow() const {
  return focus_->activewindow();
}

void tbasicsystem::setactivewindow(tbasiccontrol* window) {
  if (focus_->setactivewindow(window)) repaint();
}

tbasiccontrol* tbasicsystem::hovered() const {
  return dispatcher_->hovered();
}

tbasiccontrol* tbasicsystem::hoverwindow() const {
  return dispatcher_->hoverwindow();
}

const input_state& tbasicsystem::input() const {
  return dispatcher_->state();
}

point tbasicsystem::clientmouse() const {
  return input().presspoint;
}

bool tbasicsystem::draggedoutrect(const rect& area, drag_distance threshold) {
  return dispatcher_->check_dragged_out(area, threshold);
}

bool tbasicsystem::draggedoutof(const tbasiccontrol& control, drag_distance threshold) {
  // A hidden or disabled control is turned down before the drag is checked, so
  // `input().draggedout` is not set on its account.
  return control.visible() && control.enabled() && draggedoutrect(control.bounds(), threshold);
}

void tbasicsystem::keep_dialog_open() {
  dispatcher_->keep_dialog_open();
}

void tbasicsystem::repaint() {
  surface_->repaint();
}

void tbasicsystem::relayout() {
  surface_->relayout();
}

void tbasicsystem::refresh() {
  relayout();
  repaint();
}

void tbasicsystem::updatenow() {
  if (ready_) timer_->updatenow();
}

void tbasicsystem::setapphook(std::function<void()> hook) {
  timer_->setapphook(std::move(hook));
}

void tbasicsystem::request_options_refresh() {
  timer_->request_options_refresh();
}

}  // namespace orvin
