/*
 * Checks how fonts measure and draw text into a buffer of grey shades, where 255 is blank paper
 * and 0 is full ink. Each test creates a test_host before it asks for a font.
 */
#include "platform/display/fonts.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <set>

#include "support/worlds/test_host.h"

namespace orvin::platform {
namespace {

std::set<std::uint8_t> shades_of(const font_request& request, std::string_view text) {
  const std::vector<std::uint8_t> pixels = font(request).draw(text, {2, 0}, {60, 40});
  return {pixels.begin(), pixels.end()};
}

TEST(font, draws_grey_edges_only_when_antialiased) {
  const test_host host;
  EXPECT_THAT(shades_of({.size = 20, .antialiased = false}, "S"), testing::ElementsAre(0, 255));
  EXPECT_GT(shades_of({.size = 20}, "S").size(), 10U);
  // The length of 6 is given because the text contains a zero byte, at which a plain literal would
  // end. Blanks and control characters leave no ink.
  EXPECT_THAT(shades_of({.size = 20}, std::string_view(" \0\x01\t\u0081", 6)), testing::ElementsAre(255));
}

TEST(font, keeps_its_ink_inside_the_cell_height_that_was_asked_for) {
  const test_host host;
  for (const int height : {12, 20, 33, 100}) {
    // A negative size asks for the height of the whole cell in pixels.
    const font sized({.size = -height});
    const extent cell = sized.measure("\u00c9g");
    EXPECT_EQ(cell.height, height);

    // The canvas is twice as high as the cell, so ink that ran over would be found and not cut
    // off.
    const auto pixels = sized.draw("Eg", {0, 0}, {cell.width, 2 * height});
    const auto last_ink = std::find_if(pixels.rbegin(), pixels.rend(), [](std::uint8_t shade) { return shade < 128; });
    // Counts back from the last dark pixel to its index, which divided by the width gives the row.
    // For a height of 20 it must lie in rows 16 to 19.
    const auto lowest_row = (pixels.rend() - last_ink - 1) / cell.width;
    EXPECT_LT(lowest_row, height);
    EXPECT_GT(lowest_row, height * 3 / 4);
  }
}

TEST(font, finds_stand_ins_for_the_two_standard_families_and_bounds_its_size) {
  const test_host host;
  const font mono({.family = "Courier New", .size = 15});
  EXPECT_EQ(mono.measure("iiii").width, 48) << "20 pixels to the em, and 0.6 em a character";
  EXPECT_LT(font({.size = 15}).measure("iiii").width, 24);
  // INT_MIN has no positive counterpart in an int, so the size must be limited before its sign is
  // turned.
  for (const int size : {INT_MIN, INT_MAX})
    EXPECT_LT(font({.size = size}).measure("A").height, 2 * font::max_pixel_size);
}

}  // namespace
}  // namespace orvin::platform
