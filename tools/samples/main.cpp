// render_sample rose|clouds > picture.ppm
//
// Renders a sample picture, larger than it is stored; assets/remake-pictures does the rest.

#include <iostream>
#include <string_view>

#include "space.h"

namespace {

char encoded(double light) {
  return static_cast<char>(std::lround(255 * std::pow(std::clamp(light, 0.0, 1.0), 1 / 2.2)));
}

}  // namespace

int main(int argc, char** argv) {
  using namespace orvin::samples;
  const std::string_view subject = argc == 2 ? argv[1] : "";
  if (subject != "rose" && subject != "clouds") {
    std::cerr << "usage: render_sample rose|clouds > picture.ppm\n";
    return 1;
  }
  const frame picture = subject == "rose" ? render_rose() : render_clouds();
  std::cout << "P6\n" << picture.width << ' ' << picture.height << "\n255\n";
  for (const vec3 light : picture.pixels) std::cout << encoded(light.x) << encoded(light.y) << encoded(light.z);
  return std::cout.flush() ? 0 : 1;
}
