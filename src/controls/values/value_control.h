#pragma once

#include <functional>

#include "windowing/control.h"

namespace orvin {

enum class provider_access { read, write };

/// Holds a control's value in the control's place. Asked to read, it answers the value, and may answer the one that it
/// is offered. Asked to write, it answers what it kept.
template <class value_type>
using value_provider = std::function<value_type(value_type offered, provider_access access)>;

/// What the number control, the option set and the choice share. They fire `onchange` from their timer, one step after
/// the value changed and whoever changed it, and they can follow the system settings.
class value_control : public tbasiccontrol {
public:
  explicit value_control(control_owner owner);

  /// When on, the control reloads whenever the settings are loaded as a whole, though not while the user holds it.
  [[nodiscard]] bool followsettings() const { return followsettings_; }
  void setfollowsettings(bool on) { followsettings_ = on; }

  /// Reads the value again from the settings that it is bound to.
  virtual void reload() = 0;

protected:
  /// An override must call this one.
  void timer() override;

  /// Has the next timer step fire `onchange`.
  void note_value_change();
  /// Whether the value may be taken from elsewhere: no settings are being applied and the user is not holding on.
  [[nodiscard]] bool open_to_updates() const;

  /// The height with this many rows of text, when the border counts `borders` times.
  [[nodiscard]] int height_of_rows(int rows, int borders) const;

  static void paint_ground(control_canvas& target);
  /// A button with its caption centred. One that is `lit` has its colours swapped.
  static void paint_button(control_canvas& target, const shown_caption& button, bool lit);
  void paint_frame(control_canvas& target) const;

private:
  bool followsettings_ = false;
  bool value_changed_ = false;
  int settingsgen_;
};

}  // namespace orvin
