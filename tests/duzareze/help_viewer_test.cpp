/*
 * Opens the help panel in a test window and uses it as a reader would, by clicking its captions,
 * pressing keys and looking at pixels. The fixture puts a maker function into the global windowing
 * hooks, either the real one with the built-in guide or one with a document of the test's own, and
 * then shows the panel. The hook has to be set before the panel is shown, as showing it is what
 * creates the control.
 */
#include "duzareze/help_viewer.h"

#include <algorithm>

#include "core/encoding/compression.h"
#include "duzareze/engine.h"
#include "duzareze/word_processor.h"
#include "look/applied.h"
#include "look/settings.h"
#include "windowing/hooks.h"
#include "windowing/panels/panel_fixture.h"

namespace orvin {
namespace {

using testing::ElementsAre;

class help_viewer : public panel_test {
protected:
  help_viewer() : panel_test({.size = {1000, 700}}) {}
  // The hooks outlive the test, so the maker is taken out again; otherwise the next test could
  // still get this one's document.
  ~help_viewer() override { windowinghooks().makehelppanel = nullptr; }

  tmainhelp& open_guide() {
    windowinghooks().makehelppanel = makehelppanel;
    return open();
  }

  tmainhelp& open_document(std::string_view document) {
    // The lambda copies only the view, so the characters must live for as long as the hook may be
    // called.
    windowinghooks().makehelppanel = [=](tbasiccontrol& panel) -> tbasiccontrol& {
      return panel.add<tmainhelp>(bytes_of(document));
    };
    return open();
  }

  static std::string top_line(tmainhelp& help) { return help.viewer().captions().front().text; }

private:
  tmainhelp& open() {
    showhelppanel(true);
    ui.settle();
    // The cast is to a reference, so a panel of another type throws here instead of giving null.
    return dynamic_cast<tmainhelp&>(*main.sidehelp());
  }
};

TEST_F(help_viewer, lists_the_paragraphs_that_begin_with_a_heading) {
  const tmainhelp& help = open_document("[h1]First\nplain\nshort [h5]lead\ntwenty characters or [t]more\n[t]a[*]b\n");
  // Positions count the characters left after the tags are gone: "First" and "plain" with their
  // line ends take 1 to 12, so "short lead" begins at 13. Six characters ahead of a heading are
  // allowed, the 21 of "twenty characters or " are not. A picture inside a heading becomes a blank
  // in the caption.
  EXPECT_THAT(help.topics(), ElementsAre(help_topic{1, "First"}, help_topic{13, "short lead"}, help_topic{50, "a b"}));
  ui.click("Help Topics");
  EXPECT_TRUE(ui.shows("short lead"));
  EXPECT_FALSE(ui.shows("Start of Help"));
}

TEST_F(help_viewer, is_empty_and_without_topics_when_its_document_is_damaged) {
  // The first two bytes are a zlib header, but nothing that can be decompressed follows.
  const tmainhelp& help = open_document("\x78\x01 no stream");
  EXPECT_TRUE(help.viewer().captions().empty());
  EXPECT_FALSE(ui.shows("Help Topics"));
}

TEST_F(help_viewer, goes_to_a_topic_and_stays_there_when_the_text_size_changes) {
  tmainhelp& help = open_guide();
  ui.click("Help Topics");
  ui.click(help.topics().at(10).caption);
  const std::string heading = top_line(help);
  // Only the end is compared, because a caption may include plain text that stands before the
  // heading.
  EXPECT_THAT(help.topics().at(10).caption, testing::EndsWith(heading));

  ui.click("Increase text size");
  EXPECT_EQ(top_line(help), heading);
  EXPECT_EQ(style_at(help.viewer().core().document, help.topics().at(10).position + 1).size, 11);
  ui.press(key_code::down);
  EXPECT_NE(top_line(help), heading);

  ui.click("Help Topics");
  ui.click("Start of Help");
  EXPECT_EQ(help.viewer().vpos(), 0);
}

TEST_F(help_viewer, switches_to_black_on_white_and_to_full_height_and_hides) {
  ui.set_setting("colorname", "?Black");
  const tmainhelp& help = open_guide();
  // On a white background the pixel checks below would prove nothing.
  ASSERT_NE(standard_look().background, white_color);
  const point margin = help.viewer().bounds().origin() + point{4, 100};
  EXPECT_EQ(ui.pixel(margin), standard_look().background);
  ui.click("B/W");
  EXPECT_EQ(ui.pixel(margin), white_color);
  ui.click("B/W");
  EXPECT_EQ(ui.pixel(margin), standard_look().background);

  ui.click("Menu");
  ui.click("Full Height Help");
  EXPECT_EQ(help.height(), main.clientarea().height());
  ui.click("Menu");
  ui.click("Select All");
  EXPECT_GT(duzarezeint(help.viewer().core(), "selcount"), 1000);

  ui.click("Hide");
  // Hiding has to clear both the visible panel and the stored setting.
  EXPECT_FALSE(main.sidevisible() || syssettings().getbool("help.show"));
}

TEST_F(help_viewer, begins_its_lines_at_the_margin_of_any_word_processor_control) {
  const point corner = open_guide().viewer().bounds().origin();
  const colorvalue page = ui.pixel(corner + point{1, 150});
  // Tells whether any pixel in this column, from row 150 to 399, differs from the page colour.
  const auto inked = [&](int x) {
    for (int y = 150; y < 400; ++y) {
      if (ui.pixel(corner + point{x, y}) != page) return true;
    }
    return false;
  };
  int x = 1;
  while (x < 30 && !inked(x)) ++x;
  // The border, a margin of 2 and what a letter keeps free on its left.
  EXPECT_LE(x, 5);
}

TEST_F(help_viewer, has_a_guide_in_which_every_picture_and_mark_was_understood) {
  const std::string source(decompressbuffer(packed_guide())->text_view());
  const auto occurrences = [&](std::string_view tag) {
    int count = 0;
    for (std::size_t at = source.find(tag); at != std::string::npos; at = source.find(tag, at + 1)) ++count;
    return count;
  };
  const std::string_view shown = open_guide().viewer().core().document.content.characters();
  // Each of these tags leaves exactly one picture character when it is understood. An unknown
  // picture name leaves none, so the counts would differ.
  EXPECT_EQ(std::ranges::count(shown, picture_character),
            occurrences("[tep:") + occurrences("[*]") + occurrences("[sep]") + occurrences("[banner]"));
  // A leftover bracket would be a tag that was not expanded. The guide's own text therefore must
  // not use any of these five characters.
  EXPECT_EQ(shown.find_first_of("[]*#?"), std::string_view::npos);
}

}  // namespace
}  // namespace orvin
