#pragma once

#include <cstdint>

#include "core/containers/bytes.h"

// The reflected CRC-32 of ISO 3309, as PNG uses it. Values are in their final form: a running one starts at 0.

namespace orvin {

[[nodiscard]] std::uint32_t crc32of(byte_view bytes);

/// The running value with more bytes folded in.
[[nodiscard]] std::uint32_t crc32add(std::uint32_t running, byte_view bytes);
[[nodiscard]] std::uint32_t crc32add(std::uint32_t running, std::uint8_t byte);

/// The CRC of the 1-based positions `first` to `last`, which are held within the bytes and take in one at least.
[[nodiscard]] std::uint32_t crc32range(byte_view bytes, int first, int last);

/// The CRC with another reflected polynomial; 0 stands for the usual one.
[[nodiscard]] std::uint32_t crc32poly(byte_view bytes, std::uint32_t polynomial);

}  // namespace orvin
