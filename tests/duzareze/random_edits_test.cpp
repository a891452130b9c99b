// Long runs of random edits, checked against what must hold whatever they were.
#include <random>

#include "support/worlds/test_engine.h"
#include "support/worlds/test_look.h"

namespace orvin {
namespace {

// Drives a test_engine through edits drawn from one seeded generator. In the same build, the same
// seed on the same starting text draws the same edits again, so the seed that a failing assertion
// prints is enough to repeat the run.
class random_editor {
public:
  random_editor(test_engine& engine, unsigned seed) : engine_(engine), random_(seed) {}

  // Gives 0 to limit - 1. The limit has to be positive, since it is the divisor.
  int below(int limit) { return static_cast<int>(random_() % limit); }

  void edit() {
    if (below(3) == 0) place_caret();
    // The whole table is built on each call, so the random arguments of rows that are not chosen
    // are drawn too, and adding a row changes what each seed does. Rows that stand twice are twice
    // as likely: dell has 2 chances in 22.
    const std::pair<const char*, std::string> edits[] = {
        {"ins", "W"},
        {"ins", " "},
        {"ins", "\n"},
        {"ins", "\tunbreakablylongword"},
        {"ioins", random_prose(below(200), random_())},
        {"ioins", engine_.saved("kwp 1 " + std::to_string(below(60)))},
        {"insimg", pictures_[below(2)]},
        {"dell", ""},
        {"dell", ""},
        {"delr", ""},
        {"delr", ""},
        {"cut", "kwp"},
        {"paste", "kwp"},
        {"pastereplace", "txt"},
        {"deleteall", ""},
        {"redo", ""},
        {"style", "normal"},
        {"style", "alignment"},
        {"style", "bold"},
        {"style", "uppercase"},
        {"style", "highlight"},
        {"align", std::to_string(below(3))},
    };
    const auto& [directive, argument] = edits[below(std::size(edits))];
    engine_.ask(directive, argument);
  }

private:
  // Positions count from 1, hence the + 1. In half of the cases the other end lies from 30 before
  // to 29 behind the caret and may fall outside the text: caret 5 with a draw of 0 asks for -25.
  void place_caret() {
    const int caret = below(engine_.core().document.content.length()) + 1;
    engine_.select(caret, below(2) == 0 ? caret : caret + below(60) - 30);
  }

  test_engine& engine_;
  std::mt19937 random_;
  std::string pictures_[2] = {plain_png({9, 30}, 255), plain_png({110, 4}, 0)};
};

std::vector<text_line> lines_of(const line_layout& layout) {
  std::vector<text_line> lines;
  lines.reserve(layout.linecount());
  for (int line = 0; line < layout.linecount(); ++line) lines.push_back(layout[line]);
  return lines;
}

TEST(random_edits, are_all_undone_and_all_redone) {
  const test_look look;
  for (unsigned seed = 1; seed <= 12; ++seed) {
    // The sizes asked for are 300, 600 and 0 in turn, so every third seed starts with no prose.
    test_engine engine(random_prose(seed % 3 * 300, seed));
    random_editor editor(engine, seed);
    const std::string first = engine.saved("kwp all");
    for (int count = 0; count < 90; ++count) {
      editor.edit();
      // An undo in the middle leaves steps to redo, which the next edit then meets.
      if (editor.below(12) == 0) engine.ask("undo");
    }
    while (engine.ask("redo") == "1") continue;
    // The run may have ended on an undo, so the state to come back to is read after redo has run
    // out.
    const std::string last = engine.saved("kwp all");

    // The second round shows that a step still works after it has been undone and redone once.
    for (int round = 0; round < 2; ++round) {
      while (engine.ask("undo") == "1") continue;
      ASSERT_EQ(engine.saved("kwp all"), first) << seed;
      while (engine.ask("redo") == "1") continue;
      ASSERT_EQ(engine.saved("kwp all"), last) << seed;
    }
  }
}

TEST(random_edits, leave_the_lines_as_a_fresh_layout_has_them) {
  const test_look look;
  for (unsigned seed = 1; seed <= 12; ++seed) {
    // Widths run from 72 for seed 1 to 204 for seed 12.
    const int width = 60 + 12 * static_cast<int>(seed);
    test_engine engine(random_prose(seed % 3 * 500, seed));
    engine.ask("viewwidth", width);
    random_editor editor(engine, seed);
    text_document& document = engine.core().document;

    for (int count = 0; count < 250; ++count) {
      editor.edit();
      if (editor.below(8) == 0) engine.ask("undo");
      // About a quarter of the edits get no tick, so the layout has to catch up with several at
      // once.
      if (editor.below(4) == 0) continue;
      engine.tick();
      line_layout fresh;
      // The limit is the view width less 3, as for the engine's own layout: 72 gives 69.
      fresh.wrap(document, {.range = {1, document.content.length()}, .limit = width - 3});
      ASSERT_EQ(lines_of(engine.core().layout), lines_of(fresh)) << "seed " << seed << ", edit " << count;
    }
  }
}

TEST(random_edits, a_long_document_wrapped_in_pieces_ends_as_one_wrapped_at_once) {
  test_look look;
  test_engine engine(random_prose(60'000));
  random_editor editor(engine, 7);
  // At least 40 rounds run, each with an edit while wrapping may still be under way. After that
  // the rounds only tick until the engine reports that it is done.
  for (int count = 0; count < 40 || engine.ask("wrapdone") != "1"; ++count) {
    if (count < 40) editor.edit();
    look.host().step_clock(100);
    engine.tick();
  }
  line_layout fresh;
  fresh.wrap(engine.core().document, {.range = {1, 100'000}, .limit = 797});
  EXPECT_EQ(lines_of(engine.core().layout), lines_of(fresh));
}

}  // namespace
}  // namespace orvin
