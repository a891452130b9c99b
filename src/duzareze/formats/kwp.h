// The kwp format: characters with a full style or picture index each, followed by the styles and pictures.
#pragma once

#include "core/status.h"
#include "duzareze/formats/stored_document.h"

namespace orvin {

/// Below the full level, sizes, colours, fonts and pictures are not read. Fails with "Unknown format".
result<stored_document> read_kwp(byte_view bytes, format_level level);

enum class kwp_fonts { named, embedded };

/// Writes items whose indexes refer to the engine's tables.
[[nodiscard]] tstr8 write_kwp(tduzareze& core, const styled_text& items, kwp_fonts fonts);

}  // namespace orvin
