#include <gmock/gmock.h>

#include "controls/values/device_picker.h"
#include "controls/values/sel.h"
#include "controls/values/set.h"
#include "controls/values/tick.h"
#include "look/applied.h"
#include "look/settings.h"
#include "support/drivers/ui_driver.h"
#include "windowing/panels/window_factories.h"

namespace orvin {
namespace {

class choices : public testing::Test {
protected:
  tbasicsel& add_choice(std::initializer_list<std::string_view> captions, std::string_view key = {}) {
    tbasicsel& choice = addselitems(window, "Choice", "Pick one", 0, key);
    for (const std::string_view caption : captions) choice.additem(caption, caption, std::string(caption) + " it is");
    count_changes(choice);
    return choice;
  }

  void count_changes(tbasiccontrol& control) {
    ui.settle();
    control.events().onchange = [this] { ++changes; };
  }

  ui_driver ui;
  tbasicscroll& window = newmainwindow(ui.system());
  int changes = 0;
};

TEST_F(choices, a_click_switches_one_bit_of_a_set_and_its_colours) {
  tbasicset& set = addset(window, "Options");
  set.additem(0, "First", "", "", true);
  set.additem(31, "Last", "", "", false);
  set.additem(32, "Beyond", "", "", true);
  count_changes(set);
  EXPECT_EQ(set.itemcount(), 2);

  const point beside_text = {40, 0};
  const colorvalue lit = ui.pixel(*ui.find("First") + beside_text);
  EXPECT_NE(ui.pixel(*ui.find("Last") + beside_text), lit);
  ui.click("Last");
  EXPECT_EQ(set.mask(), 0x80000001U);
  EXPECT_EQ(ui.pixel(*ui.find("Last") + beside_text), lit);
  ui.click("First");
  ui.click("Options");
  EXPECT_EQ(set.mask(), 0x80000000U);
  EXPECT_EQ(changes, 2);
}

TEST_F(choices, a_set_grows_with_its_rows) {
  tbasicset& set = addset(window, "Options");
  int index = 0;
  for (const char* caption : {"Aa", "Bb", "Cc"}) set.additem(index++, caption, "", "", false);
  ui.settle();
  const int one_row = set.height();

  set.setcolumns(2);
  ui.settle();
  EXPECT_EQ(set.height(), one_row + lookrowheight());
  EXPECT_EQ(*ui.find("Cc"), *ui.find("Aa") + (point{0, lookrowheight()}));
}

TEST_F(choices, bound_controls_follow_reloaded_settings) {
  tbasicset& set = addset(window, "Options");
  set.setitem(0, {.caption = "Eco", .ticked = true, .key = "ecomode"});
  set.setfollowsettings(true);
  tbasicsel& size = add_choice({"9", "12", "14"}, "fontsize");
  size.setfollowsettings(true);
  ui.set_setting("ecomode", "0");
  set.reload();
  EXPECT_FALSE(set.ticked(0));

  loadsyssettingstext("ecomode: 1\nfontsize: 12");
  ui.settle();
  EXPECT_TRUE(set.ticked(0));
  EXPECT_EQ(size.index(), 1);

  loadsyssettingstext("fontsize: 11");
  ui.settle();
  EXPECT_EQ(size.index(), 1) << "no item has that name";
}

TEST_F(choices, a_choice_follows_clicks_keys_and_wheel) {
  tbasicsel& choice = add_choice({"Red", "Green", "Blue"});
  ui.click("Green");
  EXPECT_EQ(choice.index(), 1);
  EXPECT_EQ(choice.hinttext(), "Green it is");

  const std::pair<key_code, int> keys[] = {{key_code::page_down, 2}, {key_code::right, 2}, {key_code::page_up, 1},
                                           {key_code::home, 0},      {key_code::up, 0},    {key_code::end, 2}};
  for (const auto& [key, index] : keys) {
    ui.press(key);
    EXPECT_EQ(choice.index(), index);
  }
  EXPECT_EQ(changes, 5);
  ui.wheel(5);
  EXPECT_EQ(choice.index(), 0);

  ui.hover("Choice");
  EXPECT_EQ(choice.hinttext(), "Pick one");
}

TEST_F(choices, a_second_pick_is_told_apart) {
  tbasicsel& choice = add_choice({"Red", "Green"});
  int picks = 0;
  choice.options().onpick = [&] { ++picks; };
  ui.click("Green");
  EXPECT_FALSE(choice.pickedagain());
  ui.click("Green");
  EXPECT_TRUE(choice.pickedagain());
  EXPECT_EQ(changes, 1);

  choice.options().notifyeverypick = true;
  ui.click("Green");
  ui.click("Choice");
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(picks, 3);
}

TEST_F(choices, a_picker_without_devices_falls_back_to_the_mapper) {
  tbasicsel& picker = add_choice({"a", "b", "c"});
  ui.set_setting("wavedevice", "2");
  picker.pickwavedevice(true);
  EXPECT_EQ(picker.index(), 0);
  EXPECT_EQ(picker.caption(), "Playback Device");
  EXPECT_EQ(picker.itemcaption(0) + picker.itemcaption(1) + picker.itemcaption(2), "Map--");
  EXPECT_EQ(applied().wavedevice, 0);
}

TEST_F(choices, a_picker_moves_to_the_nearest_device_below_and_else_above) {
  tbasicsel& picker = add_choice({"a", "b", "c", "d", "e", "f"});
  device_family devices = midi_devices();
  devices.take_pending = [] { return std::optional<int>(); };
  devices.exists = [](int device) { return device == 2 || device == 5; };
  devices.name = [](int, std::string_view) { return std::string_view("Organ"); };

  for (const auto& [selected, found] : {std::pair{4, 2}, {1, 2}, {5, 5}}) {
    picker.select(selected);
    pick_device(picker, devices, true);
    EXPECT_EQ(picker.index(), found);
    EXPECT_EQ(applied().mididevice, found);
  }
  EXPECT_EQ(picker.caption(), "Playback Device: Organ");
}

TEST_F(choices, a_tick_box_switches_by_click_and_enter_but_not_by_a_drag) {
  auto& box = window.add<tbasictick>("Remember");
  count_changes(box);
  ui.click("Remember");
  EXPECT_TRUE(box.ticked());
  box.setticked(true);
  ui.drag(box, *ui.find("Remember") + point{60, 0});
  EXPECT_TRUE(box.ticked());
  ui.press(key_code::enter);
  EXPECT_FALSE(box.ticked());

  box.setenabled(false);
  ui.press(key_code::enter);
  ui.click("Remember");
  EXPECT_EQ(changes, 2);
}

TEST_F(choices, controls_in_a_disabled_panel_ignore_clicks) {
  tbasicscroll& panel = addscroll(window);
  panel.placement().autoheight = true;
  auto& box = panel.add<tbasictick>("Remember");
  panel.setenabled(false);
  ui.settle();
  ui.click(box);
  EXPECT_FALSE(box.ticked());
}

}  // namespace
}  // namespace orvin
