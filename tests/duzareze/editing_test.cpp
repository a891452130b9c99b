/*
 * Sends editing directives to an engine holding two short paragraphs and checks text, cursor,
 * styles and answers. Positions count from 1, the line break takes one position, and a selection
 * runs from the lower cursor up to but not including the higher one. Refused directives answer
 * with an empty text or an error that starts with an exclamation mark. Clipboard tests put their
 * content in place first and then paste it, with the format level deciding what may come through.
 */
#include "core/encoding/base64.h"
#include "core/system/clipboard.h"
#include "imaging/fill.h"
#include "imaging/host/clipboard.h"
#include "support/worlds/test_engine.h"
#include "support/worlds/test_look.h"

namespace orvin {
namespace {

using namespace std::string_literals;

class editing : public testing::Test {
protected:
  // Declared before the engine, so the look exists first and is destroyed last.
  test_look look;
  test_engine engine{"one two\nthree"};
};

TEST_F(editing, typing_replaces_the_selection_and_drops_control_characters) {
  engine.select(8, 5);
  // The literal's suffix keeps the embedded NUL in the string. Of the six characters the digit,
  // the line feed and the tab survive, which moves the cursor from 5 to 8.
  engine.ask("ins", "2\r\n\t\0\a"s);
  EXPECT_EQ(engine.text(), "one 2\n\t\nthree");
  EXPECT_EQ(engine.ask("cursorpos"), "8");
}

TEST_F(editing, deleting_stops_at_both_ends) {
  engine.ask("dell");
  engine.ask("delr");
  EXPECT_EQ(engine.text(), "ne two\nthree");

  engine.ask("undoclear");
  // 99 is limited to the end of the text, where there is nothing to the right to delete. The
  // refused delete must not leave an undo step either.
  engine.ask("cursorpos", 99);
  engine.ask("delr");
  EXPECT_EQ(engine.text(), "ne two\nthree");
  EXPECT_EQ(engine.ask("canundo"), "0");

  EXPECT_EQ(engine.ask("deleteall"), "1");
  EXPECT_EQ(engine.text(), "");
  EXPECT_EQ(engine.ask("candeleteall"), "0");
}

TEST_F(editing, clearing_all_answers_yes_also_when_it_is_refused) {
  engine.core().options.readonly = true;
  // The answer does not tell whether anything was cleared, so the text has to be checked as well.
  EXPECT_EQ(engine.ask("clearall"), "1");
  EXPECT_EQ(engine.text(), "one two\nthree");
  engine.core().options.readonly = false;
  EXPECT_EQ(engine.ask("clearall"), "1");
  EXPECT_EQ(engine.text(), "");
  EXPECT_EQ(engine.ask("canclearall"), "0");
  EXPECT_EQ(engine.ask("clearall"), "1");
}

TEST_F(editing, a_read_only_engine_refuses_quietly) {
  engine.core().options.readonly = true;
  engine.select(1, 4);
  clipsettext("x");
  // The saved form includes the formatting, so a style or alignment that slipped through would
  // show even with the text unchanged.
  const std::string before = engine.saved("kwp all");
  for (const char* directive : {"ins", "dell", "delr", "cut", "paste", "deleteall", "insimg", "style", "align"}) {
    EXPECT_EQ(engine.ask(directive, directive == "align"s ? "c" : "bold"), "") << directive;
  }
  EXPECT_EQ(engine.saved("kwp all"), before);
  // Unlike ins, ins2 works in a read-only engine and replaces the selected word.
  engine.ask("ins2", "1");
  EXPECT_EQ(engine.text(), "1 two\nthree");
}

TEST_F(editing, cut_deletes_only_what_it_could_copy) {
  engine.select(1, 5);
  // The unknown format makes the copy fail, and the deletion depends on the copy.
  EXPECT_EQ(engine.ask("cut", "rtf"), "!Unknown format");
  EXPECT_EQ(engine.text(), "one two\nthree");
  engine.ask("cut");
  EXPECT_EQ(engine.text(), "two\nthree");
  EXPECT_EQ(clipfetchtext(), "one ");
}

TEST_F(editing, formatting_travels_over_the_clipboard) {
  engine.select(1, 4);
  engine.ask("style", "italic");
  engine.ask("copy", "kwd");
  EXPECT_TRUE(clipfetchtext().starts_with("KWD#"));
  // Replaces the whole text, so the italic found afterwards can come only from the clipboard.
  EXPECT_EQ(engine.ask("pastereplace"), "1");
  EXPECT_EQ(engine.text(), "one");
  EXPECT_TRUE(engine.style(3).flags.italic);
}

TEST_F(editing, pasted_text_is_a_picture_only_when_it_decodes_and_pictures_are_allowed) {
  const std::string picture = "b64:" + base64encode(bytes_of(plain_png({4, 4}, 255))).gettext();
  // Begins with the two letters of a bitmap file but does not decode as one, so it stays text.
  clipsettext("BMW");
  engine.ask("pastereplace");
  clipsettext(picture);
  engine.ask("paste");
  // A picture takes one position in the text, which reads as a NUL character.
  EXPECT_EQ(engine.text(), "BMW\0"s);

  engine.core().options.formatlevel = format_level::styles;
  engine.ask("pastereplace");
  EXPECT_EQ(engine.text(), picture);
}

TEST_F(editing, a_bitmap_is_pasted_as_a_picture) {
  tbasicimage image = imagenew24(7, 5);
  imagefill(image, 255);
  ASSERT_TRUE(clipcopyimage(image));
  EXPECT_EQ(engine.ask("paste"), "1");
  EXPECT_EQ(duzarezeitem(engine.core().document, 1).width, 7);

  // A plain engine cannot hold a picture, and a bitmap has no text to fall back on.
  engine.core().options.formatlevel = format_level::plain;
  EXPECT_EQ(engine.ask("paste"), "!Task failed");
}

TEST_F(editing, a_paste_that_inserts_nothing_fails_and_keeps_the_selection) {
  // Control characters alone, and documents that read but hold no text: before the first paragraph, or a picture.
  for (const char* text : {"\r\a", "{\\rtf1\\ansi hello rtf}", "{\\rtf1\\ansi\\pard}",
                           "{\\rtf1\\ansi\\pard{\\pict\\pngblip 89504e470d0a1a0a}}", "{\\RTF1\\ is how it starts"}) {
    // The cursor stands behind the other end, so the check for 73 also notices if the two are
    // swapped.
    engine.select(7, 3);
    clipsettext(text);
    EXPECT_EQ(engine.ask("pastereplace"), "!Task failed") << text;
    EXPECT_EQ(engine.text(), "one two\nthree");
    EXPECT_EQ(engine.ask("cursorpos") + engine.ask("cursorpos2"), "73");
  }
}

TEST_F(editing, a_text_that_only_begins_like_a_document_is_pasted_as_the_text_it_is) {
  for (const char* text : {"kwd1 is a tag", "KWP#broken", "Kwp1", "KWD#", "rtf# notes"}) {
    clipsettext(text);
    EXPECT_EQ(engine.ask("pastereplace"), "1") << text;
    // Text that fails to read as a document keeps its first characters, even if they look like a
    // header.
    EXPECT_EQ(engine.text(), text);
  }
}

TEST_F(editing, a_style_command_writes_one_value_and_sets_the_typing_style) {
  engine.select(1, 3);
  engine.ask("style", "italic");
  engine.select(1, 5);
  // Clears the italic left in the typing style, so what the first two characters keep comes from
  // the text itself.
  engine.core().typing.flags = {};
  engine.ask("style", "BOLD");
  // Only bold is written to the four characters: the first keeps its italic, the fourth never had
  // it, and the fifth is outside the selection.
  EXPECT_EQ(engine.style(1).flags, (font_flags{.bold = true, .italic = true}));
  EXPECT_EQ(engine.style(4).flags, font_flags{.bold = true});
  EXPECT_EQ(engine.style(5).flags, font_flags{});

  engine.ask("style", "highlight");
  EXPECT_EQ(engine.style(1).color, white_color);
  EXPECT_EQ(engine.style(1).bkcolor, black_color);
  engine.ask("style", "normal");
  EXPECT_EQ(engine.style(1), engine.style(5));

  // Moving the cursor leaves nothing selected, so the command changes only the typing style, which
  // the next typed character takes.
  engine.ask("cursorpos", 9);
  engine.ask("style", "underline");
  engine.ask("ins", "u");
  EXPECT_EQ(engine.style(9).flags, font_flags{.underline = true});
}

TEST_F(editing, a_plain_engine_changes_only_the_case) {
  engine.core().options.formatlevel = format_level::plain;
  engine.select(1, 6);
  // Of the three commands, uppercase changes the text itself and so still works without
  // formatting.
  for (const char* command : {"bold", "alignment", "uppercase"}) engine.ask("style", command);
  engine.ask("align", "c");
  EXPECT_EQ(engine.text(), "ONE Two\nthree");
  EXPECT_EQ(duzarezeformatneed(engine.core().document), format_level::plain);
}

TEST_F(editing, alignment_belongs_to_whole_paragraphs) {
  // Covers part of both paragraphs, and both are centred as a whole.
  engine.select(3, 10);
  engine.ask("align", "c");
  EXPECT_EQ(engine.ask("findalign", 1) + engine.ask("findalign", 13), "11");

  engine.ask("cursorpos", 11);
  // With nothing selected, each press turns the alignment of the cursor's paragraph from 1 to 2,
  // then 0, then 1 again. The first paragraph stays at 1.
  for (const char* expected : {"12", "10", "11"}) {
    engine.press({ctrl_key('Z')});
    EXPECT_EQ(engine.ask("findalign", 1) + engine.ask("findalign", 13), expected);
  }
}

TEST_F(editing, all_steps_sizes_within_limits_and_can_spare_named_styles) {
  engine.select(1, 4);
  engine.core().typing.name = "$brisa.header1";
  engine.ask("cwritesel", "name");
  // The tilde spares characters that already carry a named style, so the header keeps its name and
  // the rest becomes text1.
  engine.ask("all", "~$brisa.text1");
  EXPECT_EQ(engine.style(1).name + engine.style(4).name, "$brisa.header1$brisa.text1");

  for (const auto& [command, size] : {std::pair{"+", 48}, {"-", 6}}) {
    // Fifty steps are enough to cross the range from 6 to 48, so the size rests at the limit in
    // both directions.
    for (int step = 0; step < 50; ++step) engine.ask("all", command);
    EXPECT_EQ(engine.style(1).size, size);
  }
}

}  // namespace
}  // namespace orvin
