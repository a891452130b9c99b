#pragma once

namespace orvin {

class tbasiccontrol;

/// The id of a control that is in no table.
inline constexpr int no_control = -1;

/// The live control with this id and serial number, or null.
[[nodiscard]] tbasiccontrol* find_control(int id, int serial);

/// Names a control without keeping it alive, and turns null when it is freed. Ids are given out again and serial
/// numbers are not, so it never comes to name another control. Hold one of these, not an address, wherever a handler or
/// a modal loop may run in between.
template <class control_type = tbasiccontrol>
class control_ref {
public:
  control_ref() = default;
  control_ref(control_type& control) : id_(control.id()), serial_(control.serial()) {}
  control_ref(control_type* control) : control_ref(control != nullptr ? control_ref(*control) : control_ref()) {}

  [[nodiscard]] control_type* get() const { return static_cast<control_type*>(find_control(id_, serial_)); }
  explicit operator bool() const { return find_control(id_, serial_) != nullptr; }

  /// These two are only for a reference that is not null.
  control_type* operator->() const { return get(); }
  control_type& operator*() const { return *get(); }

  friend bool operator==(const control_ref&, const control_ref&) = default;

private:
  int id_ = no_control;
  int serial_ = 0;
};

/// Frees a control at the end of a scope, unless something else did so first. A dialog is held this way:
///
///     scoped_control dialog(newdialog(system, ...));
///     return showmodal(*dialog);
template <class control_type>
class scoped_control {
public:
  explicit scoped_control(control_type& control) : control_(&control) { control_->pin(); }
  ~scoped_control() {
    control_->unpin();
    control_->free();
  }
  scoped_control(const scoped_control&) = delete;
  scoped_control& operator=(const scoped_control&) = delete;

  /// The control and its children stay in memory for the whole scope, so they can be read even after being freed.
  control_type* operator->() const { return control_; }
  control_type& operator*() const { return *control_; }

private:
  control_type* control_;
};

}  // namespace orvin
