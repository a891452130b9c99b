/*
 * Reads, writes and converts scheme texts, with the ascending table `slot_definitions` deciding
 * which slots exist and where they are kept. Pasted text is stripped to letters and digits,
 * recognised by its tag and turned into "col2" text, which `schemetoinfo` spreads over the look
 * entries and `schemefrominfo` gathers again. Gaps are filled by `schemeslotcolour`. Both forms
 * have groups of fixed width without separators, so one lost digit would shift all that follow.
 */
#include <algorithm>

#include "core/numbers.h"
#include "core/text/number_text.h"
#include "core/text/text.h"
#include "look/applied.h"
#include "look/schemes.h"
#include "look/schemes/slots.h"

namespace orvin {
namespace {

constexpr std::string_view col3_tag = "col3";
constexpr std::size_t digits_per_number = 3;
constexpr std::size_t col2_group_size = 4 * digits_per_number;
constexpr std::size_t col3_group_size = 8;
constexpr std::size_t max_pasted_length = 5000;

// Null for a number that is no slot, `schemeslot::none` included, so callers must check before
// they use it.
const slot_definition* definition_of(schemeslot slot) {
  const auto found = std::find_if(slot_definitions.begin(), slot_definitions.end(),
                                  [slot](const slot_definition& definition) { return definition.slot == slot; });
  return found == slot_definitions.end() ? nullptr : &*found;
}

/// Where `entries` keeps a slot. Both entries have the frame colours; those of the title count.
template <typename Entries>
auto& color_in(Entries& entries, const slot_definition& definition) {
  // The seeds count from 200, so slot 203 is kept at index 3.
  if (definition.slot >= schemeslot::seed_frame) {
    return entries.seeds[static_cast<std::size_t>(definition.slot) - static_cast<std::size_t>(schemeslot::seed_frame)];
  }
  const bool standard =
      definition.slot >= schemeslot::standard_background && definition.slot < schemeslot::title_background;
  return (standard ? entries.standard : entries.title).*definition.field;
}

/// The letters and digits inside the first brackets or, without any, from the first "c" on.
std::string scheme_characters(std::string_view text) {
  if (const std::size_t opening = text.find('('); opening != std::string_view::npos) {
    text = split_first(text.substr(opening), ')').before;
  } else {
    text.remove_prefix(std::min(text.find_first_of("Cc"), text.size()));
  }
  std::string characters(text);
  std::erase_if(characters, [](char character) { return !isalnumchar(character); });
  return characters;
}

std::optional<std::string> read_col2(std::string_view characters) {
  std::string scheme = schemecleancol2(characters);
  const auto named = [&scheme](const slot_definition& definition) {
    return find_slot_color(scheme, definition.slot).has_value();
  };
  // A bare tag is refused here, since the default scheme would otherwise fill every slot and pass
  // for a pasted one.
  if (std::none_of(slot_definitions.begin(), slot_definitions.end(), named)) return std::nullopt;
  return scheme;
}

std::optional<std::string> read_col3(std::string_view groups) {
  // A copy of the look in use, so slots that the text does not name keep their colour and the look
  // itself stays as it is.
  look_entries entries = lookentries();
  bool found = false;
  for (; groups.size() >= col3_group_size; groups.remove_prefix(col3_group_size)) {
    // In "ff000032" the last two digits, hex 32, are slot 50 and come out as the opacity; the mask
    // below takes them off the colour again.
    const colorvalue tagged = colorafromtext(groups.substr(0, col3_group_size), 0);
    const auto slot = static_cast<schemeslot>(opacity_of(tagged));
    // Passing this check also means that `definition_of` cannot give null below.
    if (!schemecol3slot(slot)) continue;
    color_in(entries, *definition_of(slot)) = tagged & white_color;
    found = true;
  }
  if (!found) return std::nullopt;
  return schemefrominfo(entries);
}

}  // namespace

std::optional<colorvalue> find_slot_color(std::string_view scheme, schemeslot slot) {
  if (!starts_with_nocase(scheme, col2_tag)) return std::nullopt;
  // The first group for a slot wins, and a rest shorter than a group is ignored. In
  // "col2050255128000" slot 50 has red 255, green 128 and blue 0.
  for (scheme.remove_prefix(col2_tag.size()); scheme.size() >= col2_group_size; scheme.remove_prefix(col2_group_size)) {
    const auto number = [scheme](std::size_t index) {
      return clamp_byte(parseint(scheme.substr(index * digits_per_number, digits_per_number)));
    };
    if (number(0) == static_cast<int>(slot)) return rgbcolor(number(1), number(2), number(3));
  }
  return std::nullopt;
}

std::optional<colorvalue> schemeslotdefault(schemeslot slot) {
  const slot_definition* definition = definition_of(slot);
  if (definition == nullptr) return std::nullopt;
  return definition->fallback;
}

bool schemecol3slot(schemeslot slot) {
  return definition_of(slot) != nullptr && slot < schemeslot::seed_frame;
}

colorvalue schemeslotcolour(std::string_view scheme, schemeslot slot) {
  static const std::string default_scheme = builtinscheme(default_builtin_scheme);
  const std::optional<colorvalue> fallback = schemeslotdefault(slot);
  if (!fallback) return nocolor;
  // Built-in schemes carry no seeds, so a seed missing from `scheme` ends at its own fallback,
  // white.
  if (const std::optional<colorvalue> color = find_slot_color(scheme, slot)) return *color;
  return find_slot_color(default_scheme, slot).value_or(*fallback);
}

int shiftbrightness(int channel, int percent) {
  // Returns early so that unshifted black stays black.
  if (percent == 0) return channel;
  // Black could never grow brighter as a share of itself.
  const std::int64_t base = nozero(channel);
  // 100 at 20 percent gives 100 * 120 / 100 = 120; 200 at 50 percent gives 300, which is held to
  // 255.
  return static_cast<int>(clampint64(divide_rounded(base * (100 + std::clamp(percent, -100, 100)), 100), 0, 255));
}

std::string schemegroup(schemeslot slot, colorvalue color, int shift) {
  std::string group = zeropad(clamp_byte(static_cast<int>(slot)), digits_per_number);
  for (const int channel : {red_of(color), green_of(color), blue_of(color)}) {
    group += zeropad(shiftbrightness(channel, shift), digits_per_number);
  }
  return group;
}

std::string schemewrite(std::string_view scheme, schemeslot slot, colorvalue color, int shift) {
  std::string text(col2_tag);
  for (const slot_definition& definition : slot_definitions) {
    // With `schemeslot::none` no slot matches and the text is merely completed: 4 + 26 * 12 = 316
    // characters.
    const colorvalue written = definition.slot == slot ? std::clamp(color, black_color, white_color)
                                                       : schemeslotcolour(scheme, definition.slot);
    text += schemegroup(definition.slot, written, shift);
  }
  return text;
}

std::string schemefrominfo(const look_entries& entries) {
  std::string text(col2_tag);
  for (const slot_definition& definition : slot_definitions) {
    text += schemegroup(definition.slot, std::clamp(color_in(entries, definition), black_color, white_color));
  }
  return text;
}

look_entries schemetoinfo(std::string_view scheme) {
  look_entries entries;
  for (const slot_definition& definition : slot_definitions) {
    color_in(entries, definition) = schemeslotcolour(scheme, definition.slot);
  }
  // `color_in` puts the frame colours into the title entry only, so the standard one needs its own
  // copy.
  entries.standard.frame = entries.title.frame;
  entries.standard.frame2 = entries.title.frame2;
  return entries;
}

std::string schemecol3(std::string_view scheme) {
  std::string text = '(' + std::string(col3_tag);
  for (const slot_definition& definition : std::span(slot_definitions).first(scheme_color_count)) {
    // The slot number takes the place of the opacity. The highest one here, 108, still fits a
    // positive int when shifted by 24 bits; the seeds, from 200 on, would not.
    const colorvalue tagged = schemeslotcolour(scheme, definition.slot) | static_cast<int>(definition.slot) << 24;
    text += colortohexa(tagged, hex_prefix::none);
  }
  return lowertext(text + ')');
}

std::string schemecleancol2(std::string_view text) {
  std::string kept;
  for (const char character : text) {
    // Tag characters are taken in order and others skipped, so "C-O-L-2: 050" becomes "col2050".
    const bool in_tag = kept.size() < col2_tag.size();
    if (in_tag ? to_lower(character) == col2_tag[kept.size()] : is_digit(character)) kept += to_lower(character);
  }
  return kept.size() >= col2_tag.size() ? kept : std::string();
}

std::optional<std::string> schemefromtext(std::string_view text, int shift) {
  const std::string characters = scheme_characters(text.substr(0, max_pasted_length));
  std::optional<std::string> scheme;
  if (starts_with_nocase(characters, col2_tag)) scheme = read_col2(characters);
  if (starts_with_nocase(characters, col3_tag))
    scheme = read_col3(std::string_view(characters).substr(col3_tag.size()));
  // Shifting also completes the text; without a shift, pasted "col2" text comes back with just the
  // groups it had.
  if (scheme && shift != 0) return schemewrite(*scheme, schemeslot::none, black_color, shift);
  return scheme;
}

}  // namespace orvin
