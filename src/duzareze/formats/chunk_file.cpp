/*
 * Writes and reads tagged chunks, and the pair of chunks that begins a document. Writers append to
 * a tstr8; readers move a byte_reader forward, so chunks have to be asked for in the order they
 * were written.
 */
#include "duzareze/formats/chunk_file.h"

#include <string>

#include "core/text/text.h"

namespace orvin {
namespace {

/// Far more than the few known entries need. Reading settings takes time that grows faster than their number.
constexpr std::size_t longest_info_text = 8192;

constexpr std::string_view info_tag = "info";

}  // namespace

bool document_chunk::is(std::string_view name) const {
  return sametextnocase(tag, name);
}

// The tag "ab" with three bytes of data gives "ab" and two blanks, the length 3 and the data, 11
// bytes in all.
void chunkwrite(tstr8& target, std::string_view tag, byte_view data) {
  std::string field(tag);
  field.resize(chunk_tag_size, ' ');
  target.addtext(field);
  target.addint32(str8len(data));
  target.add(data);
}

void chunkwritetext(tstr8& target, std::string_view tag, std::string_view text) {
  chunkwrite(target, tag, bytes_of(text));
}

void chunkwriteint(tstr8& target, std::string_view tag, std::int32_t value) {
  tstr8 data;
  data.addint32(value);
  chunkwrite(target, tag, data);
}

std::optional<document_chunk> chunkread(byte_reader& source) {
  const std::string_view tag = source.text(chunk_tag_size);
  const std::int32_t length = source.i32le();
  if (length < 0) return std::nullopt;
  const byte_view data = source.take(length);
  // One test at the end covers a tag, a length or data that was cut short.
  if (source.overrun()) return std::nullopt;
  return document_chunk{tag, data};
}

// A chunk with another tag is consumed all the same, so a caller cannot try a second tag on it.
std::optional<byte_view> expect_chunk(byte_reader& source, std::string_view tag) {
  const std::optional<document_chunk> chunk = chunkread(source);
  if (!chunk || !chunk->is(tag)) return std::nullopt;
  return chunk->data;
}

void write_document_head(tstr8& target, std::string_view signature, byte_view info) {
  chunkwrite(target, signature);
  chunkwrite(target, info_tag, info);
}

std::optional<tvars8> read_document_head(byte_reader& source, std::string_view signature) {
  if (!expect_chunk(source, signature)) return std::nullopt;
  const std::optional<byte_view> text = expect_chunk(source, info_tag);
  if (!text) return std::nullopt;
  tvars8 info;
  // Settings past the limit are dropped without failing the read.
  info.importtext(text_of(*text).substr(0, longest_info_text));
  return info;
}

}  // namespace orvin
