/*
 * Checks how edits are grouped into undo steps, how these are kept in files, and when the history
 * is dropped. The fixture starts an engine on the word "text", and most tests type or delete
 * through its directives and then walk the history to its end, comparing the text after each step.
 * Others look into the temporary folder, where the records lie as files, and take away, damage or
 * block one. The last test applies records straight to a text, without an engine.
 */
#include <filesystem>
#include <fstream>

#include "core/counters.h"
#include "core/system/folders.h"
#include "duzareze/undo/undo_record.h"
#include "support/worlds/test_engine.h"
#include "support/worlds/test_look.h"

namespace orvin {
namespace {

namespace fs = std::filesystem;

// Lists everything in the temporary folder, in no set order. Counts drawn from it include files
// that a test put there itself.
std::vector<fs::path> record_files() {
  return {fs::directory_iterator(tempfolder()), {}};
}

class undo_history : public testing::Test {
protected:
  /// The text after each step, for as long as there is one.
  std::vector<std::string> walk(std::string_view directive) {
    // The walk uses up the history in its direction, so a second walk the other way starts from
    // the far end.
    std::vector<std::string> texts;
    while (engine.ask(directive) == "1") texts.push_back(engine.text());
    return texts;
  }

  // The characters go in one by one, as from a keyboard, which lets the engine join them into one
  // step. Position 5 is the end of "text".
  void type_at(int position, std::string_view text) {
    engine.ask("cursorpos", position);
    for (const char character : text) engine.ask("ins", std::string(1, character));
  }

  test_look look;
  test_engine engine{"text"};
};

using testing::ElementsAre;

TEST_F(undo_history, runs_of_typing_and_deleting_are_one_step_each) {
  type_at(5, "abc");
  type_at(1, "xy");
  // From xytextabc with the caret at 3, two delr take "te" and two dell take "xy", leaving xtabc.
  // That makes four steps in all, as the change of direction starts a new one.
  for (const char* directive : {"delr", "delr", "dell", "dell"}) engine.ask(directive);
  EXPECT_THAT(walk("undo"), ElementsAre("xyxtabc", "xytextabc", "textabc", "text"));
  EXPECT_THAT(walk("redo"), ElementsAre("textabc", "xytextabc", "xyxtabc", "xtabc"));
}

TEST_F(undo_history, typing_is_stored_before_a_selection_behind_it_is_replaced) {
  type_at(1, "ab");
  // Selects "te" behind the freshly typed "ab". Replacing it makes two steps, a deletion and the
  // typing of "c", so the first undo shows abxt.
  engine.ask("cursorpos2", 5);
  engine.ask("ins", "c");
  EXPECT_THAT(walk("undo"), ElementsAre("abxt", "abtext", "text"));
}

TEST_F(undo_history, any_edit_ends_the_redo_history_at_once) {
  for (const char* directive : {"ins", "delr", "ioins", "align", "insimg"}) {
    type_at(1, "a");
    engine.ask("undo");
    // Makes sure there was something to redo; otherwise the check below would pass without proving
    // anything.
    ASSERT_EQ(engine.ask("canredo"), "1");
    engine.ask(directive, "b");
    EXPECT_EQ(engine.ask("canredo"), "0") << directive;
  }
}

TEST_F(undo_history, changes_that_are_not_recorded_clear_it) {
  for (const char* directive : {"clear", "ioset", "transform", "ioins.noundo", "insimg.noundo"}) {
    type_at(1, "a");
    type_at(1, "b");
    // Two insertions at position 1 are separate steps, so after one undo there is a step in each
    // direction to be cleared.
    engine.ask("undo");
    engine.ask(directive, "c");
    EXPECT_EQ(engine.ask("canundo") + engine.ask("canredo"), "00") << directive;
  }
}

TEST_F(undo_history, keeps_only_so_many_steps) {
  // With 1 as the argument two steps remain. From cbatext undo reaches batext and atext, while the
  // step back to text is gone and so is its file.
  engine.ask("undoon", 1);
  for (const char* text : {"a", "b", "c"}) type_at(1, text);
  EXPECT_THAT(walk("undo"), ElementsAre("batext", "atext"));
  EXPECT_EQ(record_files().size(), 2U);
}

TEST_F(undo_history, files_are_private_and_go_with_the_engine) {
  engine.ask("deleteall");
  ASSERT_EQ(record_files().size(), 1U);
  // Readable and writable by the owner, with no rights for group or others.
  EXPECT_EQ(fs::status(record_files()[0]).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  engine.ask("free");
  EXPECT_TRUE(record_files().empty());
}

TEST_F(undo_history, nothing_is_written_while_undo_is_off) {
  engine.ask("undooff");
  type_at(1, "a");
  engine.ask("deleteall");
  EXPECT_TRUE(record_files().empty());
  EXPECT_EQ(engine.ask("undo"), "0");
}

TEST_F(undo_history, a_step_whose_file_name_is_taken_stays_in_memory) {
  // With the counters set back before each use, uniquename gives the test the very name that the
  // engine will try next.
  reset_counters();
  const std::string taken = tempfolder() + uniquename("", "TMP");
  std::ofstream(taken) << "other";
  reset_counters();

  engine.ask("deleteall");
  // The one file is the test's own, so the step has been kept without a file and can still be
  // undone.
  EXPECT_EQ(record_files().size(), 1U);
  EXPECT_THAT(walk("undo"), ElementsAre("text"));
  engine.ask("undoclear");
  // Clearing the history must not delete or overwrite the file that held the name: "other" is
  // still 5 bytes long.
  EXPECT_EQ(fs::file_size(taken), 5U);
}

TEST_F(undo_history, a_damaged_record_changes_nothing) {
  engine.select(2, 4);
  engine.ask("delr");
  const fs::path file = record_files().at(0);
  // One byte less is enough to make the record incomplete. The refused undo then leaves the text
  // tt, the caret at 2 and nothing to redo.
  fs::resize_file(file, fs::file_size(file) - 1);
  EXPECT_EQ(engine.ask("undo"), "0");
  EXPECT_EQ(engine.text() + engine.ask("cursorpos") + engine.ask("canredo"), "tt20");
}

TEST_F(undo_history, the_pending_deletion_can_be_read_without_harming_it) {
  engine.ask("delr");
  engine.ask("delr");
  // The two deleted characters are read while the run of deletions is still open. Reading must not
  // split or close it wrongly: one undo brings back both.
  EXPECT_EQ(engine.saved("txt all", "ioget.alt"), "te\n");
  EXPECT_THAT(walk("undo"), ElementsAre("text"));
}

TEST(undo_record, is_refused_unless_it_fits_the_text) {
  const styled_text original("abc\n", 0);
  // The text has four characters. Position 5 lies behind the final line end, two characters from 3
  // cover that line end, and three from 3 would run past it.
  const std::tuple<undo_action, int, const char*> misfits[] = {{undo_action::insert, 5, "x"},
                                                               {undo_action::erase, 3, "c\n"},
                                                               {undo_action::replace, 3, "xy"},
                                                               {undo_action::replace, 3, "xy\n"}};
  for (const auto& [action, position, characters] : misfits) {
    styled_text content = original;
    undo_record record{.action = action, .position = position, .items = styled_text(characters, 0)};
    EXPECT_FALSE(apply_undo_record(record, history_direction::undo, content)) << characters;
    // A refusal has to come before the first change, so the text must equal the original and not
    // merely be valid.
    EXPECT_EQ(content, original);
  }
}

}  // namespace
}  // namespace orvin
