/*
 * Types, clicks and sends commands to a single edit field and checks its text, undo, clipboard,
 * password mask and picker behaviour. The fixture clicks into the field first, so keys reach it
 * from the start and the pointer already rests on it. Options are changed on the live field in
 * mid-test, and the next key or click has to respect them.
 */
#include "controls/edit.h"

#include <gmock/gmock.h>

#include "core/system/clipboard.h"
#include "support/drivers/ui_driver.h"
#include "windowing/panels/window_factories.h"

namespace orvin {
namespace {

class edit_field : public testing::Test {
protected:
  edit_field() {
    ui.settle();
    ui.click("Type here");
  }

  point near_right_edge() const { return {field.bounds().right - 10, field.bounds().top + field.height() / 2}; }

  // The order matters: the window is made in the driver's system and the field in the window, and
  // members are initialised as they are declared.
  ui_driver ui;
  tbasicscroll& window = newmainwindow(ui.system());
  tbasicedit& field = addedit(window, "Type here");
};

TEST_F(edit_field, undo_takes_back_a_run_of_edits_and_then_itself) {
  ui.type("ab");
  // From "ab" the first Backspace leaves "a", Delete finds nothing behind the caret, and the
  // second Backspace empties the field. One undo reverses the whole run; another reverses that
  // undo.
  ui.press(key_code::backspace);
  ui.press(key_code::del);
  ui.press(key_code::backspace);
  ui.press(ctrl_key('U'));
  EXPECT_EQ(field.text(), "ab");
  ui.press(ctrl_key('U'));
  EXPECT_EQ(field.text(), "");

  ui.type("c");
  field.clearundo();
  ui.type("de");
  EXPECT_FALSE(field.canundo()) << "the typing goes on in the group that was begun";
  // Deleting begins a new group after the typing, so undo restores only the "e".
  ui.press(key_code::backspace);
  field.undo();
  EXPECT_EQ(field.text(), "cde");
}

TEST_F(edit_field, keeps_one_line_within_the_limit) {
  int changes = 0;
  field.options().ontextchange = [&] { ++changes; };
  field.options().maxlength = 5;
  // The empty first line is skipped and "next" is left out, so "abcd" goes in. The é is stored as
  // one byte and fills the fifth place; the f is refused and raises no change event, which leaves
  // two.
  ASSERT_TRUE(clipsettext("\r\nabcd\r\nnext"));
  ui.press(ctrl_key('P'));
  ui.type("éf");
  EXPECT_EQ(field.text(), "abcd\xE9");
  EXPECT_EQ(changes, 2);
}

TEST_F(edit_field, each_command_can_be_undone_and_none_changes_a_read_only_field) {
  const std::string start = "a<B> c\td\x01";
  const std::pair<const char*, const char*> commands[] = {
      {"edit.upper", "A<B> C\tD\x01"},
      {"edit.lower", "a<b> c\td\x01"},
      {"edit.name", "A<B> C\tD\x01"},
      {"edit.rem<>", "aB c\td\x01"},
      {"edit.remspace", "a<B>c\td\x01"},
      {"edit.remtab", "a<B> cd\x01"},
      {"edit.rembin", "a<B> cd"},
      {"edit.paste", "!"},
      {"edit.pasteafter", "a<B> c\td\x01!"},
      {"edit.clear", ""},
      {"edit.delete", ""},
      {"edit.cuttxt", ""},
  };
  // The paste commands need this "!", so edit.cuttxt, which overwrites the clipboard, has to stay
  // last in the table. The check after the loop relies on that too.
  ASSERT_TRUE(clipsettext("!"));
  field.settext(start);
  for (const auto& [command, text] : commands) {
    SCOPED_TRACE(command);
    field.options().readonly = true;
    // The return value says whether the command is known, not whether it changed anything. Names
    // are matched by case, so the capitals at the end are refused.
    EXPECT_TRUE(field.runcommand(command));
    EXPECT_EQ(field.text(), start);

    field.options().readonly = false;
    field.runcommand(command);
    EXPECT_EQ(field.text(), text);
    field.undo();
    EXPECT_EQ(field.text(), start);
  }
  EXPECT_EQ(clipfetchtext(), start);
  EXPECT_FALSE(field.runcommand("EDIT.CLEAR"));
}

TEST_F(edit_field, the_menu_offers_what_can_be_done) {
  ui.right_click(field);
  EXPECT_FALSE(ui.enabled("Upper Case"));
  EXPECT_FALSE(ui.shows("Show Password"));
  ui.press(key_code::escape);

  ui.type("abc");
  ui.right_click(field);
  ui.click("Upper Case");
  EXPECT_EQ(field.text(), "ABC");
}

TEST_F(edit_field, a_masked_password_stays_in_the_field) {
  field.options().password = true;
  ASSERT_TRUE(clipsettext("before"));
  ui.type("secret");
  for (const char letter : {'C', 'T', 'D'}) ui.press(ctrl_key(letter));
  EXPECT_TRUE(ui.shows("******"));
  EXPECT_EQ(clipfetchtext(), "before");

  // Holding the button on the field uncovers the password only until it is released.
  ui.button_down();
  EXPECT_TRUE(ui.shows("secret"));
  ui.button_up();
  EXPECT_FALSE(ui.shows("secret"));

  ui.right_click(field);
  EXPECT_FALSE(ui.enabled("Copy"));
  ui.click("Show Password");
  EXPECT_TRUE(ui.shows("secret"));
  ui.press(ctrl_key('C'));
  EXPECT_EQ(clipfetchtext(), "secret");

  field.setbuttonicon(icon_id::eye);
  ui.click(near_right_edge());
  EXPECT_FALSE(ui.shows("secret"));
}

TEST_F(edit_field, a_password_is_only_cleared_on_ok) {
  field.options().password = true;
  ui.type("secret");
  ui.start([&] { field.clearpass(); });
  ui.click("Cancel");
  EXPECT_EQ(field.text(), "secret");

  ui.start([&] { field.clearpass(); });
  ui.click("OK");
  EXPECT_EQ(field.text(), "");
  // Undo must not be able to bring the cleared password back.
  EXPECT_FALSE(field.canundo());
}

TEST_F(edit_field, a_picker_takes_clicks_anywhere_and_no_typing_and_leaves_its_icon_to_an_icon_event) {
  int clicks = 0;
  int icon_clicks = 0;
  field.options().onclick = [&] { ++clicks; };
  ui.click(field);
  EXPECT_EQ(clicks, 0);

  field.makepicker();
  field.seticon(icon_id::plain_document);
  const point on_icon = field.bounds().origin() + point{8, 8};
  ui.click(on_icon);
  ui.click(field);
  ui.click(near_right_edge());
  ui.type("x");
  // One click each on the icon, the middle and the right edge. Once the icon has an event of its
  // own, a click there no longer counts as a click on the field.
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(field.text(), "");
  EXPECT_EQ(field.hinttext(), "Show list");

  field.options().oniconclick = [&] { ++icon_clicks; };
  ui.click(on_icon);
  EXPECT_EQ(icon_clicks, 1);
  EXPECT_EQ(clicks, 3);
}

}  // namespace
}  // namespace orvin
