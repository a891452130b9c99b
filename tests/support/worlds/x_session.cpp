#include "support/worlds/x_session.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "platform/display/events.h"
#include "platform/system/clock.h"

namespace orvin {
namespace {

constexpr std::int64_t patience = 20'000;
constexpr int signal_status_base = 128;
constexpr int not_found_status = 127;

void require(bool condition, const std::string& failure) {
  if (!condition) throw std::runtime_error(failure);
}

std::string first_line(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

}  // namespace

child_process::child_process(std::vector<std::string> words) : output_file_(memfd_create("output", MFD_CLOEXEC)) {
  std::vector<char*> pointers(words.size() + 1);
  for (std::size_t i = 0; i < words.size(); ++i) pointers[i] = words[i].data();

  id_ = fork();
  require(id_ >= 0, "cannot start " + words.front());
  if (id_ > 0) return;
  // Even a test that crashes leaves nothing running.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  dup2(output_file_, STDOUT_FILENO);
  dup2(output_file_, STDERR_FILENO);
  execvp(pointers.front(), pointers.data());
  _exit(not_found_status);
}

child_process::~child_process() {
  if (!exit_status()) {
    send_signal(SIGKILL);
    waitpid(id_, nullptr, 0);
  }
  close(output_file_);
}

void child_process::send_signal(int number) const {
  if (!exit_status_) kill(id_, number);
}

std::optional<int> child_process::exit_status() {
  int outcome = 0;
  if (!exit_status_ && waitpid(id_, &outcome, WNOHANG) == id_) {
    exit_status_ = WIFEXITED(outcome) ? WEXITSTATUS(outcome) : signal_status_base + WTERMSIG(outcome);
  }
  return exit_status_;
}

std::string child_process::output() const {
  struct stat file = {};
  fstat(output_file_, &file);
  std::string text(file.st_size, '\0');
  require(pread(output_file_, text.data(), text.size(), 0) == file.st_size, "cannot read a program's output");
  return text;
}

bool eventually(const std::function<bool()>& condition) {
  constexpr std::int64_t pause = 5;
  const std::int64_t deadline = platform::now() + patience;
  while (!condition()) {
    if (platform::now() > deadline) return false;
    if (!platform::dispatch_event()) platform::wait_for_events(pause);
  }
  return true;
}

std::string run_program(std::vector<std::string> words) {
  const std::string name = words.front();
  child_process program(std::move(words));
  require(eventually([&] { return program.exit_status().has_value(); }), name + " did not end");
  require(program.exit_status() != not_found_status, name + " is not installed");
  return program.output();
}

// The server picks a free display and prints its number once it is ready.
x_session::x_session(window_manager manager)
    : server_({"sh", "-c", "exec Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 1600x1000x24 2>/dev/null"}) {
  require(eventually([&] { return server_.output().ends_with('\n'); }), "Xvfb did not start");
  if (const char* display = std::getenv("DISPLAY")) earlier_display_ = display;
  setenv("DISPLAY", (':' + first_line(server_.output())).c_str(), 1);
  // The first key that xdotool sends makes the server take up the keyboard map of its test device, and tell every
  // client that the map changed. A window manager then takes its key bindings up anew, and a key that comes meanwhile
  // goes to the focused window. So that change comes now, before anyone listens.
  run_program({"xdotool", "key", "shift"});

  if (manager == window_manager::none) return;
  manager_.emplace(std::vector<std::string>{"openbox", "--sm-disable", "--startup", "echo ready"});
  require(eventually([&] { return manager_->output().find("ready") != std::string::npos; }), "openbox did not start");
}

x_session::~x_session() {
  manager_.reset();
  // Asked politely, the server removes its socket.
  server_.send_signal(SIGTERM);
  static_cast<void>(eventually([&] { return server_.exit_status().has_value(); }));
  earlier_display_ ? setenv("DISPLAY", earlier_display_->c_str(), 1) : unsetenv("DISPLAY");
}

std::string x_session::find_window(const std::string& title) {
  std::string id;
  const auto found = [&] {
    id = first_line(run_program({"xdotool", "search", "--onlyvisible", "--name", '^' + title + '$'}));
    return !id.empty() && id.find_first_not_of("0123456789") == std::string::npos;
  };
  require(eventually(found), "no window is called " + title);
  return id;
}

}  // namespace orvin
