#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace orvin {

/// Bytes that somebody else owns.
using byte_view = std::span<const std::uint8_t>;

inline byte_view bytes_of(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view text_of(byte_view bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// The one way to read bytes that come from outside. It never looks past its end: a number that is not wholly there
/// reads as 0, a run of bytes comes back short, and either sets `overrun()`.
class byte_reader {
public:
  byte_reader() = default;
  explicit byte_reader(byte_view bytes) : bytes_(bytes) {}

  std::size_t size() const { return bytes_.size(); }
  std::size_t position() const { return position_; }
  std::size_t remaining() const { return bytes_.size() - position_; }
  bool at_end() const { return remaining() == 0; }

  /// Whether any read, skip or seek so far asked for more than there was.
  bool overrun() const { return overrun_; }

  /// All that has not been read yet, without moving on.
  byte_view rest() const { return bytes_.subspan(position_); }

  void seek(std::size_t position) {
    position_ = 0;
    skip(position);
  }

  void skip(std::size_t count) { take(count); }

  /// The next `count` bytes, or as many as are left.
  byte_view take(std::size_t count) {
    overrun_ |= count > remaining();
    const byte_view taken = bytes_.subspan(position_, std::min(count, remaining()));
    position_ += taken.size();
    return taken;
  }

  std::string_view text(std::size_t count) { return text_of(take(count)); }

  /// A reader of its own for the next `count` bytes.
  byte_reader chunk(std::size_t count) { return byte_reader(take(count)); }

  /// Moves past `tag` if it comes next.
  bool accept(std::string_view tag) {
    if (!text_of(rest()).starts_with(tag)) return false;
    position_ += tag.size();
    return true;
  }

  std::uint8_t u8() { return little_endian<std::uint8_t>(); }
  std::uint16_t u16le() { return little_endian<std::uint16_t>(); }
  std::uint32_t u32le() { return little_endian<std::uint32_t>(); }
  std::uint64_t u64le() { return little_endian<std::uint64_t>(); }
  std::int16_t i16le() { return static_cast<std::int16_t>(u16le()); }
  std::int32_t i32le() { return static_cast<std::int32_t>(u32le()); }
  std::int64_t i64le() { return static_cast<std::int64_t>(u64le()); }
  std::uint16_t u16be() { return big_endian<std::uint16_t>(); }
  std::uint32_t u32be() { return big_endian<std::uint32_t>(); }

private:
  template <typename Unsigned>
  Unsigned little_endian() {
    const byte_view field = take(sizeof(Unsigned));
    if (field.size() < sizeof(Unsigned)) return 0;
    Unsigned value = 0;
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i) value |= static_cast<Unsigned>(Unsigned{field[i]} << (8 * i));
    return value;
  }

  template <typename Unsigned>
  Unsigned big_endian() {
    const byte_view field = take(sizeof(Unsigned));
    if (field.size() < sizeof(Unsigned)) return 0;
    Unsigned value = 0;
    for (const std::uint8_t byte : field) value = static_cast<Unsigned>(value << 8 | byte);
    return value;
  }

  byte_view bytes_;
  std::size_t position_ = 0;
  bool overrun_ = false;
};

}  // namespace orvin
