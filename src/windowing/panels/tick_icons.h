#pragma once

#include "core/icon_id.h"

namespace orvin {

[[nodiscard]] constexpr icon_id tickboxicon(bool ticked) {
  return ticked ? icon_id::switch_on : icon_id::switch_off;
}

/// For a menu item that is one of a group of choices.
[[nodiscard]] constexpr icon_id menuradioicon(bool selected) {
  return selected ? icon_id::chosen : icon_id::unchosen;
}

/// For a menu item that is switched on and off.
[[nodiscard]] constexpr icon_id menutickicon(bool ticked) {
  return ticked ? icon_id::ticked : icon_id::unticked;
}

}  // namespace orvin
