/*
 * Turns sheets into a lit picture. Each sheet is sampled into a grid of vertices, 320 weak lamps
 * add their light to those vertices, and the grids are then drawn as triangles into a film that
 * keeps the nearest surface at each pixel. Light is worked out at vertices only and blended across
 * triangles, so lighting must be finished before drawing starts. All grids must exist before the
 * first lamp, because any sheet can shade any other. Lamps and film measure nearness alike: the
 * larger value is closer to the eye.
 */
#include "studio.h"

#include <array>
#include <limits>

namespace orvin::samples {
namespace {

constexpr int grid_side = 260;
constexpr int lamp_count = 160;
constexpr int shadow_side = 900;
constexpr double scene_radius = 3;
// The lowest double, so the first surface that reaches a cell or pixel always counts as nearer.
constexpr double far_away = -std::numeric_limits<double>::max();

struct vertex {
  surface_point surface;
  vec3 normal = {};  ///< On the side that the camera sees.
  double gloss = 0;
  vec3 light = {};
};

/// A sheet as `grid_side` rows of `grid_side` vertices.
using mesh = std::vector<vertex>;

/// Turns places into right, up and nearness as seen from one direction.
class outlook {
public:
  explicit outlook(vec3 towards_eye)
      : near_(unit(towards_eye)), right_(unit(cross({0, 1, 0}, near_))), up_(cross(near_, right_)) {}

  [[nodiscard]] vec3 see(vec3 place) const { return {dot(place, right_), dot(place, up_), dot(place, near_)}; }
  [[nodiscard]] vec3 in_world(vec3 seen) const { return right_ * seen.x + up_ * seen.y + near_ * seen.z; }

private:
  // Members are set up in the order of declaration, and each of the next two is computed from
  // those before it. All three are at right angles with length 1, which makes in_world undo see; a
  // direction straight up or down would break this.
  vec3 near_;
  vec3 right_;
  vec3 up_;
};

mesh mesh_of(const sheet& source, vec3 towards_camera) {
  constexpr int last = grid_side - 1;
  mesh grid;
  for (int row = 0; row <= last; ++row) {
    for (int column = 0; column <= last; ++column) {
      grid.push_back({.surface = source.at(2.0 * column / last - 1, 1.0 * row / last), .gloss = source.gloss});
    }
  }
  const auto place = [&](int row, int column) {
    // Clamping lets the border vertices use themselves in place of a missing neighbour. Normals
    // need a second pass, since they read places from the following row and column.
    return grid[std::clamp(row, 0, last) * grid_side + std::clamp(column, 0, last)].surface.place;
  };
  for (int row = 0; row <= last; ++row) {
    for (int column = 0; column <= last; ++column) {
      const vec3 normal =
          unit(cross(place(row + 1, column) - place(row - 1, column), place(row, column + 1) - place(row, column - 1)));
      grid[row * grid_side + column].normal = normal * (dot(normal, towards_camera) < 0 ? -1 : 1);
    }
  }
  return grid;
}

/// Knows how far a place lies behind whatever a lamp meets first.
class shadow_map {
public:
  shadow_map(const std::vector<mesh>& meshes, vec3 towards_lamp) : lamp_(towards_lamp) {
    for (const mesh& grid : meshes) {
      for (const vertex& corner : grid) {
        const vec3 seen = lamp_.see(corner.surface.place);
        // Only vertices are recorded, not the triangles between them, so the grids must be about
        // as fine as the cells, which are 6 / 900 or about 0.0067 wide.
        nearest_[cell_of(seen)] = std::max(nearest_[cell_of(seen)], seen.z);
      }
    }
  }

  [[nodiscard]] double depth_in_shadow(vec3 place) const {
    const vec3 seen = lamp_.see(place);
    // Taking the larger value first gives 0, never less, for an empty cell or a place in front of
    // everything recorded.
    return std::max(nearest_[cell_of(seen)], seen.z) - seen.z;
  }

private:
  static int cell_of(vec3 seen) {
    const auto step = [](double value) {
      // Maps -3..3 to 0..900: 0 falls in cell 450, and 3 is clamped to 899. Places further out
      // share the border cells.
      return std::clamp(static_cast<int>((value / scene_radius + 1) / 2 * shadow_side), 0, shadow_side - 1);
    };
    return step(seen.y) * shadow_side + step(seen.x);
  }

