/*
 * Tests the word processor control as a user meets it, through keys, mouse, menus and commands,
 * with some looks into its core. The fixture puts one editor with the focus on a panel, and its
 * helpers load a document, read back the text and list the menu. Input goes through the simulated
 * user interface, which has to settle before positions or scroll bars are read. Commands reach the
 * control by two roads, menucommand with a "kwp." prefix and editcommand without it.
 */
#include "duzareze/word_processor.h"

#include "core/system/clipboard.h"
#include "duzareze/engine.h"
#include "duzareze/layout/view.h"
#include "look/applied.h"
#include "windowing/hooks.h"
#include "windowing/panels/panel_fixture.h"
#include "windowing/panels/scrollbar/scrollbar.h"

namespace orvin {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

std::string numbered_lines(int count) {
  std::string text;
  for (int line = 0; line < count; ++line) text += "line " + std::to_string(line) + ".\n";
  return text;
}

class word_processor : public panel_test {
protected:
  // The editor member has its initializer below, which runs before this body, so it can be used
  // here already.
  word_processor() {
    main.setnoscroll(true);
    editor.setfocus();
    ui.settle();
  }

  void load(std::string_view document, const document_place& place = {}) {
    // A failed assertion leaves this helper but not the test that called it.
    ASSERT_TRUE(editor.loaddoc(bytes_of(document), place));
    ui.settle();
  }

  /// Without the final line end.
  std::string text() {
    std::string saved(editor.savetext()->text_view());
    // One line end goes, not all of them, so an empty last line still shows in a comparison.
    if (saved.ends_with('\n')) saved.pop_back();
    return saved;
  }

  // Builds the menu afresh from the control's present state. The items are copied out because the
  // request and its list end with this call.
  std::vector<menu_item> menu_items() {
    menu_request request;
    menulistbegin(request.list);
    editor.fillmenu(request);
    menulistend(request.list);
    std::vector<menu_item> items;
    for (int index = 0; index < menulistcount(request.list); ++index)
      items.push_back(*menulistget(request.list, index));
    return items;
  }

  /// The menu's captions; those of disabled items in parentheses.
  std::vector<std::string> menu() {
    std::vector<std::string> captions;
    for (const menu_item& item : menu_items()) {
      // A title such as "Edit" stands without parentheses even when it is not enabled, as it is no
      // command.
      captions.push_back(item.enabled || item.title ? item.caption : "(" + item.caption + ")");
    }
    return captions;
  }

  bool run(const char* command) { return editor.menucommand({}, {.reportcommand = command}); }

  /// Where the caret would stand before a position, on the surface.
  point before(int position) {
    // Takes the left edge from the caret span and the height from the middle of the line, so that
    // a click there falls inside the line. The position must be one for which the core has a caret
    // span.
    tduzareze& core = editor.core();
    const text_line& line = core.layout[core.layout.line_of(position)];
    return editor.clientarea().origin() +
           point{editor.options().marginleft + duzarezecaretspan(core, position)->left, line.y + line.height / 2};
  }

