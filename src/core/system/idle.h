#pragma once

#include <cstdint>

// How long the user has left the program alone, in milliseconds, and the economy gate that follows from it.
namespace orvin {

/// Each notes that its kind of input has just happened.
void markkeyinput();
void markbuttoninput();
void markmoveinput();
void markwheelinput();
/// Stands for input while a button is held still.
void marksystemtimer();

/// Since the pointer was last found somewhere else, inside the window or not.
[[nodiscard]] std::int64_t cursoridletime();
/// Since any input at all.
[[nodiscard]] std::int64_t useridletime();
/// Since any input other than pointer movement.
[[nodiscard]] std::int64_t inputidletime();
[[nodiscard]] std::int64_t keyidletime();

/// Follows the look setting "ecomode". Off at the start.
void set_eco_mode(bool on);

/// Whether a repaint may happen now. In economy mode that is twice a second after 30 idle seconds and once a second
/// after 10 idle minutes; `deadline` is the caller's own record of when the next one is allowed.
[[nodiscard]] bool ecomodepermits(std::int64_t& deadline);

/// Sets every mark to now, as at start-up.
void reset_input_marks();

}  // namespace orvin
