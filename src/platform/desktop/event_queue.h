#pragma once

#include <memory>

#include "platform/display/window.h"

// Qt's callbacks only fill this queue. `dispatch_event` empties it once they have returned.
namespace orvin::platform {

/// A window's handler. The events of a window that has gone find it expired.
using event_receiver = std::weak_ptr<const window::event_handler>;

void enqueue(event_receiver receiver, event queued);

}  // namespace orvin::platform
