// The whole program with a folder of small pictures, for the tests of its window and its commands.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>

#include "app/window/display.h"
#include "core/files/files.h"
#include "imaging/access.h"
#include "support/checks/judges.h"
#include "support/drivers/converter_driver.h"
#include "support/samples/sample_images.h"
#include "windowing/panels/scroll.h"
#include "windowing/panels/title_bar/head.h"

namespace orvin {

/// The size of the flag that `put_flag` writes unless told otherwise.
inline constexpr extent flag_size = {40, 30};

/// The picture in a PNG file as libpng reads it; one pixel when it cannot.
inline tbasicimage png_at(const std::string& path) {
  return libpng_read(readfile(path).value_or({})).value_or(imagenew32(1, 1));
}

class converter_test : public testing::Test {
protected:
  explicit converter_test(ui_options options = {}) : ui(std::move(options)) {}

  /// Writes a file in the scratch folder, and gives its path.
  std::string put(const std::string& name, byte_view content) {
    std::string path = ui.host().scratch_folder() + name;
    EXPECT_TRUE(writefile(path, content));
    return path;
  }
  std::string put_flag(const std::string& name, extent size = flag_size) {
    return put(name, libpng_write(flag_image(size)));
  }

  void drop(const std::string& path) { ui.drop(display(), {path}); }
  void run(const std::string& command) {
    ui.start([this, command] { ui.converter().runcommand(command); });
  }
  /// Expects the error box with that text, and closes it.
  void dismiss(error failure) {
    ASSERT_NE(ui.system().topdialog(), nullptr);
    EXPECT_THAT(ui.captions(), testing::Contains(testing::HasSubstr(error_text(failure))));
    ui.press(key_code::enter);
    EXPECT_EQ(ui.system().topdialog(), nullptr);
  }

  picture_display& display() { return ui.converter().displaycontrol(); }
  const document& current() { return ui.converter().current(); }
  std::string title() { return ui.converter().mainwindow().head().title(); }
  /// The colour on the screen at a point of the drawn picture.
  colorvalue shown_at(point where) {
    return ui.pixel(display().bounds().origin() + display().picturerect().origin() + where);
  }

  converter_driver ui;
};

}  // namespace orvin
