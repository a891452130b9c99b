/*
 * Puts a colour in one slot of a scheme and, when that slot is a seed, derives frame, title or
 * standard colours from it. The scheme text is unpacked into look entries, the table of generators
 * tells which of them the seed overwrites, and the result is packed into text again. A slot
 * without a row in the table changes nothing beyond itself.
 */
#include "controls/colors/scheme_generator.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace orvin {
namespace {

/// Steps for `shadecolor`, by which the darker and the lighter kind of look entry differ from the plain one.
struct variant_shades {
  int background = 0;
  int highlight = 10;
  int text_highlight = 30;
};

constexpr variant_shades plain = {};
constexpr variant_shades dark = {.background = -40, .highlight = 20, .text_highlight = 50};
// Fields left out keep the defaults above, so this kind has a highlight of 10 and a text highlight
// of 30.
constexpr variant_shades light = {.background = 30};

struct generator {
  schemeslot seed;
  bool frame = false;
  std::optional<variant_shades> title = {};
  std::optional<variant_shades> standard = {};
};

constexpr generator generators[] = {
    {.seed = schemeslot::seed_frame, .frame = true},
    {.seed = schemeslot::seed_title, .title = plain},
    {.seed = schemeslot::seed_standard, .standard = plain},
    {.seed = schemeslot::seed_all_in_one, .frame = true, .title = plain, .standard = plain},
    {.seed = schemeslot::seed_dark_light, .frame = true, .title = dark, .standard = light},
    {.seed = schemeslot::seed_light_dark, .frame = true, .title = light, .standard = dark},
};

void generate_frame(tvirtualinfo& entry, colorvalue seed) {
  entry.frame = shadecolor(seed, -80);
  entry.frame2 = shadecolor(seed, 20);
  // Keeps `frame` the darker of the two, whichever way the shading of an extreme seed turns out.
  if (greylevel(entry.frame) > greylevel(entry.frame2)) std::swap(entry.frame, entry.frame2);
}

void generate_entry(tvirtualinfo& entry, colorvalue seed, const variant_shades& variant) {
  entry.background = shadecolor(seed, variant.background);
  entry.text = shadecolor(seed, -120);
  // From here on the shades start from the background or the text just set, not from the seed, so
  // those two have to come first.
  entry.border = shadecolor(entry.background, -30);
  entry.highlight = shadecolor(entry.text, variant.highlight);
  entry.hover = entry.highlight;
  entry.text_highlight = shadecolor(entry.background, variant.text_highlight);
  entry.text_disable = shadecolor(entry.background, -80);
  entry.disable = shadecolor(entry.background, -40);
  entry.disable_border = shadecolor(entry.background, -50);
}

}  // namespace

std::string generate(std::string_view scheme, schemeslot slot, colorvalue color) {
  look_entries entries = schemetoinfo(schemesetslot(scheme, slot, color));
  const auto* found = std::ranges::find(generators, slot, &generator::seed);
  if (found != std::end(generators)) {
    // The frame colours are written to the title entry alone, also for seeds that generate both
    // entries.
    if (found->frame) generate_frame(entries.title, color);
    if (found->title) generate_entry(entries.title, color, *found->title);
    if (found->standard) generate_entry(entries.standard, color, *found->standard);
  }
  return schemefrominfo(entries);
}

}  // namespace orvin
