/*
 * Has the base driver build the program's real main form.
 */
#include "support/drivers/converter_driver.h"

#include <stdexcept>

#include "app/main_form.h"
#include "controls/options/options_dialog.h"
#include "controls/picture_box.h"

namespace orvin {
namespace {

ui_options with_converter(ui_options options) {
  // Runs when the form is made, and first clears what an earlier driver in the same process left
  // in the dialog and the picture box.
  options.create_form = [] {
    reset_options_dialog();
    forget_picture_box_file();
    connect_layers();
    return std::make_unique<TForm1>();
  };
  return options;
}

}  // namespace

converter_driver::converter_driver(ui_options options) : ui_driver(with_converter(std::move(options))) {}

trepeater& converter_driver::converter() {
  if (!alive()) throw std::logic_error("the program has ended");
  return dynamic_cast<trepeater&>(*program_object());
}

}  // namespace orvin