  tbasickwp& editor = addkwp(main, "Editor", {}, {.autoheight = true});
};

TEST_F(word_processor, takes_typing_a_dragged_selection_and_undo) {
  ui.type("one two three");
  ui.press(key_code::enter);
  ui.type("four");
  EXPECT_EQ(text(), "one two three\nfour");

  // "two " takes up positions 5 to 8, so the drag ends before 9.
  ui.drag(before(5), before(9));
  ui.press(ctrl_key('T'));
  EXPECT_EQ(text(), "one three\nfour");
  EXPECT_EQ(clipfetchtext(), "two ");

  ui.press(ctrl_key('U'));
  EXPECT_EQ(text(), "one two three\nfour");
  ui.right_click(editor);
  ui.click("Redo");
  EXPECT_EQ(text(), "one three\nfour");
}

TEST_F(word_processor, does_not_go_on_selecting_after_shift_came_up_elsewhere) {
  load("abcdef");
  ui.key_down(platform::key::shift);
  ui.press(key_code::right);
  EXPECT_EQ(duzarezeint(editor.core(), "selcount"), 1);
  // With the focus on the panel the editor does not get the release of shift. It must not go by
  // the shift it saw last, or the next arrow key would extend the selection.
  main.setfocus();
  ui.key_up(platform::key::shift);
  editor.setfocus();
  ui.press(key_code::right);
  EXPECT_EQ(duzarezeint(editor.core(), "selcount"), 0);
}

TEST_F(word_processor, types_a_waiting_key_before_a_click_moves_the_caret) {
  load("one two");
  ui.move_to(before(5));
  // The key is handed to the core directly and still waits there when the button goes down. The
  // caret is at the start until then, so the x belongs before "one" and not before "two".
  duzarezekey(editor.core(), character_key('x'));
  ui.button_down();
  ui.button_up();
  EXPECT_EQ(text(), "xone two");
}

TEST_F(word_processor, offers_only_what_its_state_allows) {
  load("some text");
  editor.makeplain();
  clipsettext("more");
  // Nothing is selected and nothing has been edited, so undo, redo, cut, copy and the changes of
  // case are disabled, while the commands for the whole text stay enabled.
  EXPECT_THAT(menu(), ElementsAre("Edit", "(Redo)", "(Undo)", "(Cut)", "Delete All", "(Copy)", "Copy All", "Paste",
                                  "Paste Replace", "Select All", "Adjust", "(Upper Case)", "(Lower Case)"));

  editor.setformatting(format_level::styles, font_kind::own);
  editor.keeporiginal(bytes_of("first"));
  run("kwp.selectall");
  EXPECT_THAT(menu(), IsSupersetOf({"Revert...", "Cut", "Copy Enhanced", "Bold", "Upper Case"}));
  // Alignment is missing at the level of styles and appears at the full one.
  EXPECT_THAT(menu(), testing::Not(testing::Contains("Center")));
  editor.setformatting(format_level::full, font_kind::own);
  EXPECT_THAT(menu(), testing::Contains("Center"));

  // A viewer keeps the commands that copy and select. The keys below must not get round this:
  // neither typing nor the cut key changes the text.
  editor.makeviewer().makeplain();
  EXPECT_THAT(menu(), ElementsAre("Edit", "Copy", "Copy All", "Select All"));
  ui.type("x");
  ui.press(ctrl_key('T'));
  EXPECT_EQ(text(), "some text");
}

TEST_F(word_processor, ticks_highlight_for_a_background_that_stands_out_from_the_page) {
  editor.setformatting(format_level::styles, font_kind::own);
  const auto ticked = [&] {
    std::vector<std::string> captions;
    for (const menu_item& item : menu_items()) {
      if (item.icon == icon_id::ticked) captions.push_back(item.caption);
    }
    return captions;
  };
  character_style& typing = editor.core().typing;
  // A background equal to the page cannot be seen, so it counts as no highlight. Shaded by -40 it
  // differs, and the tick moves from Normal to Highlight.
  typing.bkcolor = editor.core().colors.pagecolor;
  EXPECT_THAT(ticked(), ElementsAre("Normal"));
  typing.bkcolor = shadecolor(typing.bkcolor, -40);
  EXPECT_THAT(ticked(), ElementsAre("Highlight"));
}

TEST_F(word_processor, asks_before_it_discards_what_cannot_be_brought_back) {
  std::vector<std::string> questions;
  bool answer = false;
  // The hook is shared and holds references to this test's locals, so it is taken out again at the
  // end, before they go.
  windowinghooks().ask = [&](tbasicsystem&, std::string_view question, std::string_view) {
    questions.emplace_back(question);
    return answer;
  };

  // While undo is on the deletion can be brought back, so no question is recorded for it.
  load("undoable");
  run("kwp.deleteall");
  EXPECT_EQ(text(), "");

  load("precious");
  editor.setundo(false);
  // Without undo the command asks, and the answer is still no, so the text stays. Revert is asked
  // about twice, first refused and then allowed, which makes three questions in all.
  run("kwp.deleteall");
  editor.keeporiginal(bytes_of("first"));
  run("kwp.revert");
  EXPECT_EQ(text(), "precious");
  answer = true;
  run("kwp.revert");
  EXPECT_EQ(text(), "first");

  const std::string revert = "Revert to original text and discard any changes?";
  EXPECT_THAT(questions, ElementsAre("Delete all?", revert, revert));
  windowinghooks().ask = nullptr;
}

TEST_F(word_processor, copies_in_the_simplest_format_that_keeps_the_looks_and_reports_pastes) {
  std::vector<std::string> pastes;
  editor.options().onpaste = [&](std::string_view command) { pastes.emplace_back(command); };
  load("abc");
  EXPECT_TRUE(editor.editcommand("CopyAll"));
  // Unstyled text goes out as it is. Once it is bold the copy starts with KWD, as plain text would
  // lose the weight.
  EXPECT_THAT(clipfetchtext(), testing::StartsWith("abc"));

  run("kwp.selectall");
  run("kwp.bold");
  EXPECT_TRUE(editor.editcommand("copyall"));
  EXPECT_THAT(clipfetchtext(), testing::StartsWith("KWD"));

  // Of the commands here only this one pastes, so it is the one reported. The later paste into a
  // read-only editor returns false and must not be reported either.
  EXPECT_TRUE(run("kwp.pastereplace"));
  EXPECT_FALSE(editor.editcommand("selectall"));
  EXPECT_FALSE(run("kwp.unknown"));
  editor.setreadonly(true);
  EXPECT_FALSE(editor.editcommand("paste"));
  EXPECT_THAT(pastes, ElementsAre("pastereplace"));
}

TEST_F(word_processor, opens_at_the_place_given_and_keeps_its_bar_in_step) {
  load(numbered_lines(300), {.vpos = 120, .caret = 3});
  EXPECT_EQ(editor.vpos(), 120);
  EXPECT_EQ(editor.captions().front().text, "line 120.");
  EXPECT_EQ(editor.vbar().position(), view_top(editor.core()));

  ui.hover(editor);
  ui.wheel(2);
  EXPECT_EQ(editor.captions().front().text, "line 118.");
  // The bar and the core each have a position of their own; after every way of scrolling the two
  // must agree.
  EXPECT_EQ(editor.vbar().position(), view_top(editor.core()));

  editor.vbar().setposition(editor.vbar().maximum());
  ui.settle();
  EXPECT_TRUE(ui.shows("line 299."));

  // A load that fails must leave the document on show as it was.
  EXPECT_FALSE(editor.load(bytes_of("KWD1\xff\xff\xff\x7f")));
  EXPECT_TRUE(ui.shows("line 299."));
}

TEST_F(word_processor, scrolls_sideways_only_without_wrapping) {
  // One word of 600 letters offers no place to break, and still no bar may appear while wrapping
  // is on.
  load(std::string(600, 'm'));
  EXPECT_FALSE(editor.hbar().visible());
  editor.setwrapstyle(wrap_mode::none);
  ui.press(key_code::end);
  EXPECT_TRUE(editor.hbar().visible());
  EXPECT_GT(editor.hbar().position(), 0);
  EXPECT_EQ(editor.hbar().position(), view_left(editor.core()));
}

TEST_F(word_processor, shows_its_caret_in_the_text_colour_of_a_scheme_chosen_later) {
  ui.set_setting("colorname", "?White");
  editor.lookdefaults();
  // The trailing spaces draw no glyphs, so the pixel read below shows the caret and no part of a
  // letter.
  load("a  ");
  ui.set_setting("colorname", "?Black");
  ui.press(key_code::end);
  // The text keeps the colour it was given under the first scheme. If it were the same as the new
  // one, the check below could not tell which of the two the caret uses.
  ASSERT_NE(style_at(editor.core().document, 3).color, standard_look().text);
  EXPECT_EQ(ui.pixel(before(4)), standard_look().text);
}

}  // namespace
}  // namespace orvin
