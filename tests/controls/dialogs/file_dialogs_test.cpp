/*
 * Runs the open, save, folder, favourites and folder picture dialogs against real files in a
 * scratch folder, among them links, pipes, locked folders and names that are hard to show. A test
 * lays out its files, starts a dialog through the helpers of the base class, acts as a user would,
 * and then looks at the path returned and at what is on disk. While a dialog is open the running
 * flag stays true, which tells a dismissed message box from a finished dialog.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

#include "controls/navigator/dialog_test_base.h"
#include "controls/navigator/shown_names.h"
#include "controls/picture_box.h"
#include "core/files/memory_files.h"
#include "imaging/host/clipboard.h"
#include "look/places/places.h"
#include "support/files/file_size_limit.h"

namespace orvin {
namespace {

struct file_dialogs : dialog_test_base {
  void start_folder_image() {
    // The result arrives only when the dialog ends; until then stored keeps the value of the run
    // before.
    ui.start([this] { stored = changefolderimage(ui.system(), folder); });
  }

  bool stored = false;
};

TEST_F(file_dialogs, pick_preview_open_and_replace_awkward_names) {
  const std::vector<std::string> names = {"icon@2x.png", "Shot 12:30.png",  "IMG.PNG",  "img.png",
                                          "a.png.png",   "back\\slash.png", "café.png", "写真.png",
                                          "bad\xFF.png", "two\nlines.png",  ".png",     "link.png"};
  // Each has a width of its own, by which the preview gives it away. The decoys are what cleaning would lead to.
  int width = 10;
  // The widths run from 10 for the first name to 21 for link.png, whose picture lies at the link's
  // target. The decoys keep the default 8 by 8, so a preview of one of them cannot pass for the
  // right file.
  for (const std::string& name : names) write_picture(name == "link.png" ? "sub/target" : name, {width++, 5});
  std::filesystem::create_symlink(folder + "sub/target", folder + "link.png");
  for (const char* decoy : {"icon-2x.png", "a.png", "--.png"}) write_picture(decoy);

  // The names are walked in the same order as when they were written, so counting from 10 again
  // gives each its own width.
  width = 10;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::string preview = "Preview - " + std::to_string(width++) + "w x 5h";
    for (const int format : {0, 1}) {
      start_open(folder, format);
      click_row(list(), shown_name(name));
      EXPECT_TRUE(ui.shows(preview));
      ui.click("Open");
      EXPECT_EQ(chosen, folder + name);
    }

    start_save(folder + name);
    EXPECT_TRUE(ui.shows(preview));
    ui.click("Save");
    EXPECT_TRUE(ui.shows("Replace existing file " + quoted_file_name(name) + " ?"));
    ui.click("Replace");
    EXPECT_EQ(chosen, folder + name);
  }
}

TEST_F(file_dialogs, ask_before_replacing_also_on_enter) {
  write_picture("photo.png");
  start_save(folder);
  ui.type("photo");
  ui.press(key_code::enter);
  EXPECT_TRUE(ui.shows("Replace existing file \"photo.png\" ?"));
  // Escape answers only the question; the save dialog below it stays open with its name.
  ui.press(key_code::escape);
  ASSERT_TRUE(running);

  // Added to the name already typed, this makes photo2.png, which is free and so is taken without
  // a question.
  ui.type("2");
  ui.press(key_code::enter);
  EXPECT_EQ(chosen, folder + "photo2.png");
}

TEST_F(file_dialogs, refuse_a_missing_file_an_empty_name_and_home) {
  start_open(folder);
  ui.press(key_code::enter);
  EXPECT_FALSE(ui.enabled("Open"));
  ui.type("nothing.png");
  ui.press(key_code::enter);
  EXPECT_TRUE(ui.shows("File not found \"nothing.png\""));
  // This Enter only dismisses the message. It takes the Escape after it to end the dialog, with no
  // path chosen.
  ui.press(key_code::enter);
  ASSERT_TRUE(running);
  ui.press(key_code::escape);
  EXPECT_FALSE(running || chosen);

  // Neither a bare name without a folder nor a folder without a name gives the dialog a file name
  // to save under.
  for (const std::string& path : {std::string("Untitled"), folder}) {
    start_save(path);
    ui.press(key_code::enter);
    ASSERT_TRUE(running);
    EXPECT_FALSE(ui.enabled("Save"));
    ui.click("Cancel");
  }
}

TEST_F(file_dialogs, take_a_link_that_leads_nowhere_for_a_free_name) {
  // The relative target is looked up in the link's own folder, where there is no gone.png. Whether
  // a file exists is judged by the target, so opening fails, while saving finds nothing to
  // replace.
  std::filesystem::create_symlink("gone.png", folder + "dangling.png");
  start_open(folder);
  click_row(list(), "dangling.png");
  ui.click("Open");
  EXPECT_TRUE(ui.shows("File not found \"dangling.png\""));
  ui.press(key_code::enter);
  ui.press(key_code::escape);
  EXPECT_FALSE(running || chosen);

  start_save(folder + "dangling.png");
  ui.click("Save");
  EXPECT_EQ(chosen, folder + "dangling.png");  // with no question in between
}

TEST_F(file_dialogs, change_the_format_and_with_it_the_list_and_the_extension) {
  write_picture("a.png");
  write_picture("b.gif");
  start_save(folder + "new.png");
  EXPECT_TRUE(ui.shows("a.png") && !ui.shows("b.gif"));
  retype_name("logo.png");
  ui.click(*nav().parts().formatedit);
  // Leaving the format list without a choice must not touch the name. A choice swaps the
  // extension, so logo.png becomes logo.gif and not logo.png.gif.
  ui.press(key_code::escape);
  EXPECT_EQ(name_field().text(), "logo.png");

  ui.click(*nav().parts().formatedit);
  ui.click("GIF Picture");
  EXPECT_TRUE(ui.shows("b.gif") && !ui.shows("a.png"));
  ui.click("Save");
  EXPECT_EQ(chosen, folder + "logo.gif");
}

TEST_F(file_dialogs, offer_the_formats_from_the_icon_of_the_format_field_too) {
  for (const bool saving : {false, true}) {
    saving ? start_save(folder) : start_open(folder);
    const rect field = nav().parts().formatedit->bounds();
    // Six pixels in from the left edge and halfway down, the click lands on the icon and not on
    // the field's text.
    ui.click(field.origin() + point{6, field.height() / 2});
    EXPECT_TRUE(ui.shows("Available Formats")) << (saving ? "Save" : "Open");
    // The first Escape closes the list of formats, the second the dialog.
    ui.press(key_code::escape);
    ui.press(key_code::escape);
    EXPECT_FALSE(running || chosen);
  }
}

TEST_F(file_dialogs, keep_the_order_chosen_even_when_cancelled) {
  write_picture("a.png");
  start_save(folder + "a.png");
  ui.click("Menu");
  ui.click("Date (New-Old)");
  ui.click("Cancel");
  EXPECT_FALSE(running || chosen);
  // The chosen order is a setting and no part of the answer, so Cancel does not take it back, and
  // the open dialog below starts with what the save dialog stored.
  EXPECT_THAT(readtextfile(syssettingspath()).value_or(""), testing::HasSubstr("opensave.sort: 7"));

  start_open(folder);
  EXPECT_EQ(nav().sortorder(), file_order::date_descending);
}

TEST_F(file_dialogs, reach_the_in_memory_drive_from_home) {
  enableramdisk("Sample Images");
  ASSERT_TRUE(writefile("!:/Rose.png", *imagewrite(plain_image({30, 20}), "png")));
  start_open("");
  ui.double_click("Sample Images");
  ui.click("Rose.png");
  EXPECT_TRUE(ui.shows("Preview - 30w x 20h"));
  // The click hides the preview box, and the choice has to hold for the next dialog as well.
  ui.click("Preview");
  EXPECT_FALSE(nav().parts().previewbox->visible());
  ui.click("Open");
  EXPECT_EQ(chosen, "!:/Rose.png");

  start_open("");
  EXPECT_FALSE(nav().parts().previewbox->visible());
}

TEST_F(file_dialogs, play_an_animation_in_the_preview) {
  tbasicimage strip = plain_image({30, 10});
  strip.info().cells = 3;
  // Three cells make each frame 10 pixels wide. Advancing 250 ms passes the first change at 200 ms
  // but not the next at 400 ms, so the animation cannot have come round to its first cell again.
  strip.info().delay = 200;
  ASSERT_TRUE(writefile(folder + "film.gif", *imagewrite(strip, "gif")));
  start_open(folder + "film.gif");
  const tanimationinformation& animation = nav().parts().previewbox->picture()->info();
  ASSERT_EQ(animation.cells, 3);
  const int first = animation.currentcell;
  ui.advance(std::chrono::milliseconds(250));
  EXPECT_NE(animation.currentcell, first);
}

TEST_F(file_dialogs, outlast_what_is_no_picture_and_folders_that_go_away) {
  const std::string shown = folder + "shown/";
  ASSERT_TRUE(makefolder(shown + "locked"));
  chmod((shown + "locked").c_str(), 0);
  ASSERT_EQ(mkfifo((shown + "pipe.png").c_str(), 0600), 0);
  std::filesystem::create_symlink("nowhere", shown + "dangling.png");
  ASSERT_TRUE(writetextfile(shown + "huge.png", "no picture"));
  // This stretches the ten bytes of text to 1.9 billion, so the preview has to cope with the size
  // as well as with content that is no picture.
  std::filesystem::resize_file(shown + "huge.png", 1'900'000'000);

  start_open(shown);
  for (const char* name : {"pipe.png", "dangling.png", "huge.png"}) {
    click_row(list(), name);
    EXPECT_EQ(nav().parts().previewbox->pictureinfo(), "");
  }
  ui.double_click("locked");
  EXPECT_TRUE(ui.shows("0 folders, 0 files"));
  ui.click("Up");

  // Without its rights back, the locked folder could make remove_all fail for a user other than
  // root.
  chmod((shown + "locked").c_str(), 0700);
  std::filesystem::remove_all(shown);
  // The list still holds the row although the folder is gone, because it is read again only on
  // Refresh.
  click_row(list(), "huge.png");
  ui.click("Open");
  EXPECT_TRUE(ui.shows("File not found"));
  ui.click("Close");
  ui.click("Refresh");
  EXPECT_TRUE(ui.shows("0 folders, 0 files"));
}

TEST_F(file_dialogs, choose_folders_and_favourites) {
  write_picture("sub/a.png");
  // With sub selected but not opened, the nav mode returns the selected folder, while the folder
  // mode returns the one being shown.
  for (const navdialog_mode mode : {navdialog_mode::folder, navdialog_mode::nav}) {
    // The lambda refers to the loop's mode, so the dialog has to end within the same pass.
    start([&] { return navigate(ui.system(), folder, "", mode); });
    ui.click("sub");
    ui.click("Select");
    EXPECT_EQ(chosen, mode == navdialog_mode::nav ? folder + "sub/" : folder);
  }

  start([&] { return favourites(ui.system(), folder + "sub/"); });
  ui.press(key_code::enter);
  EXPECT_FALSE(running || chosen);

  start([&] { return favourites(ui.system(), folder + "sub/"); });
  ui.click("Add");
  ui.click("sub");
  EXPECT_EQ(chosen, folder + "sub/");
}

TEST_F(file_dialogs, open_the_selected_folder_on_enter_and_end_with_the_next_one) {
  write_picture("sub/deeper/a.png");
  ui.set_setting("doubleclicks", "1");
  for (const navdialog_mode mode : {navdialog_mode::folder, navdialog_mode::nav}) {
    SCOPED_TRACE(static_cast<int>(mode));
    start([&] { return navigate(ui.system(), folder, "", mode); });
    ui.click("sub");
    // With the pointer off the row, Enter has to go by the selection and not by what lies under
    // the pointer.
    ui.hover("Refresh");
    ui.press(key_code::enter);
    ASSERT_TRUE(running);
    EXPECT_EQ(nav().folder(), folder + "sub/");

    list().setfocus();
    ui.press(key_code::end);
    ui.press(key_code::enter);
    ASSERT_TRUE(running);
    EXPECT_EQ(nav().folder(), folder + "sub/deeper/");
    // There is a picture in deeper but no folder to go into, so this Enter ends the dialog with
    // the folder shown.
    ui.press(key_code::enter);
    EXPECT_EQ(chosen, folder + "sub/deeper/");
  }
}

TEST_F(file_dialogs, ask_for_another_name_until_the_new_folder_is_made) {
  // A plain file takes the name a-b, to which the typed a:b is cleaned, so making the folder
  // fails. The next prompt keeps the cleaned name, and the typed letter turns it into a-bé.
  write_picture("a-b");
  start_open(folder);
  ui.click("New Folder");
  ui.type("a:b");
  ui.click("Create Folder");
  EXPECT_TRUE(ui.shows("Failed to create folder \"a-b\""));
  ui.click("Close");
  ui.type("é");
  ui.press(key_code::enter);
  EXPECT_TRUE(folderexists(folder + "a-bé/"));
  EXPECT_EQ(nav().folder(), folder + "a-bé/");
}

TEST_F(file_dialogs, give_a_folder_a_picture_and_take_it_away) {
  write_picture("wide.png", {80, 40});
  forget_picture_box_file();
  start_folder_image();
  EXPECT_TRUE(ui.shows("( Default Image In Use )"));
  EXPECT_FALSE(ui.enabled("Save As"));
  ui.click("Open");
  nav().setpath(folder + "wide.png");
  ui.settle();
  ui.press(key_code::enter);
  ui.click("OK");
  EXPECT_TRUE(stored);
  const std::optional<tea_header> header = teaheader(readfolderimage(folder).value_or({}));
  ASSERT_TRUE(header);
  // The 80 by 40 picture is stored at a quarter of its size, which keeps its shape of two to one.
  EXPECT_EQ((extent{header->width, header->height}), (extent{20, 10}));

  // Cancel has to come first: the check at the start of the second pass proves that it left the
  // picture alone, and OK then removes it. The inner OK only confirms the question about the
  // default image.
  for (const char* button : {"Cancel", "OK"}) {
    EXPECT_TRUE(fileexists(folder + ".kw.tea"));
    start_folder_image();
    ui.click("Default Image...");
    ui.click("OK");
    ui.click(button);
  }
  EXPECT_FALSE(fileexists(folder + ".kw.tea"));
}

TEST_F(file_dialogs, touch_the_folder_picture_only_when_it_changed_and_report_a_failure) {
  // This text is no picture the dialog could load and write again, so it survives only if OK
  // without a change writes nothing.
  ASSERT_TRUE(writetextfile(folder + ".kw.tea", "of a later version"));
  start_folder_image();
  ui.click("OK");
  EXPECT_EQ(readtextfile(folder + ".kw.tea").value_or(""), "of a later version");

  ASSERT_TRUE(clipcopyimage(plain_image({16, 16})));
  start_folder_image();
  ui.click("Paste");
  {
    // Three bytes are too few for the pasted picture, so the write fails, and the old file must be
    // neither cut short nor replaced.
    const file_size_limit full_disk(3);
    ui.click("OK");
  }
  EXPECT_TRUE(ui.shows(error_text(error::out_of_disk_space)));
  ui.click("Close");
  EXPECT_FALSE(stored);
  EXPECT_EQ(readtextfile(folder + ".kw.tea").value_or(""), "of a later version");
}

}  // namespace
}  // namespace orvin
