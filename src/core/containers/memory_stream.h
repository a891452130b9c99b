#pragma once

#include <cstdint>
#include <span>

#include "core/containers/bytes.h"
#include "core/containers/tstr8.h"

namespace orvin {

enum class seek_origin {
  start,
  current,
  end,  ///< the offset counts back from the end
};

/// A stream over a byte string, which must outlive it.
class tmemstr8 {
public:
  explicit tmemstr8(tstr8& bytes) : bytes_(bytes) {}

  /// Gives the number of bytes read.
  int read(std::span<std::uint8_t> target);

  /// Writes at the position, and cuts off whatever stood after it.
  void write(byte_view source);

  /// Gives the new position, which is held within the bytes.
  int seek(int offset, seek_origin origin);

  void setsize(int size);

private:
  tstr8& bytes_;
  int position_ = 0;
};

}  // namespace orvin
