// The method is that of Meijster, Roerdink and Hesselink (2000): first the distance within each column, then, along
// each row, the lower envelope of the parabolas that those distances span.
#include "imaging/effects/distance.h"

#include <algorithm>
#include <vector>

namespace orvin {
namespace {

constexpr std::uint8_t far_away = 255;

/// Lowers each distance to one more than that of its neighbour in the adjacent row.
void relax_row(std::span<pixel8> row, const pixel8* adjacent) {
  for (std::size_t x = 0; x < row.size(); ++x) {
    const auto through_neighbour = static_cast<pixel8>(std::min<pixel8>(adjacent[x], far_away - 1) + 1);
    row[x] = std::min(row[x], through_neighbour);
  }
}

/// Replaces every value by the distance to the nearest zero of its column, up to `far_away`.
void measure_columns(pixel_view<pixel8> mask) {
  for (pixel8& value : mask.all()) value = value == 0 ? 0 : far_away;
  for (int y = 1; y < mask.height(); ++y) relax_row(mask.row(y), mask.row(y - 1).data());
  for (int y = mask.height() - 2; y >= 0; --y) relax_row(mask.row(y), mask.row(y + 1).data());
}

/// The nearest zero of one column, as seen from a row.
struct site {
  int column = 0;
  int squared_height = 0;
  int nearest_from = 0;  ///< the first column of the row for which no earlier site is nearer

  [[nodiscard]] std::int64_t squared_distance(std::int64_t x) const {
    return (x - column) * (x - column) + squared_height;
  }
};

class row_shader {
public:
  explicit row_shader(std::span<const std::uint8_t> shades) : shades_(shades) {
    while (static_cast<std::size_t>(reach_ + 1) * (reach_ + 1) < shades.size()) ++reach_;
  }

  /// Turns a row of column distances into shades. No zero is nearer across another zero, so each run between zeros is
  /// a problem of its own.
  void shade(std::span<pixel8> row) {
    const auto is_zero = [](pixel8 value) { return value == 0; };
    for (auto first = row.begin(); (first = std::find_if_not(first, row.end(), is_zero)) != row.end();) {
      const auto end = std::find(first, row.end(), 0);
      shade_run(row, static_cast<int>(first - row.begin()), static_cast<int>(end - row.begin()) - 1);
      first = end;
    }
  }

private:
  void shade_run(std::span<pixel8> row, int first, int last) {
    const int last_site = std::min(last + 1, static_cast<int>(row.size()) - 1);
    for (int x = std::max(first - 1, 0); x <= last_site; ++x) {
      if (row[x] <= reach_) add_site({x, row[x] * row[x], first}, last);
    }

    std::fill(row.begin() + first, row.begin() + last + 1, alpha_opaque);
    for (; !envelope_.empty(); envelope_.pop_back()) {
      const site& nearest = envelope_.back();
      const int until = std::min(last, nearest.column + reach_);
      for (int x = std::max(nearest.nearest_from, nearest.column - reach_); x <= until; ++x) {
        const auto squared = static_cast<std::size_t>(nearest.squared_distance(x));
        if (squared < shades_.size()) row[x] = shades_[squared];
      }
      last = nearest.nearest_from - 1;
    }
  }

  /// Adds a site to the right of all others, if it is the nearest for any column up to `last`.
  void add_site(site added, int last) {
    const auto is_hidden = [&](const site& other) {
      return added.squared_distance(other.nearest_from) < other.squared_distance(other.nearest_from);
    };
    while (!envelope_.empty() && is_hidden(envelope_.back())) envelope_.pop_back();

    if (!envelope_.empty()) {
      const site& before = envelope_.back();
      const std::int64_t crossing =
          (added.squared_distance(0) - before.squared_distance(0)) / (2 * (added.column - before.column));
      if (crossing >= last) return;
      added.nearest_from = static_cast<int>(crossing) + 1;
    }
    envelope_.push_back(added);
  }

  std::span<const std::uint8_t> shades_;
  int reach_ = 0;  ///< the largest whole distance that has a shade
  std::vector<site> envelope_;
};

}  // namespace

void shade_by_distance(pixel_view<pixel8> mask, std::span<const std::uint8_t> shades) {
  measure_columns(mask);
  row_shader shader(shades);
  for (int y = 0; y < mask.height(); ++y) shader.shade(mask.row(y));
}

}  // namespace orvin
