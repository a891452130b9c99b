#pragma once

#include "core/color.h"
#include "look/painter.h"

namespace orvin {

/// The colour of each row of a shape, as its brush and the "shadeglow" setting give it.
class gradient {
public:
  gradient(const paint_brush& brush, const rect& shape);

  colorvalue color_at(int y) const;

private:
  /// A gradient that never turns back.
  static constexpr int no_peak = 100;

  rect shape_;
  colorvalue from_;
  colorvalue to_;
  int peak_ = no_peak;  ///< how far down, in percent, `to_` is reached
};

}  // namespace orvin
