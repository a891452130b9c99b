/*
 * set_cursor turns usable frames into QCursors and gives them to an installed_cursor, whose
 * lifetime matches one entry on Qt's stack of override cursors: the constructor pushes it, the
 * timer changes it and the destructor pops it. The single instance sits in installed, so resetting
 * that brings back the arrow.
 */
#include "platform/display/cursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "platform/application.h"
#include "platform/desktop/convert.h"

namespace orvin::platform {
namespace {

constexpr int usual_size = 32;
constexpr int largest_size = 256;
constexpr std::int64_t shortest_delay = 20;
constexpr std::int64_t longest_delay = 60'000;

/// The program's cursor for as long as it lives.
class installed_cursor {
public:
  installed_cursor(std::vector<QCursor> frames, std::int64_t frame_delay) : frames_(std::move(frames)) {
    // There must be at least one frame, which set_cursor sees to.
    QGuiApplication::setOverrideCursor(frames_.front());
    QObject::connect(&timer_, &QTimer::timeout, [this] { show_next_frame(); });
    if (frames_.size() > 1)
      timer_.start(std::chrono::milliseconds(std::clamp(frame_delay, shortest_delay, longest_delay)));
  }
  ~installed_cursor() { QGuiApplication::restoreOverrideCursor(); }
  installed_cursor(const installed_cursor&) = delete;
  installed_cursor& operator=(const installed_cursor&) = delete;

  [[nodiscard]] int frame_count() const { return static_cast<int>(frames_.size()); }

private:
  void show_next_frame() {
    shown_ = (shown_ + 1) % frames_.size();
    QGuiApplication::changeOverrideCursor(frames_[shown_]);
  }

  std::vector<QCursor> frames_;
  std::size_t shown_ = 0;
  QTimer timer_;
};

std::unique_ptr<installed_cursor> installed;

int scaled_coordinate(int coordinate, int old_length, int new_length) {
  // In a frame 32 wide scaled to 48, a hot spot at 40 is first clamped to 31 and becomes 31 * 48 /
  // 32 = 46, still inside.
  return static_cast<int>(std::int64_t{std::clamp(coordinate, 0, old_length - 1)} * new_length / old_length);
}

QCursor make_cursor(const QImage& frame, point hot_spot) {
  // At a cursor size of 32, a frame of 100 x 1 would come out 32 x 0; the lower bound makes it 32
  // x 1.
  const QSize size = frame.size().scaled(cursor_size(), cursor_size(), Qt::KeepAspectRatio).expandedTo({1, 1});
  // Going from 16 to 32 repeats whole pixels and keeps edges sharp, while 24 to 32 has to be
  // smoothed.
  const bool whole_multiple = size.width() % frame.width() == 0;
  const QImage scaled =
      frame.scaled(size, Qt::IgnoreAspectRatio, whole_multiple ? Qt::FastTransformation : Qt::SmoothTransformation);
  return QCursor(QPixmap::fromImage(scaled.copy()), scaled_coordinate(hot_spot.x, frame.width(), size.width()),
                 scaled_coordinate(hot_spot.y, frame.height(), size.height()));
}

}  // namespace

int cursor_size() {
  const int wanted = qEnvironmentVariableIntValue("XCURSOR_SIZE");
  return wanted > 0 ? std::min(wanted, largest_size) : usual_size;
}

bool set_cursor(std::span<const bitmap> frames, point hot_spot, std::int64_t frame_delay) {
  // The old cursor has to go before the new one is made: destroyed afterwards, it would pop the
  // new entry from Qt's stack.
  set_system_cursor();
  if (!connected()) return false;
  std::vector<QCursor> cursors;
  for (const bitmap& frame : frames) {
    const QImage image = borrow_image(frame.view(), fourth_byte::alpha);
    if (!image.isNull()) cursors.push_back(make_cursor(image, hot_spot));
  }
  if (cursors.empty()) return false;
  installed = std::make_unique<installed_cursor>(std::move(cursors), frame_delay);
  return true;
}

void set_system_cursor() {
  installed.reset();
}

int cursor_frame_count() {
  return installed ? installed->frame_count() : 0;
}

}  // namespace orvin::platform
