/*
 * Answers where the current monitor, its work area and the pointer are, and copies pixels off the
 * desktop. The area queries share `current_screen_area`, which asks `current_screen` afresh on
 * each call, so their answers follow the main window as it moves. `capture_screen` layers two
 * sources over black, first the monitors and then the main window's own pixels, and gives nothing
 * if neither drew.
 */
#include "platform/display/screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <cstdint>

#include "platform/application.h"
#include "platform/desktop/convert.h"
#include "platform/desktop/x11.h"
#include "platform/display/window.h"
#include "platform/substitutes.h"

namespace orvin::platform {
namespace {

/// The monitor that shows most of the main window.
const QScreen* current_screen() {
  if (!connected()) return nullptr;
  // The primary monitor is the one to beat: it wins ties, and also when the window lies on no
  // monitor at all, since every overlap is then 0.
  const QScreen* best = QGuiApplication::primaryScreen();
  if (main_window() == nullptr) return best;

  const QRect window_area = to_qt(main_window()->bounds());
  const auto overlap = [&](const QScreen* screen) {
    const QRect shared = screen->geometry() & window_area;
    // Disjoint rectangles share an empty one, whose area is 0. The product is taken in 64 bits so
    // that it cannot overflow.
    return std::int64_t{shared.width()} * shared.height();
  };
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (overlap(screen) > overlap(best)) best = screen;
  }
  return best;
}

/// One of the rectangles of the current monitor; empty without one.
rect current_screen_area(QRect (QScreen::*area)() const) {
  const QScreen* screen = current_screen();
  return screen != nullptr ? from_qt((screen->*area)()) : rect{};
}

/// This and `draw_main_window` answer whether they drew anything.
bool draw_monitors(QPainter& painter, const QRect& area) {
  if (desktop_link() == nullptr || !desktop_link()->shows_desktop()) return false;
  bool drawn = false;
  for (QScreen* screen : QGuiApplication::screens()) {
    const QRect part = screen->geometry() & area;
    if (part.isEmpty()) continue;
    // `grabWindow` counts from the monitor's own corner: for a monitor at (1920, 0) and a part at
    // (2000, 50), the corner is (80, 50). The pixels are still drawn at the part's desktop
    // position.
    const QPoint corner = part.topLeft() - screen->geometry().topLeft();
    const QPixmap pixels = screen->grabWindow(0, corner.x(), corner.y(), part.width(), part.height());
    painter.drawPixmap(part.topLeft(), pixels);
    drawn = drawn || !pixels.isNull();
  }
  return drawn;
}

// Under XWayland the desktop reads as black, our own window included.
bool draw_main_window(QPainter& painter, const rect& area) {
  const window* shown = main_window();
  if (shown == nullptr || !shown->visible() || shown->state() == window_state::minimised) return false;
  // A window outside the area counts as not drawn, so it cannot make an all-black capture pass for
  // a success.
  if (intersection(shown->bounds(), area).empty()) return false;
  const bitmap contents = shown->contents();
  painter.drawImage(to_qt(shown->bounds().origin()), borrow_image(contents.view(), fourth_byte::ignored));
  return true;
}

}  // namespace

rect screen_bounds() {
  return current_screen_area(&QScreen::geometry);
}

extent screen_size() {
  return screen_bounds().size();
}

rect work_area() {
  return current_screen_area(&QScreen::availableGeometry);
}

rect desktop_bounds() {
  return current_screen_area(&QScreen::virtualGeometry);
}

point pointer_position() {
  // A substitute takes precedence, and works without a connection too.
  if (substituted().pointer_position) return substituted().pointer_position();
  return connected() ? from_qt(QCursor::pos()) : point{};
}

std::optional<bitmap> capture_screen(const rect& area) {
  if (area.empty() || current_screen() == nullptr) return std::nullopt;
  QImage captured(to_qt(area.size()), QImage::Format_RGB32);
  if (captured.isNull()) return std::nullopt;
  // A new QImage holds uninitialised memory, and whatever neither source covers keeps this fill.
  captured.fill(Qt::black);

  QPainter painter(&captured);
  // Lets both helpers draw in desktop coordinates: the area's top left lands on pixel (0, 0) of
  // the image.
  painter.translate(to_qt(-area.origin()));
  const bool saw_desktop = draw_monitors(painter, to_qt(area));
  const bool saw_window = draw_main_window(painter, area);
  painter.end();
  if (!saw_desktop && !saw_window) return std::nullopt;
  return to_bitmap(captured);
}

}  // namespace orvin::platform
