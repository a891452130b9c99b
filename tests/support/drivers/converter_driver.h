#pragma once

#include "app/repeater.h"
#include "support/drivers/ui_driver.h"

namespace orvin {

/// The whole program under the interface driver, with its first picture on show:
///
///     converter_driver ui;
///     ui.click("White");
///     EXPECT_EQ(ui.converter().chosen().conversion.style, transparency_style::white);
class converter_driver : public ui_driver {
public:
  /// The options' `size` and `create_form` are not used.
  explicit converter_driver(ui_options options = {});

  /// Only while the program is `alive`.
  [[nodiscard]] trepeater& converter();
};

}  // namespace orvin
