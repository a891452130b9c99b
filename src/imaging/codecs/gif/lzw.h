#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/containers/bytes.h"
#include "core/containers/tstr8.h"
#include "core/tracking.h"
#include "platform/geometry.h"

// The LZW coding of GIF89a (its appendix F). A code stream is one byte for the minimum code size, then the codes,
// lowest bit first, in sub-blocks: a length of 1..255 and that many bytes, until a length of 0.

namespace orvin {

/// The content of a chain of sub-blocks, as far as it is there. Moves past the chain.
[[nodiscard]] std::vector<std::uint8_t> read_sub_blocks(byte_reader& bytes);
void skip_sub_blocks(byte_reader& bytes);

enum class row_order { sequential, interlaced };

/// The indices of a frame, row by row from the top. A stream that is short or damaged leaves the rest of them zero.
[[nodiscard]] std::vector<std::uint8_t> lzwdecode(byte_view stream, extent size, row_order order);

/// Appends the code stream for `indices`, always with a minimum code size of 8.
void lzwencode(byte_view indices, tstr8& stream);

/// The encoder's dictionary, from a key of 20 bits (a prefix code and the next byte) to a code of 12.
class thashtable : public tobjectex {
public:
  static constexpr std::uint32_t size = 8009;

  static constexpr std::uint32_t hashslot(std::uint32_t key) { return (key ^ (key >> 4)) % size; }

  /// Doubling comes back to its start after 4004 steps: more than there are codes, so a probe meets an empty slot.
  static constexpr std::uint32_t hashprobe(std::uint32_t slot) { return slot == 0 ? size - 1 : 2 * slot % size; }

  thashtable() { clear(); }

  void clear() { entries_.fill(empty); }
  void add(std::uint32_t key, std::uint32_t code) { entries_[slot_of(key)] = key << code_bits | code; }

  [[nodiscard]] std::optional<std::uint32_t> find(std::uint32_t key) const {
    const std::uint32_t entry = entries_[slot_of(key)];
    if (entry == empty) return std::nullopt;
    return entry & ((1U << code_bits) - 1);
  }

private:
  static constexpr int code_bits = 12;
  static constexpr std::uint32_t empty = 0xFFFFFFFF;

  /// The slot that holds the key, or the empty one where it belongs.
  [[nodiscard]] std::uint32_t slot_of(std::uint32_t key) const {
    std::uint32_t slot = hashslot(key);
    while (entries_[slot] != empty && entries_[slot] >> code_bits != key) slot = hashprobe(slot);
    return slot;
  }

  std::array<std::uint32_t, size> entries_;
};

}  // namespace orvin
