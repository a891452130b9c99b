#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/containers/bytes.h"
#include "core/containers/tstr8.h"
#include "imaging/pixel.h"
#include "platform/geometry.h"

// The device-independent bitmap, which both bitmap files and icon entries hold.

namespace orvin {

enum class dib_compression : std::uint32_t { none = 0, rle8 = 1, rle4 = 2, bit_fields = 3, alpha_bit_fields = 6 };

inline constexpr std::uint32_t dib_core_header_size = 12;
inline constexpr std::uint32_t dib_info_header_size = 40;

struct dib_header {
  std::uint32_t size = dib_info_header_size;  ///< of the header itself, which tells its version
  std::int32_t width = 0;
  std::int32_t height = 0;  ///< negative when the rows run from the top down
  int bits = 0;
  dib_compression compression = dib_compression::none;
  std::uint32_t data_size = 0;
  std::uint32_t colors_used = 0;  ///< 0 for as many as the depth can tell apart

  [[nodiscard]] bool indexed() const { return bits <= 8; }
  [[nodiscard]] std::size_t palette_entries() const {
    return colors_used == 0 && indexed() ? std::size_t{1} << bits : colors_used;
  }
};

/// Reads a header of any version and moves past it. Fields that the version lacks are zero.
[[nodiscard]] dib_header read_dib_header(byte_reader& bytes);

/// Appends the first `dib_info_header_size` bytes of a header.
void write_dib_header(tstr8& bytes, const dib_header& header);

/// Entries that the file does not give are black.
using dib_palette = std::array<pixel32, 256>;

/// Reads the header's palette and moves past it.
[[nodiscard]] dib_palette read_dib_palette(byte_reader& bytes, const dib_header& header);

/// The bytes that a row's pixels take, and the same padded to a multiple of four as rows are stored.
constexpr std::size_t dib_row_size(std::size_t width, int bits) {
  return (width * bits + 7) / 8;
}
constexpr std::size_t dib_stride(std::size_t width, int bits) {
  return (dib_row_size(width, bits) + 3) / 4 * 4;
}

/// Index `x` of a row of 1, 2, 4 or 8 bits a pixel, where the first pixel of a byte is in its highest bits.
constexpr std::uint8_t packed_index(byte_view row, std::size_t x, int bits) {
  const std::size_t first_bit = x * bits;
  return (row[first_bit / 8] >> (8 - bits - first_bit % 8)) & ((1U << bits) - 1);
}

/// Puts an index into a row of zeros.
constexpr void pack_index(std::span<std::uint8_t> row, std::size_t x, int bits, std::uint8_t index) {
  const std::size_t first_bit = x * bits;
  row[first_bit / 8] |= index << (8 - bits - first_bit % 8);
}

/// Turns a whole stored row of indices, or of 24 or 32 bits a pixel, into pixels.
void unpack_dib_row(byte_view stored, int bits, const dib_palette& palette, std::span<pixel32> row);

}  // namespace orvin
