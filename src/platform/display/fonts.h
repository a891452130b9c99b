#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace orvin::platform {

/// The installed font families, in UTF-8. Empty on a machine without fonts.
[[nodiscard]] std::vector<std::string> font_families();

/// The installed family that draws text asked of `family`: the family itself when it is installed, else the one that
/// stands in for it, such as a metric twin for a font of another system.
[[nodiscard]] std::string family_drawn_for(std::string_view family);

struct font_request {
  std::string family = "Arial";  ///< UTF-8; the nearest installed family stands in for a missing one
  int size = 8;                  ///< points at 96 to the inch or, when negative, minus the cell height in pixels
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  bool antialiased = true;  ///< grey edges; without it every pixel is ink or paper
};

/// Draws text in one installed font, at whole-pixel positions. Text is UTF-8.
class font {
public:
  /// Larger sizes are drawn at this many pixels.
  static constexpr int max_pixel_size = 4096;

  explicit font(const font_request& request);
  ~font();
  font(font&&) noexcept;
  font& operator=(font&&) noexcept;

  /// The advance of a line of text, and the cell height.
  [[nodiscard]] extent measure(std::string_view text) const;

  /// Draws black text on a white canvas, with the top left of its first cell at `origin`. Gives the brightness of each
  /// pixel, row after row: 0 is full ink and 255 paper. Control characters take no room and leave no ink.
  [[nodiscard]] std::vector<std::uint8_t> draw(std::string_view text, point origin, extent canvas) const;

private:
  struct face;
  std::unique_ptr<face> face_;
};

}  // namespace orvin::platform
