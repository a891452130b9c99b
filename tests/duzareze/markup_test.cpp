/*
 * Runs the tag expander over short sources and compares the text, styles and alignment it leaves
 * in the engine. The document is rewritten in place, so each run needs an engine of its own.
 * Positions are those after expansion, not those in the source.
 */
#include "duzareze/markup.h"

#include "support/worlds/test_engine.h"
#include "support/worlds/test_look.h"

namespace orvin {
namespace {

using namespace std::string_literals;

TEST(markup, expands_tags_for_the_kind_of_installation) {
  const test_look look;
  const std::tuple<const char*, std::string, std::string> cases[] = {
      {"[PROGRAMNAME][nonsense] a[b[c]d] [open", "Orvin a[bd] [open", "Orvin a[bd] [open"},
      {"[programmode]", "Desktop Application", "Windows Store App"},
      {"[ls]a[t]\n[ld]b\nc", "b\nc", "a\nc"},
      {"x\n[ts]A\nB\n[td]C\n[t]D", "x\nC\nD", "x\nA\nB\nD"},
      {"[ts]A[c]B[t]C", "C", "ABC"},
      {"a[ts]b\nc", "a", "ab\nc"},
      {"[*][tep:Save20][tep:none][sep][*][banner2]", "\0\0\0\0"s, "\0\0\0\0"s},
  };
  for (const auto& [source, on_desktop, in_store] : cases) {
    for (const installation kind : {installation::desktop, installation::store}) {
      test_engine engine(source);
      duzarezemarkup(engine.core(), kind);
      EXPECT_EQ(engine.text(), kind == installation::store ? in_store : on_desktop) << source;
    }
  }
}

TEST(markup, styles_headings_and_aligns_paragraphs) {
  const test_look look;
  test_engine engine("a[h3]b[programname]\nc[r]d\n[t]e");
  engine.ask("transform");
  // Later positions depend on this text, so the test stops if it differs.
  ASSERT_EQ(engine.text(), "abOrvin\ncd\ne");
  // The heading reaches to the end of the expanded name at 7, but its line end at 8 is plain
  // again.
  const std::pair<int, const char*> names[] = {{1, "text2"}, {2, "header3"}, {7, "header3"},
                                               {8, "text2"}, {9, "text2"},   {12, "header2"}};
  for (const auto& [position, name] : names) EXPECT_EQ(engine.style(position).name, "$brisa."s + name) << position;
  // [r] stands in the middle of its paragraph and still aligns all of it, but not the one after.
  EXPECT_EQ(engine.ask("findalign", 1) + engine.ask("findalign", 9) + engine.ask("findalign", 12), "020");
}

TEST(markup, names_the_maker_without_the_start_of_an_address) {
  test_look look;
  test_engine engine("[kwurl] [kwname]");
  engine.ask("transform.webimages");
  EXPECT_THAT(engine.text(), testing::MatchesRegex("https?://[^ ]+ [^ :]+"));
  EXPECT_TRUE(look.host().opened().empty());
}

}  // namespace
}  // namespace orvin
