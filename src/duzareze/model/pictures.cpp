/*
 * Stores encoded pictures by index and decodes each at its first use, keeping the result in its
 * slot. Pictures are told apart by their encoded bytes; add does not look for duplicates, so a
 * caller that wants to reuse a slot asks find first.
 */
#include "duzareze/model/pictures.h"

#include <algorithm>

#include "duzareze/model/styled_text.h"
#include "imaging/codecs/image_io.h"

namespace orvin {

std::optional<tbasicimage> decode_document_picture(byte_view data) {
  tbasicimage image = imagenew24(1, 1);
  if (!imageread(image, data)) return std::nullopt;
  return image;
}

std::optional<int> picture_table::find(byte_view data) const {
  const auto found =
      std::ranges::find_if(slots_, [&](const tpictureslot& slot) { return slot.data.text_view() == text_of(data); });
  if (found == slots_.end()) return std::nullopt;
  return static_cast<int>(found - slots_.begin());
}

int picture_table::add(byte_view data) {
  // Copied before the pop, because `data` may view the bytes of the very slot that is given up.
  tpictureslot slot{.data = tstr8(data)};
  if (size() == document_table_size) slots_.pop_back();
  slots_.push_back(std::move(slot));
  return size() - 1;
}

byte_view picture_table::data(int index) const {
  return index < size() ? slots_[index].data.getspan() : byte_view{};
}

const tbasicimage& picture_table::image(int index) {
  if (index >= size()) return blank_;
  tpictureslot& slot = slots_[index];
  if (!slot.image) {
    if (decoded_pixels_ < max_image_pixels) slot.image = decode_document_picture(slot.data);
    // Storing the blank keeps a picture that failed from being decoded again.
    if (!slot.image) slot.image = blank_;
    decoded_pixels_ += std::int64_t{slot.image->width()} * slot.image->height();
  }
  return *slot.image;
}

}  // namespace orvin
