#pragma once

#include <cstdlib>

#include "core/containers/bytes.h"
#include "core/status.h"
#include "imaging/codecs/common/transparency_as.h"
#include "imaging/image.h"

namespace orvin {

/// Lets the length of an input choose between the two ways, so that sample files serve as seeds unchanged.
inline transparency_as transparency_for(std::size_t size) {
  return size % 2 == 0 ? transparency_as::alpha : transparency_as::white;
}

/// Calls `read(image)` and stops the run unless it made a well-formed strip or failed without touching the image.
template <class function>
int check_picture_reader(function&& read) {
  constexpr extent untouched{3, 2};
  tbasicimage image = imagenew32(untouched.width, untouched.height);
  const status outcome = read(image);

  const tanimationinformation& info = image.info();
  const bool whole_cells = info.cells == 1 || std::int64_t{info.cells} * info.framewidth == image.width();
  const bool sound = outcome ? whole_cells && !info.formatname.empty() && info.delay >= 0
                             : image.size() == untouched && info == tanimationinformation{};
  if (!sound || image.bits() != 32) std::abort();
  return 0;
}

}  // namespace orvin
