/*
 * Checks the byte format of packed glyphs and the drawing built on it, from run encoding through
 * single glyphs to text laid out in columns. Helpers build tiny fonts by hand, so the expected
 * pixels can be written as character maps: '#' is white, '.' is black and '?' is some other
 * colour. A glyph travels from brightness values to runs, from runs into a blob, and from there
 * through a pen into an image that starts black. Styles, softening, clip and owner mask are
 * applied while drawing and leave the font bytes alone.
 */
#include <gmock/gmock.h>

#include "core/numbers.h"
#include "look/fonts/glyph_runs.h"
#include "look/fonts/text_runs.h"
#include "look/pixel_map.h"
#include "support/samples/sample_images.h"
#include "support/worlds/test_look.h"

namespace orvin {
namespace {

using testing::ElementsAre;

constexpr glyph_encoding plain = glyph_encoding::ink_and_paper;
constexpr glyph_encoding grey = glyph_encoding::grey_levels;

/// A font in which every character is the same glyph.
tstr8 blob_of(extent cell, int baseline, glyph_encoding encoding, byte_view runs) {
  // The layout is 4 bytes of signature ending in the encoding, height and baseline at 2 bytes
  // each, then 6 bytes per character: a 2-byte width and a 4-byte offset. The offsets all point
  // just past the table, where the shared runs are added.
  tstr8 blob = str8fromtext(std::string("MF#") + static_cast<char>(encoding));
  blob.addint16(cell.height);
  blob.addint16(baseline);
  for (int code = 0; code < font_glyph_count; ++code) {
    blob.addint16(cell.width);
    blob.addint32(font_blob_header_size);
  }
  blob.add(runs);
  return blob;
}

tstr8 runs_of(const std::vector<std::uint8_t>& pixels, glyph_encoding encoding) {
  tstr8 runs;
  append_glyph_runs(runs, pixels, encoding);
  return runs;
}

tstr8 font_of(const pixel_map& glyph, int baseline) {
  std::vector<std::uint8_t> pixels;
  // The cell width comes from the first row, so the map must have at least one row and all rows
  // must be equally long.
  for (const std::string& row : glyph) {
    for (const char pixel : row) pixels.push_back(pixel == '#' ? glyph_ink : glyph_paper);
  }
  const extent cell{static_cast<int>(glyph.front().size()), static_cast<int>(glyph.size())};
  return blob_of(cell, baseline, plain, runs_of(pixels, plain));
}

text_pen white_pen(text_style style = {}, int soften = 0) {
  return {.color = white_color, .clip = hugerect(), .area = hugerect(), .style = style, .soften = soften};
}

tbasicimage drawn(byte_view font, extent size, point at, const text_pen& pen) {
  tbasicimage image(24, size.width, size.height);
  // Drawing has to succeed here, so glyphs that are expected to fail are drawn without this
  // helper.
  EXPECT_TRUE(drawfontglyph(image, font, 'a', at, pen));
  return image;
}

TEST(glyph_runs, take_their_long_form_at_the_limits) {
  const auto uniform = [](std::size_t count, std::uint8_t brightness, glyph_encoding encoding) {
    return runs_of(std::vector(count, brightness), encoding);
  };
  // Plain runs begin with an ink flag, 1 up to brightness 25 and 0 from 26, followed by the length
  // less one. Up to 128 pixels fit in one byte. Longer lengths take three bytes with the top bit
  // set, so 129 pixels give 128, 0, 128.
  EXPECT_THAT(uniform(128, 25, plain), ElementsAre(1, 127));
  EXPECT_THAT(uniform(129, 26, plain), ElementsAre(0, 128, 0, 128));
  // Grey runs begin with the brightness divided by 17, so 119 gives 7. Adding 16 announces a
  // two-byte length, high byte first: 257 pixels are 23, 1, 0. A run holds at most 65536 pixels,
  // and the last case spills one pixel into a second run.
  EXPECT_THAT(uniform(256, 119, grey), ElementsAre(7, 255));
  EXPECT_THAT(uniform(257, 119, grey), ElementsAre(23, 1, 0));
  EXPECT_THAT(uniform(65537, 255, grey), ElementsAre(31, 255, 255, 15, 0));
  // Brightness 0 and 1 both become level 0 but stay separate runs, because runs are split on the
  // raw brightness.
  EXPECT_THAT(runs_of({0, 1, 1}, grey), ElementsAre(0, 0, 0, 1));
}

TEST(font_blob, measures_nothing_when_its_table_is_cut) {
  tstr8 blob = blob_of({7, 12}, 9, plain, {});
  EXPECT_EQ(fontblobheight(blob), 12);
  EXPECT_EQ(fontblobbaseline(blob), 9);
  EXPECT_EQ(fontblobcharwidth(blob, 999), 7);
  EXPECT_THAT(fontblobmetrics(blob), testing::FieldsAre(7, 7, 7));
  // This widens the last character to 21 through the low byte of its width. The first metric
  // becomes (7 + 21) / 2 = 14, halfway between the extremes and not the mean over the 256
  // characters.
  blob.setbyte(8 + 6 * 255, 21);
  EXPECT_THAT(fontblobmetrics(blob), testing::FieldsAre(14, 7, 21));

  // The table ends at 8 + 6 * 256 = 1544 bytes. One byte less makes the whole blob unusable, even
  // though height and baseline are still there, and the metrics fall back to 1.
  blob.setlength(1543);
  EXPECT_EQ(fontblobheight(blob) + fontblobbaseline(blob) + fontblobcharwidth(blob, 'a'), 0);
  EXPECT_THAT(fontblobmetrics(blob), testing::FieldsAre(1, 1, 1));
}

TEST(glyphs, take_each_style) {
  const tstr8 font = font_of(pixel_map(7, "#..."), 4);
  const auto styled = [&](text_style style) { return map_of(drawn(font, {6, 7}, {1, 0}, white_pen(style))); };
  EXPECT_EQ(styled({}), pixel_map(7, ".#...."));
  EXPECT_EQ(styled({.bold = true}), pixel_map(7, ".##..."));
  // Slanting moves the top two rows one pixel to the right and leaves the other five in place.
  EXPECT_EQ(styled({.italic = true}),
            (pixel_map{"..#...", "..#...", ".#....", ".#....", ".#....", ".#....", ".#...."}));
  // With the baseline at 4, the underline lies in row 5. Both lines run over the full cell width
  // of 4, paper included.
  EXPECT_EQ(styled({.underline = true, .strikeout = true}),
            (pixel_map{".#....", ".#....", ".#....", ".####.", ".#....", ".####.", ".#...."}));
  EXPECT_EQ(styled({.dotted_underline = true})[5], ".#.#..");
}

// In the 7-row font above, bold adds one pixel to the right; at 34 rows the ink grows to its four
// direct neighbours instead.
TEST(glyphs, spread_all_round_when_bold_and_tall) {
  pixel_map dot(34, "...");
  dot[1] = ".#.";
  EXPECT_EQ(map_of(drawn(font_of(dot, 20), {3, 4}, {}, white_pen({.bold = true}))),
            (pixel_map{".#.", "###", ".#.", "..."}));
}

TEST(glyphs, blend_in_the_steps_of_the_antialiasing_setting) {
  test_look look;
  const tstr8 font = blob_of({1, 1}, 1, grey, runs_of({119}, grey));
  std::vector<int> levels;
  for (int setting = 0; setting <= 3; ++setting) {
    look.set("fontfeatherf", setting);
    levels.push_back(red_of(color_at(drawn(font, {1, 1}, {}, white_pen()), 0, 0)));
  }
  // Stored brightness 119 is what remains of the paper, so a white pen on black gives 255 - 119 at
  // setting 3. Setting 0 does not blend and draws full ink.
  EXPECT_THAT(levels, ElementsAre(255, 255 - 84, 255 - 100, 255 - 119));
}

TEST(glyphs, soften_sideways_and_then_all_round) {
  const tstr8 font = font_of({"...", ".#.", "..."}, 2);
  const auto beside_and_above = [&](int soften) {
    const tbasicimage image = drawn(font, {3, 3}, {}, white_pen({}, soften));
    EXPECT_EQ(color_at(image, 0, 0), black_color);
    return std::pair<int, int>(red_of(color_at(image, 0, 1)), red_of(color_at(image, 1, 0)));
  };
  // Strength 1 tints the pixels at the sides, and from 2 on those above as well, with a share that
  // grows from 1/13 to 1/5. The diagonal neighbour stays black throughout.
  EXPECT_EQ(beside_and_above(1), std::pair(255 / 13, 0));
  EXPECT_EQ(beside_and_above(2), std::pair(255 / 13, 255 / 13));
  EXPECT_EQ(beside_and_above(3), std::pair(255 / 9, 255 / 9));
  EXPECT_EQ(beside_and_above(4), std::pair(255 / 5, 255 / 5));
}

TEST(glyphs, soften_no_ink_of_the_glyph_before) {
  tstr8 font = font_of({".#."}, 1);
  // The offset field of the space sits 2 bytes into its table entry, at 8 + 6 * 32 + 2. It is
  // pointed at the end of the blob, where a paper run of 3 pixels is added next.
  font.setint32(8 + 6 * ' ' + 2, font.length());
  font.addbytes({0, 2});
  tbasicimage image(32, 6, 1);
  EXPECT_TRUE(drawfonttext(image, font, "a ", {}, white_pen({}, 1)));
  EXPECT_EQ(map_of(image), pixel_map{"?#?..."});
}

TEST(glyphs, show_the_same_pixels_through_any_clip_and_mask) {
  dice random;
  for (int round = 0; round < 300; ++round) {
    const glyph_encoding encoding = random.pick({plain, grey});
    const extent cell{random.between(1, 20), random.between(1, 20)};
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(cell.width) * cell.height);
    for (std::uint8_t& pixel : pixels) pixel = random.pick<std::uint8_t>({0, 255, 255});
    const tstr8 font = blob_of(cell, random.between(0, 25), encoding, runs_of(pixels, encoding));
    text_pen pen = white_pen({.italic = random.one_in(2), .underline = random.one_in(2)});
    const point at{random.between(-10, 20), random.between(-10, 20)};
    // The unclipped drawing is the reference. Pixels outside the clip or with an owner other than
    // 2 are blacked out in it, which the masked drawing must match exactly.
    tbasicimage expected = drawn(font, {24, 24}, at, pen);

    pen.clip = rect::at({random.between(0, 12), random.between(0, 12)}, {random.between(1, 12), random.between(1, 12)});
    std::vector<std::uint8_t> owners(24 * 24);
    for (int i = 0; i < 24 * 24; ++i) {
      owners[i] = random.pick<std::uint8_t>({1, 2, 2});
      if (owners[i] != 2 || !pen.clip.contains({i % 24, i / 24})) expected.pixels<pixel24>().all()[i] = {};
    }
    tbasicimage clipped(24, 24, 24);
    // The result is true even when the glyph lies wholly outside the image; position alone is no
    // failure.
    ASSERT_TRUE(drawfontglyph({clipped, {owners.data(), {24, 24}, 24, 2}}, font, 'a', at, pen));
    ASSERT_TRUE(same_pixels(clipped, expected)) << "round " << round;
  }
}

TEST(glyphs, fail_without_drawing_when_damaged_or_out_of_sight) {
  tstr8 wild_offset = font_of({"##"}, 1);
  wild_offset.setint32(8 + 6 * 'a' + 2, -1);
  tbasicimage image(32, 2, 2);
  // The runs cover 3 of 4 pixels in the first case. In the second, the lead byte 32 is above 31,
  // the highest grey code, although the lengths would add up.
  for (const tstr8& font : {wild_offset, blob_of({2, 2}, 1, plain, str8fromarray({1, 2})),
                            blob_of({2, 2}, 1, grey, str8fromarray({0, 1, 32, 0, 1})),
                            blob_of({0, 2}, 1, plain, str8fromarray({1, 3})), tstr8(100)}) {
    EXPECT_FALSE(drawfontglyph(image, font, 'a', {}, white_pen()));
  }
  text_pen elsewhere = white_pen();
  elsewhere.clip = {5, 5, 9, 9};
  EXPECT_FALSE(drawfontglyph(image, font_of({"##"}, 1), 'a', {}, elsewhere));
  // Extreme positions must not overflow. The single image is shared by all these calls, so the
  // final map shows that none of them left a pixel.
  EXPECT_TRUE(drawfontglyph(image, font_of({"##"}, 1), 'a', {max_int, min_int}, white_pen()));
  EXPECT_EQ(map_of(image), (pixel_map{"..", ".."}));
}

TEST(glyphs, cost_only_what_shows_of_an_enormous_glyph) {
  tstr8 runs = str8fromarray({1});
  // Three bytes of 255 stand for 2^23 pixels, and 512 such lengths give 2^32, just enough for
  // 65535 * 65535. Unpacking the whole glyph would need gigabytes.
  for (int i = 0; i < 512; ++i) runs.addbytes({255, 255, 255});
  const tstr8 font = blob_of({65535, 65535}, 65535, plain, runs);
  const text_pen pen = white_pen({.bold = true, .italic = true}, 4);
  EXPECT_EQ(map_of(drawn(font, {2, 2}, {-30000, -65300}, pen)), (pixel_map{"##", "##"}));
}

TEST(text_columns, scale_with_the_font_but_never_shrink) {
  // Height 14 is the natural scale. At 28 the widths 250 and 400 double to a left edge of 500 and
  // a width of 800, while at 10 they are kept, so the third column starts at 120 + 120 = 240.
  EXPECT_THAT(*fontcolumnlayout(tab_layout::w250_400, 1, 28), testing::FieldsAre(500, 1299, 800, 4, false, 1300, 2));
  EXPECT_THAT(*fontcolumnlayout(tab_layout::w120_120_300, 2, 10), testing::FieldsAre(240, 529, 300, 2, false, 540, 3));
  EXPECT_TRUE(fontcolumnlayout(tab_layout::w250_100r_300, 1, 14)->right_aligned);
  EXPECT_FALSE(fontcolumnlayout(tab_layout::w100_120, 2, 14));
  EXPECT_FALSE(fontcolumnlayout(tab_layout::none, 0, 14));
  EXPECT_FALSE(fontcolumnlayout(static_cast<tab_layout>(9), 0, 14));
}

TEST(text_columns, align_and_clip_their_text) {
  const tstr8 font = font_of({"#."}, 1);
  tbasicimage image(32, 240, 1);
  EXPECT_TRUE(
      drawfonttextlayout(image, tab_layout::w100_120r, font, std::string(80, 'a') + "\tcd", {10, 0}, white_pen()));
  // The first column covers 10 to 109 and its text begins 2 pixels in. The 160 pixels of text are
  // cut before the edge, and the right-aligned "cd" starts at 223, near the column end at 229.
  EXPECT_EQ(map_of(image, {10, 0, 15, 0}), pixel_map{"..#.#."});
  EXPECT_EQ(map_of(image, {104, 0, 111, 0}), pixel_map{"#.#....."});
  EXPECT_EQ(map_of(image, {221, 0, 229, 0}), pixel_map{"..#.#...."});
  // A trailing tab opens an empty third column, which is accepted; text in a column that the
  // layout lacks is refused.
  EXPECT_TRUE(drawfonttextlayout(image, tab_layout::w100_120, font, "a\tb\t", {}, white_pen()));
  EXPECT_FALSE(drawfonttextlayout(image, tab_layout::w100_120, font, "a\tb\tc", {}, white_pen()));

  EXPECT_EQ(measurefonttext(tab_layout::none, font, "ab\xE9"), 6);
  // With a layout, the width is the sum of the columns, 120 + 120 + 300, whatever the text, except
  // that empty text measures 0.
  EXPECT_EQ(measurefonttext(tab_layout::w120_120r_300, font, "x"), 540);
  EXPECT_EQ(measurefonttext(tab_layout::w120_120r_300, font, ""), 0);
}

}  // namespace
}  // namespace orvin
