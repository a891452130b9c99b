/*
 * Feeds the document reader the input behind an RTF opening, whose trailing backslash makes the
 * first bytes read as a control word.
 */
#include "document_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvin;
  return check_document_reader(std::string("{\\rtf1\\").append(text_of({data, size})));
}
