/*
 * Runs the program on a fiber against a test host with a stepped clock, and acts as its user. A
 * call such as `click` posts events to the host, sets the time until which the program may run and
 * resumes the fiber; when the program waits and that time has come, `on_wait` suspends it and the
 * test goes on. Captions are looked up in the live control tree, so they are found only where they
 * are visible and reachable. The pointer place and held modifiers are kept between calls.
 */
#include "support/drivers/ui_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "core/files/files.h"
#include "core/files/paths.h"
#include "core/text/codepage.h"
#include "imaging/access.h"
#include "imaging/codecs/image_io.h"
#include "imaging/host_pixels.h"
#include "look/applied.h"
#include "look/settings.h"
#include "look/startup.h"
#include "support/drivers/fiber.h"
#include "windowing/bars/popups.h"
#include "windowing/hooks.h"

namespace orvin {
namespace {

using namespace std::chrono_literals;
using platform::event_kind;

constexpr auto settle_time = 400ms;
constexpr auto step_time = 40ms;

/// On the stepped clock. No dialog waits this long, so a test that does is stuck.
constexpr std::int64_t longest_wait = 3'600'000;

// Serves as the main form when the options give no `create_form`.
class bare_form final : public main_form {
public:
  explicit bare_form(extent size) : system_(systemversion, window(), size) {}

private:
  tbasicsystem system_;
};

point middle(const rect& area) {
  return {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
}

/// Adds the captions in view, with their areas on the surface.
void collect_captions(const tbasiccontrol& control, bool enabled, std::vector<shown_caption>& found) {
  // Children of a control that is off the surface are left out with it.
  if (!control.onsurface()) return;
  enabled = enabled && control.enabled();
  for (const shown_caption& caption : control.captions()) {
    // Caption areas count from the control's corner. One at (5, 5) in a control at (100, 50) lies
    // at (105, 55), and is dropped if clipping leaves nothing of it.
    const rect area = intersection(caption.area.moved(control.bounds().origin()), control.visiblearea());
    if (!area.empty()) found.push_back({caption.text, area, enabled && caption.enabled});
  }
  for (const tbasiccontrol* child : control.children()) collect_captions(*child, enabled, found);
}

std::vector<shown_caption> reachable_captions(const tbasicsystem& system) {
  std::vector<shown_caption> found;
  for (const tbasiccontrol* window : system.display().reachable()) collect_captions(*window, true, found);
  return found;
}

std::optional<shown_caption> find_caption(const tbasicsystem& system, std::string_view text) {
  const std::vector<shown_caption> all = reachable_captions(system);
  // An exact match wins over a prefix wherever it stands: `Save` finds that caption even if `Save
  // As` comes first, and `Save A` finds `Save As`.
  auto found = std::ranges::find(all, text, &shown_caption::text);
  if (found == all.end())
    found = std::ranges::find_if(all, [&](const auto& each) { return each.text.starts_with(text); });
  return found != all.end() ? std::optional(*found) : std::nullopt;
}

tbasicimage window_contents() {
  return image_from_host(platform::main_window()->contents());
}

std::string failure_screenshot_path() {
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = safefilename(std::string(test.test_suite_name()) + "." + test.name());
  return (std::filesystem::current_path() / "screenshots" / (name + ".png")).string();
}

test_host_options without_loop(test_host_options options) {
  options.enter_loop = false;
  return options;
}

}  // namespace

struct ui_driver::parts {
  // The options are copied into the body, which starts at the first `resume`, after this
  // constructor has returned.
  explicit parts(const ui_options& options)
      : host(without_loop(options.host)), program([options] {
          const auto bare = [&]() -> std::unique_ptr<main_form> { return std::make_unique<bare_form>(options.size); };
          if (!runmainloop(options.create_form ? options.create_form : bare)) ADD_FAILURE() << "no main form was made";
        }) {}

