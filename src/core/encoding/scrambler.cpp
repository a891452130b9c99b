#include "core/encoding/scrambler.h"

#include <algorithm>
#include <array>
#include <random>
#include <utility>

#include "core/counters.h"
#include "core/encoding/crc32.h"

namespace orvin {
namespace {

// The carried texts were packed with these values. After changing any of them, pack the texts anew.

constexpr std::string_view envelope_key =
    "u7Kq-Zr2!mWd9_xGe4(Tn0~bHs6+Lyc3)Vf8=jPa1%oNi5&EwR^gD:kY<tB>hM[zS]lC{vJ}pX|F;Q,U.A/I#O$4x@7rK*e2W";
constexpr std::string_view salt_alphabet = "r4Tq9wE1yZ7uMi0oPa5sLd2fGh8jKx3cVb6nRmQtWkYeUgHpAz";
constexpr std::string_view default_key = "\x5B\xC2\x17\x8E\x3D\xF1\x64\xA9\x0C\xD7\x72\x2F\xB8";
constexpr std::uint32_t check_polynomial = 0xD6A3B95C;
static_assert(envelope_key.size() == 97 && salt_alphabet.size() == 50 && default_key.size() == 13);

constexpr std::uint8_t steps_0[] = {3, 1, 7, 2, 11, 5, 1, 9, 4, 17, 2, 6, 29, 8};
constexpr std::uint8_t steps_1[] = {2, 6, 1, 4, 9, 3, 13, 1, 5, 8, 21, 2, 7, 43, 3, 10, 1};
constexpr std::uint8_t steps_2[] = {5, 2, 8, 1, 3, 12, 6, 2, 19, 4, 1, 7, 57, 3, 9, 2, 14, 1, 6};
constexpr std::uint8_t steps_3[] = {1, 4, 2, 10, 3, 6, 1, 15, 5, 2, 8, 33, 4, 1, 11};
constexpr std::uint8_t steps_4[] = {4, 1, 6, 3, 2, 9, 1, 5, 12, 2, 7, 3, 25, 1, 8, 4, 2, 71, 5, 1, 10, 3, 6};
constexpr std::uint8_t steps_5[] = {6, 3, 1, 5, 2, 14, 4, 1, 8, 3, 23, 2, 7, 1, 39, 5};
constexpr std::uint8_t other_steps[] = {2, 5, 3, 1, 8, 4, 16, 2, 6, 1, 11, 3, 47, 7, 2, 9, 1, 4, 13, 5, 3};
constexpr byte_view step_tables[] = {steps_0, steps_1, steps_2, steps_3, steps_4, steps_5};

/// The indexes at which a walk re-enters, in turn, a table that it has used up.
constexpr std::array<std::size_t, 7> restart_cycle = {0, 6, 2, 15, 9, 4, 19};

constexpr int first_adding_mode = 100;
constexpr int first_subtracting_mode = 200;
constexpr std::uint8_t scramble_mode = 104;
constexpr std::uint8_t unscramble_mode = 204;

/// The lowest byte that the text variants produce, and the one that announces a salt of no length.
constexpr int text_floor = 14;
constexpr int text_modulus = 256 - text_floor;

constexpr std::int32_t packed_header = 1;
constexpr int packed_field_size = 4;

std::uint8_t keyed(int byte, int key, key_variant variant) {
  switch (variant) {
    case key_variant::add: return byte + key;
    case key_variant::subtract: return byte - key;
    case key_variant::add_text: return byte + key > 255 ? byte + key - text_modulus : byte + key;
    case key_variant::subtract_text: return byte - key < text_floor ? byte - key + text_modulus : byte - key;
  }
  return byte;
}

byte_view steps_for(std::uint8_t mode) {
  const std::size_t table = mode % first_adding_mode;
  return table < std::size(step_tables) ? step_tables[table] : other_steps;
}

/// The pairs that this exchanges are disjoint and depend on nothing but the length, so it is its own inverse.
void exchange_walk(std::span<std::uint8_t> data, byte_view steps) {
  std::size_t step_index = 0;
  std::size_t restarts = 0;
  for (std::size_t index = 0; index < data.size(); ++index) {
    if (step_index == steps.size()) {
      step_index = restart_cycle[++restarts % restart_cycle.size()];
      if (step_index >= steps.size()) step_index = 0;
    }
    const std::size_t partner = index + steps[step_index++];
    if (partner >= data.size()) continue;
    std::swap(data[index], data[partner]);
    index = partner;
  }
}

/// Drawn from the system, as the program's own random sequence can be made repeatable.
byte_view snapshot_key() {
  static const auto key = [] {
    std::random_device source;
    std::uniform_int_distribution<int> printable('!', '~');
    std::array<std::uint8_t, 16> characters{};
    for (std::uint8_t& character : characters) character = printable(source);
    return characters;
  }();
  return key;
}

/// A packed text is the bytewise sum of two halves, each shuffled on its own.
struct packed_halves {
  tstr8 first;
  tstr8 second;
};

/// The halves are stored pair by pair, and take turns to lead.
int stored_index_in_first(int index) {
  return 2 * index + (index % 2 == 0 ? 1 : 0);
}
int stored_index_in_second(int index) {
  return stored_index_in_first(index) ^ 1;
}

packed_halves separate(byte_view body) {
  const int length = str8len(body) / 2;
  packed_halves halves;
  for (int i = 0; i < length; ++i) {
    halves.first.addbyte(body[stored_index_in_first(i)]);
    halves.second.addbyte(body[stored_index_in_second(i)]);
  }
  return halves;
}

tstr8 interleave(const packed_halves& halves) {
  tstr8 body;
  for (int i = 0; i < halves.first.length(); ++i) {
    body.setbyte(stored_index_in_first(i), halves.first.getbyte(i));
    body.setbyte(stored_index_in_second(i), halves.second.getbyte(i));
  }
  return body;
}

struct envelope_variants {
  key_variant add;
  key_variant subtract;
};

void wrap(tstr8& data, envelope_variants variants) {
  tstr8 salt = randomsalt();
  applykeystream(data, salt, variants.add);
  applykeystream(salt, envelopekey(), variants.subtract);
  salt.insert(str8byte(salt.length() + text_floor), 0);
  data.insert(salt, 0);
}

bool unwrap(tstr8& data, envelope_variants variants) {
  const int salt_length = data.getbyte(0) - text_floor;
  if (salt_length < 0 || salt_length >= data.length()) return false;

  tstr8 salt(data.slice(1, salt_length));
  data.deleterange(0, salt_length);
  applykeystream(salt, envelopekey(), variants.add);
  applykeystream(data, salt, variants.subtract);
  return true;
}

envelope_variants variants_for(envelope_content content) {
  if (content == envelope_content::text) return {key_variant::add_text, key_variant::subtract_text};
  return {key_variant::add, key_variant::subtract};
}

}  // namespace

bool scramblebytes(tstr8& bytes) {
  shufflescramble(scramble_mode, snapshot_key(), bytes);
  return bytes.notempty();
}

bool unscramblebytes(tstr8& bytes) {
  shufflescramble(unscramble_mode, snapshot_key(), bytes);
  return bytes.notempty();
}

tstr8 unscrambledcopy(byte_view bytes) {
  tstr8 copy(bytes);
  unscramblebytes(copy);
  return copy;
}

tstr8 pack_text(std::string_view text) {
  tstr8 envelope = str8fromtext(text);
  wrap(envelope, variants_for(envelope_content::bytes));

  packed_halves halves{tstr8(envelope.length()), envelope};
  for (std::uint8_t& byte : halves.first) byte = random_below(256);
  applykeystream(halves.second, halves.first, key_variant::subtract);
  shufflescramblemodes({1, 0}, {}, halves.first);
  shufflescramblemodes({3, 5}, {}, halves.second);

  tstr8 packed;
  packed.addint32(packed_header);
  packed.add(interleave(halves));
  packed.addint32(static_cast<std::int32_t>(crc32poly(envelope, check_polynomial)));
  return packed;
}

bool unpacktext(tstr8& bytes) {
  const int body_length = bytes.length() - 2 * packed_field_size;
  if (body_length < 0 || bytes.getint32(0) <= 0) return false;
  const auto check_value = static_cast<std::uint32_t>(bytes.getint32(packed_field_size + body_length));

  packed_halves halves = separate(bytes.slice(packed_field_size, body_length));
  shufflescramblemodes({0, 1}, {}, halves.first);
  shufflescramblemodes({5, 3}, {}, halves.second);
  applykeystream(halves.second, halves.first, key_variant::add);

  bytes = std::move(halves.second);
  return bytes.notempty() && crc32poly(bytes, check_polynomial) == check_value;
}

bool opentext(tstr8& bytes) {
  return unpacktext(bytes) && saltenvelope(bytes, envelope_direction::unwrap, envelope_content::bytes);
}

std::string openedcopy(byte_view carried) {
  tstr8 copy(carried);
  return opentext(copy) ? copy.gettext() : std::string();
}

void applykeystream(std::span<std::uint8_t> data, byte_view key, key_variant variant) {
  if (key.empty()) return;
  std::size_t key_index = 0;
  for (std::uint8_t& byte : data) {
    byte = keyed(byte, key[key_index], variant);
    if (++key_index == key.size()) key_index = 0;
  }
}

byte_view envelopekey() {
  return bytes_of(envelope_key);
}

tstr8 randomsalt() {
  constexpr int shortest = 10;
  constexpr int longest = 50;
  tstr8 salt(shortest + random_below(longest - shortest + 1));
  for (std::uint8_t& byte : salt) byte = salt_alphabet[random_below(salt_alphabet.size())];
  return salt;
}

bool saltenvelope(tstr8& data, envelope_direction direction, envelope_content content) {
  if (data.isempty()) return true;
  if (direction == envelope_direction::unwrap) return unwrap(data, variants_for(content));
  wrap(data, variants_for(content));
  return true;
}

void shufflescramble(std::uint8_t mode, byte_view key, std::span<std::uint8_t> data) {
  if (key.empty()) key = bytes_of(default_key);
  if (mode >= first_subtracting_mode) applykeystream(data, key, key_variant::subtract);
  exchange_walk(data, steps_for(mode));
  if (mode >= first_adding_mode && mode < first_subtracting_mode) applykeystream(data, key, key_variant::add);
}

void shufflescramblemodes(std::initializer_list<std::uint8_t> modes, byte_view key, std::span<std::uint8_t> data) {
  for (const std::uint8_t mode : modes) shufflescramble(mode, key, data);
}

}  // namespace orvin
