#pragma once

#include <string_view>

#include "core/containers/bytes.h"
#include "core/status.h"

// The pictures that the converter carries. Their bytes last for ever. The splash logo is in "look/icons.h".
namespace orvin {

inline constexpr std::string_view sample_rose_name = "Rose.jpg";

/// "Rose.jpg", 800 x 600: a rose on plain white, and the picture shown at the start.
[[nodiscard]] byte_view sample_rose();

/// "Clouds.jpg", 800 x 600: a sky.
[[nodiscard]] byte_view sample_clouds();

/// The folder picture of the drive that holds the samples, as TEA.
[[nodiscard]] byte_view samples_folder_picture();

/// The icon for the window and the task bar: a PNG of 128 x 128 with alpha.
[[nodiscard]] byte_view program_icon();

/// Switches the in-memory drive on as "Sample Images", and puts the samples and the folder picture on it.
status install_samples();

}  // namespace orvin
