// The main roads through the real program. What it writes and copies is judged by libpng.

#include <gmock/gmock.h>

#include "app/content.h"
#include "core/files/files.h"
#include "core/files/paths.h"
#include "end_to_end/user.h"
#include "imaging/access.h"
#include "imaging/measure.h"
#include "support/checks/judges.h"
#include "support/samples/sample_images.h"

namespace orvin {
namespace {

// Both points lie at half height, 5 pixels in from the left and right edges of a picture 60 wide,
// well inside its two halves.
constexpr extent flag_size = {60, 40};
constexpr point left_side = {5, 20};
constexpr point right_side = {55, 20};

// What cannot be decoded becomes a picture of 1 by 1, which fails the comparisons below instead of
// stopping the test. That matters where a file is read while the program may still be writing it.
tbasicimage decoded(byte_view png) {
  return libpng_read(png).value_or(imagenew32(1, 1));
}

// A missing file counts as empty bytes and so ends as the same 1 by 1 picture.
tbasicimage decoded_file(const std::string& path) {
  return decoded(readfile(path).value_or({}));
}

/// Whether a flag has been mirrored, and has lost its white half.
bool is_mirrored_cutout(const raster& flag) {
  // The size is compared first, as the two points exist only in a picture that is large enough.
  return flag.size() == flag_size && imagepixel32(flag, left_side).alpha == 0 &&
         imagepixel32(flag, right_side) == pixel_from_color(flag_color, alpha_opaque);
}

/// By the keyboard: on a busy machine the two halves of a double click may come too far apart.
void enter_folder(user& ann, const std::string& name) {
  ann.click(name);
  ann.press(key_code::enter);
}

TEST(real_program, converts_the_named_file_saves_and_copies_it_and_remembers_the_options) {
  play([](user& ann) {
    const std::string file = ann.home() + "flag.png";
    ASSERT_TRUE(writefile(file, libpng_write(flag_image(flag_size))));
    ann.start({file});
    ann.see_picture();
    // Choosing White also brings up the feather setting, which the second run has to show again
    // without a click.
    ann.click("White");
    ann.see("Feather 3");
    ann.click("Mirror");
    ann.see_picture();

    ann.click("Copy");
    // The clipboard is read inside the condition, so each evaluation looks at its present contents
    // and not at an old copy.
    EXPECT_TRUE(ann.sees_that([&] { return is_mirrored_cutout(decoded(ann.take_png())); }));
    ann.click("Menu");
    ann.click("Save");
    EXPECT_TRUE(ann.sees_that([&] { return is_mirrored_cutout(decoded_file(file)); }));
    ann.quit();

    // A new run with no file named. Whatever it knows of the options can only come from what the
    // first run stored.
    ann.start({});
    ann.see_picture();
    ann.see("Feather 3");
    // The flag is offered unchanged, so that the result shows the remembered options at work on a
    // new picture.
    ann.offer_png(libpng_write(flag_image(flag_size)));
    ann.click("Paste");
    ann.see_picture();
    ann.click("Copy");
    // The picture that was offered is neither mirrored nor cut out, so this one is the program's.
    EXPECT_TRUE(ann.sees_that([&] { return is_mirrored_cutout(decoded(ann.take_png())); }));
    ann.quit();
  });
}

TEST(real_program, opens_a_sample_saves_it_under_a_typed_name_and_asks_before_replacing) {
  play([](user& ann) {
    const std::string desktop = ann.home() + "Desktop/";
    // The sample is decoded once, when the lambda is made, while the saved file is read anew for
    // each evaluation.
    const auto holds_clouds = [&, clouds = libjpeg_read(sample_clouds())](const std::string& name) {
      return ann.sees_that([&] { return static_cast<bool>(same_pixels(decoded_file(desktop + name), clouds)); });
    };
    // This file has to be there before the program starts, as it is the one to be replaced later.
    // It is a flag, so its size tells it from the clouds.
    ASSERT_TRUE(writefile(desktop + "icon@2x.png", libpng_write(flag_image(flag_size))));
    ann.start({});
    ann.see_picture();

    ann.click("Open");
    enter_folder(ann, "Sample Images");
    ann.click("Clouds.jpg");
    ann.see("Preview - 800w x 600h");
    ann.click("Open");
    ann.see_picture();

    ann.click("Save As");
    ann.click("Home");
    enter_folder(ann, "Desktop");
    ann.see("icon@2x.png");
    ann.click("Clouds");
    ann.retype("sky");
    ann.press(key_code::enter);
    // Only "sky" was typed; the name that arrives on disk has the ending .png.
    EXPECT_TRUE(holds_clouds("sky.png"));
    ann.see_picture();

    ann.click("Menu");
    ann.click("Save A Copy...");
    enter_folder(ann, "Desktop");
    ann.click("icon@2x.png");
    ann.click("Save");
    ann.see("Replace");
    // While the question is open the old file must be untouched, still 60 by 40.
    EXPECT_EQ(decoded_file(desktop + "icon@2x.png").size(), flag_size);
    ann.click("Replace");
    EXPECT_TRUE(holds_clouds("icon@2x.png"));
    ann.quit();
  });
}

TEST(real_program, previews_a_dropped_file_at_a_lower_quality_and_opacity) {
  play([](user& ann) {
    // A name that a drop has to carry percent-encoded.
    const std::string file = ann.home() + "sky #2, 100% caf\u00e9.jpg";
    ASSERT_TRUE(writefile(file, sample_clouds()));
    ann.start({});
    ann.drop(file);
    ann.see_picture();
    // One key press lowers each control. The opacity shows in the alpha value below, the quality
    // in the number of colours.
    for (const char* control : {"Quality", "Opacity"}) {
      ann.click(control);
      ann.press(key_code::page_up);
    }
    ann.see_picture();

    ann.click("Preview");
    ASSERT_TRUE(ann.sees_that([&] { return ann.browsed().ends_with("/orvin.html"); }));
    // The picture is expected beside the page that the browser was sent to.
    const std::string picture = pathfolder(ann.browsed()) + "orvin.png";
    const tbasicimage previewed = decoded_file(picture);
    // 245, brought down to an even number as the colours are.
    EXPECT_EQ(imagepixel32(previewed, {400, 300}).alpha, 244);
    // Measured against the sample at full quality, so a preview that ignored the quality setting
    // would fail.
    EXPECT_LT(countcolors(previewed), countcolors(libjpeg_read(sample_clouds())));
    ann.quit();
  });
}

TEST(real_program, tells_of_a_missing_file_and_opens_and_closes_about) {
  play([](user& ann) {
    ann.start({ann.home() + "missing.png"});
    ann.see("File not found");
    // The missing file is reported, but the program goes on with a picture in view and closes the
    // message on escape.
    ann.see_picture();
    ann.press(key_code::escape);
    ann.see_picture();
    ann.click("Show program menu");
    ann.click("About");
    ann.see_picture();
    ann.press(key_code::escape);
    ann.see_picture();
    ann.quit();
  });
}

}  // namespace
}  // namespace orvin
