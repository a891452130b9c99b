// The main window's two popup menus. Each function adds to a menu list that has been begun.
#pragma once

#include "core/containers/tstr8.h"

namespace orvin {

class document;
struct preferences;

void fill_file_menu(tstr8& list, const document& shown);
void fill_settings_menu(tstr8& list, const preferences& chosen);

}  // namespace orvin
