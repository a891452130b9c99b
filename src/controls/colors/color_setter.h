#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "core/color.h"
#include "core/tracking.h"
#include "windowing/panels/scroll.h"

namespace orvin {

class tbasiccolor;
class tbasiccolormatrix;
class tbasicint;

/// The body of the colour dialog: a matrix, three levels and a swatch, which all show and change one colour, under a
/// toolbar. One click or drag is one step for Undo, and a second Undo takes the first back.
class tbasicsetcolor : public tbasicscroll {
public:
  explicit tbasicsetcolor(control_owner owner);

  /// `start_color` is what Revert goes back to.
  void setup(colorvalue color, colorvalue start_color);
  [[nodiscard]] colorvalue getresult() const { return current_; }

  void setcolor(colorvalue color);
  void setonsetcolor(std::function<void(colorvalue color)> handler) { onsetcolor_ = std::move(handler); }

  [[nodiscard]] tbasiccolormatrix& colormatrix() const { return *colormatrix_; }
  [[nodiscard]] tbasiccolor& colorview() const { return *colorview_; }

private:
  void add_toolbar();
  void add_matrix();
  void add_levels(tbasiccontrol& column);
  tbasicint& add_level(tbasiccontrol& column, std::string_view caption);
  void add_swatch(tbasiccontrol& column);
  /// Has each gesture on `part` end an undo step.
  void armundo(tbasiccontrol& part);

  void partchanged(colorvalue color);
  [[nodiscard]] colorvalue color_of_levels() const;
  void toolbarclick(std::string_view command);
  [[nodiscard]] std::optional<colorvalue> color_for(std::string_view command);

  // The parts are children, so they live as long as the setter.
  tbasicint* redint_ = nullptr;
  tbasicint* greenint_ = nullptr;
  tbasicint* blueint_ = nullptr;
  tbasiccolormatrix* colormatrix_ = nullptr;
  tbasiccolor* colorview_ = nullptr;

  colorvalue current_ = black_color;
  colorvalue undocolor_ = black_color;
  colorvalue startcolor_ = black_color;
  bool undoarm_ = true;    ///< the next change begins an undo step
  bool updating_ = false;  ///< the parts are being told of a change, and their reports are echoes
  std::function<void(colorvalue color)> onsetcolor_;
  [[no_unique_address]] instance_counter<object_kind::setcolor> counter_;
};

/// A setter as a dialog window with OK and Cancel. The caller frees it: see `scoped_control`.
tbasicsetcolor& newcolorwindow(tbasicsystem& system, const rect& bounds, bool withhead = true);

}  // namespace orvin
