#include <array>

#include "document_reader.h"
#include "duzareze/formats/chunk_file.h"

namespace orvin {
namespace {

constexpr std::array<std::string_view, 3> item_kinds = {"f", "t", "i"};
constexpr std::array<std::string_view, 11> item_tags = {"_tid", "_brc", "_bkc", "_fcl", "_fsz", "_fsy",
                                                        "_fs2", "_fnm", "_fds", "_imd", "none"};

/// Chance hardly ever gives a chunk its right length, so the bytes also serve as the chunks' contents: the settings,
/// the positions, then items of a kind, a number and fields, each field a tag, a length and its bytes.
std::string document_made_of(byte_reader fields) {
  tstr8 bytes;
  chunkwrite(bytes, "KWP1");
  chunkwrite(bytes, "info", fields.take(fields.u8()));
  chunkwrite(bytes, "data", fields.take(3 * std::size_t{fields.u8()}));
  chunkwrite(bytes, "list");
  while (!fields.at_end()) {
    const std::uint8_t head = fields.u8();
    chunkwritetext(bytes, "begi", std::string(item_kinds[head % item_kinds.size()]) + std::to_string(fields.u8()));
    for (int count = head / item_kinds.size() % 8; count > 0; --count) {
      const std::string_view tag = item_tags[fields.u8() % item_tags.size()];
      chunkwrite(bytes, tag, fields.take(fields.u16le()));
    }
    chunkwrite(bytes, "end!");
  }
  chunkwrite(bytes, "lise");
  return std::string(text_of(bytes));
}

}  // namespace
}  // namespace orvin

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvin;
  check_document_reader(std::string("KWP1\0\0\0\0", 8).append(text_of({data, size})));
  return check_document_reader(document_made_of(byte_reader({data, size})));
}
