#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/color.h"
#include "core/system/main_loop.h"
#include "support/worlds/test_host.h"
#include "windowing/system.h"

namespace orvin {

/// System settings as pairs of key and value.
using setting_values = std::vector<std::pair<std::string, std::string>>;

struct ui_options {
  /// The size of the bare window system that the driver makes when it is given no `create_form`.
  extent size = {800, 600};
  /// Laid over the defaults, in which only "splash" and "sparkle" are off.
  setting_values settings = {};
  test_host_options host = {};
  /// Runs before the library starts: the place to write files that the program is to find.
  std::function<void(test_host& host)> prepare = {};
  /// Makes the main form, and a window system on it.
  std::function<std::unique_ptr<main_form>()> create_form = {};
};

/// Plays the user in interface tests: it starts the library on a `test_host`, runs the real main loop, and sends real
/// events to what it finds by caption.
///
/// The program runs on a stack of its own, and only while a call to the driver lets time pass. A test therefore reads
/// straight through, however many modal loops are open:
///
///     ui_driver ui;
///     bool accepted = false;
///     ui.start([&] { accepted = ask(ui.system(), "Replace?"); });
///     ui.click("OK");
///     EXPECT_TRUE(accepted);
///
/// Between those calls the test may use controls directly, as long as nothing it calls runs a modal loop. When the test
/// fails, a screenshot is saved and its path printed. Open dialogs are cancelled as the driver ends, so what their
/// callers write to is best declared before it.
class ui_driver {
public:
  explicit ui_driver(const ui_options& options = {});
  ~ui_driver();
  ui_driver(const ui_driver&) = delete;
  ui_driver& operator=(const ui_driver&) = delete;

  [[nodiscard]] test_host& host();
  /// Only while the program is `alive`.
  [[nodiscard]] tbasicsystem& system();
  /// False once the main loop has ended.
  [[nodiscard]] bool alive() const;

  /// Lets the program run for at least so long on the stepped clock.
  void advance(std::chrono::milliseconds time);
  /// Lets 400 ms pass: controls have then noticed their changes and shown them, and the next click is no double click.
  void settle();
  /// Calls `work` on the program's stack and settles. It may stay in a modal loop for as long as the test goes on.
  void start(std::function<void()> work);
  /// Stores a system setting, applies the settings and settles.
  void set_setting(std::string_view key, std::string_view value);

  /// The middle of the text with that caption, on the surface. Only what the user can reach counts, so the top dialog
  /// when there is one; a whole caption wins over one that only begins that way.
  [[nodiscard]] std::optional<point> find(std::string_view caption);
  [[nodiscard]] bool shows(std::string_view caption) { return find(caption).has_value(); }
  /// Whether the caption shows and is enabled.
  [[nodiscard]] bool enabled(std::string_view caption);
  /// Every caption that the user can reach.
  [[nodiscard]] std::vector<std::string> captions();

  /// Where to point: a caption (the test ends, failed, when it does not show), the middle of a control, or a surface
  /// point.
  class target {
  public:
    target(const char* caption) : caption_(caption) {}
    target(std::string caption) : caption_(std::move(caption)) {}
    target(const tbasiccontrol& control);
    target(point where) : where_(where) {}
    target(int x, int y) : where_(point{x, y}) {}

  private:
    friend class ui_driver;
    std::string caption_;
    std::optional<point> where_;
  };

  // Whole gestures, each followed by `settle`

  void hover(const target& where);
  void click(const target& where, platform::button button = platform::button::left);
  void right_click(const target& where) { click(where, platform::button::right); }
  void double_click(const target& where);
  void drag(const target& from, const target& to);
  /// Positive notches are away from the user.
  void wheel(int notches);
  void drop(const target& where, std::vector<std::string> files);
  /// Presses and releases a key: `press(key_code::enter)`, `press(ctrl_key('S'))`.
  void press(key_code key);
  /// Types UTF-8 text.
  void type(std::string_view text);

  // Parts of gestures, each followed by one timer step (at most 60 ms)

  void move_to(const target& where);
  void button_down(platform::button button = platform::button::left);
  void button_up(platform::button button = platform::button::left);
  /// Shift, Ctrl and Alt stay held for all later events, until their `key_up`.
  void key_down(platform::key key);
  void key_up(platform::key key);

  /// The colour that the window shows at a point.
  [[nodiscard]] colorvalue pixel(point where);
  /// Writes what the window shows as a PNG file.
  void screenshot(const std::string& path);

private:
  struct parts;
  std::unique_ptr<parts> parts_;
};

}  // namespace orvin
