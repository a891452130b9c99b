#include "core/encoding/compression.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <new>
#include <utility>

#include "core/numbers.h"

namespace orvin {
namespace {

constexpr std::int64_t least_growth = 4096;

/// As much of the bytes as zlib, which counts in 32 bits, is given in one call.
template <typename Byte>
std::span<Byte> one_helping(std::span<Byte> bytes) {
  return bytes.first(std::min<std::size_t>(bytes.size(), max_int));
}

/// Doubles the capacity, up to `limit`: the byte string's own steps are too small for output of unknown size.
void grow(tstr8& bytes, int limit) {
  if (bytes.capacity() >= limit) throw std::bad_alloc();
  bytes.setcapacity(static_cast<int>(clampint64(std::int64_t{bytes.capacity()} * 2, least_growth, limit)));
}

}  // namespace

result<tstr8> compressbuffer(byte_view bytes, compression_level level) {
  return guard_memory([&]() -> result<tstr8> {
    tstr8 packed;
    if (bytes.empty()) return packed;

    deflater stream(packed, level);
    stream.write(bytes);
    stream.finish();
    packed.setcapacity(packed.length());
    return packed;
  });
}

result<tstr8> decompressbuffer(byte_view stream, int limit) {
  return guard_memory([&]() -> result<tstr8> {
    tstr8 bytes;
    if (stream.empty()) return bytes;

    // Room for one byte too many tells a stream that is too long from one that is cut at the limit.
    const int room = sumints({limit, 1});
    inflater source({stream});
    while (!source.ended()) {
      grow(bytes, room);
      const result<std::size_t> count = source.read(bytes.spare());
      if (!count) return count.failure();
      bytes.commit(*count);
    }
    if (bytes.length() > limit) return error::out_of_memory;
    bytes.setcapacity(bytes.length());
    return bytes;
  });
}

deflater::deflater(tstr8& target, compression_level level) : target_(target), stream_(std::make_unique<z_stream>()) {
  if (deflateInit(stream_.get(), static_cast<int>(level)) != Z_OK) throw std::bad_alloc();
}

deflater::~deflater() {
  deflateEnd(stream_.get());
}

void deflater::write(byte_view bytes) {
  while (!bytes.empty()) {
    const byte_view helping = one_helping(bytes);
    stream_->next_in = helping.data();
    stream_->avail_in = static_cast<uInt>(helping.size());
    drain(Z_NO_FLUSH);
    bytes = bytes.subspan(helping.size());
  }
}

void deflater::finish() {
  drain(Z_FINISH);
}

void deflater::drain(int flush_mode) {
  // zlib has done all that was asked when it returns with output space to spare.
  do {
    if (target_.spare().empty()) grow(target_, max_int);
    const std::span<std::uint8_t> room = target_.spare();
    stream_->next_out = room.data();
    stream_->avail_out = static_cast<uInt>(room.size());
    deflate(stream_.get(), flush_mode);
    target_.commit(room.size() - stream_->avail_out);
  } while (stream_->avail_out == 0);
}

inflater::inflater(std::vector<byte_view> pieces) : pieces_(std::move(pieces)), stream_(std::make_unique<z_stream>()) {
  if (inflateInit(stream_.get()) != Z_OK) throw std::bad_alloc();
}

inflater::~inflater() {
  inflateEnd(stream_.get());
}

void inflater::refill() {
  while (stream_->avail_in == 0 && current_piece_ < pieces_.size()) {
    byte_view& piece = pieces_[current_piece_];
    const byte_view helping = one_helping(piece);
    stream_->next_in = helping.data();
    stream_->avail_in = static_cast<uInt>(helping.size());
    piece = piece.subspan(helping.size());
    if (piece.empty()) ++current_piece_;
  }
}

result<std::size_t> inflater::read(std::span<std::uint8_t> target) {
  std::size_t filled = 0;
  // This goes on after the target is full, for as long as zlib gets on without output: so the end of the stream is
  // seen together with its last byte.
  while (!ended_ && !target.empty()) {
    refill();
    const std::span<std::uint8_t> room = one_helping(target.subspan(filled));
    stream_->next_out = room.data();
    stream_->avail_out = static_cast<uInt>(room.size());
    const int outcome = inflate(stream_.get(), Z_NO_FLUSH);
    filled += room.size() - stream_->avail_out;
    ended_ = outcome == Z_STREAM_END;

    if (outcome == Z_BUF_ERROR && room.empty()) break;
    if (outcome == Z_MEM_ERROR) throw std::bad_alloc();
    if (outcome != Z_OK && !ended_) return error::data_corrupt;
  }
  return filled;
}

}  // namespace orvin
