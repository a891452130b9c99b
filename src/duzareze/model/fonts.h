// The bitmap fonts of a document. Each is packed when its first character is measured or drawn.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/containers/bytes.h"
#include "core/containers/tstr8.h"
#include "duzareze/model/styles.h"

namespace orvin {

/// Values of `font_rules::sizemode`. Any value above these is itself the size of all text.
inline constexpr int size_mode_own = -1;         ///< every style keeps its size
inline constexpr int size_mode_look = 0;         ///< the look's font size
inline constexpr int size_mode_second_look = 1;  ///< the size of the look's second font

/// What a host lays down for all the text of an engine.
struct font_rules {
  bool dataonly = false;     ///< no font is packed and no picture decoded: text takes no room
  std::string fontoverride;  ///< when not empty, stands for every font name
  int sizemode = size_mode_own;
  int zoom = 1;

  /// Whether text can be shown in another font or size than its style names.
  [[nodiscard]] bool overrule_styles() const { return !fontoverride.empty() || sizemode >= size_mode_look; }

  /// The size in points, before the zoom, of a style that asks for `size`.
  [[nodiscard]] int style_size(int size) const;
};

struct font_key {
  font_flags flags;
  int size = default_font_size;  ///< with the zoom applied
  std::string name{first_font_alias};
};

/// A font blob with its measures ready for laying out.
struct packed_font {
  tstr8 blob;
  int height = 0;
  int ascent = 0;
  std::array<int, 256> widths{};  ///< a tab is five spaces wide, a line end takes no room
};

struct twordfontslot {
  font_key key;
  std::shared_ptr<const packed_font>
      font;             ///< null until first used; slots that differ only in lines or slant share it
  bool stored = false;  ///< the font came with a document
};

class font_table {
public:
  font_table() = default;
  explicit font_table(std::int64_t packing_budget) : packing_budget_(packing_budget) {}

  int size() const { return static_cast<int>(slots_.size()); }

  /// The slot of this key, made when missing; slot 0 when the table is full. A new slot takes `stored_blob` in place of
  /// packing its own, if that is a sound font.
  int add(const font_key& key, byte_view stored_blob = {});

  /// The font of a slot, packed now if need be. A slot that is not in use gives the default font. Once a document has
  /// asked for far more fonts than any real one does, the rest borrow the packed font nearest in size.
  const packed_font& duzarezefontslot(int slot, const font_rules& rules) {
    twordfontslot& entry = slot < size() ? slots_[slot] : unused_;
    if (!entry.font) entry.font = pack(slot < size() ? entry.key : default_key(rules), rules);
    return *entry.font;
  }

  /// Forgets every font that depends on the look or on the rules, so that it is packed anew.
  void duzarezefontrebuild(const font_rules& rules);

private:
  static font_key default_key(const font_rules& rules) { return {.size = default_font_size * rules.zoom}; }
  std::shared_ptr<const packed_font> pack(const font_key& key, const font_rules& rules);
  std::shared_ptr<const packed_font> nearest_packed(int points) const;

  std::vector<twordfontslot> slots_;
  twordfontslot unused_;

  // Packing a font costs the square of its size and a fixed part. The budget is a few seconds' worth: hundreds of fonts
  // for reading, or forty of the largest.
  static constexpr std::int64_t fixed_packing_cost = 10'000;
  std::int64_t packing_budget_ = 4'000'000;
  std::int64_t packing_cost_ = 0;
};

/// Changes whenever fonts packed earlier would no longer come out the same.
[[nodiscard]] std::string font_signature(const font_rules& rules);

}  // namespace orvin
