#pragma once

#include "app/render.h"

namespace orvin {

class tbasiccols;
class tbasicint;
class tbasicsel;
class tbasicset;

/// The row of controls in which the user says how to convert: Quality, Opacity, Transparency Style, Feather, Options.
class options_panel {
public:
  /// Fills the row, which owns the controls.
  explicit options_panel(tbasiccols& row);

  /// What the controls show at this moment.
  [[nodiscard]] render_settings settings() const;
  void setsettings(const render_settings& settings);

  /// Shows Feather only while there is an edge for it to work on.
  void updatefeather();

private:
  [[nodiscard]] bool hastransparency() const;
  [[nodiscard]] bool hasedge() const;

  tbasiccols& row_;
  tbasicint& qualityint_;
  tbasicint& opacityint_;
  tbasicsel& stylesel_;
  tbasicint& featherint_;
  tbasicset& optionset_;
};

}  // namespace orvin