  /// Where the program hands control back to the test.
  void on_wait() {
    // Called from the test's own stack, there is nothing to suspend, so a loop there goes on until
    // the clock is an hour past the deadline, and is then stopped.
    if (!program.inside()) {
      if (host.now() > resume_until + longest_wait) throw std::logic_error("a modal loop was run outside `start`");
      return;
    }
    // The suspension comes first: `start` stores its job while the program stands here, and the
    // job runs as soon as it is resumed.
    if (host.now() >= resume_until) program.suspend();
    // Taken out before it runs, because a dialog opened by the job waits here again and would
    // start it a second time.
    if (const auto job = std::exchange(pending_job, {})) job();
  }

  void post(platform::event event) {
    event.modifiers = held;
    if (!program.finished()) host.post(std::move(event));
  }

  void post_pointer(event_kind kind, platform::button button = platform::button::none) {
    post({.kind = kind, .position = pointer, .button = button});
  }

  void post_click(platform::button button) {
    post_pointer(event_kind::pointer_down, button);
    post_pointer(event_kind::pointer_up, button);
  }

  void post_key(event_kind kind, platform::key key) {
    const bool down = kind == event_kind::key_down;
    // Changed before the event is posted, so the press of a modifier already carries it and the
    // release no longer does.
    if (key == platform::key::shift) held.shift = down;
    if (key == platform::key::control) held.control = down;
    if (key == platform::key::alt) held.alt = down;
    post({.kind = kind, .key = key});
    if (down && key == platform::key::enter) post({.kind = event_kind::character, .character = U'\r'});
  }

  void post_character(char character) {
    post_key(event_kind::key_down, platform::key::other);
    post({.kind = event_kind::character, .character = to_unicode(character)});
    post_key(event_kind::key_up, platform::key::other);
  }

