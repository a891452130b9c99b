#include "platform/application.h"

#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QImageReader>
#include <QLoggingCategory>
#include <QTemporaryFile>

#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include "platform/desktop/close_signals.h"
#include "platform/desktop/x11.h"
#include "platform/display/cursor.h"
#include "platform/display/fonts.h"
#include "platform/substitutes.h"

namespace orvin::platform {
namespace {

/// Qt's default refuses a pasted picture of more than about 33 million pixels.
constexpr int largest_picture_megabytes = 2048;

x11_link* current_link = nullptr;

std::vector<std::string>& arguments() {
  static std::vector<std::string> given;
  return given;
}

/// Changes an environment variable for Qt's start-up only, so that the programs we start get the user's own value.
class environment_override {
public:
  environment_override(const char* name, const char* value) : name_(name), earlier_(qgetenv(name)) { set(value); }
  ~environment_override() { set(earlier_); }
  environment_override(const environment_override&) = delete;
  environment_override& operator=(const environment_override&) = delete;

private:
  void set(const QByteArray& value) const { value.isNull() ? qunsetenv(name_) : qputenv(name_, value); }

  const char* name_;
  QByteArray earlier_;
};

std::unique_ptr<QApplication> start_qt(const QByteArray& plugin) {
  const std::array<environment_override, 5> environment = {{
      {"QT_QPA_PLATFORM", plugin.constData()},
      // The program has its own zoom, and must get one screen pixel for each of its own.
      {"QT_ENABLE_HIGHDPI_SCALING", "0"},
      {"QT_SCALE_FACTOR", nullptr},
      {"QT_SCREEN_SCALE_FACTORS", nullptr},
      // GLib's loop makes each of the pump's many wake-ups dearer, and nothing here needs it.
      {"QT_NO_GLIB", "1"},
  }};
  // Qt is kept from the real command line, where it would take a picture named "-style" for an option of its own.
  static std::string name = "orvin";
  static std::array<char*, 2> words = {name.data(), nullptr};
  static int word_count = 1;
  // Its start-up complaints, such as a missing XDG_RUNTIME_DIR, are about services that we do not use.
  QLoggingCategory::setFilterRules("default.warning=false");
  auto started = std::make_unique<QApplication>(word_count, words.data());
  QLoggingCategory::setFilterRules({});

  // Qt has just adopted the user's locale, decimal comma and all.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setQuitOnLastWindowClosed(false);
  QImageReader::setAllocationLimit(largest_picture_megabytes);
  return started;
}

std::unique_ptr<QApplication> start_qt_offscreen(extent screen) {
  constexpr const char* layout = R"({"windowFrameMargins": false, "screens": [{"width": %1, "height": %2}]})";
  QTemporaryFile configuration;
  configuration.open();
  configuration.write(QString(layout).arg(screen.width).arg(screen.height).toUtf8());
  configuration.flush();
  return start_qt("offscreen:configfile=" + QFile::encodeName(configuration.fileName()));
}

[[noreturn]] void exit_without_display() {
  std::fputs("orvin: cannot open the display (an X11 or XWayland session is needed; check DISPLAY)\n", stderr);
  std::exit(EXIT_FAILURE);
}

}  // namespace

struct application::parts {
  std::unique_ptr<x11_link> link;
  std::unique_ptr<QApplication> qt;
  std::optional<close_signals> close_requests;
};

application::application(application_options options) : parts_(std::make_unique<parts>()) {
  arguments() = std::move(options.arguments);
  if (options.display == display_kind::offscreen) {
    parts_->qt = start_qt_offscreen(options.offscreen_size);
    return;
  }

  // Asked first, because Qt's own answer to a missing display is a page of text and an abort.
  parts_->link = x11_link::open();
  if (!parts_->link) exit_without_display();
  current_link = parts_->link.get();
  parts_->qt = start_qt("xcb");
  repeat_presses_only();
  if (font_families().empty()) std::fputs("orvin: no fonts are installed, so text cannot be shown\n", stderr);
  parts_->close_requests.emplace();
  QObject::connect(QApplication::clipboard(), &QClipboard::dataChanged,
                   [link = current_link] { link->note_clipboard_change(); });
}

application::~application() {
  set_system_cursor();
  // The offscreen clipboard is a static of Qt's, which the next application would inherit.
  if (current_link == nullptr) QApplication::clipboard()->clear();
  current_link = nullptr;
  arguments().clear();
}

x11_link* desktop_link() {
  return current_link;
}

bool connected() {
  return QCoreApplication::instance() != nullptr;
}

const std::vector<std::string>& command_line() {
  return arguments();
}

int process_id() {
  return getpid();
}

void restore_normal_priority() {
  if (substituted().restore_normal_priority) return substituted().restore_normal_priority();
  if (getpriority(PRIO_PROCESS, 0) != 0) setpriority(PRIO_PROCESS, 0, 0);
}

}  // namespace orvin::platform

// Read by the leak sanitizer, in builds that have it. The D-Bus library, which Qt loads on the desktop, loses a buffer
// of its own at exit.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
// NOLINTEND(bugprone-reserved-identifier)
