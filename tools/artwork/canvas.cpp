#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace orvin::artwork {
namespace {

// Odd, so that one sample lies in the middle of each pixel and symmetrical shapes stay symmetrical.
constexpr int samples_a_side = 5;
constexpr int samples_a_pixel = samples_a_side * samples_a_side;

/// Keeps rounding from deciding about a sample that lies exactly on an edge.
constexpr double edge_tolerance = 1e-6;

/// Text and background lie on either side of middle grey in any readable scheme, so it smooths the edges of ink.
constexpr color half_ink = {0x88, 0x8c, 0x94};
constexpr int samples_for_ink = 17;
constexpr int samples_for_half_ink = 8;

color between(color from, color to, double share) {
  const auto channel = [share](double first, double second) {
    return static_cast<std::uint8_t>(std::lround(std::lerp(first, second, share)));
  };
  return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

/// The mean of the samples that are neither clear nor ink.
std::optional<color> mean_color(const std::vector<std::optional<color>>& samples) {
  int count = 0;
  int red = 0;
  int green = 0;
  int blue = 0;
  for (const auto& sample : samples) {
    if (!sample || *sample == ink) continue;
    ++count;
    red += sample->red;
    green += sample->green;
    blue += sample->blue;
  }
  if (count == 0) return std::nullopt;
  const auto mean = [count](int sum) { return static_cast<std::uint8_t>(sum / count); };
  return color{mean(red), mean(green), mean(blue)};
}

std::optional<color> pixel_from(const std::vector<std::optional<color>>& samples) {
  const auto inked = std::count(samples.begin(), samples.end(), ink);
  if (inked >= samples_for_ink) return ink;
  const auto mean = mean_color(samples);
  if (mean && samples[samples_a_pixel / 2]) return mean;
  if (inked >= samples_for_half_ink) return half_ink;
  return std::nullopt;
}

}  // namespace

canvas::canvas(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * height, std::vector<sample>(samples_a_pixel)) {}

template <typename Visit>
void canvas::for_samples_in(const shape& area, Visit visit) {
  for (int index = 0; index < width_ * height_; ++index) {
    const int row = index / width_;
    const place corner{static_cast<double>(index % width_), static_cast<double>(row)};
    if (area(corner + place{0.5, 0.5}) > 1) continue;
    for (int number = 0; number < samples_a_pixel; ++number) {
      const int sample_row = number / samples_a_side;
      const place at = corner + place{number % samples_a_side + 0.5, sample_row + 0.5} * (1.0 / samples_a_side);
      const double depth = -area(at);
      if (depth >= -edge_tolerance) visit(pixels_[index][number], at.y, depth);
    }
  }
}

void canvas::paint(const shape& area, const brush& with) {
  for_samples_in(area, [&](sample& target, double y, double depth) {
    if (with.covers == (target ? reach::clear_places : reach::painted_places)) return;
    target = with.rim && depth < 1 - edge_tolerance ? *with.rim : between(with.top, with.bottom, y / height_);
  });
}

void canvas::cut(const shape& area) {
  for_samples_in(area, [](sample& target, double, double) { target.reset(); });
}

picture canvas::finish() const {
  picture done{.width = width_, .height = height_};
  for (const auto& samples : pixels_) done.pixels.push_back(pixel_from(samples));
  return done;
}

}  // namespace orvin::artwork
