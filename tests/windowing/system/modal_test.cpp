#include "windowing/modal.h"

#include <map>

#include "windowing/probe.h"

namespace orvin {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// Outlives the driver, which ends the dialogs that a test leaves open.
struct dialog_records {
  std::map<std::string, bool> results;
  std::map<std::string, probe*> fields;
};

class modal_runs : protected dialog_records, public bare_system_test {
protected:
  /// Runs a dialog that holds one focused control.
  void run_dialog(const std::string& name, const modal_options& options = {}) {
    const scoped_control dialog(bare_window(system, window_kind::dialog, {300, 200, 499, 399}));
    fields[name] = &dialog->add<probe>(rect{310, 210, 400, 300});
    fields[name]->setfocus();
    results[name] = runmodal(*dialog, options);
  }

  void open(const std::string& name) {
    ui.start([this, name] { run_dialog(name); });
  }

  /// Has a control run a dialog from inside the action that `when` picks out.
  void open_on(probe& control, const std::string& name, const std::function<bool(const input_state&)>& when) {
    control.events().onaction = [this, name, when](const input_state& input) {
      if (when(input)) run_dialog(name);
      return false;
    };
  }

  static auto key_is(key_code key) {
    return [key](const input_state& input) { return input.currentkey == key; };
  }

  probe& field = main.add<probe>(rect{10, 10, 99, 99});
};

TEST_F(modal_runs, nest_and_close_one_at_a_time_giving_the_focus_back) {
  field.setfocus();
  open("outer");
  open("inner");
  EXPECT_EQ(system.modaldepth(), 2);

  ui.press(key_code::escape);
  EXPECT_THAT(results, ElementsAre(Pair("inner", false)));
  EXPECT_TRUE(fields["outer"]->focused());
  ui.press(key_code::enter);
  EXPECT_TRUE(results.at("outer"));
  EXPECT_TRUE(field.focused());
  EXPECT_EQ(system.activewindow(), &main);
  EXPECT_EQ(system.busydepth(), 0);
}

TEST_F(modal_runs, a_click_outside_cancels_only_the_top_dialog_and_only_with_soft_close) {
  open("outer");
  open("inner");
  ui.click(field);
  EXPECT_THAT(results, ElementsAre(Pair("inner", false)));
  EXPECT_THAT(fields["outer"]->seen(&input_state::releasing), IsEmpty());

  ui.set_setting("softclose", "0");
  ui.click(field);
  EXPECT_EQ(system.modaldepth(), 1);
  EXPECT_THAT(field.actions, IsEmpty());
}

TEST_F(modal_runs, the_key_that_opens_a_dialog_does_not_close_it) {
  field.setfocus();
  open_on(field, "on down", key_is(key_code::typed_enter));
  ui.key_down(platform::key::enter);
  ui.key_down(platform::key::enter);
  ui.key_up(platform::key::enter);
  ASSERT_EQ(system.modaldepth(), 1);
  EXPECT_THAT(fields["on down"]->keys(), IsEmpty());

  open_on(*fields["on down"], "on up", key_is(key_code::enter));
  ui.press(key_code::enter);
  ASSERT_EQ(system.modaldepth(), 2);
  ui.press(key_code::enter);
  EXPECT_THAT(results, ElementsAre(Pair("on up", true)));
}

TEST_F(modal_runs, an_enter_that_picks_closes_no_further_dialog) {
  open("outer");
  open("popup");
  fields["popup"]->events().onaction = [this](const input_state& input) {
    if (input.currentkey == key_code::enter) menupopupdone(*fields["popup"]);
    return true;
  };
  ui.press(key_code::enter);
  EXPECT_THAT(results, ElementsAre(Pair("popup", true)));

  fields["outer"]->events().onaction = [this](const input_state&) {
    system.keep_dialog_open();
    return true;
  };
  ui.press(key_code::enter);
  EXPECT_EQ(system.modaldepth(), 1);
}

TEST_F(modal_runs, the_press_that_opens_a_dialog_is_over_on_both_sides_of_it) {
  open_on(field, "dialog", &input_state::pressing);
  ui.move_to(field);
  ui.button_down();
  ui.move_to(*fields.at("dialog"));
  ui.button_up();
  EXPECT_THAT(fields["dialog"]->seen(&input_state::releasing), IsEmpty());
  ui.press(key_code::escape);
  ui.hover(field);
  EXPECT_THAT(field.seen(&input_state::releasing), IsEmpty());
}

TEST_F(modal_runs, input_behind_the_closing_key_waits_for_what_comes_next) {
  ui.start([this] {
    run_dialog("first");
    run_dialog("second");
  });
  ui.host().post({.kind = platform::event_kind::key_down, .key = platform::key::escape});
  ui.host().post({.kind = platform::event_kind::key_up, .key = platform::key::escape});
  ui.type("x");
  EXPECT_THAT(fields.at("second")->keys(), ElementsAre(character_key('x')));
}

TEST_F(modal_runs, end_on_a_timeout_on_being_freed_and_on_a_close_request) {
  field.setfocus();
  ui.start([this] { run_dialog("timed", {.timeout = 60'000}); });
  ui.advance(59s);
  EXPECT_THAT(results, IsEmpty());
  ui.advance(1s);
  EXPECT_FALSE(results.at("timed"));

  open("freed");
  system.topdialog()->free();
  ui.settle();
  EXPECT_FALSE(results.at("freed"));
  EXPECT_TRUE(field.focused());

  open("outer");
  open("inner");
  ui.host().post({.kind = platform::event_kind::close});
  ui.settle();
  EXPECT_EQ(results.size(), 4U);
  EXPECT_FALSE(ui.alive());
}

TEST_F(modal_runs, freeing_a_window_that_is_not_the_active_one_leaves_the_dialog_open) {
  tbasiccontrol& splash = bare_window(system, window_kind::splash, {0, 0, 99, 99});
  open("error");
  splash.free();
  ui.settle();
  EXPECT_THAT(results, IsEmpty());
  ui.press(key_code::enter);
  EXPECT_EQ(system.activewindow(), &main);
}

TEST(popup_fitting, keeps_a_rectangle_on_the_surface) {
  constexpr extent room = {800, 600};
  EXPECT_EQ(fitrect(rect::at({-5, -5}, {900, 3}), room), rect::at({0, 0}, {800, 16}));
  EXPECT_EQ(fitrect(rect::at({750, 500}, {100, 300}), room, 200), rect::at({700, 200}, {100, 300}));
  EXPECT_EQ(fitrect(rect::at({10, 500}, {100, 300}), room), rect::at({10, 300}, {100, 300}));
  EXPECT_EQ(fitrect(rect::at({10, 300}, {100, 300}), room, 0), rect::at({10, 300}, {100, 300}));
}

}  // namespace
}  // namespace orvin
