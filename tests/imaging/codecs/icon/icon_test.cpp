/*
 * Checks the readers and writers of icons, cursors and animated cursors. bitmap_entry, icon_file,
 * chunk and animated_cursor build files by hand in layers: entries go into a directory, whole
 * icons into the chunks of an animation. The writers are tested by looking at fixed offsets in
 * their bytes and by decoding these again.
 */
#include "imaging/codecs/codec_testing.h"
#include "imaging/codecs/icon/ani.h"
#include "imaging/codecs/icon/ico.h"

namespace orvin {
namespace {

using namespace paint;

// 6 bytes of file header and 16 of directory, which holds only for a file with a single entry.
constexpr int entry_at = 22;
constexpr int palette_at = entry_at + 40;

tbasicimage square_of(int side, pixel32 color) {
  return picture_of(side, pixel_list(side * side, color));
}

/// Red, with a white pixel and a transparent one in the second row.
tbasicimage marked_square() {
  tbasicimage square = square_of(16, red);
  imagesetpixel(square, {1, 1}, white);
  imagesetpixel(square, {2, 1}, rgba(255, 0, 0, 0));
  return square;
}

// The first pixel is listed apart from its red neighbour because the white mode paints it white in
// a transparent icon.
pixel_list marks_of(const raster& icon) {
  return {imagepixel32(icon, {0, 0}), imagepixel32(icon, {0, 1}), imagepixel32(icon, {1, 1}),
          imagepixel32(icon, {2, 1})};
}

/// The data of one entry, built by hand: every pixel is `fill` bytes, and the mask hides the bottom row.
tstr8 bitmap_entry(extent size, int bits, std::uint8_t fill, const pixel_list& palette = {}) {
  tstr8 entry;
  const int colors = static_cast<int>(palette.size());
  // The height is doubled because it covers the colour rows and the mask rows. Rows run from the
  // bottom up and are padded to 4 bytes, so 20 pixels at 24 bits take 60 bytes, and the 255s of
  // the first mask row hide the bottom row.
  for (const int field : {40, size.width, 2 * size.height, 1 | bits << 16, 0, 0, 0, 0, colors, 0})
    entry.addint32(field);
  for (const pixel32 color : palette) entry.addbytes({color.blue, color.green, color.red, 0});
  const auto stride = [&](int depth) { return (size.width * depth + 31) / 32 * 4; };
  entry.add(std::vector<std::uint8_t>(stride(bits) * size.height, fill));
  entry.add(std::vector<std::uint8_t>(stride(1), 255));
  entry.add(std::vector<std::uint8_t>(stride(1) * (size.height - 1), 0));
  return entry;
}

tstr8 icon_file(const std::vector<tstr8>& entries) {
  tstr8 file = str8fromarray({0, 0, 1, 0, static_cast<std::uint8_t>(entries.size()), 0});
  int offset = 6 + 16 * static_cast<int>(entries.size());
  for (const tstr8& entry : entries) {
    // The directory leaves size and depth at 0, so a reader can learn them from the entries alone.
    for (const int field : {0, 0, entry.length(), offset}) file.addint32(field);
    offset += entry.length();
  }
  for (const tstr8& entry : entries) file.add(entry);
  return file;
}

// Gives 0 when the file cannot be read; a wanted side of 0 stands for no wish, and then the
// largest is expected.
int chosen_side(const std::vector<tstr8>& entries, int wanted = 0) {
  tbasicimage image;
  return icoread(image, icon_file(entries), transparency_as::white, wanted) ? image.width() : 0;
}

TEST(icon_reader, chooses_the_best_entry_that_it_can_use) {
  const auto plain = [](int side, int bits = 24) { return bitmap_entry({side, side}, bits, 7); };
  EXPECT_EQ(chosen_side({plain(16), plain(48), plain(32)}), 48);
  // 37 is 5 away from 32 but 11 from 48. On a tie, as with 32 between 16 and 48, the larger one
  // wins. A 1-bit entry loses to a smaller one with 24 bits.
  EXPECT_EQ(chosen_side({plain(16), plain(48), plain(32)}, 37), 32);
  EXPECT_EQ(chosen_side({plain(16), plain(48)}, 32), 48);
  EXPECT_EQ(chosen_side({plain(32), bitmap_entry({48, 48}, 1, 0, {red, blue})}), 32);
  EXPECT_EQ(chosen_side({plain(16), libpng_write(square_of(64, red)), plain(24)}, 64), 64);

  const tstr8 cut_png = first_bytes(libpng_write(square_of(64, red)), 60);
  const tstr8 cut_rows = first_bytes(plain(48), 3000);
  // Each entry but the plain 16 is unusable: empty, 16 bits deep, or cut off before its end.
  EXPECT_EQ(chosen_side({tstr8(), plain(32, 16), cut_rows, plain(16), cut_png}, 64), 16);
  EXPECT_EQ(outcome_of_reading(icon_file({cut_rows})), error::data_corrupt);
  EXPECT_EQ(outcome_of_reading(icon_file({plain(20), bitmap_entry({48, 32}, 24, 7)})), error::unknown_format);
}

TEST(icon_reader, honours_a_short_palette_and_the_mask_of_an_entry_without_alpha) {
  const auto top_and_bottom = [](const tstr8& entry) {
    const tbasicimage icon = decoded(icon_file({entry}), transparency_as::alpha);
    return pixel_list{imagepixel32(icon, {5, 0}), imagepixel32(icon, {5, 15})};
  };
  // The palette has 3 of 256 possible colours, so the pixels start right behind the third. With 32
  // bits the mask decides when all fourth bytes are 0; a fill of 9 is alpha itself, and the bottom
  // row stays visible.
  EXPECT_EQ(top_and_bottom(bitmap_entry({16, 16}, 8, 2, {red, green, blue})), (pixel_list{blue, rgba(0, 0, 255, 0)}));
  EXPECT_EQ(top_and_bottom(bitmap_entry({16, 16}, 32, 0)), (pixel_list{black, nothing}));
  EXPECT_EQ(top_and_bottom(bitmap_entry({16, 16}, 32, 9)), pixel_list(2, rgba(9, 9, 9, 9)));
}

TEST(icon_reader, reads_the_corpus) {
  SKIP_WITHOUT_CORPUS();
  for (const char* ending : {".ico", ".cur", ".ani"}) {
    for (const std::string& name : corpus_names("icons", ending)) {
      const bool square = !name.starts_with("icons/sdl/sample.") && !name.starts_with("icons/pillow/mask_");
      EXPECT_EQ(outcome_of_reading(corpus_file(name)), square ? status{} : error::unknown_format) << name;
    }
  }

  const auto visible = [](const raster& image) {
    pixel_list pixels = pixels_of(image);
    // Colours behind a zero alpha may differ between the two files and do not count.
    std::ranges::replace(pixels, 0, nothing, &pixel32::alpha);
    return pixels;
  };
  const auto icon = [](const char* name) { return decoded(corpus_file(name), transparency_as::alpha); };
  EXPECT_EQ(visible(icon("icons/pillow/hopper_mask.ico")),
            visible(*libpng_read(corpus_file("icons/pillow/hopper_mask.png"))));
  EXPECT_EQ(visible(icon("icons/sdl/rgbrgb.ani")), visible(icon("icons/sdl/rgbrgb.gif")));
  EXPECT_EQ(icon("icons/pillow/deerstalker.cur").info().formatname, "CUR");
}

TEST(icon_writer, keeps_colours_and_transparency_at_every_depth) {
  for (const int bits : {0, 4, 8, 24, 32}) {
    SCOPED_TRACE(bits);
    const tstr8 file = icowrite(marked_square(), {.bits = bits})->bytes;
    // At the other depths the colour of a hidden pixel is lost and reads back as zero.
    const pixel32 hidden = bits == 32 ? rgba(255, 0, 0, 0) : nothing;
    EXPECT_EQ(marks_of(decoded(file, transparency_as::alpha)), (pixel_list{red, red, white, hidden}));

    const tbasicimage painted = decoded(file);
    EXPECT_EQ(marks_of(painted), (pixel_list{white, red, rgba(254, 255, 255), white}));
    EXPECT_TRUE(painted.info().transparent);
    EXPECT_EQ(painted.info().hasalpha, bits == 32);
  }
  EXPECT_EQ(icowrite(marked_square(), {.bits = 16}).outcome(), error::task_failed);
}

TEST(icon_writer, lays_out_the_directory_and_the_entry) {
  const tstr8 icon = icowrite(imagenew24(40, 30), {.bits = 8})->bytes;
  // Header, 256 colours of 4 bytes, 32 rows of 32 pixels and 32 mask rows of 4 bytes make 2216
  // bytes, stored as 168 and 8.
  constexpr int entry_size = 40 + 1024 + 32 * 32 + 4 * 32;
  EXPECT_EQ(first_bytes(icon, entry_at),
            str8fromarray(
                {0, 0, 1, 0, 1, 0, 32, 32, 0, 0, 0, 0, 8, 0, entry_size % 256, entry_size / 256, 0, 0, 22, 0, 0, 0}));
  EXPECT_EQ(icon.length(), entry_at + entry_size);

  const tstr8 one_bit = icowrite(marked_square(), {.bits = 1})->bytes;
  EXPECT_EQ(one_bit.getint32(palette_at), 0);

  const tstr8 png = icowrite(marked_square(), {.png = true, .size = 999})->bytes;
  // Both size bytes are 0, which stands for 256, the side to which 999 is limited.
  EXPECT_EQ(png.getint16(6), 0);
  EXPECT_EQ(libpng_read(png.slice(entry_at, png.length())).value().size(), (extent{256, 256}));
}

TEST(icon_writer, puts_the_hotspot_on_the_first_visible_pixel) {
  tbasicimage arrow = imagenew32(32, 32);
  imagesetpixel(arrow, {9, 1}, rgba(0, 0, 0, 1));
  EXPECT_EQ(icowrite(arrow, {.cursor = true})->hotspot, (point{9, 1}));
  imagesetpixel(arrow, {5, 3}, rgba(0, 0, 0, 2));
  imagesetpixel(arrow, {1, 4}, black);
  EXPECT_EQ(icowrite(arrow, {.cursor = true, .hotspot = {99, 2}})->hotspot, (point{31, 2}));

  const tstr8 cursor = icowrite(arrow, {.cursor = true, .bits = 32})->bytes;
  // At 32 bits there is no palette, so this is the alpha of the first stored pixel, bottom left,
  // which is empty in the picture but written with 1.
  EXPECT_EQ(cursor.getbyte(palette_at + 3), 1);
  const tanimationinformation info = decoded(cursor).info();
  EXPECT_EQ(info.formatname, "CUR");
  // (9, 1) has alpha 1 and is passed over for (5, 3) with alpha 2; the opaque (1, 4) lies in a
  // later row.
  EXPECT_EQ((point{info.hotspotx, info.hotspoty}), (point{5, 3}));
}

tstr8 chunk(std::string_view tag, const std::vector<int>& numbers) {
  tstr8 bytes = str8fromtext(tag);
  bytes.addint32(4 * static_cast<int>(numbers.size()));
  for (const int number : numbers) bytes.addint32(number);
  return bytes;
}

/// Three icons, red, green and blue, between the header and `more`.
tstr8 animated_cursor(int steps, int rate, const std::vector<tstr8>& more = {}) {
  // The dots hold the place of sizes. The one behind RIFF is filled in at the end; the one behind
  // LIST keeps its dots, and the icons must be found all the same. The green icon is 24 pixels
  // wide, so the reader has to fit it into a cell of 16.
  tstr8 file = str8fromtext("RIFF....ACON");
  file.add(chunk("anih", {36, 3, steps, 0, 0, 0, 0, rate, 1}));
  file.addtext("LIST....fram");
  for (const pixel32 color : {red, green, blue}) {
    const tstr8 icon = icowrite(square_of(color == green ? 24 : 16, color), {})->bytes;
    file.addtext("ICON");
    file.addint32(icon.length());
    file.add(icon);
    file.addbyte(0);
  }
  for (const tstr8& bytes : more) file.add(bytes);
  file.setint32(4, file.length() - 8);
  return file;
}

pixel_list cell_colors(const tstr8& file) {
  const tbasicimage strip = decoded(file);
  EXPECT_EQ(strip.size(), (extent{16 * strip.info().cells, 16}));
  pixel_list colors;
  for (int cell = 0; cell < strip.info().cells; ++cell) colors.push_back(imagepixel32(strip, {16 * cell + 15, 15}));
  return colors;
}

TEST(ani_reader, shows_the_steps_that_are_really_listed) {
  EXPECT_EQ(cell_colors(animated_cursor(4, 1, {chunk("seq ", {0, 1, 0, 2})})), (pixel_list{red, green, red, blue}));
  // Two steps are announced, so the third number is ignored, and -1 names no icon and leaves its
  // cell empty.
  EXPECT_EQ(cell_colors(animated_cursor(2, 1, {chunk("seq ", {2, -1, 0})})), (pixel_list{blue, nothing}));
  EXPECT_EQ(cell_colors(animated_cursor(1 << 30, 1)), (pixel_list{red, green, blue}));

  // The size is -8 as a signed number; with the 8 bytes of tag and size added, a search would stay
  // at this chunk for good. It has to end here, so the list behind it goes unseen.
  const tstr8 endless = str8fromtext("junk\xF8\xFF\xFF\xFF");
  EXPECT_EQ(cell_colors(animated_cursor(3, 1, {endless, chunk("seq ", {1})})), (pixel_list{red, green, blue}));
  EXPECT_EQ(decoded(animated_cursor(3, 1), transparency_as::alpha).info().option, alpha_option);
}

TEST(ani_reader, takes_its_delay_from_the_rates) {
  const auto delay = [](int rate, const tstr8& more) { return decoded(animated_cursor(3, rate, {more})).info().delay; };
  // Rates count sixtieths of a second, so 10 gives 167 milliseconds. A rate chunk with numbers
  // replaces the header's rate by their mean, here 9 or 150 milliseconds, even if it lists more
  // numbers than there are steps.
  EXPECT_EQ(delay(10, chunk("rate", {})), 167);
  EXPECT_EQ(delay(0, {}), 20);
  EXPECT_EQ(delay(10, chunk("rate", {6, 6, 12, 12})), 150);
  EXPECT_EQ(delay(10, chunk("rate", {-1, -1})), std::numeric_limits<int>::max());
}

TEST(ani_reader, refuses_files_without_steps_or_icons_and_endless_strips) {
  EXPECT_EQ(outcome_of_reading(animated_cursor(0, 1)), error::data_corrupt);
  EXPECT_EQ(outcome_of_reading(first_bytes(animated_cursor(3, 1), 100)), error::unknown_format);
  // Enough steps for one cell of 16 by 16 more than an image may hold.
  const std::vector<int> steps(max_image_pixels / (16 * 16) + 1);
  EXPECT_EQ(outcome_of_reading(animated_cursor(1 << 30, 1, {chunk("seq ", steps)})), error::out_of_memory);
}

TEST(icon_file_writer, makes_a_frame_of_each_cell) {
  tbasicimage strip = imagenew32(48, 16);
  // The marks sit at x = 1, 2 and 3 of their cells, so a shared hotspot can be told from the
  // cells' own.
  for (int cell = 0; cell < 3; ++cell) imagesetpixel(strip, {17 * cell + 1, 2}, cell == 2 ? rgba(0, 9, 0, 128) : red);
  strip.info() = {.delay = 100, .cells = 3};

  const result<encoded_icon> animation = iconfilewrite(strip, "/tmp/busy.Ani", {.same_hotspot = true});
  const tstr8& file = animation->bytes;
  EXPECT_EQ(file.getint32(4), file.length() - 8);
  EXPECT_EQ(tstr8(file.slice(12, 44)), chunk("anih", {36, 3, 3, 0, 0, 32, 0, 6, 1}));
  EXPECT_EQ(file.getint32(60), file.length() - 64);
  EXPECT_TRUE(same_pixels(decoded(file, transparency_as::alpha), strip));

  // This relies on all three cursors having the same length, read here from the first, so that the
  // last one starts that far before the end.
  const int last_cursor_at = file.length() - file.getint32(72);
  EXPECT_EQ(decoded(file.slice(last_cursor_at, file.length())).info().hotspotx, 1);

  // 1 bit is enough for the first cell; the half transparent pixel of the third would need 32.
  EXPECT_EQ(iconfilewrite(strip, "cur")->bits, 1);
  EXPECT_EQ(decoded(iconfilewrite(strip, "ico")->bytes).info().formatname, "ICO");
  EXPECT_EQ(iconfilewrite(strip, "png").outcome(), error::task_failed);
}

TEST(icon_file_writer, finds_room_for_every_colour_of_a_frame_and_for_black_behind_transparency) {
  const auto bits_for = [](const pixel_list& first_pixels) {
    tbasicimage frame = square_of(16, red);
    for (int x = 0; x < std::ssize(first_pixels); ++x) imagesetpixel(frame, {x, 0}, first_pixels[x]);
    return iconfilewrite(frame, "cur")->bits;
  };
  EXPECT_EQ(bits_for({}), 1);
  EXPECT_EQ(bits_for({rgba(255, 0, 0, 0)}), 1);
  // Colours of transparent pixels count as well: red, green and blue do not fit into 1 bit. In the
  // next case red and white leave no room for the black behind the hole.
  EXPECT_EQ(bits_for({rgba(0, 255, 0, 0), rgba(0, 0, 255, 0)}), 4);
  EXPECT_EQ(bits_for({white, rgba(255, 0, 0, 0)}), 4);
  EXPECT_EQ(bits_for({rgba(255, 0, 0, 128)}), 32);
}

}  // namespace
}  // namespace orvin
