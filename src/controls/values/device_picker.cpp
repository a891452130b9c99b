#include "controls/values/device_picker.h"

#include <string>

#include "controls/values/sel.h"
#include "core/system/idle.h"
#include "core/system/sound_devices.h"
#include "look/applied.h"
#include "look/settings.h"

namespace orvin {
namespace {

constexpr int mapper = 0;
constexpr int listing_pause = 1000;

void list_devices(tbasicsel& choice, const device_family& devices) {
  for (int device = 0; device <= choice.lastindex(); ++device) {
    const bool present = device == mapper || devices.exists(device);
    const std::string caption = device == mapper ? "Map" : std::to_string(device);
    choice.setitemcaption(device, present ? caption : "-");
    choice.setitemtag(device, present ? devices.name(device, {}) : std::string_view());
  }
}

/// The selected device when it exists; else the nearest below it, the nearest above it, or the mapper.
int nearest_device(const tbasicsel& choice, const device_family& devices) {
  const int selected = choice.index();
  if (selected == mapper) return mapper;
  for (int device = selected; device >= 0; --device) {
    if (devices.exists(device)) return device;
  }
  for (int device = selected + 1; device <= choice.lastindex(); ++device) {
    if (devices.exists(device)) return device;
  }
  return mapper;
}

void store_device(int device, const device_family& devices) {
  if (!syssettingsloaded() || device == devices.applied_device || device == syssettings().getint(devices.setting)) {
    return;
  }
  syssettings().setint(devices.setting, device);
  applyandsavesettings();
}

}  // namespace

device_family midi_devices() {
  return {"mididevice", applied().mididevice, pendingmididevice, midideviceexists, mididevicename};
}

device_family wave_devices() {
  return {"wavedevice", applied().wavedevice, pendingwavedevice, wavedeviceexists, wavedevicename};
}

void pick_device(tbasicsel& choice, const device_family& devices, bool force) {
  if (const std::optional<int> pending = devices.take_pending()) choice.select(*pending);
  if (force || useridletime() >= listing_pause) {
    list_devices(choice, devices);
    choice.select(nearest_device(choice, devices));
  }
  store_device(choice.index(), devices);

  const std::string name = choice.itemtag(choice.index());
  choice.setcaption(name.empty() ? "Playback Device" : "Playback Device: " + name);
}

}  // namespace orvin
