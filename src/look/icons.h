#pragma once

#include <optional>
#include <string_view>

#include "core/containers/bytes.h"
#include "core/icon_id.h"
#include "platform/geometry.h"

namespace orvin {

/// The TEA picture of an icon, not copied. An id without a picture of its own gives the default picture;
/// `icon_id::none`, a reserved id and a stale handle of the small-picture store give no bytes. The bytes of a built-in
/// icon last for ever, those of a handle until it is freed.
[[nodiscard]] byte_view iconpicture(icon_id id);

/// An icon's picture with what its header says.
struct icon_header {
  byte_view picture;
  extent size;
  bool transparent = true;    ///< Pixels of the first run's colour are not drawn.
  bool system_colors = true;  ///< Black stands for the text colour.
};

/// Nothing when the id has no readable picture. With `zoomed` the size is multiplied by the interface zoom.
[[nodiscard]] std::optional<icon_header> iconheader(icon_id id, bool zoomed);

/// An icon's size, multiplied by the interface zoom when `zoomed`; 0 x 0 when it has no readable picture.
[[nodiscard]] extent iconpicturesizezoom(icon_id id, bool zoomed);

/// The size at which an icon is drawn at the present interface zoom.
[[nodiscard]] inline extent iconpicturesize(icon_id id) {
  return iconpicturesizezoom(id, true);
}

/// The icon that documents call `name`, such as "save20", in any letter case.
[[nodiscard]] std::optional<icon_id> iconidbyname(std::string_view name);

/// The icon for a file name, an extension with its dot or a filter group such as "cur+ani", in any letter case;
/// nothing for a type that has no icon of its own.
[[nodiscard]] std::optional<icon_id> extensioniconid(std::string_view name);

/// `extensioniconid`, with the generic file icon for the other types.
[[nodiscard]] inline icon_id extensionicon(std::string_view name) {
  return extensioniconid(name).value_or(icon_id::file_generic);
}

/// The TEA picture, 32 x 32, that the splash and About windows enlarge. Its top-left pixel is background.
[[nodiscard]] byte_view splash_logo();

}  // namespace orvin
