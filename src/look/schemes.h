// Colour schemes: every colour of the look, in numbered slots.
//
// A scheme is kept as a "col2" text: those four letters, then for each slot its number, red, green and blue as three
// decimal digits each. On the clipboard it travels as the shorter "(col3" text: for each slot red, green, blue and the
// slot's number in hex, then ")". Whatever a text lacks comes from the default scheme.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/color.h"

namespace orvin {

/// The numbers are those of the texts.
enum class schemeslot : int {
  none = -1,

  frame = 1,
  frame2 = 2,

  standard_background = 50,
  standard_border,
  standard_highlight,
  standard_hover,
  standard_text,
  standard_text_highlight,
  standard_text_disable,
  standard_disable,
  standard_disable_border,

  title_background = 100,
  title_border,
  title_highlight,
  title_hover,
  title_text,
  title_text_highlight,
  title_text_disable,
  title_disable,
  title_disable_border,

  // What the scheme editor's generators were last given. Only "col2" texts carry these.
  seed_frame = 200,
  seed_title,
  seed_standard,
  seed_all_in_one,
  seed_dark_light,
  seed_light_dark,
};

/// A look entry: the colours and fonts of one kind of control.
struct tvirtualinfo {
  colorvalue frame = 0;
  colorvalue frame2 = 0;
  colorvalue frame_outer = 0;  ///< on the outside of the frame style in use; no part of a scheme
  colorvalue frame_inner = 0;  ///< on its inside
  colorvalue border = 0;
  colorvalue background = 0;
  colorvalue highlight = 0;
  colorvalue hover = 0;
  colorvalue disable = 0;
  colorvalue disable_border = 0;
  colorvalue text_disable = 0;
  colorvalue text = 0;
  colorvalue text_highlight = 0;
  std::string font_name;
  int font = 0;  ///< a slot of the font cache
  int bold_font = 0;
  int font_height = 0;
  int bold_font_height = 0;

  friend bool operator==(const tvirtualinfo&, const tvirtualinfo&) = default;
};

/// All that a scheme fills.
struct look_entries {
  tvirtualinfo standard;  ///< ordinary controls
  tvirtualinfo title;     ///< title areas
  std::array<colorvalue, 6> seeds{};

  friend bool operator==(const look_entries&, const look_entries&) = default;
};

inline constexpr std::string_view default_scheme_name = "?Default";
inline constexpr std::string_view pasted_scheme_name = "?paste_and_use";

/// With a digit behind it, it names one of the schemes that the user can edit.
inline constexpr std::string_view custom_scheme_prefix = "?custom";
inline constexpr int custom_scheme_count = 10;

/// The colour that a slot has where not even the default scheme gives it; nothing for a number that is no slot.
std::optional<colorvalue> schemeslotdefault(schemeslot slot);

/// Whether "(col3" texts and built-in schemes carry this slot.
bool schemecol3slot(schemeslot slot);

/// The slot's colour in `scheme`, or else in the default scheme, or else its `schemeslotdefault`; `nocolor` for a
/// number that is no slot.
colorvalue schemeslotcolour(std::string_view scheme, schemeslot slot);

/// A channel made brighter, or darker, by -100 to 100 percent of itself.
int shiftbrightness(int channel, int percent);

/// The twelve digits of one slot.
std::string schemegroup(schemeslot slot, colorvalue color, int shift = 0);

/// The complete "col2" text of `scheme` with one slot (or `schemeslot::none`) set and the brightness of all shifted.
std::string schemewrite(std::string_view scheme, schemeslot slot, colorvalue color, int shift);
inline std::string schemesetslot(std::string_view scheme, schemeslot slot, colorvalue color) {
  return schemewrite(scheme, slot, color, 0);
}

std::string schemefrominfo(const look_entries& entries);

/// The colours of a scheme; the fonts and the frame style's colours stay 0.
look_entries schemetoinfo(std::string_view scheme);

/// The "(col3" form.
std::string schemecol3(std::string_view scheme);

/// "col2" and all the digits that follow it, whatever stands between; empty without those four characters.
std::string schemecleancol2(std::string_view text);

/// Finds a scheme in pasted text and gives it as "col2" text, its brightness shifted. A "(col3" text changes only the
/// slots that it names, and keeps the rest of the look in use. Nothing when the text names no slot.
std::optional<std::string> schemefromtext(std::string_view text, int shift);
inline std::optional<std::string> schemefrompaste(std::string_view text) {
  return schemefromtext(text, 0);
}

/// The "col2" text of "?Army", "?Army 2" and so on, ignoring case; "?Black" for a name that is not built in.
std::string builtinscheme(std::string_view name);

/// Their names as the user sees them, without the "?".
std::vector<std::string> builtin_scheme_names();

/// Where the saved scheme of that name is kept.
std::string scheme_file_path(std::string_view name);

/// The text of a saved scheme; nothing when it cannot be read.
std::optional<std::string> schemefile(std::string_view name);

/// The colours of "?default", "?paste_and_use", "?custom0" to "?custom9", a built-in or (without "?") a saved scheme.
/// Nothing when the name does not resolve.
std::optional<look_entries> applyscheme(std::string_view name);

}  // namespace orvin
