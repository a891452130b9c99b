#include "core/containers/tstr8.h"

#include <algorithm>
#include <array>
#include <functional>
#include <new>
#include <utility>

#include "core/numbers.h"
#include "core/text/text.h"

namespace orvin {
namespace {

constexpr int block_header_size = 8;

/// The room that growth to `size` leaves spare: the size rounded up to a power of ten, within these bounds.
int growth_slack(std::int64_t size) {
  constexpr int least_slack = 100;
  constexpr int most_slack = 1'000'000;
  int slack = least_slack;
  while (slack < size && slack < most_slack) slack *= 10;
  return slack;
}

int checked_length(std::int64_t length) {
  if (length > max_int) throw std::bad_alloc();
  return static_cast<int>(length);
}

template <typename Integer>
std::array<std::uint8_t, sizeof(Integer)> little_endian(Integer value) {
  std::array<std::uint8_t, sizeof(Integer)> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
  return bytes;
}

/// Where the numbered 32-bit item starts.
std::int64_t item_index(int item) {
  return std::int64_t{item} * std::int64_t{sizeof(std::int32_t)};
}

/// Those bytes of an inclusive range that lie in `source`.
byte_view range_of(byte_view source, std::int64_t first, std::int64_t last) {
  const std::int64_t begin = std::max<std::int64_t>(first, 0);
  const std::int64_t end = std::min<std::int64_t>(last + 1, std::ssize(source));
  return begin < end ? source.subspan(begin, end - begin) : byte_view{};
}

}  // namespace

tstr8::tstr8(int length) {
  setlength(length);
}

tstr8::tstr8(byte_view bytes) {
  setcapacity(checked_length(std::ssize(bytes)));
  std::ranges::copy(bytes, data());
  length_ = capacity();
}

tstr8::tstr8(const tstr8& other) : tstr8(other.getspan()) {}

tstr8::tstr8(tstr8&& other) noexcept : block_(std::move(other.block_)), length_(std::exchange(other.length_, 0)) {}

tstr8& tstr8::operator=(const tstr8& other) {
  if (this != &other) *this = tstr8(other);
  return *this;
}

tstr8& tstr8::operator=(tstr8&& other) noexcept {
  block_ = std::move(other.block_);
  length_ = std::exchange(other.length_, 0);
  return *this;
}

bool operator==(const tstr8& left, const tstr8& right) {
  return left.text_view() == right.text_view();
}

// Size

void tstr8::setlength(int length) {
  const int old_capacity = capacity();
  if (!block_.memresizezero(length)) throw std::bad_alloc();

  // What was spare capacity may hold old bytes.
  const int stale_end = std::min(old_capacity, capacity());
  if (stale_end > length_) std::fill(end(), data() + stale_end, 0);
  length_ = capacity();
}

void tstr8::setcapacity(int capacity) {
  if (!block_.memresize(capacity)) throw std::bad_alloc();
  length_ = std::min(length_, block_.size());
}

void tstr8::ensurecapacity(std::int64_t size) {
  if (checked_length(std::max<std::int64_t>(size, 0)) <= capacity()) return;
  setcapacity(saturate_int(size + growth_slack(size)));
}

void tstr8::clear() {
  block_.memfree();
  length_ = 0;
}

void tstr8::commit(std::size_t count) {
  length_ += static_cast<int>(std::min(count, spare().size()));
}

// Reading

const std::uint8_t* tstr8::getpointer(int index) const {
  return isempty() ? nullptr : data() + clampint(index, 0, length_ - 1);
}

std::int16_t tstr8::getint16(int index) const {
  return byte_reader(slice(index, sizeof(std::int16_t))).i16le();
}

std::int32_t tstr8::getint32(int index) const {
  return byte_reader(slice(index, sizeof(std::int32_t))).i32le();
}

std::int64_t tstr8::getint64(int index) const {
  return byte_reader(slice(index, sizeof(std::int64_t))).i64le();
}

std::int32_t tstr8::getint32item(int item) const {
  return getint32(saturate_int(item_index(item)));
}

byte_view tstr8::slice(int index, int count) const {
  return index < 0 ? byte_view{} : range_of(*this, index, std::int64_t{index} + count - 1);
}

std::string tstr8::slicetext(int index, int count) const {
  return str8totext(slice(index, count));
}

std::string tstr8::copytext(int position, int count) const {
  return position > 0 ? slicetext(position - 1, count) : std::string();
}

void tstr8::copytobuffer(std::span<std::uint8_t> target, int count, std::int64_t index) const {
  std::ranges::fill(target, 0);
  if (index >= length_ || count <= 0) return;

  const byte_view present = range_of(*this, index, index + std::min<std::int64_t>(count, std::ssize(target)) - 1);
  if (!present.empty()) std::ranges::copy(present, target.begin() + (index < 0 ? -index : 0));
}

void tstr8::copytobufferpos(std::span<std::uint8_t> target, int count, int position) const {
  copytobuffer(target, count, std::int64_t{position} - 1);
}

int tstr8::readtobuffer(std::span<std::uint8_t> target, int count, int position) const {
  copytobufferpos(target, count, position);
  return saturate_int(position + clampint64(count, 0, std::ssize(target)));
}

// Writing in place

void tstr8::write_bytes(byte_view source, std::int64_t index) {
  if (source.empty() || is_self(source)) return;
  if (overlaps(source)) return write_bytes(tstr8(source), index);

  const std::int64_t start = std::max<std::int64_t>(index, 0);
  const std::int64_t stop = start + std::ssize(source);
  ensurecapacity(stop);
  if (start > length_) std::fill(end(), data() + start, 0);
  std::ranges::copy(source, data() + start);
  length_ = std::max(length_, static_cast<int>(stop));
}

void tstr8::setbyte(int index, std::uint8_t value) {
  write_bytes({&value, 1}, index);
}

void tstr8::setbytepos(int position, std::uint8_t value) {
  if (position >= 1 && position <= length_) data()[position - 1] = value;
}

void tstr8::setint32(int index, std::int32_t value) {
  write_bytes(little_endian(value), index);
}

void tstr8::setint64(int index, std::int64_t value) {
  write_bytes(little_endian(value), index);
}

void tstr8::setint32item(int item, std::int32_t value) {
  write_bytes(little_endian(value), item_index(item));
}

void tstr8::settextat(int index, int count, std::string_view text) {
  write_bytes(bytes_of(text.substr(0, std::max(count, 0))), index);
}

void tstr8::overwrite(byte_view source, int index) {
  write_bytes(source, index);
}

void tstr8::overwriterange(byte_view source, int index, int first, int last) {
  if (!is_self(source)) write_bytes(range_of(source, first, last), index);
}

void tstr8::fill(int first, int last, std::uint8_t value) {
  const std::size_t count = range_of(*this, first, last).size();
  if (count > 0) std::fill_n(data() + std::max(first, 0), count, value);
}

// Appending and inserting

bool tstr8::is_self(byte_view source) const {
  return source.data() == data() && source.size() == size();
}

bool tstr8::overlaps(byte_view source) const {
  return std::greater_equal()(source.data(), begin()) && std::less()(source.data(), end());
}

void tstr8::insert(byte_view source, int index) {
  if (source.empty() || is_self(source)) return;
  // Growth may move the very bytes that are to be inserted.
  if (overlaps(source)) return insert(tstr8(source), index);

  ensurecapacity(length_ + std::ssize(source));
  std::uint8_t* gap = data() + clampint(index, 0, length_);
  std::copy_backward(gap, end(), end() + source.size());
  std::ranges::copy(source, gap);
  length_ += static_cast<int>(source.size());
}

bool tstr8::insert_part(byte_view source, int index, std::int64_t first, std::int64_t last) {
  if (source.empty() || is_self(source)) return true;
  const byte_view part = range_of(source, first, last);
  insert(part, index);
  return !part.empty();
}

void tstr8::addint16(int value) {
  add(little_endian(static_cast<std::int16_t>(value)));
}

void tstr8::addint32(std::int32_t value) {
  add(little_endian(value));
}

void tstr8::addbytes(std::initializer_list<std::uint8_t> bytes) {
  add(byte_view(bytes.begin(), bytes.size()));
}

void tstr8::add(byte_view source) {
  insert(source, length_);
}

void tstr8::addtext(std::string_view text) {
  add(bytes_of(text));
}

bool tstr8::addrange(byte_view source, int first, int last) {
  return insert_part(source, length_, first, last);
}

bool tstr8::addpart(byte_view source, int index, int count) {
  return count < 1 || insert_part(source, length_, index, std::int64_t{index} + count - 1);
}

bool tstr8::addcopy(byte_view source, int position, int count) {
  return addpart(source, sumints({position, -1}), count);
}

bool tstr8::addtextpart(std::string_view text, int index, int count) {
  return addpart(bytes_of(text), index, count);
}

void tstr8::inserttext(std::string_view text, int index) {
  insert(bytes_of(text), index);
}

bool tstr8::insertrange(byte_view source, int index, int first, int last) {
  return insert_part(source, index, first, last);
}

bool tstr8::inserttextrange(std::string_view text, int index, int first, int last) {
  return insert_part(bytes_of(text), index, first, last);
}

// Deleting and replacing

void tstr8::deleterange(int first, int last) {
  const int count = static_cast<int>(range_of(*this, first, last).size());
  if (count == 0) return;

  std::uint8_t* gap = data() + std::max(first, 0);
  std::copy(gap + count, end(), gap);
  length_ -= count;
  setcapacity(length_);
}

void tstr8::deletepart(int index, int count) {
  deleterange(index, saturate_int(std::int64_t{index} + count - 1));
}

void tstr8::assign(byte_view source) {
  // Built aside, as the source may be a part of this string.
  tstr8 replacement;
  replacement.add(source);
  *this = std::move(replacement);
}

void tstr8::assignbyte(std::uint8_t value) {
  assign({&value, 1});
}

void tstr8::assigntext(std::string_view text) {
  assign(bytes_of(text));
}

void tstr8::settext(std::string_view text) {
  *this = tstr8(bytes_of(text));
}

// Comparing

bool tstr8::matchat(int index, byte_view other) const {
  return other.empty() || is_self(other) || matchbytes(index, text_of(other));
}

bool tstr8::matchbytes(int index, std::string_view bytes, letter_case rule) const {
  return orvin::matchbytes(*this, std::max(index, 0), bytes, rule);
}

bool matchbytes(byte_view content, std::size_t index, std::string_view bytes, letter_case rule) {
  if (bytes.empty() || index >= content.size()) return false;
  const std::string_view rest = text_of(content.subspan(index));
  return rule == letter_case::exact ? rest.starts_with(bytes) : starts_with_nocase(rest, bytes);
}

// Tagged blocks

void tstr8::addblock(std::int32_t tag, byte_view source) {
  if (overlaps(source)) return addblock(tag, tstr8(source));

  ensurecapacity(std::int64_t{length_} + block_header_size + std::ssize(source));
  addint32(tag);
  addint32(str8len(source));
  add(source);
}

std::optional<tagged_block> tstr8::readblock(int index) const {
  const int start = std::max(index, 0);
  byte_reader reader(slice(start, max_int));
  const std::int32_t tag = reader.i32le();
  const std::int32_t length = reader.i32le();
  if (reader.overrun() || length < 0) return std::nullopt;
  return tagged_block{tag, reader.take(length), sumints({start, block_header_size, length})};
}

// Making and reading whole strings

tstr8 str8fromtext(std::string_view text) {
  return tstr8(bytes_of(text));
}

tstr8 str8fromarray(std::initializer_list<std::uint8_t> bytes) {
  return tstr8(byte_view(bytes.begin(), bytes.size()));
}

tstr8 str8byte(int value) {
  return str8fromarray({clamp_byte(value)});
}

tstr8 str8copy(byte_view source, int position, int count) {
  tstr8 copy;
  copy.addcopy(source, position, count);
  return copy;
}

tstr8 str8fromslice(std::string_view text, int position, int count) {
  return str8copy(bytes_of(text), position, count);
}

std::string str8totext(byte_view bytes) {
  return std::string(text_of(bytes));
}

void str8del(tstr8& bytes, int position, int count) {
  if (position > 0 && count > 0) bytes.deletepart(position - 1, count);
}

}  // namespace orvin
