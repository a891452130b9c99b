// Where the caret goes for each kind of move. A move is asked for at once and made by the next timer.
#pragma once

#include <optional>
#include <string_view>

#include "duzareze/record.h"

namespace orvin {

enum class caret_move {
  left,
  right,
  start_of_line,
  end_of_line,
  word_left,
  word_right,
  up,
  down,
  page_up,
  page_down,
  home,
  end,
};

/// The move that the directive "move" calls by this name, in any case.
[[nodiscard]] std::optional<caret_move> caret_move_named(std::string_view name);

void request_move(tduzareze& core, caret_move move);

/// Makes the move that is waiting, if any. While Shift is down it extends the selection.
void apply_pending_move(tduzareze& core);

}  // namespace orvin
