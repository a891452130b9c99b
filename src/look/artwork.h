#pragma once

#include <string_view>

#include "core/containers/bytes.h"
#include "core/icon_id.h"

// The bytes that the build draws from assets/artwork/. They last for ever; what is not there has none.
namespace orvin {

/// The pictures that are not icons.
enum class picture_id { splash_logo, samples_folder };

/// A TEA picture. Callers outside the look want `iconpicture`, which also knows the default and the custom icons.
[[nodiscard]] byte_view stored_icon(icon_id id);

/// A TEA picture.
[[nodiscard]] byte_view stored_picture(picture_id id);

/// The CUR file of a built-in cursor set, by its name in lower case.
[[nodiscard]] byte_view stored_cursor(std::string_view name);

}  // namespace orvin
