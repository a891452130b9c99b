/*
 * Checks the shapes that the painter fills, outlines and frames, and the drawing of TEA pictures
 * on top of images. An operation describes what to paint and the area says where: control, clip,
 * shape and corner style, with an optional owner mask on the target. Most tests paint onto a small
 * black image and compare it with a character map or with the red values of one column. Settings
 * such as zoom, glow and sparkle are global, so tests that depend on them build a look and set
 * them first.
 */
#include "look/painter.h"

#include <gmock/gmock.h>

#include <set>

#include "imaging/codecs/tea/tea.h"
#include "imaging/fill.h"
#include "look/pixel_map.h"
#include "support/samples/sample_images.h"
#include "support/worlds/test_look.h"

namespace orvin {
namespace {

using testing::ElementsAre;

constexpr corner_options rounded{.rounded = true};
constexpr paint_brush white{.color = white_color};

template <typename Operation>
tbasicimage painted(extent size, const Operation& operation, corner_options corners = {}) {
  tbasicimage image(32, size.width, size.height);
  // The image rectangle serves as control, clip and shape together, so nothing but the operation
  // and its corners limits the painting.
  const rect all = imagerect(image);
  paintarea(image, {all, all, all, corners}, operation);
  return image;
}

// Red alone is enough for the shading tests, whose colours differ in that channel.
std::vector<int> reds_down(const raster& image, int x = 0) {
  std::vector<int> reds;
  for (int y = 0; y < image.height(); ++y) reds.push_back(red_of(color_at(image, x, y)));
  return reds;
}

TEST(painter, rounds_a_box_by_its_size_and_style) {
  const filled_box box{{.color = white_color, .corner_color = red}};
  const tbasicimage large = painted({20, 20}, box, rounded);
  // A large corner cuts 3, 2, 1, 1, 1 and 0 pixels from successive rows, and the corner colour
  // fills what is cut off.
  EXPECT_EQ(map_of(large, {0, 0, 3, 5}), (pixel_map{"rrr#", "rr##", "r###", "r###", "r###", "####"}));
  EXPECT_EQ(map_of(large, {16, 14, 19, 19}), (pixel_map{"####", "###r", "###r", "###r", "##rr", "#rrr"}));
  // Small boxes lose a single pixel per corner, and at two rows the rounding is dropped. The white
  // brush has no corner colour, so the cut pixels stay untouched.
  EXPECT_EQ(map_of(painted({5, 3}, filled_box{white}, rounded)), (pixel_map{".###.", "#####", ".###."}));
  EXPECT_EQ(map_of(painted({4, 2}, box, rounded)), (pixel_map{"####", "####"}));
  // Without size awareness the large corner is used even on two rows, cutting 3 pixels at both
  // ends of each.
  EXPECT_EQ(map_of(painted({8, 2}, box, {.rounded = true, .size_aware = false})), (pixel_map{"rrr##rrr", "rrr##rrr"}));
  EXPECT_EQ(map_of(painted({20, 20}, box, {true, corner_style::small}), {0, 0, 1, 1}), (pixel_map{"r#", "##"}));
  EXPECT_EQ(color_at(painted({20, 20}, box, {true, corner_style::square}), 0, 0), white_color);
}

// Next to a corner the outline is two pixels wide in a row, so that the stepped curve stays
// closed. The thin style leaves these extra pixels out.
TEST(painter, thickens_an_outline_beside_its_corners) {
  EXPECT_EQ(map_of(painted({11, 14}, box_outline{white}, rounded), {0, 0, 10, 6}),
            (pixel_map{"...#####...", "..##...##..", ".##.....##.", ".#.......#.", ".#.......#.", "##.......##",
                       "#.........#"}));
  EXPECT_EQ(map_of(painted({6, 5}, box_outline{white}, rounded)),
            (pixel_map{".####.", "##..##", "#....#", "##..##", ".####."}));
  EXPECT_EQ(map_of(painted({6, 4}, box_outline{white}, {true, corner_style::small_thin})),
            (pixel_map{".####.", "#....#", "#....#", ".####."}));
}

// This paints just the pixels that rounding would remove, for instance to restore the background
// behind a box. At 3 by 4 pixels that is one pixel per corner.
TEST(painter, paints_outside_the_chosen_corners_only) {
  const auto corners = [](box_corner which) { return map_of(painted({3, 4}, outer_corners{white, which}, rounded)); };
  EXPECT_EQ(corners(box_corner::all), (pixel_map{"#.#", "...", "...", "#.#"}));
  EXPECT_EQ(corners(box_corner::top_right), (pixel_map{"..#", "...", "...", "..."}));
  EXPECT_EQ(corners(box_corner::bottom_left), (pixel_map{"...", "...", "...", "#.."}));
}

TEST(painter, ends_lines_at_the_outline_of_the_control) {
  // The line would cover rows 0 to 3, but the first and last pixel belong to the rounded corners
  // and are left free.
  EXPECT_EQ(map_of(painted({4, 4}, vertical_line{red}, rounded)), (pixel_map{"....", "r...", "r...", "...."}));
  EXPECT_EQ(map_of(painted({4, 3}, horizontal_line{red}, rounded)), (pixel_map{".rr.", "....", "...."}));
}

TEST(painter, keeps_to_the_control_the_clip_and_the_owner) {
  for (const int bits : {24, 32}) {
    tbasicimage image(bits, 6, 3);
    const std::vector<std::uint8_t> owners{5, 5, 5, 5, 5, 5, 5, 5, 1, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    // Control and clip overlap in columns 1 to 4 and rows 1 to 2. The ninth owner byte, at column
    // 2 of row 1, is not 5 and makes the hole in the map.
    const paint_area area{.control = {1, -9, 99, 99}, .clip = {-9, 1, 4, 99}, .shape = hugerect()};
    paintarea({image, {owners.data(), {6, 3}, 6, 5}}, area, filled_box{white});
    EXPECT_EQ(map_of(image), (pixel_map{"......", ".#.##.", ".####."}));

    // A mask with fewer rows than the image is ignored as a whole, so the hole is painted over as
    // well.
    const owner_mask too_small(owners.data(), {6, 2}, 6, 5);
    paintarea({image, too_small}, area, filled_box{{.color = red}});
    EXPECT_EQ(map_of(image), (pixel_map{"......", ".rrrr.", ".rrrr."}));
  }
}

TEST(painter, paints_nothing_without_a_colour_or_a_usable_depth) {
  const tbasicimage blank(32, 4, 4);
  EXPECT_TRUE(same_pixels(painted({4, 4}, filled_box{}), blank));
  EXPECT_TRUE(same_pixels(painted({4, 4}, box_outline{}), blank));
  EXPECT_TRUE(same_pixels(painted({4, 4}, horizontal_line{}), blank));
  // A second colour alone is not enough; the first one decides whether a ring is painted.
  EXPECT_TRUE(same_pixels(painted({4, 4}, ring_frame{{.color2 = red}, 2}), blank));
  EXPECT_TRUE(same_pixels(painted({4, 4}, styled_frame{white, "100,ss,dd", 0}), blank));

  // Eight-bit images are left unchanged, since painting needs 24 or 32 bits.
  tbasicimage grey(8, 2, 1);
  paintarea(grey, {hugerect(), hugerect(), hugerect()}, filled_box{white});
  EXPECT_EQ(map_of(grey), pixel_map{".."});
}

TEST(painter, shades_rows_as_the_code_and_the_glow_setting_say) {
  test_look look;
  const auto shaded = [](std::string_view shade) {
    return reds_down(
        painted({1, 4}, filled_box{{.color = rgbcolor(100, 0, 0), .color2 = rgbcolor(200, 0, 0), .shade = shade}}));
  };
  look.set("shadeglow", 0);
  // The steps divide by the height, so four rows go up by 25 and stop at 175, one step short of
  // the second colour.
  EXPECT_THAT(shaded(""), ElementsAre(100, 125, 150, 175));
  // The number places the second colour as a percentage of the height: 50 puts it in row 2, after
  // which the shade runs back. Its sign makes no difference.
  EXPECT_THAT(shaded("g50"), ElementsAre(100, 150, 200, 150));
  EXPECT_EQ(shaded("g-50"), shaded("g50"));
  EXPECT_THAT(shaded("g0"), ElementsAre(200, 175, 150, 125));
  // This form ignores the second colour. It runs from 100 raised by 30% of the way to 255, which
  // is 146, towards 100 lowered by 30%, which is 70, in steps of 19. A negative number reverses
  // the direction.
  EXPECT_THAT(shaded("h30"), ElementsAre(146, 127, 108, 89));
  EXPECT_THAT(shaded("h-30"), ElementsAre(70, 89, 108, 127));
  look.set("shadeglow", 1);
  // The glow setting swaps the two ends of the shade.
  EXPECT_THAT(shaded("g50"), ElementsAre(200, 150, 100, 150));
  EXPECT_THAT(shaded("h30"), ElementsAre(70, 89, 108, 127));
}

TEST(painter, grades_and_fades_the_rings_of_a_frame) {
  const paint_brush brush{.color = black_color, .color2 = rgbcolor(200, 0, 0)};
  // Three rings move a third of the way each, and the innermost reaches the second colour in full.
  // The middle row lies inside the frame and stays black.
  EXPECT_THAT(reds_down(painted({9, 7}, ring_frame{brush, 3}), 4), ElementsAre(66, 134, 200, 0, 200, 134, 66));
  // A single ring has no room for grading and keeps the first colour.
  EXPECT_THAT(reds_down(painted({9, 3}, ring_frame{{.color = red, .color2 = blue}, 1}), 4), ElementsAre(255, 0, 255));
  // A fade of 40 keeps 40% of red over black, 102. The huge thickness is limited to what fits into
  // two rows.
  EXPECT_THAT(reds_down(painted({9, 2}, ring_frame{{.color = red}, max_int, {40, black_color}}), 4),
              ElementsAre(102, 102));
  // 34% of 3 pixels is one red pixel, and the remaining two are blue.
  EXPECT_EQ(map_of(painted({9, 9}, styled_frame{{.color = red, .color2 = blue}, "34,s,s|100,d,d", 3}), {0, 4, 8, 4}),
            pixel_map{"rbb...bbr"});
}

TEST(painter, leaves_no_holes_between_rounded_rings) {
  for (const corner_style style : {corner_style::large, corner_style::small, corner_style::small_frame}) {
    // The top 8 rows lie entirely within the frame, so a dot in the map would be a gap between two
    // neighbouring rings.
    const tbasicimage frame =
        painted({40, 40}, ring_frame{{.color = white_color, .corner_color = red}, 8}, {true, style});
    for (const std::string& row : map_of(frame, {0, 0, 39, 7})) EXPECT_EQ(row.find('.'), std::string::npos) << row;
  }
}

TEST(painter, adds_sparkle_within_its_strength_and_independent_of_the_mask) {
  test_look look;
  const filled_box box{{.color = rgbcolor(100, 250, 5), .sparkle = true}};
  setsparkleposition(0);
  const tbasicimage grainy = painted({300, 40}, box);
  // Painting moves the position in the sparkle table by the width plus 4 for each row, wrapping at
  // the table size. Resetting it to 0 makes two paintings comparable.
  EXPECT_EQ(sparkleposition(), (300 + 4) * 40 % sparkle_table_size);
  std::set<int> offsets;
  for (const pixel32 pixel : grainy.pixels<pixel32>().all()) {
    // Red starts at 100 and cannot be clamped by offsets from -10 to 9, so it reveals the offset.
    // The same offset goes to green and blue, which start near 250 and 5 and may be clamped.
    const int offset = pixel.red - 100;
    offsets.insert(offset);
    ASSERT_EQ(pixel, (pixel32{clamp_byte(5 + offset), clamp_byte(250 + offset), pixel.red, 255}));
  }
  EXPECT_EQ(*offsets.begin(), -10);
  EXPECT_EQ(*offsets.rbegin(), 9);

  tbasicimage masked(32, 300, 40);
  std::vector<std::uint8_t> owners(300 * 40);
  // Only the last pixel belongs to the owner. It still gets the same grain as in the unmasked
  // painting, so skipped pixels must use up their table entries too.
  owners.back() = 1;
  setsparkleposition(0);
  paintarea({masked, {owners.data(), masked.size(), 300, 1}}, {hugerect(), hugerect(), imagerect(masked)}, box);
  EXPECT_EQ(color_at(masked, 299, 39), color_at(grainy, 299, 39));

  look.set("sparkle", 0);
  EXPECT_THAT(reds_down(painted({1, 3}, box)), ElementsAre(100, 100, 100));
}

TEST(painter, runs_the_colour_matrix_from_white_through_the_hues_to_black) {
  const tbasicimage matrix = painted({100, 20}, color_matrix{});
  // Row 0 is white and row 10 holds the pure hue, which changes from left to right. Row 2 is two
  // tenths of the way to the hue, giving 204, and row 18 has two tenths left, giving 51.
  EXPECT_EQ(color_at(matrix, 40, 0), white_color);
  EXPECT_EQ(color_at(matrix, 15, 10), rgbcolor(255, 255, 0));
  EXPECT_EQ(color_at(matrix, 32, 10), green);
  EXPECT_EQ(color_at(matrix, 66, 10), blue);
  EXPECT_EQ(color_at(matrix, 99, 10), red);
  EXPECT_EQ(color_at(matrix, 99, 18), rgbcolor(51, 0, 0));
  EXPECT_EQ(color_at(matrix, 99, 2), rgbcolor(255, 204, 204));
}

tstr8 tea_of(const std::vector<colorvalue>& colors, int width, const tea_options& options = {}) {
  // Colours are given row by row, and their number must be a multiple of the width.
  tbasicimage image(32, width, static_cast<int>(colors.size()) / width);
  for (std::size_t i = 0; i < colors.size(); ++i) image.pixels<pixel32>().all()[i] = pixel_from_color(colors[i]);
  return *teawrite(image, options);
}

TEST(tea_drawing, replaces_the_transparent_and_the_system_colours) {
  const std::vector<colorvalue> colors{red, black_color, rgbcolor(0, 0, 1), white_color, white_color, red};
  const tea_style style{.at = {1, 0}, .color = green, .color2 = blue};
  // Red, the colour of the first pixel, is transparent wherever it occurs. Black takes the first
  // style colour and 0, 0, 1 the second.
  EXPECT_EQ(map_of(painted({4, 2}, tea_picture{tea_of(colors, 3), style})), (pixel_map{"..gb", ".##."}));
  // Without a second colour, 0, 0, 1 is drawn as it is and shows as '?'.
  EXPECT_EQ(map_of(painted({4, 2}, tea_picture{tea_of(colors, 3), {.color = green}})), (pixel_map{".g?.", "##.."}));
  const tea_options literal{.transparent = false, .syscolors = false};
  EXPECT_EQ(map_of(painted({4, 2}, tea_picture{tea_of(colors, 3, literal), style})), (pixel_map{".r.?", ".##r"}));
}

TEST(tea_drawing, colorises_dims_and_brightens) {
  const tstr8 picture = tea_of({rgbcolor(240, 120, 0)}, 1, {.transparent = false});
  const auto drawn = [&](const tea_style& style) {
    return color_at(painted({1, 1}, tea_picture{picture, style}), 0, 0);
  };
  // Brightening adds 40 to each channel, and 240 stops at 255.
  EXPECT_EQ(drawn({.brighten = true}), rgbcolor(255, 160, 40));
  EXPECT_EQ(drawn({.dim = true}), rgbcolor(141, 70, 0));
  // Both colorised results use a level of 120 out of 255: that share of white over blue gives 120,
  // 120, 255, and of red over black 120, 0, 0. Without a second colour the picture keeps its own
  // colours.
  EXPECT_EQ(drawn({.color = white_color, .color2 = blue, .colorise = true, .dim = true}), rgbcolor(120, 120, 255));
  EXPECT_EQ(drawn({.color = black_color, .color2 = red, .colorise = true}), rgbcolor(120, 0, 0));
  EXPECT_EQ(drawn({.color = white_color, .colorise = true}), rgbcolor(240, 120, 0));
}

TEST(tea_drawing, zooms_and_clips_each_block) {
  test_look look;
  look.set("zoom", 2);
  const tstr8 picture = tea_of({red, green, blue, white_color}, 2, {.transparent = false});
  // Pixels become blocks of 2 by 2, but the position is not zoomed: -1 cuts one screen pixel from
  // the first row and column of blocks.
  EXPECT_EQ(map_of(painted({4, 4}, tea_picture{picture, {.at = {-1, -1}, .zoomed = true}})),
            (pixel_map{"rgg.", "b##.", "b##.", "...."}));
  EXPECT_EQ(map_of(painted({2, 2}, tea_picture{picture, {.at = {max_int, min_int}, .zoomed = true}})),
            (pixel_map{"..", ".."}));
}

TEST(tea_drawing, asks_the_owner_of_each_pixel_of_a_zoomed_block) {
  test_look look;
  look.set("zoom", 2);
  const tstr8 picture = tea_of({red, green}, 2, {.transparent = false});
  // Owners are looked up per screen pixel, so a block may be partly drawn, as the red one is here.
  const std::vector<std::uint8_t> owners{1, 5, 5, 1, 5, 1, 5, 5};
  tbasicimage image(24, 4, 2);
  EXPECT_TRUE(teadraw({image, {owners.data(), image.size(), 4, 5}}, picture, {.zoomed = true}, hugerect(), hugerect()));
  EXPECT_EQ(map_of(image), (pixel_map{".rg.", "r.gg"}));
}

TEST(tea_drawing, draws_no_runs_beyond_the_picture_and_refuses_other_bytes) {
  tstr8 picture = tea_of({red, red}, 2, {.transparent = false});
  // These extra runs would spill into the second image row. Drawing stops at the picture's own
  // height and still succeeds.
  picture.addbytes({0, 255, 0, 200});
  tbasicimage image(24, 2, 2);
  EXPECT_TRUE(teadraw(image, picture, {}, hugerect(), hugerect()));
  EXPECT_EQ(map_of(image), (pixel_map{"rr", ".."}));
  EXPECT_FALSE(teadraw(image, bytes_of("not a picture at all"), {}, hugerect(), hugerect()));
  // A clip that misses the image counts as failure, just like bytes that are no picture.
  EXPECT_FALSE(teadraw(image, picture, {}, {5, 5, 9, 9}, hugerect()));
}

}  // namespace
}  // namespace orvin
