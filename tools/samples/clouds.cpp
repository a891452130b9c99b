// A summer sky: rays are marched through a layer of cumulus made of noise.

#include "space.h"

namespace orvin::samples {
namespace {

constexpr int width = 1200;
constexpr int height = 900;
constexpr double cloud_base = 1.5;
constexpr double cloud_top = 3.0;
constexpr double horizon_distance = 42;
constexpr vec3 towards_sun = {-0.62, 0.66, -0.42};

double density(vec3 at, int octaves) {
  // 0 at the base of the layer and 1 at its top. The ground noise ignores at.y, so a cloud stands
  // as one column, which the terms with rise narrow upwards and cut off flat at the base.
  const double rise = (at.y - cloud_base) / (cloud_top - cloud_base);
  const vec3 ground{at.x * 0.5 + 11.3, 0.5, at.z * 0.5 + 4.1};
  double body =
      0.75 * noise(ground) + 0.3 * noise(ground * 2.1) + 0.08 - 0.85 * rise * rise - 0.6 * (1 - ramp(0, 0.1, rise));
  if (body < 0) return 0;
  double strength = 0.42;
  vec3 billow = at * 2.3;
  for (int octave = 0; octave < octaves && body > 0; ++octave) {
    body -= strength * (0.75 - std::abs(noise(billow))) * 0.8;
    strength *= 0.5;
    // Each octave is turned as well as made 2.2 times finer, so that the grids of the noise do not
    // line up.
    billow = vec3{0.8 * billow.x + 0.6 * billow.y, 0.8 * billow.z + 0.6 * (0.8 * billow.y - 0.6 * billow.x),
                  0.6 * billow.z - 0.8 * (0.8 * billow.y - 0.6 * billow.x)} *
             2.2;
  }
  return 22 * ramp(0, 0.12, body);
}

vec3 light_in_cloud(vec3 at) {
  double cover = 0;
  double step = 0.03;
  vec3 probe = at;
  // Six growing steps, from 0.03 to about 0.31, reach some 0.79 towards the sun.
  for (int taken = 0; taken < 6; ++taken, step *= 1.6) {
    probe += towards_sun * step;
    cover += density(probe, 4) * step;
  }
  // The second term stands for light that has been scattered many times.
  const double sunlight = 0.55 * std::exp(-0.6 * cover) + 0.45 * std::exp(-0.12 * cover);
  const vec3 skylight = mix({0.27, 0.34, 0.47}, {0.4, 0.48, 0.62}, ramp(cloud_base, cloud_top, at.y));
  return skylight + vec3{0.86, 0.76, 0.58} * sunlight;
}

vec3 clear_sky(vec3 ray) {
  return mix({0.008, 0.135, 0.56}, {0.56, 0.74, 0.93}, std::exp(-5.5 * ray.y));
}

vec3 look_along(vec3 ray, double dither) {
  const vec3 sky = clear_sky(ray);
  // The height along a ray is ray.y * distance, so dividing by ray.y finds where it meets the
  // layer's base and top. This needs ray.y above 0, which render_clouds provides: its lowest row
  // starts from 0.09 + 1 / 1200.
  const double end = std::min(cloud_top / ray.y, horizon_distance);
  vec3 light;
  double clearness = 1;
  double distance = cloud_base / ray.y * (1 + 0.004 * dither);
  while (distance < end && clearness > 0.01) {
    // Steps grow with the distance. The dither moves the start by up to one step either way, which
    // breaks up bands between neighbouring pixels.
    const double step = 0.004 * distance;
    const vec3 at = ray * distance;
    if (const double thickness = density(at, 5); thickness > 0) {
      // A step cannot catch more than is left: thickness 22 over a step of 0.04 takes 1 -
      // exp(-0.88), about 59 percent of the clearness.
      const double caught = clearness * (1 - std::exp(-thickness * step));
      light += mix(light_in_cloud(at), sky, ramp(-6, horizon_distance, distance)) * caught;
      clearness -= caught;
    }
    distance += step;
  }
  return light + sky * clearness;
}

}  // namespace

frame render_clouds() {
  frame picture{.width = width, .height = height};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const vec3 ray = unit({(x - 0.58 * width) / width, 0.09 + 1.0 * (height - y) / width, 2.1});
      picture.pixels.push_back(look_along(ray, scatter(x, y)));
    }
  }
  return picture;
}

}  // namespace orvin::samples
