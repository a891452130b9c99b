/*
 * Keeps a frameless window's pixels, state and events on top of a Qt window. `window` is a thin
 * front that cuts and converts arguments, while `native` does the work. Presented pixels go first
 * into `picture_`, the lasting copy, and from there through the backing store to the screen, so an
 * expose can repaint without asking the program. Qt events go to the input translator first; what
 * it leaves is handled in `event`, and everything to be reported is queued together with the
 * shared handler. Windows also register in a list, from which `main_window` takes the oldest.
 */
#include "platform/display/window.h"

#include <QBackingStore>
#include <QIcon>
#include <QPainter>
#include <QWindow>

#include <utility>
#include <vector>

#include "platform/desktop/convert.h"
#include "platform/desktop/event_queue.h"
#include "platform/desktop/input.h"
#include "platform/desktop/x11.h"
#include "platform/display/screen.h"
#include "platform/substitutes.h"

namespace orvin::platform {
namespace {

constexpr rect first_bounds = rect::at({308, 91}, {265, 230});

std::vector<window*>& all_windows() {
  static std::vector<window*> oldest_first;
  return oldest_first;
}

// Source and target use the same coordinates. Source mode overwrites the target's pixels instead
// of blending with them.
void copy_areas(const QImage& source, QPaintDevice& target, const QRegion& areas) {
  QPainter painter(&target);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  for (const QRect& area : areas) painter.drawImage(area.topLeft(), source, area);
}

// False also when there is no `desktop_link`, so states are then simply requested from the host.
bool lacks_window_manager() {
  return desktop_link() != nullptr && !desktop_link()->has_window_manager();
}

}  // namespace

class window::native : public QWindow {
public:
  native() {
    setFlags(Qt::Window | Qt::FramelessWindowHint);
    setGeometry(to_qt(first_bounds));
  }

  // Assigns through the shared pointer instead of replacing it, so whoever received the pointer
  // with an earlier event sees the new function too.
  void set_event_handler(event_handler handler) { *handler_ = std::move(handler); }
  void post(platform::event posted) { enqueue(handler_, std::move(posted)); }

  void present(const QImage& pixels, const QRegion& areas) {
    copy_areas(pixels, picture(), areas);
    flush(areas);
  }

  /// All that the window was given, at the window's present size.
  QImage& picture() {
    // The picture catches up with the window's size only when it is asked for. The common top left
    // part is kept and the rest is black: going from 265x230 to 300x200 keeps 265x200 and adds 35
    // black columns.
    if (picture_.size() != size()) {
      QImage resized(size(), QImage::Format_RGB32);
      resized.fill(Qt::black);
      copy_areas(picture_, resized, picture_.rect() & resized.rect());
      picture_ = std::move(resized);
    }
    return picture_;
  }

  void maximise() {
    // Only a normal window has bounds worth returning to; from the minimised state the ones
    // remembered earlier stand.
    if (windowStates() == Qt::WindowNoState) normal_geometry_ = geometry();
    // Sizing is the window manager's job, and one that is sent bounds as well undoes the state.
    if (lacks_window_manager()) setGeometry(to_qt(work_area()));
    setWindowStates(Qt::WindowMaximized);
  }

  void restore() {
    // Read before the state is cleared, because afterwards nothing tells whether the old bounds
    // must be put back. A window that was only minimised keeps its geometry.
    const bool was_maximised = windowStates().testFlag(Qt::WindowMaximized);
    setWindowStates(Qt::WindowNoState);
    if (was_maximised) setGeometry(normal_geometry_);
  }

  // Without a window manager nobody would hide the window, nor ever bring it back.
  void minimise() {
    // The maximised flag is kept beside the minimised one, so `restore` still knows to bring back
    // the normal bounds.
    if (!lacks_window_manager()) setWindowStates(windowStates() | Qt::WindowMinimized);
  }

protected:
  // What the translator accepts ends here. The other cases go on to QWindow after being noted,
  // except a close.
  bool event(QEvent* happened) override {
    if (input_.translate(*happened)) return true;
    switch (happened->type()) {
      case QEvent::Close:
        notify(event_kind::close);
        // Ignoring the event and returning before QWindow sees it keeps the window open; the
        // handler decides what a close means.
        happened->ignore();
        return true;
      case QEvent::FocusOut:
      case QEvent::WindowBlocked:
        // The keys may be released while another window has the focus, so they are dropped before
        // the event is made.
        input_.forget_held_keys();
        notify(event_kind::focus_lost);
        break;
      case QEvent::Move: remember_normal_geometry(); break;
      case QEvent::Resize:
        remember_normal_geometry();
        notify(event_kind::resize);
        break;
      case QEvent::WindowStateChange: notify(event_kind::resize); break;
      case QEvent::Expose: on_expose(); break;
      default: break;
    }
    return QWindow::event(happened);
  }

private:
  void notify(event_kind kind) { post(input_.make_event(kind)); }

  // When the window manager maximises, the new bounds may arrive before the new state.
  void remember_normal_geometry() {
    // The size check covers that moment: bounds as large as the work area are taken for maximised
    // ones and not remembered as normal.
    if (windowStates() == Qt::WindowNoState && size() != to_qt(work_area().size())) normal_geometry_ = geometry();
  }

