#include "document_reader.h"
#include "duzareze/formats/chunk_file.h"

namespace orvin {
namespace {

/// Chance hardly ever gives a chunk its right length, so the bytes also serve as the chunks' contents: the length of
/// the settings, the settings, then the characters and their flags, half and half.
std::string document_made_of(byte_reader fields) {
  tstr8 bytes;
  chunkwrite(bytes, "KWD1");
  chunkwrite(bytes, "info", fields.take(fields.u8()));
  chunkwrite(bytes, "font");
  chunkwrite(bytes, "text", fields.take(fields.remaining() / 2));
  chunkwrite(bytes, "styl", fields.rest());
  return std::string(text_of(bytes));
}

}  // namespace
}  // namespace orvin

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvin;
  check_document_reader(std::string("KWD1\0\0\0\0", 8).append(text_of({data, size})));
  return check_document_reader(document_made_of(byte_reader({data, size})));
}
