#pragma once

#include <string>

namespace orvin {

/// The maker's addresses, the words that end the name of each shortcut, and the lines of the About window.
enum class carried_text { portal, software, vintage, instagram, facebook, twitter, shortcut_suffix, about };

/// The readable text; empty when the carried one is damaged.
[[nodiscard]] std::string open_carried(carried_text which);

}  // namespace orvin
