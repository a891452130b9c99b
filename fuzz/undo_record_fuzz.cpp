/*
 * Checks that undo records can be decoded, encoded again and applied. Each input is tried twice,
 * as an encoded record and as the fields of a record that is encoded first. Whatever decodes is
 * then undone and redone, each time on a fresh copy of the same short text.
 */
#include "document_reader.h"
#include "duzareze/undo/undo_record.h"

namespace orvin {
namespace {

void check_applying(undo_record record, history_direction direction) {
  const styled_text original("A few words\nin two paragraphs\n", 3);
  styled_text content = original;
  const bool applied = apply_undo_record(record, direction, content).has_value();
  // An applied record must leave the closing paragraph mark in place, and a refused one must leave
  // the text exactly as it was.
  expect_true(applied ? content.characters().ends_with(paragraph_mark) : content == original);
}

void check_record(byte_view bytes) {
  const std::optional<undo_record> record = decode_undo_record(bytes);
  if (!record) return;
  expect_true(decode_undo_record(encode_undo_record(*record)) == record);
  check_applying(*record, history_direction::undo);
  check_applying(*record, history_direction::redo);
}

/// Chance hardly ever gets past the checksums of the packed blocks, so the bytes also serve as a record's fields.
tstr8 record_made_of(byte_reader fields) {
  // The position may be any 32-bit number, negative or far past the text.
  return encode_undo_record({.action = static_cast<undo_action>(fields.u8() % 4),
                             .position = fields.i32le(),
                             .items = styled_text(text_of(fields.rest()), 700)});
}

}  // namespace
}  // namespace orvin

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvin;
  check_record({data, size});
  check_record(record_made_of(byte_reader({data, size})));
  return 0;
}
