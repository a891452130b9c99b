#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/containers/bytes.h"
#include "core/tracking.h"

namespace orvin {

/// Whether ASCII letters must agree in case to be equal.
enum class letter_case { exact, any };

/// One block of a byte string made of blocks: a 32-bit tag, a 32-bit length, the data.
struct tagged_block {
  std::int32_t tag = 0;
  byte_view data;  ///< points into the byte string; shorter than announced when the bytes end first
  int next = 0;    ///< the index of the following block
};

/// The library's buffer: a growable string of up to 2^31 - 1 bytes. It is a value, and converts to a `byte_view`.
///
/// An *index* counts from 0, a *position* from 1, and a *range* is a first and a last index, both inclusive. Integers
/// are little-endian. No bounds are an error: a read outside the content gives 0 or nothing, and a write past the end
/// grows the content, with zeros in any gap. Growth that cannot be had throws `std::bad_alloc` and changes nothing.
class tstr8 {
public:
  using value_type = std::uint8_t;
  using iterator = std::uint8_t*;
  using const_iterator = const std::uint8_t*;

  tstr8() = default;
  /// That many zero bytes.
  explicit tstr8(int length);
  explicit tstr8(byte_view bytes);
  tstr8(const tstr8& other);
  tstr8(tstr8&& other) noexcept;
  tstr8& operator=(const tstr8& other);
  tstr8& operator=(tstr8&& other) noexcept;
  ~tstr8() = default;

  friend bool operator==(const tstr8& left, const tstr8& right);

  // Size

  [[nodiscard]] int length() const { return length_; }
  [[nodiscard]] int capacity() const { return block_.size(); }
  [[nodiscard]] bool isempty() const { return length_ == 0; }
  [[nodiscard]] bool notempty() const { return length_ > 0; }

  /// Makes length and capacity exactly `length`.
  void setlength(int length);
  /// Makes the capacity exactly `capacity`, cutting the content when it is longer.
  void setcapacity(int capacity);
  /// Makes room for `size` bytes, with slack for further growth when it has to allocate.
  void ensurecapacity(std::int64_t size);
  /// Drops the content and frees its memory.
  void clear();

  // Direct access. Pointers and views hold until the capacity changes.

  [[nodiscard]] std::uint8_t* data() { return block_.data(); }
  [[nodiscard]] const std::uint8_t* data() const { return block_.data(); }
  [[nodiscard]] std::size_t size() const { return static_cast<std::size_t>(length_); }
  [[nodiscard]] iterator begin() { return data(); }
  [[nodiscard]] iterator end() { return data() + length_; }
  [[nodiscard]] const_iterator begin() const { return data(); }
  [[nodiscard]] const_iterator end() const { return data() + length_; }
  [[nodiscard]] std::span<std::uint8_t> getspan() { return {data(), size()}; }
  [[nodiscard]] byte_view getspan() const { return {data(), size()}; }
  /// The content as characters, without a copy.
  [[nodiscard]] std::string_view text_view() const { return text_of(getspan()); }
  /// The address of the byte nearest to `index`; null when there is none.
  [[nodiscard]] const std::uint8_t* getpointer(int index) const;

  /// The unused capacity, for a producer to write into before it calls `commit`. Its bytes have no defined value.
  [[nodiscard]] std::span<std::uint8_t> spare() { return {end(), static_cast<std::size_t>(capacity() - length_)}; }
  /// Adds the first `count` bytes of `spare()` to the content.
  void commit(std::size_t count);

  // Reading

  [[nodiscard]] std::uint8_t getbyte(int index) const { return index >= 0 && index < length_ ? data()[index] : 0; }
  [[nodiscard]] std::uint8_t getbytepos(int position) const { return position > 0 ? getbyte(position - 1) : 0; }
  [[nodiscard]] bool getbool(int index) const { return getbyte(index) != 0; }
  [[nodiscard]] std::int16_t getint16(int index) const;
  [[nodiscard]] std::int32_t getint32(int index) const;
  [[nodiscard]] std::int64_t getint64(int index) const;
  /// Element `item` of the content taken as an array of 32-bit integers.
  [[nodiscard]] std::int32_t getint32item(int item) const;
  [[nodiscard]] std::string gettext() const { return std::string(text_view()); }
  /// Up to `count` bytes from `index`; nothing when the index is outside the content.
  [[nodiscard]] byte_view slice(int index, int count) const;
  [[nodiscard]] std::string slicetext(int index, int count) const;
  /// As `slicetext`, from a position that counts from 1. Unlike the free `copytext`, which moves a position below 1 up
  /// to 1, this one reads nothing there, as `slicetext` does outside the content.
  [[nodiscard]] std::string copytext(int position, int count) const;

