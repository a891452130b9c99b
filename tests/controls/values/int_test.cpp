#include "controls/values/int.h"

#include <gmock/gmock.h>

#include "controls/values/value_text.h"
#include "core/numbers.h"
#include "look/settings.h"
#include "support/drivers/ui_driver.h"
#include "windowing/panels/window_factories.h"

namespace orvin {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class number_control : public testing::Test {
protected:
  number_control() { ui.settle(); }

  std::vector<std::string> button_captions() const {
    std::vector<std::string> texts;
    for (const shown_caption& each : number.captions()) texts.push_back(each.text);
    texts.erase(texts.begin());
    return texts;
  }

  point on_bar(int x) const { return {number.bounds().left + x, number.bounds().bottom - 8}; }

  ui_driver ui;
  tbasicscroll& window = newmainwindow(ui.system());
  tbasicint& number = addint(window, "Level", "", {.min = 0, .max = 100, .def = 70, .value = 50});
};

TEST_F(number_control, follows_buttons_keys_and_wheel) {
  for (const auto& [button, value] : {std::pair{"+1", 51}, {"+10", 61}, {"-1", 60}, {"-10", 50}, {"70", 70}}) {
    ui.click(button);
    EXPECT_EQ(number.value(), value) << button;
  }
  const std::pair<key_code, int> keys[] = {{key_code::up, 69},       {key_code::right, 70}, {key_code::page_up, 60},
                                           {key_code::end, 100},     {key_code::down, 100}, {key_code::home, 0},
                                           {key_code::page_down, 10}};
  for (const auto& [key, value] : keys) {
    ui.press(key);
    EXPECT_EQ(number.value(), value);
  }
  ui.wheel(1);
  const int lowered = number.value();
  EXPECT_LT(lowered, 10);

  number.setenabled(false);
  ui.press(key_code::end);
  ui.click("+10");
  EXPECT_EQ(number.value(), lowered);
}

TEST_F(number_control, reports_a_change_at_once_and_once_more_from_the_timer) {
  std::vector<int> values;
  int changes = 0;
  number.options().onvaluechange = [&](int value) { values.push_back(value); };
  number.events().onchange = [&] { ++changes; };

  number.setvalue(50);
  number.setvalue(500);
  number.setrange({.min = 20, .max = 10, .def = 0, .value = number.value()});
  EXPECT_THAT(values, ElementsAre(100, 20));
  EXPECT_EQ(number.def(), 10);
  EXPECT_EQ(changes, 0);
  ui.settle();
  EXPECT_EQ(changes, 1);
}

TEST_F(number_control, a_drag_moves_in_proportion_to_the_width) {
  ui.click(on_bar(30));
  EXPECT_EQ(number.value(), 50);
  ui.drag(on_bar(30), on_bar(30 + number.width() / 4));
  EXPECT_EQ(number.value(), 75);
}

TEST_F(number_control, the_widest_range_does_not_wrap_round) {
  number.setrange({.min = min_int, .max = max_int, .def = 0, .value = max_int - 3});
  ui.click("+10");
  EXPECT_EQ(number.value(), max_int);
  ui.drag(on_bar(number.width() - 20), on_bar(number.width() / 2 - 20));
  EXPECT_NEAR(number.value(), 0, max_int / 100);
  ui.press(key_code::home);
  ui.press(key_code::page_up);
  EXPECT_EQ(number.value(), min_int);
}

TEST_F(number_control, a_held_button_repeats_ever_faster) {
  number.setrange({.min = 0, .max = 10000, .def = 5000, .value = 0});
  ui.move_to("+1");
  ui.button_down();
  ui.advance(1800ms);
  EXPECT_EQ(number.value(), 0);
  ui.advance(3200ms);
  EXPECT_NEAR(number.value(), 10, 1);

  ui.advance(3000ms);
  const int before = number.value();
  ui.advance(3000ms);
  EXPECT_NEAR(number.value() - before, 27, 4);

  ui.button_up();
  const int at_release = number.value();
  ui.advance(3000ms);
  EXPECT_EQ(number.value(), at_release);
}

TEST_F(number_control, drops_buttons_as_it_gets_narrow) {
  std::vector<std::vector<std::string>> seen;
  for (int width = 400; width > 0; --width) {
    number.setposition(0, 0, width, number.height());
    if (seen.empty() || seen.back() != button_captions()) seen.push_back(button_captions());
  }
  EXPECT_THAT(seen, ElementsAre(ElementsAre("+10", "-10", "70", "+1", "-1"), ElementsAre("70", "+1", "-1"),
                                ElementsAre("+1", "-1"), ElementsAre("70"), ElementsAre()));
}

TEST_F(number_control, a_provider_holds_the_value) {
  int held = 300;
  number.options().onvalueget = [&](int offered, provider_access access) {
    if (access == provider_access::write) held = offered;
    return held;
  };
  EXPECT_EQ(number.value(), 100);
  ui.click("-10");
  EXPECT_EQ(held, 90);
}

TEST_F(number_control, follows_reloaded_settings_but_not_while_it_is_held) {
  number.setrangekey({.min = 0, .max = 100}, "sparkle");
  number.setfollowsettings(true);
  EXPECT_EQ(number.value(), 0);

  ui.move_to(on_bar(30));
  ui.button_down();
  loadsyssettingstext("sparkle: 7");
  ui.settle();
  EXPECT_EQ(number.value(), 0);
  ui.button_up();
  ui.settle();
  EXPECT_EQ(number.value(), 7);
}

TEST(value_text, writes_each_format) {
  const std::tuple<value_format, int, double, const char*> values[] = {
      {value_format::plain, 1234567, 1, "1,234,567 px"}, {value_format::plain, 5, 0.5, "2 px"},
      {value_format::fps10, 125, 1, "12.5 fps"},         {value_format::speed10k, 9999, 1, "99.99 %"},
      {value_format::msfps, 15, 1, "66.66 fps"},         {value_format::msfps, 0, 1, "1000.00 fps"},
      {value_format::hours_minutes, 125, 1, "2:05"},     {value_format::hours_minutes, -5, 1, "-0:05"},
  };
  for (const auto& [format, value, scale, text] : values) {
    EXPECT_EQ(formatted_value(value, {.scale = scale, .format = format, .unittext = " px"}), text);
  }

  const std::tuple<value_format, int, const char*> steps[] = {
      {value_format::fps10, 10, "1"},     {value_format::fps10, -1, "-0.1"},     {value_format::zoom10k, 1, "0.01"},
      {value_format::zoom10k, 10, "0.1"}, {value_format::zoom10k, 10000, "100"},
  };
  for (const auto& [format, step, text] : steps) EXPECT_EQ(formatted_step(step, format), text);
}

}  // namespace
}  // namespace orvin
