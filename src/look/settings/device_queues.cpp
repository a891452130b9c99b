/*
 * Keeps one waiting number for each kind of device, and taking it empties that slot, so a second
 * call gets nothing. If 3 and then 5 are queued before the player asks, it gets only 5.
 */
#include "look/settings/device_queues.h"

#include <optional>
#include <utility>

#include "look/settings.h"

namespace orvin {
namespace {

struct waiting_devices {
  std::optional<int> midi;
  std::optional<int> wave;
};

waiting_devices& waiting() {
  static waiting_devices instance;
  return instance;
}

}  // namespace

void queue_devices(int mididevice, int wavedevice) {
  waiting() = {mididevice, wavedevice};
}

std::optional<int> pendingmididevice() {
  return std::exchange(waiting().midi, std::nullopt);
}

std::optional<int> pendingwavedevice() {
  return std::exchange(waiting().wave, std::nullopt);
}

void clear_device_queues() {
  waiting() = {};
}

}  // namespace orvin
