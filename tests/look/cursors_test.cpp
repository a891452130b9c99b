/*
 * Checks how a cursor set is chosen, stored, loaded and installed. Choosing writes the name, and
 * where needed the cursor data, to files; the cursor on screen changes when reloadcursors runs.
 * Each real installation raises a generation number, which the tests use to count reloads.
 * Pictures chosen as custom cursors are converted, while files that cannot be decoded are turned
 * down and the earlier choice stays.
 */
#include "look/cursors.h"

#include <gtest/gtest.h>

#include <set>

#include "core/files/files.h"
#include "core/system/folders.h"
#include "imaging/access.h"
#include "imaging/codecs/gif/gif.h"
#include "imaging/codecs/image_io.h"
#include "imaging/codecs/png/png.h"
#include "look/artwork.h"
#include "platform/display/cursor.h"
#include "support/worlds/test_host.h"

namespace orvin {
namespace {

constexpr pixel32 solid_black{.alpha = alpha_opaque};

// An unreadable file gives an empty text, so the checks that compare contents fail instead of
// stopping the test.
std::string file_text(const std::string& path) {
  return readtextfile(path).value_or("");
}

tbasicimage decoded(const std::string& path) {
  tbasicimage image = imagenew32(1, 1);
  // Set before reading, so that the decoder keeps the file's alpha for the checks on clear pixels.
  image.info().option = alpha_option;
  EXPECT_TRUE(imagereadfile(image, path));
  return image;
}

/// Cells of 16 x 16 that are clear but for one black pixel at (3, 2).
tbasicimage black_dots(int cells) {
  tbasicimage strip = imagenew32(16 * cells, 16);
  for (int cell = 0; cell < cells; ++cell) imagesetpixel(strip, {16 * cell + 3, 2}, solid_black);
  strip.info().cells = cells;
  strip.info().delay = 100;
  return strip;
}

// Cursor state outlives a single test, so it is reset on both sides. The host is built before the
// constructor body runs and destroyed after the destructor body, so both resets happen while it
// exists.
class cursors : public testing::Test {
protected:
  cursors() { reset_cursors(); }
  ~cursors() override { reset_cursors(); }

  // Takes the path a user would follow: the callback stands for the file dialog and returns the
  // path of a file just written. An ASSERT here ends this helper, not the calling test.
  void choose_file(const std::string& name, byte_view content) const {
    const std::string path = host.scratch_folder() + name;
    ASSERT_TRUE(writefile(path, content));
    choosecursorset("custom.prompt", [&] { return path; });
    reloadcursors();
  }

