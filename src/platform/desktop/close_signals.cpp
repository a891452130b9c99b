/*
 * The signal handler adds to an eventfd counter, which makes the socket notifier fire from the
 * event loop, and post_close then drains the counter and posts a close event to the main window,
 * if there is one. Signals that arrive before the drain merge into one event.
 */
#include "platform/desktop/close_signals.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>

#include "platform/display/window.h"
#include "platform/system/clock.h"

namespace orvin::platform {
namespace {

// A signal handler may do next to nothing, so it only wakes the event loop through this descriptor.
volatile std::sig_atomic_t wake_descriptor = -1;

void on_signal(int /*number*/) {
  // The interrupted code may be about to read errno, which the write can change.
  const int saved_errno = errno;
  eventfd_write(wake_descriptor, 1);
  errno = saved_errno;
}

void post_close() {
  eventfd_t count = 0;
  eventfd_read(wake_descriptor, &count);
  if (window* target = main_window()) target->post({.kind = event_kind::close, .time = now()});
}

}  // namespace

close_signals::close_signals() : notifier_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK), QSocketNotifier::Read) {
  wake_descriptor = static_cast<int>(notifier_.socket());
  QObject::connect(&notifier_, &QSocketNotifier::activated, post_close);

  struct sigaction action = {};
  action.sa_handler = on_signal;
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < numbers.size(); ++i) sigaction(numbers[i], &action, &earlier_actions_[i]);
}

close_signals::~close_signals() {
  // The earlier handlers return first, so that no signal writes to the closed descriptor.
  for (std::size_t i = 0; i < numbers.size(); ++i) sigaction(numbers[i], &earlier_actions_[i], nullptr);
  notifier_.setEnabled(false);
  close(wake_descriptor);
  wake_descriptor = -1;
}

}  // namespace orvin::platform
