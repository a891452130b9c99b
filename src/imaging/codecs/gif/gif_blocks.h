#pragma once

#include <cstddef>
#include <cstdint>

// The numbers of the GIF89a format that its reader and its writer share.

namespace orvin {

enum gif_introducer : std::uint8_t { gif_padding = 0, gif_extension = '!', gif_image = ',', gif_trailer = ';' };
enum gif_label : std::uint8_t { gif_graphic_control = 0xF9, gif_application = 0xFF };

/// What becomes of a frame's rectangle before the next frame is drawn. Every other value leaves it as it is.
enum class gif_disposal : std::uint8_t { keep = 1, clear = 2, restore = 3 };

// Flags of the screen and image descriptors. A colour table has 2 << (its size bits) entries.
inline constexpr std::uint8_t gif_has_table = 0x80;
inline constexpr std::uint8_t gif_interlaced = 0x40;
inline constexpr std::uint8_t gif_table_size_bits = 0x07;

// Flags of a graphic control.
inline constexpr std::uint8_t gif_has_transparent_index = 0x01;
inline constexpr int gif_disposal_shift = 2;
inline constexpr std::uint8_t gif_disposal_bits = 0x07;

inline constexpr std::size_t gif_graphic_control_size = 4;
inline constexpr int gif_delay_unit = 10;  ///< milliseconds

}  // namespace orvin
