/*
 * Runs the real platform application on an offscreen display while callbacks into the host stand
 * in for the clock, waiting, the pointer, error boxes and program starts. The sandbox comes first,
 * because the program path lies in it, then the callbacks, the application and a reset of the
 * core. From then on a wait in the program moves the clock and calls the test's hook, which may
 * post more events. The destructor takes things down in the reverse order, ending with the folders
 * and the environment.
 */
#include "support/worlds/test_host.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/counters.h"
#include "core/files/memory_files.h"
#include "core/system/hooks.h"
#include "core/system/idle.h"
#include "core/system/main_loop.h"
#include "core/system/shell.h"
#include "core/system/timers.h"
#include "platform/substitutes.h"
#include "support/files/temporary_folder.h"

namespace orvin {
namespace {

// Called by both the constructor and the destructor, so that this state neither reaches a test
// from before nor outlasts it.
void reset_core() {
  reset_main_loop();
  reset_timers();
  reset_counters();
  reset_ramdisk();
  reset_input_marks();
  set_eco_mode(false);
  forget_volume_control();
  corehooks() = {};
}

bool moves_pointer(platform::event_kind kind) {
  using enum platform::event_kind;
  return kind == pointer_down || kind == pointer_up || kind == pointer_move || kind == wheel || kind == drop;
}

}  // namespace

/// A temporary folder tree, and the environment that points into it.
class test_host::sandbox {
public:
  sandbox() {
    // Parents are made as well, so "home/Desktop" also provides the home folder.
    for (const char* name : {"program", "home/Desktop", "scratch", "tmp"})
      std::filesystem::create_directories(folder(name));
    set_variable("HOME", folder("home"));
    set_variable("TMPDIR", folder("tmp"));
    // By the XDG convention the unset folder variables fall back to places under HOME, which now
    // lies in the sandbox.
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XCURSOR_SIZE"}) {
      set_variable(name, std::nullopt);
    }
  }

  ~sandbox() {
    // The body of a destructor runs before the members go, so the environment is restored while
    // the folders still exist.
    for (const auto& [name, value] : earlier_variables_) assign(name, value);
  }

  sandbox(const sandbox&) = delete;
  sandbox& operator=(const sandbox&) = delete;

  [[nodiscard]] std::string folder(const std::string& name) const { return root_.path() + name + '/'; }

  void set_variable(const std::string& name, const std::optional<std::string>& value) {
    const char* earlier = std::getenv(name.c_str());
    // emplace keeps an existing entry, so the value from before the first change is the one
    // restored: a variable that was 1 and is set to 2 and then to 3 ends as 1 again. The text is
    // copied here because the setenv in assign may invalidate what getenv returned.
    earlier_variables_.emplace(name, earlier != nullptr ? std::optional<std::string>(earlier) : std::nullopt);
    assign(name, value);
  }

private:
  static void assign(const std::string& name, const std::optional<std::string>& value) {
    // No value removes the variable, which is not the same as setting it to an empty text.
    value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
  }

  temporary_folder root_;
  std::map<std::string, std::optional<std::string>> earlier_variables_;
};

test_host::test_host(const test_host_options& options) : sandbox_(std::make_unique<sandbox>()) {
  substitute_host(options.program_name);
  application_ = std::make_unique<platform::application>(platform::application_options{
      .display = platform::display_kind::offscreen, .offscreen_size = options.screen, .arguments = options.arguments});
  reset_core();
  // Has to follow reset_core, which resets the main loop.
  if (options.enter_loop) enter_main_loop();
}

test_host::~test_host() {
  reset_core();
  application_.reset();
  // The callbacks capture this, so they are replaced before the members go, but after the
  // application, whose shutdown may still call them.
  platform::substitute({});
}

void test_host::substitute_host(const std::string& program_name) {
  platform::substitute({
      .now = [this] { return now_; },
      .wait = [this](std::int64_t milliseconds) { wait(milliseconds); },
      .pointer_position = [this] { return pointer_; },
      .show_error_box =
          [this](std::string_view /*caption*/, std::string_view text) {
            // Recorded before the hook runs, so the hook already finds the text in errors().
            errors_.emplace_back(text);
            if (const auto hook = error_hook_) hook();
          },
      .open_item = [this](std::string_view item) { opened_.emplace_back(item); },
      .start_program = [this](std::string_view path, auto /*arguments*/) { opened_.emplace_back(path); },
      .restore_normal_priority = [] {},
      .presented =
          [this](auto areas) {
            presented_.insert(presented_.end(), areas.begin(), areas.end());
            if (const auto hook = present_hook_) hook();
          },
      .program_path = program_folder() + program_name,
  });
}

std::string test_host::program_folder() const {
  return sandbox_->folder("program");
}

std::string test_host::home_folder() const {
  return sandbox_->folder("home");
}

std::string test_host::scratch_folder() const {
  return sandbox_->folder("scratch");
}

void test_host::run_for(std::int64_t milliseconds) {
  const std::int64_t end = now_ + milliseconds;
  // Nothing here moves the clock; it advances when something inside the loop waits or a hook steps
  // it. The end can therefore be overshot: with waits of 15, run_for(20) stops after 30.
  while (now_ < end && running()) {
    pumpmessages();
    systemtick();
  }
}

void test_host::on_wait(std::function<void()> hook) {
  wait_hook_ = std::move(hook);
}

void test_host::on_error(std::function<void()> hook) {
  error_hook_ = std::move(hook);
}

void test_host::on_present(std::function<void()> hook) {
  present_hook_ = std::move(hook);
}

void test_host::wait(std::int64_t milliseconds) {
  now_ += milliseconds;
  // A copy, because the hook may replace itself.
  if (const auto hook = wait_hook_) hook();
}

void test_host::post(platform::event event) {
  platform::window* target = platform::main_window();
  // Checked before the pointer moves, so a failed post changes nothing.
  if (target == nullptr) throw std::logic_error("there is no window to post to");
  if (moves_pointer(event.kind)) pointer_ = target->to_screen(event.position);
  // A pointer event gets its own position back by way of the screen; for other kinds this replaces
  // whatever position the caller gave.
  event.position = target->from_screen(pointer_);
  event.screen_position = pointer_;
  // Zero counts as no time given.
  if (event.time == 0) event.time = now_;
  target->post(std::move(event));
}

std::vector<rect> test_host::take_presented() {
  return std::exchange(presented_, {});
}

void test_host::set_environment(const std::string& name, const std::string& value) {
  sandbox_->set_variable(name, value);
}

}  // namespace orvin