  test_host host;
  fiber program;
  std::int64_t resume_until = 0;
  std::function<void()> pending_job;
  point pointer;
  platform::modifier_keys held;
};

// The place is fixed now; a target given by caption is looked up when the pointer moves to it.
ui_driver::target::target(const tbasiccontrol& control) : where_(middle(control.visiblearea())) {}

ui_driver::ui_driver(const ui_options& options) : parts_(std::make_unique<parts>(options)) {
  // These hold state for the whole process, so what an earlier test left must go before the
  // program starts.
  reset_startup();
  reset_windowing_hooks();
  forget_popup_positions();
  if (options.prepare) options.prepare(host());
  startsystem();
  // The driver's own defaults go in before `options.settings`, which can therefore override them.
  syssettings().setbool("splash", false);
  syssettings().setint("sparkle", 0);
  for (const auto& [key, value] : options.settings) syssettings().settext(key, value);
  applysettings();

  // Without this the first `settle` would not come back, since the suspension happens in
  // `on_wait`.
  host().on_wait([this] { parts_->on_wait(); });
  settle();
}

ui_driver::~ui_driver() {
  if (alive() && testing::Test::HasFailure()) {
    const std::string path = failure_screenshot_path();
    screenshot(path);
    std::cout << "The window at the end of the test: " << path << '\n';
  }
  setcloserequest();
  // Time enough for the program to close; the call returns as soon as it ends.
  advance(std::chrono::milliseconds(longest_wait));
  EXPECT_FALSE(alive()) << "the program did not close";
  // The callback holds `this`, and is taken away before the driver goes.
  host().on_wait({});
  reset_windowing_hooks();
  reset_startup();
}

test_host& ui_driver::host() {
  return parts_->host;
}

tbasicsystem& ui_driver::system() {
  if (main_system() == nullptr) throw std::logic_error("the program has no window system");
  return *main_system();
}

bool ui_driver::alive() const {
  return !parts_->program.finished();
}

void ui_driver::advance(std::chrono::milliseconds time) {
  // Resuming from the fiber itself would overwrite the caller's context that it needs to get back.
  if (parts_->program.inside()) throw std::logic_error("the driver was used from a handler");
  // At clock 1000, `advance(400ms)` lets the program run until its first wait at 1400 or later.
  parts_->resume_until = host().now() + time.count();
  parts_->program.resume();
}

void ui_driver::settle() {
  advance(settle_time);
}

void ui_driver::start(std::function<void()> work) {
  // Left for the program to run on its own stack, where a modal loop can be suspended.
  parts_->pending_job = std::move(work);
  settle();
}

void ui_driver::set_setting(std::string_view key, std::string_view value) {
  syssettings().settext(key, value);
  applysettings();
  settle();
}

std::optional<point> ui_driver::find(std::string_view caption) {
  const std::optional<shown_caption> found = find_caption(system(), caption);
  return found ? std::optional(middle(found->area)) : std::nullopt;
}

bool ui_driver::enabled(std::string_view caption) {
  const std::optional<shown_caption> found = find_caption(system(), caption);
  return found && found->enabled;
}

std::vector<std::string> ui_driver::captions() {
  std::vector<std::string> texts;
  for (shown_caption& caption : reachable_captions(system())) texts.push_back(std::move(caption.text));
  return texts;
}

void ui_driver::move_to(const target& where) {
  const std::optional<point> place = where.where_ ? where.where_ : find(where.caption_);
  if (!place) throw std::runtime_error('"' + where.caption_ + "\" is not among " + testing::PrintToString(captions()));
  parts_->pointer = *place;
  parts_->post_pointer(event_kind::pointer_move);
  advance(step_time);
}

void ui_driver::button_down(platform::button button) {
  parts_->post_pointer(event_kind::pointer_down, button);
  advance(step_time);
}

void ui_driver::button_up(platform::button button) {
  parts_->post_pointer(event_kind::pointer_up, button);
  advance(step_time);
}

void ui_driver::key_down(platform::key key) {
  parts_->post_key(event_kind::key_down, key);
  advance(step_time);
}

void ui_driver::key_up(platform::key key) {
  parts_->post_key(event_kind::key_up, key);
  advance(step_time);
}

void ui_driver::hover(const target& where) {
  move_to(where);
  settle();
}

void ui_driver::click(const target& where, platform::button button) {
  move_to(where);
  button_down(button);
  button_up(button);
  settle();
}

void ui_driver::double_click(const target& where) {
  move_to(where);
  parts_->post_click(platform::button::left);
  // The clicks lie about one 40 ms step apart, with no settling between, to be taken as a pair.
  advance(step_time);
  parts_->post_click(platform::button::left);
  settle();
}

void ui_driver::drag(const target& from, const target& to) {
  move_to(from);
  button_down();
  // Looked up after the press, so a caption in `to` may be one that the press brought up.
  move_to(to);
  button_up();
  settle();
}

void ui_driver::wheel(int notches) {
  parts_->post(
      {.kind = event_kind::wheel, .position = parts_->pointer, .wheel_delta = notches * platform::wheel_notch});
  settle();
}

void ui_driver::drop(const target& where, std::vector<std::string> files) {
  move_to(where);
  parts_->post({.kind = event_kind::drop, .position = parts_->pointer, .files = std::move(files)});
  settle();
}

void ui_driver::press(key_code key) {
  // A key that stands for a character goes as typed text, others as a chord of modifiers and key.
  if (const std::optional<char> character = key_character(key)) {
    parts_->post_character(*character);
  } else {
    const key_stroke stroke = keytovk(key);
    std::vector<platform::key> keys;
    if (stroke.modifiers.ctrl) keys.push_back(platform::key::control);
    if (stroke.modifiers.alt) keys.push_back(platform::key::alt);
    keys.push_back(key == key_code::escape ? platform::key::escape : static_cast<platform::key>(stroke.key));
    for (const platform::key each : keys) parts_->post_key(event_kind::key_down, each);
    // Released in the opposite order: control, alt, key go down, then key, alt, control come up.
    std::ranges::reverse(keys);
    for (const platform::key each : keys) parts_->post_key(event_kind::key_up, each);
  }
  settle();
}

void ui_driver::type(std::string_view text) {
  for (const char character : from_utf8(text)) parts_->post_character(character);
  settle();
}

colorvalue ui_driver::pixel(point where) {
  // The mask drops alpha, so the result can be compared with a plain colour.
  return imagepixel(window_contents(), where) & white_color;
}

void ui_driver::screenshot(const std::string& path) {
  const result<tstr8> png = imagewrite(window_contents(), "PNG");
  EXPECT_TRUE(png && writefile(absolute_path(path), *png)) << "cannot write " << path;
}

}  // namespace orvin
