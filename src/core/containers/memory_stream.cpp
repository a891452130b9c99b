#include "core/containers/memory_stream.h"

#include <algorithm>

#include "core/numbers.h"

namespace orvin {

int tmemstr8::read(std::span<std::uint8_t> target) {
  const byte_view available = bytes_.slice(position_, saturate_int(std::ssize(target)));
  std::ranges::copy(available, target.begin());
  position_ += str8len(available);
  return str8len(available);
}

void tmemstr8::write(byte_view source) {
  bytes_.overwrite(source, position_);
  position_ += str8len(source);
  bytes_.deleterange(position_, max_int);
}

int tmemstr8::seek(int offset, seek_origin origin) {
  std::int64_t target = offset;
  if (origin == seek_origin::current) target += position_;
  if (origin == seek_origin::end) target = bytes_.length() - target;
  position_ = static_cast<int>(clampint64(target, 0, bytes_.length()));
  return position_;
}

void tmemstr8::setsize(int size) {
  bytes_.setlength(size);
  position_ = std::min(position_, bytes_.length());
}

}  // namespace orvin