  // Declared first, so that the host is in place when the paths below are worked out.
  test_host host;
  std::string name_file = sysfilepath("cur.inf");
  std::string set_file = sysfilepath("cur");
  std::string custom_file = prgfilepath("cur");
};

TEST_F(cursors, each_colour_is_stored_as_an_arrow_of_its_own_and_installed) {
  std::set<std::string> files;
  for (const char* name : {"black", "white", "orange", "pink", "yellow", "purple", "navy", "green", "grey"}) {
    SCOPED_TRACE(name);
    choosecursorset(name);
    reloadcursors();
    EXPECT_EQ(cursorinuse(), name);
    EXPECT_EQ(platform::cursor_frame_count(), 1);
    EXPECT_EQ(file_text(set_file).size(), 766U);
    // The set is shared by all rounds, so insertion fails if two colours are stored with the same
    // bytes.
    EXPECT_TRUE(files.insert(file_text(set_file)).second);

    const tbasicimage arrow = decoded(set_file);
    // The hotspot must lie on the arrow itself: (0, 1) is opaque and the pixel to its right is
    // already clear.
    EXPECT_EQ((point{arrow.info().hotspotx, arrow.info().hotspoty}), (point{0, 1}));
    EXPECT_EQ(imagepixel32(arrow, {0, 1}).alpha, alpha_opaque);
    EXPECT_EQ(imagepixel32(arrow, {1, 1}).alpha, alpha_transparent);
  }
}

TEST_F(cursors, a_request_is_stored_under_a_known_name) {
  struct request {
    const char* name;
    const char* data;
    const char* stored;
  };
  // Known names are stored in lower case. An unknown name becomes custom if data comes with it and
  // default if not.
  for (const auto& [name, data, stored] : {request{"Navy", "", "navy"},
                                           {"teal", "", "default"},
                                           {"teal", "bytes", "custom"},
                                           {"default", "other", "default"},
                                           {"custom.prompt", "other", "custom"},
                                           {"Custom", "", "custom"}}) {
    choosecursorset(name, {}, bytes_of(data));
    EXPECT_EQ(file_text(name_file), stored) << name;
    EXPECT_EQ(loadcursorset(), stored) << name;
  }
  // The data of teal is still there, so the later requests carrying "other" did not overwrite it.
  EXPECT_EQ(file_text(custom_file), "bytes");
}

TEST_F(cursors, the_name_file_is_checked_and_trusted_for_five_seconds) {
  ASSERT_TRUE(writetextfile(name_file, "Purple"));
  EXPECT_EQ(loadcursorset(), "purple");
  ASSERT_TRUE(writetextfile(name_file, "../purple"));
  // At 4999 ms the remembered name still counts. One more millisecond makes 5000, the file is read
  // again, and its unknown name falls back to default.
  host.step_clock(4999);
  EXPECT_EQ(loadcursorset(), "purple");
  host.step_clock(1);
  EXPECT_EQ(loadcursorset(), "default");
}

TEST_F(cursors, asking_for_the_name_does_not_keep_a_choice_from_being_installed) {
  reloadcursors();
  const int generation = cursorsetgeneration();
  choosecursorset("pink");
  // Reading the name already gives pink while the default is still installed. If the read marked
  // pink as loaded, the next reload would skip it.
  EXPECT_EQ(loadcursorset(), "pink");
  EXPECT_EQ(cursorinuse(), "default");
  reloadcursors();
  // The second reload finds nothing new, so the generation rises by one, not two.
  reloadcursors();
  EXPECT_EQ(platform::cursor_frame_count(), 1);
  EXPECT_EQ(cursorsetgeneration(), generation + 1);
}

TEST_F(cursors, a_new_system_size_reloads_any_set_but_the_default) {
  for (const auto& [name, reloads] : {std::pair{"default", 0}, {"green", 1}}) {
    host.set_environment("XCURSOR_SIZE", "24");
    choosecursorset(name);
    reloadcursors();
    const int generation = cursorsetgeneration();
    // Called once at size 24 to set a starting point. Over both calls green is reloaded once, for
    // the change to 48, and the default not at all.
    follow_system_cursor_size();
    host.set_environment("XCURSOR_SIZE", "48");
    follow_system_cursor_size();
    EXPECT_EQ(cursorsetgeneration(), generation + reloads) << name;
  }
}

TEST_F(cursors, a_png_becomes_a_cursor_that_points_with_its_first_visible_pixel) {
  // The upper-case extension must be recognised as well.
  choose_file("dot.PNG", *pngwrite(black_dots(1)));
  EXPECT_EQ(cursorinuse(), "custom");
  EXPECT_EQ(platform::cursor_frame_count(), 1);
  const tbasicimage cursor = decoded(custom_file);
  // Scanning finds the dot at (3, 2), the only visible pixel, and makes it the hotspot.
  EXPECT_EQ((point{cursor.info().hotspotx, cursor.info().hotspoty}), (point{3, 2}));
}

TEST_F(cursors, a_transparent_gif_becomes_an_animation_that_keeps_its_black) {
  choose_file("dots.gif", *gifwrite(black_dots(3), {.use_alpha = true}));
  EXPECT_EQ(platform::cursor_frame_count(), 3);
  const tbasicimage strip = decoded(custom_file);
  EXPECT_EQ(strip.info().delay, 100);
  // The third cell starts at x = 32, so its dot is at 35. It must stay opaque black and not be
  // mistaken for the clear background beside it.
  EXPECT_EQ(imagepixel32(strip, {35, 2}), solid_black);
  EXPECT_EQ(imagepixel32(strip, {36, 2}).alpha, alpha_transparent);
}

TEST_F(cursors, a_cancelled_or_undecodable_choice_changes_nothing) {
  const byte_view arrow = stored_cursor("navy");
  choose_file("good.cur", arrow);
  // Not installed yet: the reload inside the first choose_file call below does that.
  choosecursorset("green");

  choosecursorset("custom.prompt", [] { return std::nullopt; });
  for (const char* name : {"bad.png", "bad.gif", "bad.cur"}) choose_file(name, arrow.first(100));
  // A PNG under a .cur name is turned down too, as its content is not a cursor.
  choose_file("picture.cur", *pngwrite(black_dots(1)));
  EXPECT_EQ(cursorinuse(), "green");
  EXPECT_EQ(file_text(custom_file), text_of(arrow));
}

TEST_F(cursors, a_missing_or_damaged_cursor_file_gives_the_system_arrow) {
  for (const byte_view file : {byte_view{}, stored_cursor("navy").first(100)}) {
    // A working set is installed in each round first, so that a count of 0 frames must come from
    // the bad file and not from the round before.
    choosecursorset("green");
    reloadcursors();
    choosecursorset("custom", {}, file);
    reloadcursors();
    EXPECT_EQ(platform::cursor_frame_count(), 0);
  }
}

}  // namespace
}  // namespace orvin
