/*
 * Tests the box that holds a small TEA picture: setting its data, its menu flags, the clipboard,
 * and opening and saving files. Pictures are made by tea(), given to the box or brought in by
 * command, and checked through the header of the data it returns or the captions it shows.
 */
#include "controls/picture_box.h"

#include <filesystem>

#include "controls/navigator/dialog_test_base.h"
#include "imaging/host/clipboard.h"
#include "windowing/panels/window_factories.h"

namespace orvin {
namespace {

struct picture_box : dialog_test_base {
  // The box's file is remembered outside the box, so it is forgotten before each test to keep one
  // from affecting the next.
  picture_box() { forget_picture_box_file(); }

  static tstr8 tea(extent size, const tea_options& flags) { return *teawrite(plain_image(size), flags); }
  tea_header header() const { return teaheader(box.getdata()).value(); }
  void run(const std::string& command) {
    ui.start([this, command] { EXPECT_TRUE(box.runcommand(command)); });
  }

  tbasictea& box = addtea(newmainwindow(ui.system()), {20, 20}, "");
};

TEST_F(picture_box, keeps_what_fits_and_shrinks_the_rest_in_shape) {
  const tstr8 small = tea({16, 16}, {.syscolors = false});
  EXPECT_TRUE(box.setdata(small));
  // Refused data must leave the former picture as it was, byte for byte.
  EXPECT_FALSE(box.setdata(bytes_of("TEA9# and more than a header's length")));
  EXPECT_EQ(box.getdata(), small);

  EXPECT_TRUE(box.setdata(tea({10, 100}, {.transparent = false, .value1 = 7})));
  // The box was made for 20 by 20, so a picture of 10 by 100 is divided by five on both sides to
  // fit its height.
  EXPECT_EQ((extent{header().width, header().height}), (extent{2, 20}));
  EXPECT_EQ(tea_options(header()), (tea_options{.transparent = false, .syscolors = false, .value1 = 7}));
}

TEST_F(picture_box, switches_its_flags_from_the_menu) {
  box.setdata(tea({8, 8}, {}));
  ui.settle();
  ui.right_click(box);
  EXPECT_FALSE(ui.shows("System Colors"));
  ui.click("Transparent");
  EXPECT_FALSE(header().transparent);

  box.options().allowsyscolors = true;
  ui.right_click(box);
  ui.click("System Colors");
  run("tea.toggletrans");
  EXPECT_TRUE(header().transparent && header().syscolors);
  // Called directly because run() expects the command to be accepted.
  EXPECT_FALSE(box.runcommand("tea.brew"));
}

TEST_F(picture_box, gives_no_flags_at_first_and_both_once_the_picture_is_taken_away) {
  const auto flags_on = [&] {
    ui.settle();
    return std::ranges::count(ui.captions(), "Yes");
  };
  EXPECT_EQ(flags_on(), 0);
  box.setdata(tea({8, 8}, {.transparent = false, .syscolors = false}));
  EXPECT_EQ(flags_on(), 0);
  run("tea.default");
  ui.click("OK");
  EXPECT_TRUE(box.getdata().isempty());
  EXPECT_TRUE(ui.shows("( Not in use )"));
  // With the picture gone both flags read Yes, although the picture just removed had them both
  // off.
  EXPECT_EQ(flags_on(), 2);
}

TEST_F(picture_box, copies_pastes_and_saves) {
  box.setdata(tea({8, 6}, {}));
  run("tea.copy");
  // Emptying the box first makes sure that what appears next came from the clipboard.
  box.clear();
  run("tea.pastesolid");
  EXPECT_TRUE(ui.shows("8w x 6h"));
  EXPECT_FALSE(header().transparent);

  run("tea.save");
  ui.press(key_code::enter);
  tbasicimage saved = imagenew32(1, 1);
  ASSERT_TRUE(imagereadfile(saved, imagesfolder() + "Untitled.png"));
  EXPECT_EQ(saved.size(), (extent{8, 6}));
}

TEST_F(picture_box, keeps_its_picture_when_a_huge_file_is_none) {
  ASSERT_TRUE(writetextfile(imagesfolder() + "notes.png", "no picture"));
  // The size is more than 32 bits can hold, whose limit is 4,294,967,296. The file still starts
  // with plain text, so it must be refused as an unknown format with the old picture kept.
  std::filesystem::resize_file(imagesfolder() + "notes.png", 5'000'000'000);
  box.setdata(tea({8, 6}, {}));
  run("tea.open");
  ui.click("notes.png");
  ui.click("Open");
  EXPECT_TRUE(ui.shows(error_text(error::unknown_format)));
  ui.click("Close");
  EXPECT_TRUE(ui.shows("8w x 6h"));
}

}  // namespace
}  // namespace orvin
