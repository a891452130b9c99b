// The pictures of a document. Each is decoded when it is first measured or drawn.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/containers/bytes.h"
#include "core/containers/tstr8.h"
#include "imaging/image.h"

namespace orvin {

struct tpictureslot {
  tstr8 data;  ///< the encoded picture, as it was given
  std::optional<tbasicimage> image;
};

/// The picture that the bytes encode, at 24 bits a pixel.
[[nodiscard]] std::optional<tbasicimage> decode_document_picture(byte_view data);

class picture_table {
public:
  int size() const { return static_cast<int>(slots_.size()); }

  [[nodiscard]] std::optional<int> find(byte_view data) const;

  /// The index of the new slot. A full table gives up its last one.
  int add(byte_view data);

  /// Empty for a slot that is not in use.
  [[nodiscard]] byte_view data(int index) const;

  /// One pixel for a slot that is not in use or does not decode, and for all further pictures once those of the
  /// document fill as much memory as the largest single image may.
  const tbasicimage& image(int index);

private:
  std::vector<tpictureslot> slots_;
  tbasicimage blank_{24, 1, 1};
  std::int64_t decoded_pixels_ = 0;
};

}  // namespace orvin
