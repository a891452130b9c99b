/*
 * Drives the colour dialog from opening to its answer and checks the history file it leaves
 * behind, then tests the history's parser and store directly. open() starts the dialog and hands
 * back its setter; the answer reaches chosen only once the dialog has closed, while history()
 * reads the file as it stands at that moment.
 */
#include "controls/dialogs/color_dialogs.h"

#include <sys/stat.h>

#include <filesystem>

#include "controls/colors/color_control.h"
#include "controls/colors/color_history.h"
#include "controls/colors/color_matrix.h"
#include "controls/colors/color_setter.h"
#include "core/files/files.h"
#include "support/files/file_size_limit.h"
#include "windowing/panels/panel_fixture.h"
#include "windowing/system.h"

namespace orvin {
namespace {

using testing::ElementsAre;

constexpr colorvalue start_color = rgbcolor(10, 20, 30);

struct color_dialog : panel_test {
  color_dialog() : panel_test({.size = {1000, 800}}) {}

  tbasicsetcolor& open() {
    ui.start([this] { chosen = pickcolor(system, start_color); });
    // A cast to a reference throws std::bad_cast if another kind of dialog is on top, so a test
    // stops here and not at some later check.
    return dynamic_cast<tbasicsetcolor&>(*system.topdialog());
  }

  static std::string history() { return readtextfile(color_history_path()).value_or("none"); }

  // Static, so a value outlives its test: read it only after the test's own dialog has closed and
  // assigned it.
  static inline std::optional<colorvalue> chosen;
};

TEST_F(color_dialog, a_drag_on_the_matrix_is_one_undo_step) {
  const tbasicsetcolor& setter = open();
  const point corner = setter.colormatrix().bounds().origin();
  ui.click(corner + point{30, 60});
  const colorvalue clicked = setter.getresult();
  EXPECT_EQ(clicked, ui.pixel(corner + point{30, 60}));

  ui.drag(corner + point{200, 60}, {10, 400});
  const colorvalue dragged = setter.getresult();
  EXPECT_EQ(dragged, ui.pixel({10, 400}));
  EXPECT_EQ(setter.colorview().color(), dragged);
  EXPECT_TRUE(ui.shows("Red " + std::to_string(red_of(dragged))));

  // One undo must skip all the colours the drag passed over and land on the click before it. The
  // second undo takes back the first, which is why the dragged colour returns.
  ui.click("Undo");
  EXPECT_EQ(setter.getresult(), clicked);
  ui.click("Undo");
  EXPECT_EQ(setter.getresult(), dragged);
  ui.click("Revert");
  EXPECT_EQ(setter.getresult(), start_color);

  ui.click("Cancel");
  EXPECT_EQ(chosen, std::nullopt);
  EXPECT_EQ(history(), "none");
}

TEST_F(color_dialog, keeps_the_last_colour_where_the_screen_cannot_be_read) {
  const tbasicsetcolor& setter = open();
  const point inside = setter.colormatrix().bounds().origin() + point{30, 60};
  ui.drag(inside, {-50, -50});
  EXPECT_EQ(setter.getresult(), ui.pixel(inside));
}

TEST_F(color_dialog, a_level_changes_only_its_channel) {
  const tbasicsetcolor& setter = open();
  // The clicks raise red from 10 to 20 to 30, each as an undo step of its own, so the single undo
  // below leaves 20 for Enter to accept.
  ui.click("+10");
  ui.click("+10");
  EXPECT_EQ(setter.colormatrix().matrixcolor(), rgbcolor(30, 20, 30));
  ui.click("Undo");
  ui.press(key_code::enter);
  EXPECT_EQ(chosen, rgbcolor(20, 20, 30));
}

TEST_F(color_dialog, a_static_colour_enters_the_history_and_is_picked_from_there) {
  open();
  ui.click("Static");
  ui.click("Maroon 2");
  ui.click("OK");
  EXPECT_EQ(chosen, rgbcolor(105, 0, 0));
  EXPECT_EQ(history(), "105,000,000\r\n");

  const tbasicsetcolor& setter = open();
  ui.click("History");
  ui.click("105r, 000g, 000b");
  EXPECT_EQ(setter.getresult(), rgbcolor(105, 0, 0));
}

TEST_F(color_dialog, editing_the_history_chooses_no_colour_and_reports_a_failed_write) {
  const tbasicsetcolor& setter = open();
  // Leaves the history editor open with the text typed in; the caller decides by Cancel or OK what
  // becomes of it.
  const auto type_into_history = [this](const char* text) {
    ui.click("History");
    ui.click("Edit History...");
    ui.type(text);
  };
  type_into_history("1,2");
  ui.click("Cancel");
  EXPECT_EQ(history(), "none");

  type_into_history("1,2");
  ui.click("OK");
  EXPECT_EQ(history(), "001,002,000\r\n");
  EXPECT_EQ(setter.getresult(), start_color);

  type_into_history("3,4,5,");
  {
    // The limit lives only in this block, around the one write that has to fail. The entry saved
    // before must come through it whole.
    const file_size_limit full_disk(0);
    ui.click("OK");
  }
  EXPECT_TRUE(ui.shows("Out of disk space"));
  EXPECT_EQ(history(), "001,002,000\r\n");
}

TEST_F(color_dialog, leaves_a_history_alone_that_cannot_be_read) {
  // Unlike missing rights, a pipe also stops a test that runs as root.
  ASSERT_EQ(mkfifo(color_history_path().c_str(), 0600), 0);
  open();
  ui.click("History");
  ui.click("Edit History...");
  EXPECT_TRUE(ui.shows("File in use"));
  ui.click("Close");
  // OK normally adds the colour to the history. Here it must still return the colour, and must not
  // put a regular file in the pipe's place.
  ui.click("OK");
  EXPECT_EQ(chosen, start_color);
  EXPECT_TRUE(std::filesystem::is_fifo(color_history_path()));
}

// A lone \r ends a line just as \n and \r\n do. The 7 and the blank line yield nothing,
// 300,-5,20,9 is clamped to 255,0,20 without its fourth number, and the second 12,34,0 is dropped
// as a repeat.
TEST(color_history, reads_what_holds_a_colour) {
  EXPECT_THAT(parse_color_history("12,34\r\n7\n\n300,-5,20,9\r12,34,0\n1,1,1"),
              ElementsAre(rgbcolor(12, 34, 0), rgbcolor(255, 0, 20), rgbcolor(1, 1, 1)));
}

TEST(color_history, keeps_the_newest_hundred_without_repeats) {
  const test_host host;
  // These are 101 colours, so the oldest, 0, falls out and 100 down to 1 remain. Adding 50 again
  // only moves it to the front. Each line takes 13 bytes, such as "050,000,000\r\n", which makes
  // 1300 in all.
  for (colorvalue color = 0; color <= 100; ++color) ASSERT_TRUE(addcolorhistory(color));
  ASSERT_TRUE(addcolorhistory(50));

  const std::vector<colorvalue> colors = parse_color_history(*read_color_history());
  ASSERT_EQ(colors.size(), 100U);
  EXPECT_EQ(read_color_history()->size(), 1300U);
  EXPECT_EQ(colors[0], 50);
  EXPECT_EQ(colors[1], 100);
  EXPECT_EQ(colors.back(), 1);
}

}  // namespace
}  // namespace orvin
