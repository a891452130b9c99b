#include "core/color.h"

#include <gtest/gtest.h>

namespace orvin {
namespace {

constexpr colorvalue orange = rgbcolor(255, 128, 0);
constexpr colorvalue fallback = 12345;

constexpr colorvalue grey(std::uint8_t level) {
  return rgbcolor(level, level, level);
}

TEST(color, has_red_low_where_a_pixel_has_blue) {
  EXPECT_EQ(orange, 0x0080FF);
  EXPECT_EQ(colortobgra(rgbacolor(1, 2, 3, 4), 0xFE), 0xFE010203U);
  EXPECT_EQ(colortobgr(orange), (bgr_pixel{.blue = 0, .green = 128, .red = 255}));
}

TEST(color, is_read_from_names_and_hex_digits) {
  const std::pair<std::string_view, colorvalue> cases[] = {
      {"OrAnGe", orange},   {"NONE", nocolor},
      {"#ff8000", orange},  {"#F80", rgbcolor(255, 136, 0)},
      {"#ff80001", orange}, {"#f8z99", rgbcolor(255, 136, 0)},
      {"#12", fallback},    {"grey", fallback},
      {"ff8000", fallback}, {"", fallback},
  };
  for (const auto& [text, color] : cases) EXPECT_EQ(colorfromtext(text, fallback), color) << text;
  EXPECT_EQ(pastelcolor("PINK"), rgbcolor(255, 226, 235));
  EXPECT_EQ(pastelcolor("mauve"), grey(230));
}

TEST(color, is_read_and_written_with_its_opacity) {
  const colorvalue translucent = rgbacolor(255, 128, 0, 204);
  const std::pair<std::string_view, colorvalue> cases[] = {
      {"ff8000cc", translucent},
      {"#FF8000CC", translucent},
      {"#f80c", rgbacolor(255, 136, 0, 204)},
      {"#ff8000c", rgbacolor(255, 255, 136, 0)},
      {"#f80", rgbacolor(0, 255, 136, 0)},
      {"f80", fallback},
  };
  for (const auto& [text, color] : cases) EXPECT_EQ(colorafromtext(text, fallback), color) << text;
  EXPECT_EQ(colortohex(translucent), "#FF8000");
  EXPECT_EQ(colortohexa(translucent, hex_prefix::none), "FF8000CC");
  EXPECT_EQ(colortohexa(translucent, hex_prefix::hash), "#FF8000CC");
}

TEST(color, blends_by_percent_and_keeps_one_top_byte) {
  const colorvalue first = rgbacolor(255, 0, 10, 7);
  const colorvalue second = rgbacolor(0, 100, 10, 9);
  EXPECT_EQ(blendcolor(150, first, second), first);
  EXPECT_EQ(blendcolor(25, first, second), rgbacolor(63, 75, 10, 7));
  EXPECT_EQ(mixcolor(first, second, 25), rgbacolor(191, 25, 10, 9));
}

TEST(color, is_shaded_the_other_way_when_there_is_no_room) {
  EXPECT_EQ(shadecolor(grey(244), 20), white_color);
  EXPECT_EQ(shadecolor(grey(245), 20), grey(225));
  EXPECT_EQ(shadecolor(grey(5), -20), grey(25));
  EXPECT_EQ(shadecolor(orange, 20), rgbcolor(235, 108, 0));
  EXPECT_EQ(shadecolor(nocolor, 0), nocolor);
}

TEST(color, is_replaced_when_it_would_not_show) {
  EXPECT_EQ(contrastcolor(grey(30), black_color, -1), grey(30));
  EXPECT_EQ(contrastcolor(grey(29), black_color, -1), grey(226));
  for (const int level : {100, 156}) EXPECT_EQ(invertcoloropt(grey(level), true), white_color);
  for (const int level : {99, 157}) EXPECT_EQ(invertcoloropt(grey(level), true), grey(255 - level));
  EXPECT_EQ(invertcoloropt(rgbacolor(128, 120, 110, 5), false), rgbacolor(127, 135, 145, 5));
}

}  // namespace
}  // namespace orvin
