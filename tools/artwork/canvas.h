#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <vector>

#include "shapes.h"

namespace orvin::artwork {

struct color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  friend constexpr auto operator<=>(color, color) = default;
};

/// Black is drawn in the text colour of the scheme in use.
inline constexpr color ink = {};

/// A finished picture, rows from the top. A pixel is either a colour or clear.
struct picture {
  int width = 0;
  int height = 0;
  std::vector<std::optional<color>> pixels;
};

/// Where a brush leaves its colour.
enum class reach { everywhere, painted_places, clear_places };

struct brush {
  color top;                      ///< The colour at the top of the picture ...
  color bottom;                   ///< ... running to this one at its bottom.
  std::optional<color> rim = {};  ///< For the outermost pixel of the shape.
  reach covers = reach::everywhere;
};

/// Collects shapes at several samples a pixel. Where colours meet they blend; the outer edge stays hard, since a TEA
/// picture has no alpha.
class canvas {
public:
  canvas(int width, int height);

  [[nodiscard]] place centre() const { return {width_ / 2.0, height_ / 2.0}; }

  void paint(const shape& area, const brush& with);
  void cut(const shape& area);

  [[nodiscard]] picture finish() const;

private:
  using sample = std::optional<color>;

  /// Calls `visit(sample, y, depth)` for the samples inside `area`, `depth` being the distance from its edge.
  template <typename Visit>
  void for_samples_in(const shape& area, Visit visit);

  int width_;
  int height_;
  std::vector<std::vector<sample>> pixels_;
};

}  // namespace orvin::artwork
