/*
 * Turns an icon id into the bytes of its TEA picture and reads size and colour rules from the
 * picture's header. The choice of bytes is made in iconpicture; iconheader builds on it, and the
 * size query on iconheader.
 */
#include "look/icons.h"

#include "imaging/codecs/tea/tea.h"
#include "look/applied.h"
#include "look/artwork.h"
#include "look/places/custom_icons.h"

namespace orvin {
namespace {

constexpr bool is_reserved(icon_id id) {
  return id == icon_id::set_aside_first || id == icon_id::set_aside_second || id == icon_id::set_aside_third;
}

}  // namespace

byte_view iconpicture(icon_id id) {
  // Tested before the store is asked, as an empty answer there would turn these ids into the
  // default picture.
  if (id == icon_id::none || is_reserved(id)) return {};
  if (is_custom_icon(id)) return getcustomicon(id);
  const byte_view picture = stored_icon(id);
  // This fallback covers built-in ids; an empty custom icon has already been returned as it is.
  return picture.empty() ? stored_icon(icon_id::unknown) : picture;
}

std::optional<icon_header> iconheader(icon_id id, bool zoomed) {
  const byte_view picture = iconpicture(id);
  const auto header = teaheader(picture, zoomed ? zoomunit() : 1);
  if (!header) return std::nullopt;
  return icon_header{.picture = picture,
                     .size = {header->width, header->height},
                     .transparent = header->transparent,
                     .system_colors = header->syscolors};
}

extent iconpicturesizezoom(icon_id id, bool zoomed) {
  return iconheader(id, zoomed).value_or(icon_header{}).size;
}

byte_view splash_logo() {
  return stored_picture(picture_id::splash_logo);
}

}  // namespace orvin
