// One step of the undo history, and its stored form.
#pragma once

#include <optional>

#include "core/containers/bytes.h"
#include "core/containers/tstr8.h"
#include "duzareze/model/styled_text.h"
#include "platform/geometry.h"

namespace orvin {

/// What undoing a step does with the record's items. Redoing it does the opposite.
enum class undo_action { replace, insert, erase };

enum class history_direction { undo, redo };

struct undo_record {
  undo_action action = undo_action::replace;
  int position = 1;
  styled_text items;
  int caret = 1;
  int anchor = 1;
  point scroll;  ///< the document's pixel at the top left of the view

  friend bool operator==(const undo_record&, const undo_record&) = default;
};

/// Tagged blocks: a signature, the numbers as a settings text, then the characters and the low and high bytes of their
/// indexes, each compressed and scrambled.
[[nodiscard]] tstr8 encode_undo_record(const undo_record& record);

/// Nothing unless the bytes are a whole, consistent record.
[[nodiscard]] std::optional<undo_record> decode_undo_record(byte_view bytes);

/// Changes `content` and gives the range that the record's items now fill, which is empty when they were taken out. A
/// replacing record is left holding what it replaced. Nothing, and no change, when the record does not fit the text.
[[nodiscard]] std::optional<text_range> apply_undo_record(undo_record& record, history_direction direction,
                                                          styled_text& content);

}  // namespace orvin
