// A user who does whatever comes to mind, from a seed, so that what went wrong can be done again.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "support/drivers/converter_driver.h"

namespace orvin {

/// Clicks, drags, keys, wheel turns, drops, pastes, resizes and jumps of the clock, at random over the whole program,
/// its menus and its dialogs. The files it drops are made in the scratch folder.
class random_user {
public:
  random_user(converter_driver& ui, std::uint32_t seed);

  /// One action, while the program is alive. It may end the program.
  void act();

  /// The last actions, oldest first, one a line: what to read when a seed fails.
  [[nodiscard]] std::string recent() const;

private:
  [[nodiscard]] int below(int limit);
  [[nodiscard]] bool one_in(int count) { return below(count) == 0; }
  template <class value>
  [[nodiscard]] const value& pick(const std::vector<value>& choices) {
    return choices[static_cast<std::size_t>(below(static_cast<int>(choices.size())))];
  }
  [[nodiscard]] point anywhere();
  void note(std::string action);
  /// Lets a random while pass.
  void pause();
  void click(point where, platform::button button);

  void click_caption();
  void click_point();
  void drag();
  void turn_wheel();
  void press_keys();
  void type_text();
  void drop_file();
  void paste();
  void resize();
  void jump_clock();
  void run_command();
  void open_dialog();
  void host_event();

  converter_driver& ui_;
  std::mt19937 random_;
  std::vector<std::string> files_;
  std::deque<std::string> recent_;
};

}  // namespace orvin