  void on_expose() {
    // Each expose repaints, but only the change from hidden to exposed is reported, so a series of
    // exposes posts one event.
    flush(picture().rect());
    const bool was_exposed = std::exchange(exposed_, isExposed());
    if (exposed_ && !was_exposed) notify(event_kind::expose);
  }

  void flush(QRegion areas) {
    // Nothing is lost by skipping: the picture already holds the pixels, and the next expose
    // flushes all of it.
    if (!isExposed()) return;
    if (store_.size() != size()) {
      store_.resize(size());
      // A resized store cannot be relied on to hold the old pixels, so the whole picture is
      // painted, not just the requested areas.
      areas = picture().rect();
    }
    store_.beginPaint(areas);
    copy_areas(picture(), *store_.paintDevice(), areas);
    store_.endPaint();
    store_.flush(areas);
  }

  // Shared because each posted event is queued with it. It is declared before `input_`, whose
  // callback posts through it.
  std::shared_ptr<event_handler> handler_ = std::make_shared<event_handler>();
  input_translator input_{*this, [this](platform::event made) { post(std::move(made)); }};
  QBackingStore store_{this};
  QImage picture_;
  // The bounds `restore` returns to after maximising. They start at the first geometry, so they
  // are valid before any move or resize arrives.
  QRect normal_geometry_ = to_qt(first_bounds);
  bool exposed_ = false;
};

window::window() : native_(std::make_unique<native>()) {
  all_windows().push_back(this);
}

window::~window() {
  // Runs before `native_` is destroyed, so `main_window` no longer finds this window while its Qt
  // side is torn down. If it was the oldest, the next oldest becomes the main window.
  std::erase(all_windows(), this);
}

void window::set_event_handler(event_handler handler) {
  native_->set_event_handler(std::move(handler));
}

void window::post(event posted) {
  native_->post(std::move(posted));
}

void window::show() {
  native_->setVisible(true);
}

void window::hide() {
  native_->setVisible(false);
}

bool window::visible() const {
  return native_->isVisible();
}

rect window::bounds() const {
  return from_qt(native_->geometry());
}

void window::set_bounds(const rect& bounds) {
  // An empty rectangle is ignored, and the window keeps its bounds.
  if (!bounds.empty()) native_->setGeometry(to_qt(bounds));
}

extent window::size() const {
  return bounds().size();
}

point window::to_screen(point in_window) const {
  return in_window + bounds().origin();
}

point window::from_screen(point on_screen) const {
  return on_screen - bounds().origin();
}

window_state window::state() const {
  const Qt::WindowStates states = native_->windowStates();
  // Both flags can be set at once, and minimised wins: a maximised window that was then minimised
  // reports minimised.
  if (states.testFlag(Qt::WindowMinimized)) return window_state::minimised;
  return states.testFlag(Qt::WindowMaximized) ? window_state::maximised : window_state::normal;
}

void window::set_state(window_state state) {
  if (state == this->state()) return;
  switch (state) {
    case window_state::normal: return native_->restore();
    case window_state::minimised: return native_->minimise();
    case window_state::maximised: return native_->maximise();
  }
}

bool window::managed_when_maximised() const {
  return !lacks_window_manager();
}

bool window::on_top() const {
  return native_->flags().testFlag(Qt::WindowStaysOnTopHint);
}

void window::set_on_top(bool on_top) {
  native_->setFlag(Qt::WindowStaysOnTopHint, on_top);
}

std::string window::title() const {
  return native_->title().toStdString();
}

void window::set_title(std::string_view title) {
  native_->setTitle(to_qt(title));
}

void window::set_icon(std::span<const pixel_view> sizes) {
  QIcon icon;
  for (const pixel_view& pixels : sizes) {
    // The deep copy frees the icon from the caller's pixels, which need not outlive this call.
    icon.addPixmap(QPixmap::fromImage(borrow_image(pixels, fourth_byte::alpha).copy()));
  }
  native_->setIcon(icon);
}

void window::present(const pixel_view& pixels, std::span<const rect> areas) {
  const QImage source = borrow_image(pixels, fourth_byte::ignored);
  // Only what both the picture and the window cover can be shown. With pixels of 300x200 and a
  // window of 265x230 the limit is 265x200, and a 30x30 area at (250, 190) is cut to 15x10.
  const rect limits = intersection(from_qt(source.rect()), rect::at({}, size()));
  std::vector<rect> cut_areas;
  QRegion region;
  for (const rect& area : areas) {
    const rect cut = intersection(area, limits);
    if (cut.empty()) continue;
    cut_areas.push_back(cut);
    // The region merges overlapping areas, so shared pixels are painted once, while `cut_areas`
    // keeps one rectangle for each area that survived the cut.
    region += to_qt(cut);
  }
  if (cut_areas.empty()) return;
  native_->present(source, region);
  if (substituted().presented) substituted().presented(cut_areas);
}

bitmap window::contents() const {
  // Reads the kept picture and not the screen, so it also works while the window is hidden or
  // covered.
  return to_bitmap(native_->picture());
}

window* main_window() {
  return all_windows().empty() ? nullptr : all_windows().front();
}

}  // namespace orvin::platform
