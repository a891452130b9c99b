/*
 * Checks the small language that describes window frames, and the list that finds such styles by
 * name. A reader takes a style string, a border width and two colours, and yields one band after
 * another from the outside in until nothing is left. The style list is global, so the test that
 * fills it clears it before and after.
 */
#include "look/frames.h"

#include <gmock/gmock.h>

#include "look/pixel_map.h"

namespace orvin {
namespace {

using testing::ElementsAre;

constexpr frame_colors red_and_blue{red, blue};

std::vector<frame_band> bands_of(std::string_view style, int border, frame_colors colors = red_and_blue) {
  frame_style_reader reader(style, border, colors);
  std::vector<frame_band> bands;
  while (const auto band = reader.framestyleband()) bands.push_back(*band);
  return bands;
}

TEST(frame_styles, are_found_by_name_with_a_fallback) {
  clear_frame_styles();
  // Even an empty list answers with a plain style.
  EXPECT_EQ(findframestyle("Flat"), "100,ss,dd");
  addbuiltinframestyles();
  addbuiltinframestyles();
  EXPECT_EQ(frame_style_names().size(), 32);
  EXPECT_EQ(findframestyle("traditional 2"), "m16|70,ss,dd|100,dd,ss");
  EXPECT_EQ(findframestyle("default"), findframestyle("Double 4"));

  addframestyle("Empty", "");
  EXPECT_EQ(frame_style_names().size(), 32);
  // Entries may share a name, and the list stops growing at 100 instead of reaching 112.
  for (int i = 0; i < 80; ++i) addframestyle("More", "100,r,r");
  EXPECT_EQ(frame_style_names().size(), 100);
  clear_frame_styles();
}

TEST(frame_styles, share_the_border_out_from_the_outside_in) {
  const std::vector<frame_band> traditional{{24, red, blue}, {6, blue, red}};
  // Percentages are cumulative: 80 of 30 pixels ends at 24, and 100 leaves 6 for the second band.
  EXPECT_EQ(bands_of("m16|80,ss,dd|100,dd,ss", 30), traditional);
  // Line breaks separate like bars, 1% of 30 rounds down to no band, and 999 counts as 100, so
  // nothing remains for the last entry.
  EXPECT_EQ(bands_of("||m16\r\n1,w,w|80,s,d,extra||999,d,s\n50,w,w|", 30), traditional);
  EXPECT_THAT(bands_of("50,x,s,d|50", 2), ElementsAre(frame_band{1, blue, red}, frame_band{1, red, red}));
  EXPECT_THAT(bands_of("100,s,d", 1, {}), ElementsAre(frame_band{1, white_color, rgbcolor(128, 128, 128)}));
}

TEST(frame_styles, read_colour_codes) {
  const std::pair<std::string, colorvalue> codes[] = {
      {"d", blue},
      {"2", blue},
      {"i", rgbcolor(0, 255, 255)},
      {"q", black_color},
      {"sw", red},
      {"sw100", white_color},
      {"s50", red},
      {"sd30", rgbcolor(178, 0, 76)},
      {"sd-5", red},
  };
  for (const auto& [code, color] : codes) EXPECT_EQ(bands_of("100," + code, 1).at(0).outer, color) << code;
}

TEST(frame_styles, sum_up_as_their_outer_and_inner_colour) {
  constexpr std::string_view style = "m16|1,w,w|80,s,b|100,b,d";
  // The first band is too thin to exist at 30 pixels, so the outer colour comes from the second.
  EXPECT_THAT(framestylecolors(style, 30, red_and_blue, green), testing::FieldsAre(16, red, blue));
  EXPECT_THAT(framestylecolors(style, 0, red_and_blue, green), testing::FieldsAre(16, green, green));
}

}  // namespace
}  // namespace orvin
