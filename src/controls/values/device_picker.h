#pragma once

#include <optional>
#include <string_view>

// A choice as a picker of playback devices: item 0 is the system's mapper, and item n is device n.
namespace orvin {

class tbasicsel;

/// One kind of playback device.
struct device_family {
  std::string_view setting;
  int applied_device;
  std::optional<int> (*take_pending)();
  bool (*exists)(int device);
  std::string_view (*name)(int device, std::string_view offered);
};

[[nodiscard]] device_family midi_devices();
[[nodiscard]] device_family wave_devices();

/// See `tbasicsel::pickmididevice`.
void pick_device(tbasicsel& choice, const device_family& devices, bool force);

}  // namespace orvin
