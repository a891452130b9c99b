/*
 * Drives the program through clicks and keys that end where they began, so that a caller can
 * repeat them and compare.
 */
#include "support/drivers/lasting_use.h"

#include <gtest/gtest.h>

namespace orvin {

void convert_twice(converter_driver& ui) {
  ui.click("Mirror");
  ui.click("Mirror");
}

void open_every_dialog(converter_driver& ui) {
  // A dialog left open would hide the next captions from the driver.
  const auto closed = [&] { EXPECT_EQ(ui.system().topdialog(), nullptr); };
  for (const char* caption : {"Options", "Open", "Save As"}) {
    ui.click(caption);
    ui.press(key_code::escape);
    closed();
  }
  ui.click("Show program menu");
  ui.click("About");
  ui.press(key_code::escape);
  closed();
  ui.click("Settings");
  ui.click("Custom...");
  ui.click("Cancel");
  closed();
  ui.click("Menu");
  ui.press(key_code::escape);
  ui.click("Help");
  ui.click("Help");
}

}  // namespace orvin
