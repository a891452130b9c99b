/*
 * Drives the whole program as a user would and judges it by what it leaves behind: files on disk,
 * the clipboard, the title, the dialogs and the pages handed to the host. A typical test drops a
 * file, ticks an option and saves, either through a link or through `run`, which reaches a command
 * even when its link is greyed. An expected failure has to be closed with `dismiss` before the
 * next step, since its box stays on top until then.
 */
#include "app/converter_fixture.h"
#include "app/preview_page.h"
#include "core/system/folders.h"
#include "imaging/host/clipboard.h"
#include "look/applied.h"
#include "support/files/file_size_limit.h"
#include "support/files/killed_writer.h"
#include "support/files/read_only_folder.h"

namespace orvin {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class converter_commands : public converter_test {
protected:
  /// Ticks an option and runs a command in the same instant, before the timer can convert.
  void tick_and_run(const char* option, const std::string& command) {
    ui.move_to(option);
    ui.button_down();
    // Set between press and release: timer calls that come while the button is down return at
    // once, so the command runs on the first one after the release.
    ui.converter().mainwindow().events().ontimer = [this, command] {
      if (ui.system().input().buttondown) return;
      ui.converter().mainwindow().events().ontimer = nullptr;
      ui.converter().runcommand(command);
    };
    ui.button_up();
  }

  /// In a file dialog: replaces the name, and confirms.
  void enter_name(const std::string& name) {
    ui.press(ctrl_key('D'));
    ui.type(name);
    ui.press(key_code::enter);
  }

  std::string scratch(const std::string& name) { return ui.host().scratch_folder() + name; }

