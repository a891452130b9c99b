// The sound devices that the settings name, held until the player takes them.
#pragma once

namespace orvin {

/// Replaces what is waiting by these devices.
void queue_devices(int mididevice, int wavedevice);

void clear_device_queues();

}  // namespace orvin
