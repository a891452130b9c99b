#pragma once

#include <string_view>

// This program plays no sound, so the device pickers find no device and show the names that they offer.
namespace orvin {

[[nodiscard]] constexpr int wavecurrentdevice() {
  return 0;
}
[[nodiscard]] constexpr int midicurrentdevice() {
  return 0;
}

[[nodiscard]] constexpr bool wavedeviceexists(int /*device*/) {
  return false;
}
[[nodiscard]] constexpr bool midideviceexists(int /*device*/) {
  return false;
}

[[nodiscard]] constexpr std::string_view wavedevicename(int /*device*/, std::string_view offered) {
  return offered;
}
[[nodiscard]] constexpr std::string_view mididevicename(int /*device*/, std::string_view offered) {
  return offered;
}

}  // namespace orvin
