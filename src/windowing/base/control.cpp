// A control's life, its place in the tree, and its state.
#include "windowing/control.h"

#include <algorithm>

#include "core/counters.h"
#include "core/numbers.h"
#include "core/system/main_loop.h"
#include "core/system/shell.h"
#include "core/text/text.h"
#include "look/settings.h"
#include "windowing/base/control_picture.h"
#include "windowing/system.h"

namespace orvin {
namespace {

// Reading and writing both pass through here, so a control without a name uses the key "control"
// for either.
std::string_view settings_key(std::string_view name) {
  return name.empty() ? "control" : name;
}

}  // namespace

// The pin is taken before the call is entered and dropped after it is left, so the control is
// still pinned while leave_call runs.
tbasiccontrol::call_scope::call_scope(const tbasiccontrol& control) : control_(control) {
  control_.pin();
  control_.system_.enter_call();
}

tbasiccontrol::call_scope::~call_scope() {
  control_.system_.leave_call();
  control_.unpin();
}

tbasiccontrol::tbasiccontrol(control_owner owner)
    : system_(owner.system_), parent_(owner.parent_), serial_(nextserial()), activitytime_(msclock()) {
  id_ = system_.enter(*this);
  // With no id to be had, the control also loses its parent. ownadd then hands it to the system
  // instead of the parent's list, and returns before the control becomes ready.
  if (id_ == no_control) {
    parent_ = nullptr;
    showerror("GUI at capacity");
  } else if (parent_ == nullptr) {
    system_.note_return_point(*this);
  }
}

tbasiccontrol::~tbasiccontrol() {
  // Still in the table only when a descendant's constructor threw.
  if (id_ == no_control) return;
  // Must come before the id is given up, as setwindowkind does nothing for a control without one.
  setwindowkind(window_kind::none);
  system_.forget(*this);
  system_.leave(id_);
}

void tbasiccontrol::ownadd(std::unique_ptr<tbasiccontrol> control) {
  // The reference is taken first because the pointer is moved away below, while the control is
  // still needed.
  tbasiccontrol& added = *control;
  if (added.parent_ != nullptr) {
    added.parent_->children_.listadd(std::move(control));
    addnonneg(added.parent_->childadds_, 1);
  } else {
    added.system_.adopt(std::move(control));
  }
  if (added.id_ == no_control) return;
  added.stage_ = life_stage::ready;
  added.requestlayout();
  added.requestparentpaint();
}

// Retires the control, takes it out of its owner's list and gives it to the system to discard. Its
// descendants are retired too but stay in their own parents' lists, so they go when it is
// destroyed.
void tbasiccontrol::free() {
  if (stage_ == life_stage::freed) return;
  // Asked for while parent_ is still set; it is cleared below.
  if (visible_) requestparentpaint();
  pin();
  retire();
  unpin();
  tbasiccontrol* const parent = std::exchange(parent_, nullptr);
  system_.discard(parent != nullptr ? parent->children_.release(*this) : system_.release_toplevel(*this));
}

void tbasiccontrol::retire() {
  if (stage_ == life_stage::freed) return;
  // Set before anything else, so that a handler which calls free() or retire() on this control
  // again returns at once.
  stage_ = life_stage::freed;
  // The window is withdrawn while the control still has its id, which setwindowkind needs.
  if (windowkind_ != window_kind::none) {
    system_.withdraw(*this);
    setwindowkind(window_kind::none);
  }
  system_.forget(*this);
  // Children are retired before this control's own beforedestroy, so by then they are already
  // without an id.
  freechildren();
  guarded([this] { beforedestroy(); });
  system_.leave(std::exchange(id_, no_control));
}

void tbasiccontrol::freechildren() {
  // Goes from the last position to the first. The children stay owned by the list; only their
  // working life ends here.
  for (std::size_t position = children_.count(); position-- > 0;) {
    if (tbasiccontrol* child = children_.listget(position)) child->retire();
  }
}

bool tbasiccontrol::pinned() const {
  // A pin anywhere below counts as well, since destroying this control would destroy its children.
  return pins_ > 0 || std::ranges::any_of(children(), &tbasiccontrol::pinned);
}

// Gives a snapshot without the free positions. Code that runs handlers during its walk should go
// by position instead, because a pointer in the snapshot does not notice that its control has
// gone.
std::vector<tbasiccontrol*> tbasiccontrol::children() const {
  std::vector<tbasiccontrol*> present;
  present.reserve(children_.count());
  for (std::size_t position = 0; position < children_.count(); ++position) {
    if (tbasiccontrol* child = children_.listget(position)) present.push_back(child);
  }
  return present;
}

bool tbasiccontrol::isusable() const {
  return stage_ == life_stage::ready && system_.ready();
}

// The nearest window upwards, beginning with the control itself; null when nothing on the way is a
// window.
const tbasiccontrol* tbasiccontrol::window() const {
  const tbasiccontrol* control = this;
  while (control != nullptr && control->windowkind_ == window_kind::none) control = control->parent_;
  return control;
}

tbasiccontrol* tbasiccontrol::window() {
  return const_cast<tbasiccontrol*>(std::as_const(*this).window());
}

// Climbs to the first hidden control, or to the root if all are visible. The result is null when
// the control is itself hidden or has no parent, as the climb then ends where it began.
const tbasiccontrol* tbasiccontrol::topancestor() const {
  const tbasiccontrol* control = this;
  while (control->visible_ && control->parent_ != nullptr) control = control->parent_;
  return control != this ? control : nullptr;
}

bool tbasiccontrol::setlinks(const control_links& links) {
  // Compares the old links with the new ones, so true means that something changed.
  return std::exchange(links_, links) != links;
}

void tbasiccontrol::setcaption(std::string_view caption) {
  if (changetext(caption_, caption)) requestpaint();
}

std::vector<shown_caption> tbasiccontrol::captions() const {
  if (caption_.empty()) return {};
  return {{.text = caption_, .area = localrect()}};
}

void tbasiccontrol::setvisible(bool visible) {
  if (!changeint(visible_, visible)) return;
  // A child that is hidden leaves an area its parent has to fill, so the parent is the one to
  // repaint. Windows go through the system instead.
  if (windowkind_ == window_kind::none) {
    requestparentpaint();
    return;
  }
  if (visible) {
    system_.note_return_point(*this);
  } else {
    system_.withdraw(*this);
  }
  system_.repaint();
}

bool tbasiccontrol::showing() const {
  // One hidden or unready ancestor is enough: a visible button on a hidden panel is not showing.
  for (const tbasiccontrol* control = this; control != nullptr; control = control->parent_) {
    if (!control->visible_ || control->stage_ != life_stage::ready) return false;
  }
  return true;
}

void tbasiccontrol::setenabled(bool enabled) {
  if (changeint(enabled_, enabled)) requestparentpaint();
}

bool tbasiccontrol::focused() const {
  return system_.focused() == this;
}

void tbasiccontrol::setfocus() {
  if (visible_ && enabled_ && id_ != no_control) system_.focus(this);
}

bool tbasiccontrol::hovered() const {
  return system_.hovered() == this;
}

std::int64_t tbasiccontrol::idletime() const {
  return msclock() - activitytime_;
}

void tbasiccontrol::resetidle() {
  activitytime_ = msclock();
}

void tbasiccontrol::setwindowkind(window_kind kind) {
  if (id_ == no_control || !changeint(windowkind_, kind)) return;
  system_.bringtotop(*this);
  system_.refresh();
}

bool tbasiccontrol::ismaximised() const {
  return windowkind_ == window_kind::main && system_.host().getwindowstate() == window_state::maximised;
}

void tbasiccontrol::loadpicture(std::string_view file_name, bool animated) {
  picture_part().request(file_name, animated);
}

void tbasiccontrol::setpicturebytes(byte_view bytes, bool animated) {
  picture_part().setpicture(bytes, animated);
}

const raster* tbasiccontrol::picture() const {
  return picture_ ? &picture_->image() : nullptr;
}

std::string tbasiccontrol::pictureinfo() const {
  return picture_ ? picture_->info_text() : std::string();
}

control_picture& tbasiccontrol::picture_part() {
  // Made on first use, so picture() is null and pictureinfo() empty until a picture has been asked
  // for.
  if (!picture_) picture_ = std::make_unique<control_picture>(*this);
  return *picture_;
}

bool tbasiccontrol::readsettings(std::string_view name) {
  return syssettingsloaded() && loadsettings(syssettings(), settings_key(name));
}

bool tbasiccontrol::writesettings(std::string_view name) {
  return syssettingsloaded() && savesettings(syssettings(), settings_key(name));
}

void tbasiccontrol::changed() {
  fireevent(events_.onchange);
}

bool tbasiccontrol::action(const input_state& input) {
  // A handler has the whole say: its answer is returned even when false, and the menu below is
  // then not tried.
  if (events_.onaction) return fireevent(events_.onaction, input);
  if (!ismenuclick()) return false;
  showmenu();
  return true;
}

void tbasiccontrol::systick() {
  // The flag stops a tick from nesting if timer() or its handler leads back here.
  if (inticking_ || !isusable()) return;
  inticking_ = true;
  guarded([this] {
    timer();
    // Asked again because timer() may have freed the control.
    if (isusable()) fireevent(events_.ontimer);
  });
  inticking_ = false;
}

bool tbasiccontrol::acceptsdrop() const {
  return visible_ && enabled_ && events_.ondropfile;
}

bool tbasiccontrol::dropfile(const dropped_file& file) {
  return fireevent(events_.ondropfile, file);
}

}  // namespace orvin
