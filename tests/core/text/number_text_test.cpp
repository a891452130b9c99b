/*
 * Pins down how numbers are read and written, where the exact text matters more than the rounding
 * a C library would give. Reading integers is forgiving, reading fractions is strict. Writing
 * works on fixed-point values with four decimals, so 10'000 stands for 1, and decimals are cut.
 * One test switches the process to a locale with a decimal comma and has to restore it for the
 * tests after it.
 */
#include "core/text/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <fstream>
#include <locale>

#include "support/files/temporary_folder.h"
#include "support/worlds/x_session.h"

namespace orvin {
namespace {

constexpr digit_grouping plain = digit_grouping::plain;
constexpr digit_grouping commas = digit_grouping::commas;

// Reading stops at a point but skips commas, and a minus after the first digits still makes the
// number negative. Too many digits are limited to max_int, also below zero, so the long negative
// text gives -max_int while min_int itself can still be read.
TEST(number_text, parses_integers_leniently) {
  const std::pair<std::string_view, int> cases[] = {
      {"", 0},
      {" 1", 0},
      {"12.9", 12},
      {"-1,2", -12},
      {"+3-4-", -34},
      {"9999999999", max_int},
      {"-2147483648", min_int},
      {"-99999999999999999999999", -max_int},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(parseint(text), value) << text;
}

// Spaces around the number and one leading plus are accepted. Everything else that is not a finite
// number from end to end gives 0, including 1e999, which is out of range.
TEST(number_text, parses_a_fraction_wholly_or_not_at_all) {
  EXPECT_EQ(parsefloat(" +1.5e2 "), 150);
  for (const char* malformed : {"", "1,5", "1.5x", "+-1", "nan", "inf", "1e999"}) {
    EXPECT_EQ(parsefloat(malformed), 0) << malformed;
  }
}

/// Makes a locale of the C library whose decimal point is a comma, and the process's numbers follow it. No such locale
/// need be installed: it is compiled into the folder.
bool use_decimal_comma(const temporary_folder& folder) {
  std::ofstream(folder.path() + "comma") << "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\nEND LC_NUMERIC\n";
  // The definition leaves out the other categories, which localedef warns of and fills in.
  run_program({"localedef", "-c", "-i", folder.path() + "comma", "-f", "UTF-8", folder.path() + "comma.UTF-8"});
  // The C library looks for locales in this folder, so the variable must be set before setlocale.
  setenv("LOCPATH", folder.path().c_str(), 1);
  // Checking the point itself keeps the test from passing with a locale that never took effect.
  return std::setlocale(LC_NUMERIC, "comma.UTF-8") != nullptr &&
         std::string_view(std::localeconv()->decimal_point) == ",";
}

TEST(number_text, keeps_its_point_where_the_locale_has_a_comma) {
  const temporary_folder folder;
  ASSERT_TRUE(use_decimal_comma(folder));
  struct decimal_comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  // The C++ locale is separate from the C one and needs its own comma. The locale object owns the
  // facet and deletes it.
  std::locale::global(std::locale(std::locale::classic(), new decimal_comma));

  EXPECT_EQ(parsefloat("1.5"), 1.5);
  EXPECT_EQ(parsefloat("1,5"), 0);
  EXPECT_EQ(floattext(1.5), "1.5");
  EXPECT_EQ(sizetext(2, unit_word::shown, to_fixed(1150)), "1.15 KB");
  // The classic locale has a name, so making it global also resets the C library's locale set by
  // use_decimal_comma.
  std::locale::global(std::locale::classic());
  unsetenv("LOCPATH");
}

TEST(number_text, groups_and_pads_whole_numbers) {
  EXPECT_EQ(commanumber(999), "999");
  EXPECT_EQ(commanumber(-1000), "-1,000");
  // Values are limited to 18 nines before grouping, which also avoids negating INT64_MIN.
  EXPECT_EQ(commanumber(INT64_MIN), "-999,999,999,999,999,999");
  EXPECT_EQ(numbertext(plain, 1234567), "1234567");
  // The sign counts as one of the characters to pad, so the zeros come before it.
  EXPECT_EQ(zeropad(-7, 4), "00-7");
  EXPECT_EQ(zeropad(1234, 3), "1234");
  // Widths are limited to 12 here and to 21 in zeropad64, which takes the width first and the
  // value second.
  EXPECT_EQ(zeropad(1, 99).size(), 12U);
  EXPECT_EQ(zeropad64(99, 1).size(), 21U);
}

TEST(number_text, cuts_decimals_and_never_rounds_them) {
  // The double nearest to 1.15 lies slightly below it, so cutting its exact value would give 1.14.
  EXPECT_EQ(floattextmax(2, 1.15), "1.15");
  EXPECT_EQ(floattextmax(2, 2.509), "2.5");
  EXPECT_EQ(floattext(-100.0), "-100");
  EXPECT_EQ(floattext(-5e-324), "0");
  EXPECT_EQ(commafixed(-10'005'000), "-1,000.5");
  EXPECT_EQ(groupnumber("' ", to_fixed(1234567) + 10), "1' 234' 567.001");
  EXPECT_EQ(fixeddecimals("3.1", 2, plain), "3.10");
  EXPECT_EQ(fixeddecimals("1234.9", 0, commas), "1,234");
  // INT64_MIN divided by 10'000 has four decimals; 99 is limited to ten, and the other six are
  // zeros.
  EXPECT_EQ(formatfixed(99, commas, INT64_MIN), "-922,337,203,685,477.5808000000");
  EXPECT_EQ(trimpointzero("1.0") + trimpointzero(" 1.00") + trimpointzero(" 2.10") + trimpointzero(" 3.100"),
            "1 1.00 2.1 3.1");
}

// -5000 is -0.5 in fixed point. With no decimals it is cut to 0, and a zero carries no sign.
TEST(number_text, keeps_the_sign_of_a_fraction_while_a_digit_shows) {
  EXPECT_EQ(formatfixed(1, commas, -5000), "-0.5");
  EXPECT_EQ(formatfixed(1, plain, -5000), "-0.5");
  EXPECT_EQ(formatfixed(0, commas, -5000), "0");
}

// A unit starts at exactly 1000 of the one below, and 999'999 stays 999.99 KB because it is cut.
// GB is the largest unit, so bigger sizes grow in grouped digits.
TEST(number_text, shows_sizes_in_decimal_units) {
  const std::pair<std::int64_t, std::string_view> cases[] = {
      {999, "999 B"},
      {1000, "1.00 KB"},
      {1150, "1.15 KB"},
      {-1999, "-1.99 KB"},
      {999'999, "999.99 KB"},
      {1'000'000, "1.00 MB"},
      {2'500'000, "2.50 MB"},
      {-2'500'000, "-2.50 MB"},
      {1'000'000'000, "1.00 GB"},
      {4'000'000'000'000, "4,000.00 GB"},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(sizetext(2, unit_word::shown, to_fixed(bytes)), text);
  // Each unit has its own number of decimals: 2.59 MB with one decimal is cut to 2.5.
  EXPECT_EQ(formatsize({.kb = 0, .mb = 1, .gb = 2}, unit_word::omitted, to_fixed(2'590'000)), "2.5");
}

}  // namespace
}  // namespace orvin
