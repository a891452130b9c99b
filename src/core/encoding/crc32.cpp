/*
 * Computes CRC-32 values, through zlib for the usual polynomial and through a table built on each
 * call for another one.
 */
#include "core/encoding/crc32.h"

#include <zlib.h>

#include <array>

#include "core/numbers.h"

namespace orvin {
namespace {

using crc_table = std::array<std::uint32_t, 256>;

crc_table crc32table(std::uint32_t polynomial) {
  crc_table table{};
  for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
    std::uint32_t entry = byte;
    // Bits leave at the low end, as the reflected form requires, and each 1 that drops out folds
    // the polynomial in.
    for (int bit = 0; bit < 8; ++bit) entry = (entry & 1) != 0 ? entry >> 1 ^ polynomial : entry >> 1;
    table[byte] = entry;
  }
  return table;
}

}  // namespace

std::uint32_t crc32of(byte_view bytes) {
  return crc32add(0, bytes);
}

std::uint32_t crc32add(std::uint32_t running, byte_view bytes) {
  // zlib takes a null pointer as a request for the starting value.
  return bytes.empty() ? running : static_cast<std::uint32_t>(crc32_z(running, bytes.data(), bytes.size()));
}

std::uint32_t crc32add(std::uint32_t running, std::uint8_t byte) {
  return crc32add(running, byte_view(&byte, 1));
}

std::uint32_t crc32range(byte_view bytes, int first, int last) {
  if (bytes.empty()) return 0;
  const std::int64_t start = clampint64(first, 1, std::ssize(bytes));
  // Clamping to start keeps one byte at least: of 10 bytes, 8 to 2 becomes 8 to 8, and 0 to 3
  // becomes 1 to 3.
  const std::int64_t stop = clampint64(last, start, std::ssize(bytes));
  return crc32of(bytes.subspan(start - 1, stop - start + 1));
}

std::uint32_t crc32poly(byte_view bytes, std::uint32_t polynomial) {
  if (polynomial == 0) return crc32of(bytes);

  const crc_table table = crc32table(polynomial);
  // Starting from all ones and inverting at the end matches what zlib does internally; no bytes
  // give 0 either way.
  std::uint32_t remainder = ~0U;
  for (const std::uint8_t byte : bytes) remainder = table[(remainder ^ byte) & 0xFF] ^ remainder >> 8;
  return ~remainder;
}

}  // namespace orvin