  outlook lamp_;
  std::vector<double> nearest_ = std::vector<double>(std::size_t{shadow_side} * shadow_side, far_away);
};

void shine(std::vector<mesh>& meshes, vec3 towards_lamp, double strength, vec3 towards_camera) {
  const shadow_map shadows(meshes, towards_lamp);
  const vec3 halfway = unit(towards_lamp + towards_camera);
  for (mesh& grid : meshes) {
    for (vertex& corner : grid) {
      // Normals lie on the camera's side, so a negative value means that the lamp shines on the
      // back and only passed light can reach the eye.
      const double facing = dot(corner.normal, towards_lamp);
      // Testing a little off the sheet, on the lamp's side, keeps a surface from shading itself
      // through the coarse cells.
      const vec3 lit_side = corner.normal * (facing < 0 ? -0.012 : 0.012);
      const double depth = shadows.depth_in_shadow(corner.surface.place + lit_side);
      const double direct = 1 - ramp(0.004, 0.02, depth);
      const vec3 color = corner.surface.color;

      // Light that has passed through a sheet is coloured twice, which keeps the shadows glowing.
      const vec3 passed = color * color * (0.3 * direct * std::max(-facing, 0.0) + 0.1 * std::exp(-3.5 * depth));
      const double highlight = corner.gloss * std::pow(std::max(dot(corner.normal, halfway), 0.0), 18);
      const vec3 reflected = (color + vec3{1, 0.9, 0.9} * highlight) * (direct * std::max(facing, 0.0));
      corner.light += (reflected + passed) * strength;
    }
  }
}

/// Half of the lamps make up the large one, above and to the left of the camera; the rest stand all around.
void light_up(std::vector<mesh>& meshes, const outlook& eye) {
  const vec3 towards_camera = eye.in_world({0, 0, 1});
  for (int lamp = 0; lamp < lamp_count; ++lamp) {
    // Even steps in height with a golden turn between them spread the lamps evenly over a sphere.
    // Heights run from 0.99375 to -0.99375, so the root below stays real.
    const double height = 1 - (2 * lamp + 1.0) / lamp_count;
    const double around = std::sqrt(1 - height * height);
    const vec3 spread{around * std::cos(2.39996 * lamp), around * std::sin(2.39996 * lamp), height};
    // Directions are right, up and near as the camera sees them. Dividing by lamp_count keeps the
    // total strength of each group at 1.05, however many lamps there are.
    shine(meshes, unit(eye.in_world(vec3{-0.65, 0.6, 0.62} + spread * 0.42)), 1.05 / lamp_count, towards_camera);
    shine(meshes, unit(eye.in_world(vec3{0, 0, 0.45} + spread)), 1.05 / lamp_count, towards_camera);
  }
}

class film {
public:
  explicit film(const camera& view)
      : view_(view),
        eye_(view.direction),
        picture_{view.width, view.height, {static_cast<std::size_t>(view.width) * view.height, vec3{1, 1, 1}}},
        nearest_(picture_.pixels.size(), far_away) {}

  void expose(const vertex& first, const vertex& second, const vertex& third) {
    const std::array<vec3, 3> at = {on_film(first), on_film(second), on_film(third)};
    const double area = cross(at[1] - at[0], at[2] - at[0]).z;
    // A triangle seen edge on or shrunk to a line covers nothing, and its area would be a divisor
    // near 0.
    if (std::abs(area) < 1e-12) return;
    const auto [left, right] = std::minmax({at[0].x, at[1].x, at[2].x});
    const auto [top, bottom] = std::minmax({at[0].y, at[1].y, at[2].y});
    for (int y = std::max(static_cast<int>(top), 0); y <= bottom && y < view_.height; ++y) {
      for (int x = std::max(static_cast<int>(left), 0); x <= right && x < view_.width; ++x) {
        const vec3 pixel{static_cast<double>(x), static_cast<double>(y), 0};
        // Dividing by the signed area makes the weights positive inside for either winding. They
        // add up to 1: corners (0, 0), (4, 0), (0, 4) and pixel (1, 1) give 8 / 16, 4 / 16 and 4 /
        // 16.
        const auto share = [&](int from, int to) { return cross(at[from] - pixel, at[to] - pixel).z / area; };
        const vec3 weights{share(1, 2), share(2, 0), share(0, 1)};
        const double nearness = dot(weights, {at[0].z, at[1].z, at[2].z});
        const int index = y * view_.width + x;
        // A weight of 0 still counts as inside, so no gap opens along an edge that two triangles
        // share.
        if (std::min({weights.x, weights.y, weights.z}) < 0 || nearness < nearest_[index]) continue;
        nearest_[index] = nearness;
        picture_.pixels[index] = first.light * weights.x + second.light * weights.y + third.light * weights.z;
      }
    }
  }

  [[nodiscard]] const frame& picture() const { return picture_; }

private:
  [[nodiscard]] vec3 on_film(const vertex& corner) const {
    const vec3 seen = eye_.see(corner.surface.place - view_.centre) * view_.pixels_a_unit;
    // Height is subtracted because rows count downwards.
    return {view_.width / 2.0 + seen.x, view_.height / 2.0 - seen.y, seen.z};
  }

  camera view_;
  outlook eye_;
  // Has to stay before nearest_, which takes its size from it.
  frame picture_;
  std::vector<double> nearest_;
};

}  // namespace

frame photograph(const std::vector<sheet>& subject, const camera& view) {
  std::vector<mesh> meshes;
  meshes.reserve(subject.size());
  for (const sheet& source : subject) meshes.push_back(mesh_of(source, view.direction));
  light_up(meshes, outlook(view.direction));

  film negative(view);
  for (const mesh& grid : meshes) {
    for (int corner = 0; corner < grid_side * (grid_side - 1); ++corner) {
      // The last column has no neighbour to its right; going on would join it to the start of the
      // next row. The loop's bound leaves out the last row in the same way.
      if (corner % grid_side == grid_side - 1) continue;
      negative.expose(grid[corner], grid[corner + 1], grid[corner + grid_side]);
      negative.expose(grid[corner + 1], grid[corner + grid_side], grid[corner + grid_side + 1]);
    }
  }
  return negative.picture();
}

}  // namespace orvin::samples
