/*
 * Keeps the font slots of a document and fills them on demand. add only records a key, or takes
 * over a font stored in the document; pack makes the bitmap font at first use, shares it between
 * slots with the same glyphs, and counts the cost against a budget. After a change of look or
 * rules, duzarezefontrebuild empties the slots concerned, and they are packed again when next
 * used.
 */
#include "duzareze/model/fonts.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/numbers.h"
#include "core/text/text.h"
#include "duzareze/model/styled_text.h"
#include "look/applied.h"
#include "look/fonts/font_blob.h"

namespace orvin {
namespace {

constexpr int spaces_in_a_tab = 5;

// No real font has a character cell that is wider or higher than this allows.
constexpr int most_pixels_per_point = 4;
constexpr int spare_cell_pixels = 16;

bool same_glyphs(const font_key& one, const font_key& other) {
  return one.size == other.size && one.flags.bold == other.flags.bold && sametextnocase(one.name, other.name);
}

bool feathered() {
  return applied().fontfeatherf >= 1;
}

/// The size that the rules force on all text, with the zoom applied.
std::optional<int> forced_size(const font_rules& rules) {
  if (rules.sizemode < size_mode_look) return std::nullopt;
  if (rules.sizemode == size_mode_look) return clamp_font_size(zoomed_font_size());
  if (rules.sizemode == size_mode_second_look) return clamp_font_size(zoomed_font_size2());
  return clamp_font_size(rules.sizemode) * rules.zoom;
}

/// Whether a blob from a document is whole, and of a size that a font of so many points can have.
bool is_sound_font(byte_view blob, int points) {
  // At 12 points neither height nor width may exceed 4 * 12 + 16 = 64 pixels.
  const int largest_side = most_pixels_per_point * points + spare_cell_pixels;
  byte_reader reader(blob);
  if (!reader.accept("MF#3") && !reader.accept("MF#4")) return false;
  const int height = reader.u16le();
  const int baseline = reader.u16le();
  if (baseline < 1 || baseline > height || height > largest_side) return false;
  for (int code = 0; code < font_glyph_count; ++code) {
    const int width = reader.u16le();
    const std::size_t runs = reader.u32le();
    if (width < 1 || width > largest_side || runs < font_blob_header_size || runs >= blob.size()) return false;
  }
  return true;
}

std::shared_ptr<const packed_font> measured(tstr8 blob) {
  auto font = std::make_shared<packed_font>();
  font->height = fontblobheight(blob);
  font->ascent = fontblobbaseline(blob);
  for (int code = ' '; code < font_glyph_count; ++code) font->widths[code] = fontblobcharwidth(blob, code);
  // Set after the loop, which measures the space: a space of 4 pixels makes a tab of 20. The other
  // codes below the space stay at 0.
  font->widths['\t'] = spaces_in_a_tab * font->widths[' '];
  font->blob = std::move(blob);
  return font;
}

}  // namespace

int font_rules::style_size(int size) const {
  if (sizemode == size_mode_look) return clamp_font_size(applied().fontsize);
  if (sizemode == size_mode_second_look) return clamp_font_size(applied().fontsize2);
  // With sizemode 12 a style that asks for 20 gets 12; with size_mode_own it keeps its 20.
  return clamp_font_size(sizemode > size_mode_second_look ? sizemode : size);
}

int font_table::add(const font_key& key, byte_view stored_blob) {
  // Flags are compared in full here, so an underlined variant gets a slot of its own although pack
  // lets it share the glyphs. For a key already present, `stored_blob` is ignored.
  const auto found = std::ranges::find_if(
      slots_, [&](const twordfontslot& slot) { return slot.key.flags == key.flags && same_glyphs(slot.key, key); });
  if (found != slots_.end()) return static_cast<int>(found - slots_.begin());
  if (size() == document_table_size) return 0;

  const bool stored = is_sound_font(stored_blob, key.size);
  slots_.push_back({.key = key, .font = stored ? measured(tstr8(stored_blob)) : nullptr, .stored = stored});
  return size() - 1;
}

// Also restarts the packing budget. References obtained from duzarezefontslot must not be kept
// across this call, since the reset may free their font. A stored font stays only while the rules
// leave styles alone and its name is no alias in use; once dropped, it is packed from its key.
void font_table::duzarezefontrebuild(const font_rules& rules) {
  packing_cost_ = 0;
  unused_.font.reset();
  for (twordfontslot& slot : slots_) {
    if (slot.stored && !rules.overrule_styles() && !fontaliasused(slot.key.name)) continue;
    slot.font.reset();
    slot.stored = false;
  }
}

std::shared_ptr<const packed_font> font_table::pack(const font_key& key, const font_rules& rules) {
  if (rules.dataonly) return measured({});
  // Sharing costs nothing, so it is tried before the budget is checked. Stored fonts are not
  // shared, as they came with the document.
  for (const twordfontslot& slot : slots_) {
    if (slot.font && !slot.stored && same_glyphs(slot.key, key)) return slot.font;
  }
  if (packing_cost_ > packing_budget_) return nearest_packed(key.size);

  const font_descriptor font{.name = textordefault(rules.fontoverride, key.name),
                             .size = forced_size(rules).value_or(key.size),
                             .bold = key.flags.bold,
                             .feather = feathered()};
  // A 20 point font costs 10,000 + 400, so 385 of them use up the default budget and the next one
  // borrows.
  packing_cost_ += fixed_packing_cost + std::int64_t{font.size} * font.size;
  // A failed packing still yields a font, made from an empty blob, so the slot is not tried again
  // before a rebuild.
  return measured(packfont(font).value_or({}));
}

std::shared_ptr<const packed_font> font_table::nearest_packed(int points) const {
  // Slots without a font count as farthest away. For 30 points, a packed 24 wins over a packed 40.
  const auto distance = [points](const twordfontslot& slot) {
    return slot.font ? std::abs(slot.key.size - points) : max_int;
  };
  const auto nearest = std::ranges::min_element(slots_, {}, distance);
  return nearest != slots_.end() && nearest->font ? nearest->font : measured({});
}

std::string font_signature(const font_rules& rules) {
  std::string signature = feathered() ? "1|" : "0|";
  signature += std::to_string(forced_size(rules).value_or(0));
  for (const std::string_view name : {std::string_view(rules.fontoverride), first_font_alias, second_font_alias}) {
    // The separator is written even for an empty name, so each part keeps its place: "0|0||A|B"
    // without an override.
    signature += '|';
    if (!name.empty()) signature += resolvefontname(name);
  }
  return signature;
}

}  // namespace orvin
