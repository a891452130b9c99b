// The same few things done over and over, after which the program should hold what it held before.
#pragma once

#include "support/drivers/converter_driver.h"

namespace orvin {

/// Two conversions: an effect ticked, and ticked off again.
void convert_twice(converter_driver& ui);

/// Opens and closes Options, Open, Save As, About, the colour picker and the file menu, and shows and hides help.
void open_every_dialog(converter_driver& ui);

}  // namespace orvin