  // Column 39 is the last one of a flag 40 wide. The flag colour fills the left half, so it is
  // found there only after mirroring.
  static bool is_mirrored(const raster& flag) { return (imagepixel(flag, {39, 0}) & white_color) == flag_color; }
};

TEST_F(converter_commands, save_copy_and_preview_use_an_option_that_was_ticked_a_moment_ago) {
  const std::string path = put_flag("flag.png");
  drop(path);
  tick_and_run("Mirror", "save");
  EXPECT_TRUE(is_mirrored(png_at(path)));

  // Each tick turns Mirror over: on for the save, off for the copy, on again for the preview. A
  // command that took the previous conversion would therefore fail its check.
  tick_and_run("Mirror", "copy");
  tbasicimage copied = imagenew32(1, 1);
  ASSERT_TRUE(clippasteimage(copied));
  EXPECT_TRUE(same_pixels(copied, flag_image(flag_size)));

  tick_and_run("Mirror", "preview");
  EXPECT_TRUE(is_mirrored(png_at(tempname("png"))));
}

TEST_F(converter_commands, save_never_writes_over_a_file_that_is_no_png_by_name) {
  // `put_flag` writes a real PNG under each name, so only the name can hold the save back. In the
  // second the `.png` is not the ending, and the third has no dot.
  for (const char* name : {"flag.jpg", "flag.png?.gif", "png"}) {
    const std::string path = put_flag(name);
    drop(path);
    tick_and_run("Mirror", "save");
    EXPECT_EQ(readfile(path).value_or({}), libpng_write(flag_image(flag_size))) << name;
  }
}

TEST_F(converter_commands, a_file_that_cannot_be_read_changes_nothing) {
  // The capitals matter: the save at the end has to accept `.PNG` as a PNG name too.
  const std::string path = put_flag("a.PNG");
  drop(path);
  drop(scratch("b.png"));
  dismiss(error::file_not_found);
  EXPECT_EQ(title(), " - a.PNG");

  tick_and_run("Mirror", "save");
  EXPECT_TRUE(is_mirrored(png_at(path)));
  EXPECT_FALSE(fileexists(scratch("b.png")));
}

TEST_F(converter_commands, a_file_that_is_no_picture_leaves_nothing_to_save_and_is_never_replaced) {
  drop(put_flag("a.png"));
  ui.click("Copy");
  const std::string path = put("b.png", bytes_of("precious notes"));
  drop(path);
  dismiss(error::unknown_format);
  EXPECT_TRUE(ui.shows("Dimensions: 1w x 1h"));
  for (const char* link : {"Preview", "Save As", "Copy"}) EXPECT_FALSE(ui.enabled(link)) << link;
  // Greyed links do not stop commands that are run by name, so these must find out for themselves
  // that there is no picture.
  for (const char* command : {"preview", "saveas", "saveas2", "save"}) run(command);
  EXPECT_EQ(ui.system().topdialog(), nullptr);
  EXPECT_THAT(ui.host().opened(), ElementsAre());

  // The clipboard still has the flag copied from a.png. With a picture to save once more, the
  // notes in b.png are at risk again and must survive.
  ui.click("Paste");
  EXPECT_TRUE(ui.shows("Dimensions: 40w x 30h"));
  run("save");
  EXPECT_EQ(readtextfile(path).value_or({}), "precious notes");
}

TEST_F(converter_commands, paste_without_a_picture_fails_and_keeps_the_old_one) {
  EXPECT_FALSE(ui.enabled("Paste"));
  run("paste");
  dismiss(error::task_failed);
  EXPECT_TRUE(ui.shows("Dimensions: 800w x 600h"));
}

TEST_F(converter_commands, save_as_takes_the_new_name_and_save_a_copy_does_not) {
  drop(put_flag("flag.bmp"));
  ui.click("Save As");
  // A name typed without an ending gets one: `first` is saved as first.png.
  enter_name("first");
  EXPECT_TRUE(same_pixels(png_at(scratch("first.png")), flag_image(flag_size)));
  EXPECT_EQ(title(), " - first.png");

  ui.right_click(display());
  EXPECT_TRUE(ui.enabled("Save"));
  ui.click("Save A Copy...");
  EXPECT_TRUE(ui.shows("Save Image (Copy)"));
  ui.click("Common Folder");
  ui.click(ui.find("Name").value() + point{0, 20});
  enter_name("second");
  EXPECT_TRUE(same_pixels(png_at(imagesfolder() + "second.png"), flag_image(flag_size)));
  EXPECT_EQ(current().filename(), scratch("first.png"));
}

TEST_F(converter_commands, a_save_that_fails_says_so_and_keeps_the_old_name_and_file) {
  const std::string path = put_flag("flag.png");
  drop(path);
  ui.click("Mirror");
  ui.click("Save As");
  {
    // A PNG begins with an 8-byte signature and a 25-byte header chunk, so no picture fits into 10
    // bytes. The inner block lifts the limit again before the error box is handled.
    const file_size_limit full_disk(10);
    enter_name("other");
  }
  dismiss(error::out_of_disk_space);
  EXPECT_EQ(title(), " - flag.png");
  {
    const file_size_limit full_disk(10);
    run("save");
  }
  dismiss(error::out_of_disk_space);
  EXPECT_TRUE(same_pixels(png_at(path), flag_image(flag_size)));
}

TEST_F(converter_commands, a_save_into_a_folder_that_cannot_be_written_says_so_and_keeps_the_file) {
  const std::string path = put_flag("flag.png");
  drop(path);
  ui.click("Mirror");
  {
    const read_only_folder locked(ui.host().scratch_folder());
    if (!locked.available()) GTEST_SKIP() << locked.reason();
    run("save");
  }
  dismiss(error::file_in_use);
  EXPECT_TRUE(same_pixels(png_at(path), flag_image({40, 30})));
  run("save");
  EXPECT_TRUE(is_mirrored(png_at(path)));
}

TEST_F(converter_commands, a_save_that_is_killed_midway_leaves_the_old_file_or_the_new_one_whole) {
  dice random;
  const std::string path = put("noise.png", libpng_write(speckled_image(random, 32, {800, 600}, white_color)));
  const tstr8 old_file = readfile(path).value_or({});
  drop(path);
  ui.click("Mirror");
  // Taken before the kill as the measure of a complete save; a file cut short or mixed from both
  // would equal neither.
  const tstr8 new_file = current().pngbytes();
  ASSERT_TRUE(kill_while_writing(ui.host().scratch_folder(), [&] { static_cast<void>(current().save()); }));
  const tstr8 left = readfile(path).value_or({});
  EXPECT_TRUE(left == old_file || left == new_file);
  // Whatever the killed writer left in the folder must not get in the way of the next save.
  run("save");
  EXPECT_EQ(readfile(path).value_or({}), new_file);
}

TEST_F(converter_commands, open_starts_beside_the_current_file_and_a_cancel_changes_nothing) {
  put_flag("icon@2x.png", {16, 16});
  drop(put_flag("flag.png"));
  ui.click("Open");
  // The icon can be clicked straight away because the dialog lists the folder of flag.png, where
  // both files are.
  ui.click("icon@2x.png");
  ui.press(key_code::escape);
  EXPECT_EQ(title(), " - flag.png");

  ui.click("Open");
  ui.click("icon@2x.png");
  ui.click("Open");
  EXPECT_EQ(current().filename(), scratch("icon@2x.png"));
  EXPECT_TRUE(ui.shows("Dimensions: 16w x 16h"));
}

TEST_F(converter_commands, the_preview_is_a_page_beside_the_png_until_the_program_ends) {
  ui.click("Preview");
  const std::string folder = ui.host().program_folder() + "Korvel Works/temp/";
  EXPECT_THAT(ui.host().opened(), ElementsAre(folder + "orvin.html"));
  EXPECT_THAT(readtextfile(folder + "orvin.html").value_or({}), HasSubstr("<image src=\"orvin.png\"></div>\r\n"));
  EXPECT_EQ(readfile(folder + "orvin.png").value_or({}), current().pngbytes());
  {
    const file_size_limit full_disk(1000);
    ui.click("Preview");
  }
  dismiss(error::out_of_disk_space);
  // One page still, from the first preview: a failed one opens nothing.
  EXPECT_THAT(ui.host().opened(), testing::SizeIs(1));

  ui.start(setcloserequest);
  EXPECT_FALSE(fileexists(folder + "orvin.html") || fileexists(folder + "orvin.png"));
}

TEST(converter_preview, links_the_picture_whatever_the_program_file_is_called) {
  const std::string name = "Tom & Ann's \"best\" <#1> 100% caf\u00e9";
  converter_driver ui({.host = {.program_name = name}});
  ui.click("Preview");
  const std::string folder = ui.host().program_folder() + "Korvel Works/temp/";
  EXPECT_THAT(ui.host().opened(), ElementsAre(folder + name + ".html"));
  // Percent-encoded by byte: the space gives %20, the percent sign itself %25, and the accented
  // letter its two UTF-8 bytes, %C3%A9. The file on disk keeps the plain name.
  EXPECT_THAT(
      readtextfile(folder + name + ".html").value_or({}),
      HasSubstr("<image src=\"Tom%20%26%20Ann%27s%20%22best%22%20%3C%231%3E%20100%25%20caf%C3%A9.png\"></div>"));
  EXPECT_TRUE(fileexists(folder + name + ".png"));
}

TEST_F(converter_commands, links_are_shown_and_hidden_from_the_settings_menu) {
  ui.click("Settings");
  std::vector<std::string> link_items;
  for (const std::string& caption : ui.captions()) {
    // The opening quote in the prefix leaves out `Show All`.
    if (caption.starts_with("Show \"")) link_items.push_back(caption);
  }
  EXPECT_THAT(link_items, ElementsAre("Show \"Preview\" link", "Show \"Open\" link", "Show \"Save\" link",
                                      "Show \"Save As\" link", "Show \"Copy\" link", "Show \"Paste\" link"));
  ui.press(key_code::escape);

  for (const char* caption : {"Settings", "Hide All", "Settings", "Show \"Copy\" link"}) ui.click(caption);
  EXPECT_FALSE(ui.shows("Open") || ui.shows("Save") || ui.shows("Preview") || ui.shows("Paste"));
  EXPECT_TRUE(ui.shows("Copy"));
  for (const char* caption : {"Settings", "Show All"}) ui.click(caption);
  EXPECT_THAT(ui.captions(), testing::IsSupersetOf({"Preview", "Open", "Save As", "Save", "Copy", "Paste"}));
}

TEST_F(converter_commands, a_screen_style_is_clamped_and_the_last_asks_for_its_colour) {
  run("screenstyle.9");
  ASSERT_NE(ui.system().topdialog(), nullptr);
  // Cancelling refuses a new colour but not the style: 9 has become `custom`, with the colour it
  // already had.
  ui.click("Cancel");
  EXPECT_EQ(display().screencolor(), rgbcolor(60, 60, 60));
  EXPECT_EQ(display().settings().screenstyle, screen_style::custom);
  // An argument that is no number gives the look's own background.
  run("screenstyle.x");
  EXPECT_EQ(display().screencolor(), standard_look().background);
}

TEST_F(converter_commands, options_and_help_open_from_the_toolbar) {
  ui.click("Options");
  EXPECT_NE(ui.system().topdialog(), nullptr);
  ui.press(key_code::escape);
  ui.click("Help");
  EXPECT_TRUE(ui.converter().mainwindow().sidevisible() && ui.converter().mainwindow().hassidehelp());
}

}  // namespace
}  // namespace orvin
