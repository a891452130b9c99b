#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/containers/bytes.h"
#include "core/containers/tstr8.h"
#include "core/text/text.h"
#include "imaging/codecs/png/png.h"

// The container of a PNG file: its signature, its chunks and the texts in them.

namespace orvin {

inline constexpr std::string_view png_signature = "\x89PNG\r\n\x1A\n";
inline constexpr std::string_view png_settings_keyword = "kw.png.settings";
inline constexpr int png_sample_bits = 8;
inline constexpr int max_color_reduction = 5;

enum class png_color_type : std::uint8_t { grey = 0, rgb = 2, palette = 3, grey_alpha = 4, rgba = 6 };

struct png_chunk {
  std::string_view type;
  byte_view data;

  [[nodiscard]] bool is(std::string_view wanted) const { return sametextnocase(type, wanted); }
};

/// Reads a chunk and moves past its checksum. Nothing when it runs past the end.
[[nodiscard]] std::optional<png_chunk> pngreadchunk(byte_reader& file);

/// Opens a chunk at the end of `file`, for data whose length is not known yet. Hand the result to `end_png_chunk` once
/// the data has been appended.
[[nodiscard]] int begin_png_chunk(tstr8& file, std::string_view type);
void end_png_chunk(tstr8& file, int start);

void pngwritechunk(tstr8& file, std::string_view type, byte_view data);

/// Appends a number in PNG's byte order.
void add_big_endian(tstr8& bytes, std::uint32_t value);

/// Keeps what a text chunk may hold: line feeds and printable Latin-1, with single spaces and none at the ends.
[[nodiscard]] std::string pngtextclean(std::string_view text);

/// Appends a text chunk, cleaned. False, and nothing appended, when nothing is left of the keyword.
bool pngwritetext(tstr8& file, std::string_view keyword, std::string_view text);

struct png_text {
  std::string keyword;
  std::string text;
};

/// The two halves of a text chunk, cleaned.
[[nodiscard]] png_text pngsplittext(byte_view data);

/// The level and the reduction held within their ranges.
[[nodiscard]] png_settings clamped(png_settings settings);

/// "key.level.reduction", in decimal.
[[nodiscard]] std::string png_settings_text(const png_settings& settings);
[[nodiscard]] stored_png_settings pngparsesettings(std::string_view text);

}  // namespace orvin
