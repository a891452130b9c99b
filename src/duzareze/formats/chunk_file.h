// The container of kwd and kwp documents: chunks of a four-character tag, a 32-bit little-endian length and the data.
#pragma once

#include <optional>
#include <string_view>

#include "core/containers/bytes.h"
#include "core/containers/tstr8.h"
#include "core/containers/tvars8.h"

namespace orvin {

inline constexpr std::size_t chunk_tag_size = 4;
inline constexpr std::size_t chunk_header_size = 8;

/// It points into the bytes that were read.
struct document_chunk {
  std::string_view tag;
  byte_view data;

  /// Case is ignored.
  [[nodiscard]] bool is(std::string_view name) const;
};

/// A short tag is filled up with blanks, a long one cut.
void chunkwrite(tstr8& target, std::string_view tag, byte_view data = {});
void chunkwritetext(tstr8& target, std::string_view tag, std::string_view text);
void chunkwriteint(tstr8& target, std::string_view tag, std::int32_t value);

/// Nothing when the header does not fit, or the length is negative or runs past the end.
[[nodiscard]] std::optional<document_chunk> chunkread(byte_reader& source);

/// The data of the next chunk, if it is whole and has this tag.
[[nodiscard]] std::optional<byte_view> expect_chunk(byte_reader& source, std::string_view tag);

/// Keys of the "info" chunk that both formats write.
inline constexpr std::string_view info_landscape = "landscape";
inline constexpr std::string_view info_system_scheme = "systemscheme";
inline constexpr std::string_view info_wrap_style = "wrapstyle";
inline constexpr std::string_view info_page_color = "bgcolor";

/// Begins a document with the chunks `signature` and "info", which holds the settings' text.
void write_document_head(tstr8& target, std::string_view signature, byte_view info);
/// The settings of a document that begins with the chunks `signature` and "info".
[[nodiscard]] std::optional<tvars8> read_document_head(byte_reader& source, std::string_view signature);

}  // namespace orvin
