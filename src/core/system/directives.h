#pragma once

#include <string>
#include <string_view>

namespace orvin {

enum class directive_mode {
  query,  ///< only work out the result
  act,    ///< also create the folder, open the address, make or remove the shortcut
};

/// Answers a question about the program's places and the maker's addresses. An empty `value` stands for "Orvin".
///
///   folder, folderkw, root        the area named by `value`, the maker folder, the program's folder
///   showroot, showhelp            open the program's folder, toggle the help panel; both in either mode
///   newinstance                   the program file; acting saves the settings and starts it again
///   portal, software, vintage, instagram, facebook, twitter
///                                 one of the maker's addresses
///   program, nprogram, vprogram   the page of the program named by `value`; with "zip" appended, its download
///   startmenu, desktop            the shortcut named by `value`, with ".create" (the default), ".del", ".toggle",
///                                 or ".exists", which answers "1" or "0"
///
/// Case is ignored. Anything else is reported with `showerror`.
std::string runshelldirective(std::string_view directive, std::string_view value = {},
                              directive_mode mode = directive_mode::act);

/// The text without its spaces, no-break spaces and tabs.
[[nodiscard]] std::string tidyname(std::string_view text);

}  // namespace orvin
