#pragma once

#include "app/preferences.h"
#include "windowing/control.h"

namespace orvin {

class document;

/// Shows a document's output, with its transparency, in the middle of the screen colour.
class picture_display : public tbasiccontrol {
public:
  /// The document must be there whenever the display is painted.
  picture_display(control_owner owner, const document& shown);

  [[nodiscard]] const screen_settings& settings() const { return settings_; }
  void setsettings(const screen_settings& settings);

  [[nodiscard]] colorvalue screencolor() const;

  /// Where the output is drawn, in the display's coordinates. Without `fit` it may reach beyond the display.
  [[nodiscard]] rect picturerect() const;

protected:
  void paint(control_canvas& target) override;

private:
  const document& document_;
  screen_settings settings_;
};

}  // namespace orvin
