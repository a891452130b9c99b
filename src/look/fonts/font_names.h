// Font aliases, and the fonts that are installed. Names are display text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvin {

/// They stand for the two fonts that the user has chosen.
inline constexpr std::string_view first_font_alias = "$fontname";
inline constexpr std::string_view second_font_alias = "$fontname2";

inline constexpr std::string_view default_font_name = "Arial";
inline constexpr std::string_view default_second_font_name = "Courier New";

/// The font behind an alias, given the two chosen fonts; nothing when `name` is no alias. Case is ignored. The empty
/// name and the document styles, which begin with "$brisa.", are aliases of the default font.
std::optional<std::string> fontaliaswith(std::string_view name, std::string_view first, std::string_view second);

/// `fontaliaswith` for the fonts of the applied settings.
std::optional<std::string> fontaliasused(std::string_view name);

/// The font behind an alias, or else `name` itself.
std::string resolvefontname(std::string_view name);

/// Without CR, LF, tab and NUL.
std::string cleanfontname(std::string_view name);

/// The given names cleaned, sorted and without repeats; three standard names when none is left.
std::vector<std::string> listfontsfrom(const std::vector<std::string>& names);

/// `listfontsfrom` the installed fonts.
std::vector<std::string> listfonts();

/// The installed font that draws `name`: the font itself, or the one that stands in for it, as one does for "Arial".
std::string installedfontfor(std::string_view name);

}  // namespace orvin
