#pragma once

#include <span>
#include <string_view>

#include "controls/values/int.h"
#include "controls/values/sel.h"
#include "controls/values/set.h"

// Controls that stand for a system setting. Each shows the applied value, and stores the user's choice for the next
// step of the system timer to apply.
namespace orvin {

class tbasicmenu;
class tbasictick;

struct int_option {
  std::string_view caption;
  std::string_view key;
  std::string_view hint;
  int_range range;
  std::string_view colorname;
};

struct option_switch {
  std::string_view caption;
  std::string_view key;
  std::string_view hint;
};

struct set_option {
  std::string_view caption;
  std::span<const option_switch> switches;
  int columns = 0;
  std::string_view colorname;
};

struct option_choice {
  std::string_view caption;
  std::string_view name;  ///< what is stored
  std::string_view hint;
};

struct sel_option {
  std::string_view caption;
  std::string_view key;
  std::string_view applied_key = {};  ///< under which the applied value is read, where that is not `key`
  std::string_view hint = {};
  std::span<const option_choice> choices;
  int columns = 0;
  std::string_view colorname;
};

tbasicint& newoptionint(tbasiccontrol& page, const int_option& option);
tbasicset& newoptionset(tbasiccontrol& page, const set_option& option);
tbasicsel& newoptionsel(tbasiccontrol& page, const sel_option& option);
/// A list whose items' commands are the values of the setting `key`.
tbasicmenu& new_option_list(tbasiccontrol& page, std::string_view key, std::string_view hint, int visiblerows);

/// Each stores what the control shows under its `settingskey`; a set, under the names of its items.
void optionchanged(const tbasicmenu& list);
void optionchanged(const tbasictick& box);
void optionchanged(const tbasicint& number);
void optionchanged(const tbasicset& switches);
void optionchanged(const tbasicsel& choice);

/// For a choice of fonts: a click on "Custom" while that is selected asks which font it is to be.
void optionpicked(const tbasicsel& fonts);

/// For the choice of cursors: a click on "Custom" while that is in use asks for a cursor file.
void cursor_option_changed(const tbasicsel& cursors);

/// Forgets the cursor file that was chosen last.
void forget_cursor_file();

}  // namespace orvin
