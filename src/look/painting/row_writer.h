#pragma once

#include <span>

#include "core/color.h"
#include "look/painting/canvas.h"
#include "look/painting/corners.h"

namespace orvin {

/// Writes stretches of pixels into a canvas a row at a time, keeping to the visible columns and the owner mask.
class row_writer {
public:
  /// `visible` must lie inside the canvas.
  row_writer(const canvas& target, const rect& visible, bool sparkle);

  /// Moves to a visible row.
  void begin_row(int y);

  /// With sparkle where that was asked for.
  void paint(row_span columns, colorvalue color);

  void paint_flat(row_span columns, colorvalue color);

  /// One colour for each visible column, of which those in `columns` are written.
  void paint_each(row_span columns, std::span<const pixel32> colors);

private:
  /// Calls `work(pixels, x)` for every unbroken stretch of `columns` that may be painted.
  template <typename Work>
  void for_each_stretch(row_span columns, const Work& work);

  canvas target_;
  row_span visible_;
  int strength_;
  int y_ = 0;
};

}  // namespace orvin
