#pragma once

#include <functional>
#include <utility>

#include "core/color.h"
#include "core/tracking.h"
#include "windowing/control.h"

namespace orvin {

/// A field of all hues. While the button is held it takes the colour under the pointer, anywhere on the screen.
class tbasiccolormatrix : public tbasiccontrol {
public:
  explicit tbasiccolormatrix(control_owner owner);

  [[nodiscard]] colorvalue matrixcolor() const { return matrixcolor_; }
  void setcolor(colorvalue color);
  void setoncolorchange(std::function<void(colorvalue color)> handler) { oncolorchange_ = std::move(handler); }

  bool action(const input_state& input) override;

protected:
  void paint(control_canvas& target) override;

private:
  colorvalue matrixcolor_ = rgbcolor(127, 127, 127);
  std::function<void(colorvalue color)> oncolorchange_;
  [[no_unique_address]] instance_counter<object_kind::colmatrix> counter_;
};

inline tbasiccolormatrix& addcolormatrix(tbasiccontrol& parent) {
  return parent.add<tbasiccolormatrix>();
}

}  // namespace orvin
