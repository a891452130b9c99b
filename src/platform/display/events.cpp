/*
 * Events wait in one queue in the order in which enqueue adds them. dispatch_event hands over at
 * most one for each call and turns to Qt only when the queue is empty. wait_for_events blocks
 * until something is queued or the time is up, and leaves the dispatching to its caller.
 */
#include "platform/display/events.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <deque>
#include <utility>

#include "platform/application.h"
#include "platform/desktop/event_queue.h"
#include "platform/substitutes.h"
#include "platform/system/clock.h"

namespace orvin::platform {
namespace {

struct queued_event {
  event_receiver receiver;
  event content;
};

std::deque<queued_event>& queue() {
  static std::deque<queued_event> events;
  return events;
}

void fetch_from_host(QEventLoop::ProcessEventsFlags flags) {
  QCoreApplication::processEvents(flags);
  // Qt leaves these to its own event loop, which never runs here.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

void enqueue(event_receiver receiver, event queued) {
  queue().push_back({std::move(receiver), std::move(queued)});
}

bool dispatch_event() {
  while (!queue().empty() && queue().front().receiver.expired()) queue().pop_front();
  if (queue().empty() && connected()) fetch_from_host(QEventLoop::AllEvents);
  if (queue().empty()) return false;

  // The event leaves the queue before its handler runs, so a handler that dispatches events itself
  // does not meet it again.
  const queued_event next = std::move(queue().front());
  queue().pop_front();
  if (const auto receiver = next.receiver.lock(); receiver && *receiver) {
    // A copy, because the handler may replace itself.
    const window::event_handler handler = *receiver;
    handler(next.content);
  }
  return true;
}

void wait_for_events(std::int64_t milliseconds) {
  if (!queue().empty()) return;
  if (substituted().wait || !connected()) return sleep(milliseconds);

  // The alarm also wakes Qt's wait, which could otherwise last for as long as the host stays
  // silent.
  QTimer alarm;
  alarm.setSingleShot(true);
  alarm.setTimerType(Qt::PreciseTimer);
  alarm.start(std::chrono::milliseconds(milliseconds));
  while (queue().empty() && alarm.isActive()) fetch_from_host(QEventLoop::WaitForMoreEvents);
}

}  // namespace orvin::platform
