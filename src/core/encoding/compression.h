#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/containers/bytes.h"
#include "core/containers/tstr8.h"
#include "core/status.h"

// zlib streams (RFC 1950), whole or piece by piece. A stream that is cut or damaged gives "Data corrupt".

struct z_stream_s;

namespace orvin {

enum class compression_level { fast = 1, best = 9 };

/// No bytes compress to no bytes.
result<tstr8> compressbuffer(byte_view bytes, compression_level level = compression_level::fast);

inline constexpr int default_inflate_limit = 1 << 30;

/// The bytes in a stream, or "Out of memory" when there are more than `limit`. No bytes give no bytes, and whatever
/// follows the stream's end is ignored.
result<tstr8> decompressbuffer(byte_view stream, int limit = default_inflate_limit);

/// Compresses what it is given straight onto the end of a byte string, so that the whole input never has to exist at
/// once. It throws `std::bad_alloc` when memory runs out.
class deflater {
public:
  /// `target` must outlive the deflater.
  explicit deflater(tstr8& target, compression_level level = compression_level::fast);
  deflater(const deflater&) = delete;
  deflater& operator=(const deflater&) = delete;
  ~deflater();

  void write(byte_view bytes);

  /// Ends the stream. Nothing may be written afterwards.
  void finish();

private:
  void drain(int flush_mode);

  tstr8& target_;
  std::unique_ptr<z_stream_s> stream_;
};

/// Decompresses straight into its caller's memory, from a stream that may lie in several pieces. It throws
/// `std::bad_alloc` when memory runs out.
class inflater {
public:
  /// The bytes of the pieces must outlive the inflater.
  explicit inflater(std::vector<byte_view> pieces);
  inflater(const inflater&) = delete;
  inflater& operator=(const inflater&) = delete;
  ~inflater();

  /// Fills `target` and gives the number of bytes written, which is less than its size only when the stream has ended.
  result<std::size_t> read(std::span<std::uint8_t> target);

  /// Whether the stream's end has been read, and its checksum found right.
  [[nodiscard]] bool ended() const { return ended_; }

private:
  void refill();

  std::vector<byte_view> pieces_;
  std::size_t current_piece_ = 0;
  bool ended_ = false;
  std::unique_ptr<z_stream_s> stream_;
};

}  // namespace orvin
