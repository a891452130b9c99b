/*
 * Gives dialog tests a simulated window system, a scratch folder and helpers that start a dialog,
 * find its controls and work them. A dialog runs inside the driver's start call, which leaves it
 * open for the test to act on; its result lands in chosen when it closes. The control helpers look
 * at the top dialog anew on each call, so they fail once a message box covers it.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "controls/dialogs/file_dialogs.h"
#include "controls/edit.h"
#include "controls/navigator/nav.h"
#include "core/files/files.h"
#include "core/system/folders.h"
#include "imaging/codecs/image_io.h"
#include "imaging/fill.h"
#include "support/drivers/ui_driver.h"
#include "windowing/bars/menu.h"

namespace orvin {

/// A window system, an empty folder, and ways to run the file dialogs on it.
class dialog_test_base : public testing::Test {
protected:
  static tbasicimage plain_image(extent size) {
    tbasicimage image = imagenew32(size.width, size.height);
    imagefill(image, rgbcolor(200, 30, 30));
    return image;
  }

  void write_picture(const std::string& name, extent size = {8, 8}) {
    ASSERT_TRUE(writefile(folder + name, *imagewrite(plain_image(size), "png")));
  }

  // Until the dialog returns, running is true and chosen still holds the result of the dialog
  // before, so check running before trusting chosen.
  void start(const std::function<std::optional<std::string>()>& dialog) {
    running = true;
    ui.start([this, dialog] {
      chosen = dialog();
      running = false;
    });
  }
  void start_open(const std::string& path, int format = 0) {
    start([=, this] { return openimage(ui.system(), path, format).path; });
  }
  void start_save(const std::string& path) {
    start([=, this] { return saveimage(ui.system(), path); });
  }

  /// The first control of that class in the top dialog.
  template <class control_type>
  control_type& in_dialog() {
    if (const tbasiccontrol* dialog = ui.system().topdialog()) {
      for (tbasiccontrol* child : dialog->children()) {
        if (auto* found = dynamic_cast<control_type*>(child)) return *found;
      }
    }
    // With no control to refer to, throwing ends the test at once. Only direct children of the
    // dialog are searched.
    throw std::runtime_error("no such control in the top dialog");
  }
  tbasicnav& nav() { return in_dialog<tbasicnav>(); }
  tbasicmenu& list() { return *nav().parts().filelist; }
  tbasicedit& name_field() { return *nav().parts().nameedit; }

  /// Clicks the row that reads exactly so, where another control may show the same text.
  void click_row(tbasicmenu& in, const std::string& text) {
    const std::optional<int> index = in.findcaption(text);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(index) << text;
    // The row is scrolled into view first, since rowrect is relative to the list and a row outside
    // it could not be clicked.
    in.selectshow(*index);
    ui.click(in.bounds().origin() + in.rowrect(*index).origin() + point{60, 5});
  }

  void retype_name(std::string_view text) {
    name_field().settext("");
    ui.click(name_field());
    ui.type(text);
  }

  std::optional<std::string> chosen;
  bool running = false;
  ui_driver ui{{.size = {1000, 800}}};
  // Declared after ui, because its value comes from the driver's host.
  const std::string folder = ui.host().scratch_folder();
};

}  // namespace orvin
