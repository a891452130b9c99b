// The caret and the selection.
#pragma once

#include <string_view>

#include "duzareze/record.h"

namespace orvin {

/// Never includes the final line end.
[[nodiscard]] text_range selection_of(const tduzareze& core);

/// Keeps the caret from blinking for a moment, while the user is at work.
void duzarezecaretwake(tduzareze& core);

enum class anchor_mode { follows, stays };

/// Puts the caret at a position, which is clamped, and takes the typing style from there. A move that was still waiting
/// for the timer is forgotten.
void duzarezesetcaret(tduzareze& core, int position, anchor_mode anchor = anchor_mode::follows);

/// Moves the other end of the selection.
void set_anchor(tduzareze& core, int position);

void select_all(tduzareze& core);

/// Takes the typing style from the item before the caret. Behind a picture only the alignment is taken.
void duzarezereadstyle(tduzareze& core);

/// The run of characters without a blank that the caret stands in; empty when it stands on a blank.
[[nodiscard]] std::string_view duzarezewordatcaret(const tduzareze& core);

/// Opens the web or mail address at the caret, unless links are off or text is selected.
void duzarezeopenlink(const tduzareze& core);

}  // namespace orvin
