/*
 * Tests the engine as a whole: its life between init and free, its directives and the tables for
 * styles, pictures and fonts. Most directives go through a test engine, which gives the answer as
 * text. Changes to the look, such as zoom or font size, are followed by a tick before heights are
 * measured, because that is where the engine takes them up. Heights are compared with a small
 * tolerance, since fonts do not scale to exact multiples.
 */
#include "duzareze/engine.h"

#include <set>

#include "duzareze/directives/directive.h"
#include "support/worlds/test_engine.h"
#include "support/worlds/test_look.h"

namespace orvin {
namespace {

using testing::ElementsAre;

TEST(engine, works_only_between_init_and_free) {
  const test_look look;
  tduzareze core;
  EXPECT_EQ(duzarezeexecute(core, "linecount").error, "Must init");
  EXPECT_FALSE(duzarezerun(core, "timer"));
  EXPECT_EQ(duzarezeexecute(core, "getinited").text, "0");

  ASSERT_TRUE(duzarezerun(core, "INIT"));
  duzarezerun(core, "ins", "ab");
  // A second init succeeds but does not start afresh: the typed text still counts in the bytes
  // below. Only free discards it.
  EXPECT_TRUE(duzarezerun(core, "init"));
  EXPECT_EQ(duzarezeint(core, "bytes"), 6);
  EXPECT_EQ(duzarezeexecutenamed(core, "save").error, "Task failed");

  duzarezerun(core, "free");
  EXPECT_FALSE(duzarezeflag(core, "getinited"));
  duzarezerun(core, "init");
  EXPECT_EQ(duzarezeint(core, "bytes"), 0);
}

TEST(engine, has_a_handler_for_every_name_that_the_code_may_use) {
  // These four names have no entry in the tables. The rest must come from exactly one table, since
  // a second insert of a name fails, and the final comparison finds missing and surplus names
  // alike.
  std::set<std::string_view> handled = {"init", "init.dataonly", "getinited", "timer"};
  for (const directive_table table :
       {state_directives(), input_directives(), editing_directives(), formatting_directives(), position_directives(),
        view_directives(), document_directives()}) {
    for (const engine_directive& directive : table) EXPECT_TRUE(handled.insert(directive.name.text()).second);
  }
  EXPECT_EQ(handled, std::set<std::string_view>(std::begin(directive_names), std::end(directive_names)));

  EXPECT_EQ(directive_name::find("CursorPos2").value_or(directive_name()).text(), "cursorpos2");
  EXPECT_FALSE(directive_name::find("cursorpoz"));
  EXPECT_FALSE(directive_name::find(""));
}

TEST(engine, setters_clamp_and_answer_their_value) {
  const test_look look;
  test_engine engine("text");
  // The exchanges run in this order on one engine, and later answers rest on earlier settings.
  // With a view width of 1, a page of 785 needs horizontal scrolling; at a page width of 1111 the
  // position is limited to 1111 - 1 = 1110. The cursor is limited to 5, just behind the four
  // characters, so a second cursor at 2 selects three. An empty argument asks without setting.
  const std::tuple<const char*, const char*, const char*> exchanges[] = {
      {"feather", "9", "4"},
      {"feather", "", "4"},
      {"dataid", "-5", "0"},
      {"modified", "0", "0"},
      {"modified", "00", "1"},
      {"paintlock", "1", "1"},
      {"paintlock", "1", "0"},
      {"paintlock", "0", "1"},
      {"paintlock", "", ""},
      {"havefocus", "0", ""},
      {"viewwidth", "0", "1"},
      {"wrapstyle", "7", "2"},
      {"pagewidth", "", "785"},
      {"hshow", "", "1"},
      {"papersize", "1", "1"},
      {"pagewidth", "", "1111"},
      {"hpos", "5000", "1110"},
      {"wrapstyle", "1", "1"},
      {"hshow", "", "0"},
      {"hpos2", "", ""},
      {"usebrisacolors", "2", "0"},
      {"pagecolor2", "77", "77"},
      {"pageoverride2", "5", "1"},
      {"auto.pagecolor", "", "77"},
      {"cursorpos", "99", "5"},
      {"cursorpos2", "2", "2"},
      {"selstart", "", "2"},
      {"selcount", "", "3"},
      {"haveshortcut", "100583", "1"},
      {"haveshortcut", "100565", "0"},
  };
  for (const auto& [directive, argument, answer] : exchanges) {
    EXPECT_EQ(engine.ask(directive, argument), answer) << directive << ' ' << argument;
  }
}

TEST(engine, reports_misuse_in_a_box) {
  test_look look;
  test_engine engine;
  EXPECT_EQ(engine.ask("move", "sideways"), "");
  // The box names the directive and its argument, while the caller gets just the error text.
  EXPECT_EQ(engine.ask("ioget", "rtf all"), "!Unknown format");
  EXPECT_THAT(look.host().errors(), ElementsAre("Duzareze: Unknown move directive \"sideways\"",
                                                "Duzareze: Unknown ioget directive \"rtf all\""));
}

TEST(engine, shares_styles_and_pictures_and_reuses_the_last_entry_of_a_full_table) {
  const test_look look;
  test_engine engine;
  text_document& document = engine.core().document;
  for (const char* name : {"Arial", "ARIAL"}) {
    engine.core().typing.name = name;
    engine.ask("ins", "x");
    engine.ask("insimg", plain_png({3, 2}, 0));
  }
  // Font names are compared without case, so both letters share a style entry, and the two equal
  // pictures are stored once.
  EXPECT_EQ(document.content.index(1), document.content.index(3));
  EXPECT_EQ(document.pictures.size(), 1);

  for (int color = 1; color <= 1100; ++color) {
    engine.core().typing.color = color;
    engine.ask("ins", "y");
  }
  EXPECT_EQ(document.styles.size(), 1000);
  // When the table is full, each new colour overwrites entry 1000. Text that already used this
  // entry changes along, so position 1050 shows the last colour, not its own 1046.
  EXPECT_EQ(engine.style(1050).color, 1100);
  EXPECT_EQ(engine.style(5).color, 1);
}

TEST(engine, stops_packing_fonts_for_a_document_that_asks_for_too_many) {
  const test_look look;
  font_table fonts(25'000);
  const auto font_of = [&](int size) { return &fonts.duzarezefontslot(fonts.add({.size = size}), {}); };
  const packed_font* small = font_of(8);
  // These two use up the room given to the table, so size 9 has to share the font packed for size
  // 8.
  for (const int size : {30, 40}) font_of(size);
  EXPECT_EQ(font_of(9), small);

  fonts.duzarezefontrebuild({});
  // After the rebuild there is room again, and each size gets a font of its own.
  EXPECT_LT(font_of(9)->height, font_of(12)->height);
}

TEST(engine, applies_the_zoom_once) {
  test_look look({.screen = {3840, 2160}});
  look.set("zoom", 1);
  look.set("fontsize", 12);
  const auto height_of_typed_text = [](int sizemode) {
    test_engine engine;
    engine.core().document.rules.sizemode = sizemode;
    engine.tick();
    engine.ask("ins", "ab");
    // Typed separately, this character takes its style from the text before it. A size already
    // zoomed and then zoomed again would show in its height.
    engine.ask("ins", "c");
    return duzarezeitem(engine.core().document, 3).height;
  };
  const int unzoomed = height_of_typed_text(size_mode_own);
  test_engine earlier("old");
  // Leaves an undo step recorded at the first zoom. Undoing it at the second must bring the
  // character back at the new size, like the one that stayed.
  earlier.ask("delr");
  earlier.tick();

  look.set("zoom", 2);
  // The fixed size 12 equals the look's font size, so the modes are expected to reach the same
  // height.
  for (const int sizemode : {size_mode_own, size_mode_look, 12}) {
    EXPECT_NEAR(height_of_typed_text(sizemode), 2 * unzoomed, 3) << sizemode;
  }
  earlier.tick();
  earlier.ask("undo");
  for (const int position : {1, 2})
    EXPECT_NEAR(duzarezeitem(earlier.core().document, position).height, 2 * unzoomed, 3);
}

TEST(engine, follows_the_font_of_the_look) {
  test_look look;
  look.set("fontsize", 10);
  test_engine engine("text");
  engine.core().document.rules.sizemode = size_mode_look;
  engine.tick();
  const int height = engine.number("totalheight");

  look.set("fontsize", 20);
  engine.tick();
  EXPECT_NEAR(engine.number("totalheight"), 2 * height, 3);
}

TEST(engine, tells_which_format_keeps_the_formatting) {
  const test_look look;
  test_engine engine("text");
  engine.ask("selectall");
  engine.core().typing.color = 255;
  engine.ask("cwritesel", "color");
  // One colour over the whole text does not require more than plain text; alignment and pictures
  // each raise the need.
  EXPECT_EQ(duzarezeformatneed(engine.core().document), format_level::plain);
  engine.ask("align", "r");
  EXPECT_EQ(duzarezeformatneed(engine.core().document), format_level::styles);
  engine.ask("insimg", plain_png({1, 1}, 0));
  EXPECT_EQ(duzarezeformatneed(engine.core().document), format_level::full);
}

}  // namespace
}  // namespace orvin
