// Feeds the core's readers of outside bytes, and checks that each of its writers is undone by its reader.

#include <cstdlib>

#include "core/containers/tvars8.h"
#include "core/encoding/base64.h"
#include "core/encoding/compression.h"
#include "core/encoding/scrambler.h"
#include "core/files/sniffer.h"
#include "core/text/codepage.h"
#include "core/text/number_text.h"

namespace orvin {
namespace {

// Aborting makes a broken rule a crash, which the fuzzer reports together with the input.
void require(bool condition) {
  if (!condition) std::abort();
}

void read_as_anything(const tstr8& bytes) {
  constexpr int limit = 1 << 16;
  // A refused stream counts as empty and passes; one that unpacks must keep to the limit of 65,536
  // bytes.
  require(decompressbuffer(bytes, limit).value_or({}).length() <= limit);
  require(from_utf8(bytes.text_view()).size() <= bytes.size());
  require(sniffpicture(bytes).value_or(sniffed_picture{}).format != file_format::b64);
  require(openedcopy(bytes).size() <= bytes.size());
  require(!fixeddecimals(bytes.text_view(), 2, digit_grouping::commas).empty());
  // A next of 0 would lead back to the first block, and the walk would never end.
  for (auto block = bytes.readblock(0); block; block = bytes.readblock(block->next)) require(block->next > 0);

  tvars8 store;
  store.importtext(bytes);
  const tstr8 exported = store.exporttext();
  // The input may be malformed, so the first export need not equal it. What has been exported once
  // must come back unchanged.
  store.importtext(exported);
  require(store.exporttext() == exported);
}

void write_and_read_back(const tstr8& bytes) {
  require(base64decode(base64encode(bytes, bytes.getbyte(0))) == bytes);
  // A failure on either side becomes an empty result, which fails the comparison unless the input
  // was empty.
  require(decompressbuffer(compressbuffer(bytes).value_or({})).value_or({}) == bytes);
  require(openedcopy(pack_text(bytes.text_view())) == bytes.text_view());
}

}  // namespace
}  // namespace orvin

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const orvin::tstr8 bytes(orvin::byte_view(data, size));
  orvin::read_as_anything(bytes);
  orvin::write_and_read_back(bytes);
  return 0;
}
