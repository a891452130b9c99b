/*
 * Opens the query, text, question and error dialogs on a bare main window and checks what each
 * returns for its buttons, for keys and when nobody answers. The open functions store a dialog's
 * result in text or answer when it ends, so a test first closes the dialog and then compares. Time
 * is advanced by the driver, so minutes of waiting cost nothing.
 */
#include "controls/dialogs/standard_dialogs.h"

#include <gmock/gmock.h>

#include "support/drivers/ui_driver.h"
#include "windowing/panels/window_factories.h"

namespace orvin {
namespace {

using namespace std::chrono_literals;

class standard_dialogs : public testing::Test {
protected:
  standard_dialogs() { newmainwindow(ui.system()); }

  void open_query(const query_options& options = {}) {
    ui.start([this, options] { text = query(ui.system(), "old", options); });
  }

  void open_editor(const text_dialog_options& options = {}) {
    ui.start([this, options] { text = edittext(ui.system(), "one", options); });
  }

  /// Whether the open dialog stays for about that long, and no longer.
  bool ends_after(std::chrono::seconds time) {
    ui.advance(time - 2s);
    if (ui.system().topdialog() == nullptr) return false;
    // For 60s the dialog must still be open at 58s and gone by 64s; for 300s the bounds are 298s
    // and 316s. The slack grows by a twentieth of the time.
    ui.advance(time / 20 + 3s);
    return ui.system().topdialog() == nullptr;
  }

  std::optional<std::string> text;
  std::optional<bool> answer;
  ui_driver ui;
};

TEST_F(standard_dialogs, a_query_gives_its_line_only_on_ok) {
  open_query({.prompt = "Name", .buttons = {.ok_caption = "Rename"}});
  const int full_width = ui.system().topdialog()->width();
  ui.type("er");
  ui.click("Rename");
  EXPECT_EQ(text, "older");

  open_query({.width_percent = 50});
  // Doubling a halved width can miss the full one through rounding, hence the tolerance.
  EXPECT_NEAR(2 * ui.system().topdialog()->width(), full_width, 2);
  ui.press(key_code::escape);
  EXPECT_EQ(text, std::nullopt);

  open_query();
  ui.press(key_code::enter);
  EXPECT_EQ(text, "old");
}

TEST_F(standard_dialogs, enter_makes_a_line_in_the_text_dialog) {
  open_editor();
  ui.press(key_code::end);
  ui.press(key_code::enter);
  ui.type("two");
  ui.click("OK");
  // The text dialog ends its last line with a newline that nobody typed.
  EXPECT_EQ(text, "one\ntwo\n");
}

TEST_F(standard_dialogs, typing_goes_on_after_the_edit_menu) {
  open_editor();
  ui.press(key_code::end);
  ui.type("two");
  ui.click("Edit");
  ui.click("Undo");
  // No click goes back into the text, so the menu itself must return the focus, both after a
  // command and after Escape. Undo removes "two", and "!" and "?" then follow "one".
  ui.type("!");
  ui.click("Edit");
  ui.press(key_code::escape);
  ui.type("?");
  ui.click("OK");
  EXPECT_EQ(text, "one!?\n");
}

TEST_F(standard_dialogs, a_read_only_text_comes_back_unchanged) {
  open_editor({.readonly = true});
  ui.type("two");
  ui.click("Edit");
  EXPECT_TRUE(ui.shows("Copy"));
  ui.press(key_code::escape);
  ui.click("OK");
  EXPECT_EQ(text, "one\n");
}

TEST_F(standard_dialogs, a_question_shows_its_message_and_takes_either_answer) {
  for (const auto& [button, expected] : {std::pair{"OK", true}, {"Cancel", false}}) {
    ui.start([&] { answer = ask(ui.system(), "Replace it?"); });
    EXPECT_TRUE(ui.shows("Replace it?"));
    ui.click(button);
    EXPECT_EQ(answer, expected);
  }
}

// Left alone, a question counts as refused, an error message as acknowledged, and a text dialog
// gives no text at all.
TEST_F(standard_dialogs, unattended_dialogs_end_by_themselves) {
  ui.start([&] { answer = ask(ui.system(), "Replace it?"); });
  EXPECT_TRUE(ends_after(60s));
  EXPECT_EQ(answer, false);

  ui.start([&] { answer = showerror(ui.system(), "Task failed"); });
  EXPECT_TRUE(ends_after(60s));
  EXPECT_EQ(answer, true);

  open_query();
  EXPECT_TRUE(ends_after(120s));
  EXPECT_EQ(text, std::nullopt);

  open_editor();
  EXPECT_TRUE(ends_after(300s));
  EXPECT_EQ(text, std::nullopt);
}

}  // namespace
}  // namespace orvin