  /// Zeroes `target`, then copies up to `count` bytes from `index` into it. Bytes outside the content stay zero.
  void copytobuffer(std::span<std::uint8_t> target, int count, std::int64_t index) const;
  void copytobufferpos(std::span<std::uint8_t> target, int count, int position) const;
  /// As `copytobufferpos`; returns the position after the bytes asked for, even when the content ended before.
  [[nodiscard]] int readtobuffer(std::span<std::uint8_t> target, int count, int position) const;

  // Writing in place. A negative index counts as 0.

  void setbyte(int index, std::uint8_t value);
  /// Unlike the other writes, this one never grows the content.
  void setbytepos(int position, std::uint8_t value);
  void setint32(int index, std::int32_t value);
  void setint64(int index, std::int64_t value);
  void setint32item(int item, std::int32_t value);
  /// Writes up to `count` characters of `text`.
  void settextat(int index, int count, std::string_view text);
  void overwrite(byte_view source, int index);
  /// Does nothing when the range misses the source.
  void overwriterange(byte_view source, int index, int first, int last);
  /// Sets those bytes of the range that lie in the content.
  void fill(int first, int last, std::uint8_t value);

  // Appending and inserting. The index is held within the content. A source that is this very string adds nothing.
  // The forms that take a part of the source cut it to the source, and give false when it misses the source wholly.

  void addbyte(std::uint8_t value) {
    if (length_ == capacity()) ensurecapacity(std::int64_t{length_} + 1);
    data()[length_++] = value;
  }
  void addbool(bool value) { addbyte(value ? 1 : 0); }
  /// Appends the low 16 bits, so it serves signed and unsigned values alike.
  void addint16(int value);
  void addint32(std::int32_t value);
  void addbytes(std::initializer_list<std::uint8_t> bytes);
  void add(byte_view source);
  void addtext(std::string_view text);
  bool addrange(byte_view source, int first, int last);
  bool addpart(byte_view source, int index, int count);
  bool addcopy(byte_view source, int position, int count);
  bool addtextpart(std::string_view text, int index, int count);
  void insert(byte_view source, int index);
  void inserttext(std::string_view text, int index);
  bool insertrange(byte_view source, int index, int first, int last);
  bool inserttextrange(std::string_view text, int index, int first, int last);

  // Deleting and replacing

  /// Removes those bytes of the range that lie in the content, and gives up the unused capacity.
  void deleterange(int first, int last);
  void deletepart(int index, int count);
  void assign(byte_view source);
  void assignbyte(std::uint8_t value);
  /// Replaces the content and leaves slack for appending, where `settext` allocates exactly.
  void assigntext(std::string_view text);
  void settext(std::string_view text);

  // Comparing. A negative index counts as 0.

  /// Whether `other` stands at `index`. An empty `other` matches anywhere, and so does this very string.
  [[nodiscard]] bool matchat(int index, byte_view other) const;
  [[nodiscard]] bool startswith(byte_view other) const { return matchat(0, other); }
  /// Whether the signature `bytes` stands at `index`. An empty signature matches nowhere.
  [[nodiscard]] bool matchbytes(int index, std::string_view bytes, letter_case rule = letter_case::exact) const;
  [[nodiscard]] bool startswithbytes(std::string_view bytes) const { return matchbytes(0, bytes); }

  // Tagged blocks

  void addblock(std::int32_t tag, byte_view source);
  /// The block at `index`; nothing when no header fits there or its length is negative. To walk them all:
  ///
  ///     for (auto block = bytes.readblock(0); block; block = bytes.readblock(block->next))
  [[nodiscard]] std::optional<tagged_block> readblock(int index) const;

private:
  [[nodiscard]] bool is_self(byte_view source) const;
  [[nodiscard]] bool overlaps(byte_view source) const;
  bool insert_part(byte_view source, int index, std::int64_t first, std::int64_t last);
  void write_bytes(byte_view source, std::int64_t index);

  memory_block block_;
  int length_ = 0;
  [[no_unique_address]] instance_counter<object_kind::str8> counter_;
};

/// Whether the non-empty signature `bytes` stands at `index` of `content`.
[[nodiscard]] bool matchbytes(byte_view content, std::size_t index, std::string_view bytes, letter_case rule);

[[nodiscard]] tstr8 str8fromtext(std::string_view text);
[[nodiscard]] tstr8 str8fromarray(std::initializer_list<std::uint8_t> bytes);
/// One byte: the value held within 0..255.
[[nodiscard]] tstr8 str8byte(int value);
/// Up to `count` bytes or characters from a 1-based position.
[[nodiscard]] tstr8 str8copy(byte_view source, int position, int count);
[[nodiscard]] tstr8 str8fromslice(std::string_view text, int position, int count);

[[nodiscard]] inline int str8len(byte_view bytes) {
  return static_cast<int>(bytes.size());
}
[[nodiscard]] std::string str8totext(byte_view bytes);

/// Deletes `count` bytes at a 1-based position; nothing unless both are above 0.
void str8del(tstr8& bytes, int position, int count);

}  // namespace orvin
