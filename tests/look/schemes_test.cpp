/*
 * Checks how colour schemes are found by name, read from text, completed, pasted and written back.
 * A scheme text is "col2" and then groups of twelve digits, three for the slot and three each for
 * red, green and blue; the pasted "col3" form has eight hexadecimal digits a group, the colour
 * first and the slot last. Most tests turn a text into look entries with schemetoinfo and compare
 * single colours. Those that depend on the current scheme or on stored ones create a test_look
 * first.
 */
#include "look/schemes.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "core/files/files.h"
#include "core/system/folders.h"
#include "look/pixel_map.h"
#include "look/settings.h"
#include "support/worlds/test_look.h"

namespace orvin {
namespace {

/// The relative luminance and the contrast ratio of WCAG 2.
double luminance(colorvalue color) {
  // Channels up to 10 take the straight part of the curve, as 10 / 255 is 0.039; from 11 on the
  // power applies.
  const auto linear = [](int channel) {
    const double share = channel / 255.0;
    return share <= 0.04045 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(red_of(color)) + 0.7152 * linear(green_of(color)) + 0.0722 * linear(blue_of(color));
}

// Taking the larger of the ratio and its inverse makes the order of the colours irrelevant. White
// and black give 1.05 / 0.05 = 21, and the added 0.05 keeps the divisor above zero.
double contrast(colorvalue first, colorvalue second) {
  const double ratio = (luminance(first) + 0.05) / (luminance(second) + 0.05);
  return std::max(ratio, 1 / ratio);
}

TEST(builtin_schemes, all_differ_and_those_we_designed_are_easy_to_read) {
  std::set<std::string> texts;
  for (const std::string& name : builtin_scheme_names()) {
    const std::string text = builtinscheme('?' + name);
    // The set merges equal texts, so two schemes with the same colours would lower the final
    // count. This comes before the skip so that the exempt schemes are counted too.
    texts.insert(text);
    if (name.starts_with("Satin Pink") || name.starts_with("Black")) continue;
    const look_entries entries = schemetoinfo(text);
    for (const tvirtualinfo& entry : {entries.standard, entries.title}) {
      // 4.5 is the least contrast that WCAG 2 asks of normal text at level AA.
      EXPECT_GE(contrast(entry.text, entry.background), 4.5) << name;
      EXPECT_GE(contrast(entry.text_highlight, entry.highlight), 4.5) << name;
      EXPECT_GE(contrast(entry.text_highlight, entry.hover), 4.5) << name;
      EXPECT_TRUE(colorscontrast(entry.highlight, entry.background, 10)) << name;
    }
  }
  EXPECT_EQ(texts.size(), 152);
}

TEST(builtin_schemes, are_listed_as_spelled_and_found_in_any_case) {
  const std::vector<std::string> names = builtin_scheme_names();
  for (const char* name : {"Grey 2", "Grey 3", "Blue 6", "Royal Blue", "Pink 2", "Satin Pink 3", "Purple 9", "Brown 9"})
    EXPECT_THAT(names, testing::Contains(name));
  // Settings written before may spell a name otherwise; it still names the same scheme.
  EXPECT_EQ(builtinscheme("?Royal Blue 2"), builtinscheme("?royal blue 2"));
  // An unknown name gives the colours of Black, so the equality above would also hold if neither
  // spelling were found; this line rules that out.
  EXPECT_NE(builtinscheme("?Royal Blue 2"), builtinscheme("?Black"));
}

TEST(builtin_schemes, are_found_by_name_and_shifted) {
  EXPECT_THAT(builtinscheme("?SATIN PINK 3"), testing::StartsWith("col2001126091124"));
  EXPECT_THAT(builtinscheme("?army"), testing::StartsWith("col2001080084073002180184173050234237227"));
  EXPECT_EQ(builtinscheme("?No Such Scheme"), builtinscheme("?Black"));
  EXPECT_NE(builtinscheme("?brown 9"), builtinscheme("?Black"));
  // The shift is no plain sum: 50 lifts 0 only to 2 but takes 200 to 255. Results stop at 0 and
  // 255, as -500 shows.
  EXPECT_EQ(shiftbrightness(0, 50), 2);
  EXPECT_EQ(shiftbrightness(0, 0), 0);
  EXPECT_EQ(shiftbrightness(200, 50), 255);
  EXPECT_EQ(shiftbrightness(200, -500), 0);
}

TEST(scheme_text, is_completed_from_the_default_scheme) {
  const std::string complete = schemesetslot("", schemeslot::none, red);
  // 4 letters and 26 groups of 12 digits make 316. Setting the slot "none" changes no colour but
  // still completes the text.
  EXPECT_EQ(complete.size(), 316);
  EXPECT_THAT(complete, testing::StartsWith(builtinscheme("?Satin Pink 3")));
  EXPECT_EQ(schemeslotcolour(complete, schemeslot::seed_light_dark), white_color);
  EXPECT_EQ(schemeslotcolour(complete, static_cast<schemeslot>(59)), nocolor);

  // The first group for slot 054 wins over the second, and its 999 is cut to 255, which gives red.
  // Slot 001 colours the frame of both looks. The last group has 11 digits instead of 12, so it is
  // ignored and the background stays the default.
  const look_entries partial = schemetoinfo(
      "COL2"
      "054999000000"
      "054000255000"
      "001000000255"
      "05000000000");
  EXPECT_EQ(partial.standard.text, red);
  EXPECT_EQ(partial.standard.frame, blue);
  EXPECT_EQ(partial.title.frame, blue);
  EXPECT_EQ(partial.standard.background, schemetoinfo("").standard.background);
}

TEST(scheme_text, keeps_every_slot_apart) {
  std::string scheme;
  // Each slot gets its own number as its colour, so a value read from the wrong slot shows which
  // one it came from.
  for (int number = 0; number < 256; ++number) scheme = schemesetslot(scheme, static_cast<schemeslot>(number), number);
  const look_entries entries = schemetoinfo(scheme);
  const tvirtualinfo& title = entries.title;
  EXPECT_THAT((std::vector{title.frame, title.frame2, title.background, title.border, title.highlight, title.hover,
                           title.text, title.text_highlight, title.text_disable, title.disable, title.disable_border}),
              testing::ElementsAre(1, 2, 100, 101, 102, 103, 104, 105, 106, 107, 108));
  EXPECT_EQ(schemefrominfo(entries), scheme);
}

TEST(pasted_scheme, comes_back_as_it_was_copied) {
  const std::string copied = schemecol3(builtinscheme("?Marine"));
  // 160 digits are 20 groups of 8.
  EXPECT_THAT(copied, testing::MatchesRegex("\\(col3[0-9a-f]{160}\\)"));
  const std::optional<std::string> pasted = schemefrompaste("Try this:\r\n" + copied + " (nice, no?)");
  ASSERT_TRUE(pasted);
  EXPECT_THAT(*pasted, testing::StartsWith(builtinscheme("?Marine")));
  // With 10 as the second argument the text of Marine yields the colours of Marine 2.
  EXPECT_THAT(*schemefromtext(copied, 10), testing::StartsWith(builtinscheme("?Marine 2")));
  // A pasted col2 text comes back in lower case and without blanks, but is not filled up with the
  // other slots.
  EXPECT_EQ(schemefrompaste("COL2 001 015 000 000"), "col2001015000000");
}

TEST(pasted_scheme, changes_only_the_slots_that_it_names) {
  test_look look;
  look.set("colorname", "?Fern");
  look_entries expected = *applyscheme("?Fern");
  expected.standard.background = red;
  // ff0000 is red and hexadecimal 32 is slot 50, the standard background. The other slots come
  // from the current scheme, Fern.
  EXPECT_EQ(schemetoinfo(*schemefrompaste("(col3ff000032)")), expected);
}

TEST(pasted_scheme, is_none_without_a_whole_group_that_names_a_slot) {
  // The near misses are a group one digit short, the slots 99 and c8 (200), which don't exist, and
  // a colour with no slot after it.
  for (const char* text : {"", "col", "col2", "col200101500000", "col2099000000000", "(col3ff0000)", "(col3ff0000c8)",
                           "a colourful text"}) {
    EXPECT_EQ(schemefrompaste(text), std::nullopt) << text;
  }
  // The same group is accepted above; behind 5000 blanks it lies beyond the part of the text that
  // is searched.
  EXPECT_EQ(schemefrompaste(std::string(5000, ' ') + "(col3ff000032)"), std::nullopt);
}

TEST(scheme_names, resolve_to_built_in_stored_and_saved_schemes) {
  test_look look;
  const std::string red_text = schemesetslot("", schemeslot::title_text, red);
  EXPECT_EQ(applyscheme("?DEFAULT"), applyscheme("?satin pink 3"));
  // This must come before the slot is filled: an empty custom slot stands for the default scheme.
  EXPECT_EQ(applyscheme("?custom3"), applyscheme("?default"));
  syssettings().settext("?custom3", red_text);
  syssettings().settext(pasted_scheme_name, red_text);
  ASSERT_TRUE(writetextfile(scheme_file_path("Mine"), red_text));
  for (const char* name : {"?Custom3", "?paste_and_use", "Mine"})
    EXPECT_EQ(applyscheme(name).value().title.text, red) << name;

  // The file really exists, so "../outside" is refused for its name and not for want of a file.
  ASSERT_TRUE(writetextfile(folderpath() + "outside.kcs", red_text));
  for (const char* name : {"", "?", "?custom10", "?custom-1", "missing", "../outside"})
    EXPECT_FALSE(applyscheme(name)) << name;
}

}  // namespace
}  // namespace orvin
