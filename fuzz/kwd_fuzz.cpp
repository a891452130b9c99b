#include "document_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvin;
  return check_document_reader(std::string("KWD1\0\0\0\0", 8).append(text_of({data, size})));
}
