/*
 * Keeps packed fonts in numbered slots of one static cache, shared by the direct calls and the
 * named directives. A request is brought into one comparable form and matched against the slots; a
 * miss packs the font. The blob of an ordinary slot can be dropped while its descriptor stays, so
 * whoever reads a slot goes through fontdatacheck, which packs the font again from that
 * descriptor.
 */
#include "look/fonts/font_cache.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/system/main_loop.h"
#include "core/system/shell.h"
#include "core/text/text.h"
#include "look/applied.h"

namespace orvin {
namespace {

// The search for the oldest slot starts here, so it cannot take over a system slot.
constexpr font_slot first_ordinary_slot = spare_font_slot + 1;
constexpr int default_font_points = 8;
constexpr std::int64_t font_lifetime = 60'000;

struct tfontslot {
  std::optional<font_descriptor> descriptor;
  tstr8 blob;
  // An unused slot measures 0. After a try at packing each measure is at least 1, even when the
  // blob stayed empty.
  font_metrics metrics{0, 0, 0};
  std::int64_t expiry = 0;

  void refreshfontmetrics() { metrics = fontblobmetrics(blob); }
  void renew() { expiry = msclock() + font_lifetime; }
};

struct font_cache {
  std::array<tfontslot, font_slot_count> slots;
  int packed = 0;
};

font_cache& cache() {
  static font_cache instance;
  return instance;
}

tfontslot& slot_at(font_slot slot) {
  return cache().slots[static_cast<std::size_t>(slot)];
}

bool feathering() {
  return applied().fontfeatherf > 0;
}

/// A font that cannot be packed leaves its descriptor and an empty blob.
bool pack_into(tfontslot& slot, const font_descriptor& font) {
  slot.blob = packfont(font).value_or({});
  slot.descriptor = font;
  slot.refreshfontmetrics();
  ++cache().packed;
  return slot.blob.notempty();
}

font_answer make(const font_directive_args& request) {
  const font_descriptor font = makefontdescriptor(request.font);
  auto& slots = cache().slots;
  auto slot = std::find_if(slots.begin(), slots.end(), [&](const tfontslot& held) { return held.descriptor == font; });
  if (slot == slots.end()) {
    // Slots never used have expiry 0 and go first. After them the smallest expiry loses its slot;
    // finding a font here does not renew it.
    slot =
        std::min_element(slots.begin() + first_ordinary_slot, slots.end(),
                         [](const tfontslot& first, const tfontslot& second) { return first.expiry < second.expiry; });
    // The old font's blob would otherwise pass the test below, and the new font would not be
    // packed.
    slot->blob.clear();
    slot->renew();
  }
  return {slot->blob.notempty() || pack_into(*slot, font), static_cast<font_slot>(slot - slots.begin())};
}

// An unknown name gives the distance to the end, 3, which is the spare slot, with `ok` false. The
// order of the names must therefore match the numbers of the system slots.
font_answer find_system_slot(const font_directive_args& request) {
  constexpr std::array<std::string_view, 3> names{"root", "fn", "fb"};
  const auto name = std::find(names.begin(), names.end(), lowertext(request.slot_name));
  return {name != names.end(), static_cast<font_slot>(name - names.begin())};
}

font_answer make_system_font(const font_directive_args& request) {
  const font_slot number = find_system_slot(request).slot;
  // The root slot ignores the requested name, size and weight and takes only the feather flag.
  const font_descriptor root{std::string(first_font_alias), default_font_points, false, request.font.feather};
  const font_descriptor font = makefontdescriptor(number == root_font_slot ? root : request.font);
  tfontslot& slot = slot_at(number);
  if (slot.descriptor != font) pack_into(slot, font);
  slot.renew();
  return {slot.blob.notempty(), number};
}

font_answer check_data(const font_directive_args& request) {
  const font_slot number = std::clamp(request.slot, 0, font_slot_count - 1);
  // A blob that is present stays as it is, whatever the feather flag says; the flag counts only
  // when the font is packed again.
  return {slot_at(number).blob.notempty() || rebuildfontslot(number, request.font.feather), number};
}

font_answer drop_expired_blobs(const font_directive_args& /*request*/) {
  for (font_slot number = first_ordinary_slot; number < font_slot_count; ++number) {
    // The descriptor stays, so the slot's number still leads to the same font at the next check.
    if (slot_at(number).expiry < msclock()) slot_at(number).blob.clear();
  }
  return {.ok = true};
}

struct directive_entry {
  std::string_view name;
  font_answer (*run)(const font_directive_args&);
};

constexpr directive_entry directives[] = {
    {"make", make},
    {"sysmake", make_system_font},
    {"sysfind", find_system_slot},
    {"datacheck", check_data},
    {"timeouts", drop_expired_blobs},
};

}  // namespace

// Lower case comes after the aliases, since a chosen font may be spelt in any case. Size 3 becomes
// 5 and 0 becomes 8, while -3 stays. A document style keeps its own name here and is resolved when
// the font is packed.
font_descriptor makefontdescriptor(font_descriptor font) {
  if (font.name.empty()) font.name = first_font_alias;
  if (sametextnocase(font.name, first_font_alias) || sametextnocase(font.name, second_font_alias)) {
    font.name = resolvefontname(font.name);
  }
  font.name = lowertext(font.name);
  if (font.size == 0) font.size = default_font_points;
  if (font.size > 0) font.size = std::max(font.size, min_font_points);
  return font;
}

font_slot makefontbold(std::string_view name, int size, bool bold) {
  return makesysfont({}, name, size, bold);
}

font_slot makesysfont(std::string_view slot_name, std::string_view name, int size, bool bold) {
  const font_directive_args request{.slot_name = slot_name, .font = {std::string(name), size, bold, feathering()}};
  return (slot_name.empty() ? make(request) : make_system_font(request)).slot;
}

font_slot fontdatacheck(font_slot slot) {
  return check_data({.font = {.feather = feathering()}, .slot = slot}).slot;
}

byte_view fontblob(font_slot slot) {
  return slot_at(fontdatacheck(slot)).blob;
}

int fontheight(font_slot slot) {
  return fontblobheight(fontblob(slot));
}

int fontaveragewidth(font_slot slot) {
  return slot_at(fontdatacheck(slot)).metrics.average;
}

int fonttextwidthlayout(tab_layout layout, font_slot slot, std::string_view text) {
  return measurefonttext(layout, fontblob(slot), text);
}

bool rebuildfontslot(font_slot slot, bool feather) {
  if (slot < 0 || slot >= font_slot_count) return false;
  tfontslot& held = slot_at(slot);
  if (!held.descriptor) return false;
  held.descriptor->feather = feather;
  held.renew();
  // The font passed is the slot's own descriptor, so pack_into has to leave that intact until it
  // has packed.
  return pack_into(held, *held.descriptor);
}

font_answer fontdirective(std::string_view directive, const font_directive_args& request) {
  for (const directive_entry& entry : directives) {
    if (sametextnocase(entry.name, directive)) return entry.run(request);
  }
  showerror("Undefined font directive \"" + lowertext(directive) + '"');
  return {};
}

int packed_font_count() {
  return cache().packed;
}

void clear_font_cache() {
  cache() = {};
}

}  // namespace orvin
