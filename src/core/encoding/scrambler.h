#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "core/containers/bytes.h"
#include "core/containers/tstr8.h"

// Keeps undo snapshots and the texts that the program carries from being read at a glance. It is not encryption, and
// must never be used for a secret.

namespace orvin {

// Undo snapshots. Their key is drawn anew in every run, so only the run that scrambled one can read it.

/// Both work in place, and give false when there are no bytes.
bool scramblebytes(tstr8& bytes);
bool unscramblebytes(tstr8& bytes);
[[nodiscard]] tstr8 unscrambledcopy(byte_view bytes);

// Carried texts

/// The form in which the program carries a text; `tools/pack_text` prints it as source code.
[[nodiscard]] tstr8 pack_text(std::string_view text);

/// Turns a carried text into the readable one, in place. False when it is damaged.
[[nodiscard]] bool opentext(tstr8& bytes);

/// The readable text; empty when the carried one is damaged.
[[nodiscard]] std::string openedcopy(byte_view carried);

// The steps of which these are made

enum class key_variant {
  add,            ///< modulo 256
  subtract,       ///< undoes `add`
  add_text,       ///< modulo 242 within 14..255, so that no line end or NUL comes of a text
  subtract_text,  ///< undoes `add_text`
};

/// Combines the data with the key, repeated. An empty key changes nothing.
void applykeystream(std::span<std::uint8_t> data, byte_view key, key_variant variant);

[[nodiscard]] byte_view envelopekey();

/// 10 to 50 random printable characters.
[[nodiscard]] tstr8 randomsalt();

enum class envelope_direction { unwrap, wrap };

/// What an envelope holds: text, whose bytes are all 14 or above, or any bytes.
enum class envelope_content { text, bytes };

/// Keys the data with a random salt and puts that in front, or undoes this. No data stay no data. False, with nothing
/// changed, for an envelope that announces more salt than it holds.
[[nodiscard]] bool saltenvelope(tstr8& data, envelope_direction direction, envelope_content content);

/// Exchanges bytes along the walk that `mode` modulo 100 selects. Modes 100..199 then add the key, and modes from 200
/// subtract it first: so 2xx undoes 1xx, and a mode below 100 undoes itself. An empty key stands for a built-in one.
void shufflescramble(std::uint8_t mode, byte_view key, std::span<std::uint8_t> data);
void shufflescramblemodes(std::initializer_list<std::uint8_t> modes, byte_view key, std::span<std::uint8_t> data);

/// Takes off the outer layer of a carried text, which leaves its envelope. False when the check value is wrong.
[[nodiscard]] bool unpacktext(tstr8& bytes);

}  // namespace orvin
