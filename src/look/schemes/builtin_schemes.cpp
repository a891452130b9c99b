/*
 * Turns the table of scheme families into named schemes and hands them out as "col2" text. The
 * names of a family share one record of twenty colours and differ in their brightness shift. The
 * list of names is built once, on first use; `builtinscheme` searches it and shifts the colours
 * only while writing them.
 */
#include <array>
#include <initializer_list>

#include "core/text/text.h"
#include "look/schemes.h"
#include "look/schemes/slots.h"

namespace orvin {
namespace {

/// The colours of a scheme in the order of its slots, as 0xRRGGBB. Mixing does not mind the order of the channels.
using scheme_record = std::array<int, scheme_color_count>;

/// The three colours that decide how an area looks.
struct tones {
  int background;
  int highlight;
  int text;
};

constexpr std::array<int, 9> entry_colors(tones area) {
  const int border = mixcolor(area.background, area.text, 20);
  const int hover = mixcolor(area.highlight, area.background, 20);
  const int text_disable = mixcolor(area.text, area.background, 50);
  const int disable = mixcolor(area.background, area.text, 8);
  const int disable_border = mixcolor(area.background, area.text, 14);
  // Must follow the slot order from background to disable_border, as the colours are copied by
  // position; highlighted text shares the text colour.
  return {area.background, border, area.highlight, hover, area.text, area.text, text_disable, disable, disable_border};
}

constexpr scheme_record designed(int outer_frame, int inner_frame, tones standard, tones title) {
  scheme_record record{outer_frame, inner_frame};
  std::size_t next = 2;
  // Standard comes before title, as in the slots: 2 frame colours and 2 times 9 make the 20.
  for (const tones area : {standard, title}) {
    for (const int color : entry_colors(area)) record[next++] = color;
  }
  return record;
}

constexpr scheme_record listed(const scheme_record& record) {
  return record;
}

struct scheme_family {
  std::string_view name;
  int first_number;
  std::initializer_list<int> shifts;
  scheme_record record;
};

const scheme_family families[] = {
#include "schemes.inc"
};

// The family table must yield this name: `builtinscheme` calls itself with it for an unknown name
// and would otherwise never return.
constexpr std::string_view fallback_scheme = "?Black";

struct named_scheme {
  std::string name;  ///< with its "?"
  int shift;
  const scheme_record* record;
};

const std::vector<named_scheme>& named_schemes() {
  static const std::vector<named_scheme> all = [] {
    std::vector<named_scheme> schemes;
    for (const scheme_family& family : families) {
      int number = family.first_number;
      for (const int shift : family.shifts) {
        // With a first number of 1 and three shifts, "Army" gives "?Army", "?Army 2" and "?Army
        // 3".
        const std::string suffix = number > 1 ? ' ' + std::to_string(number) : "";
        // The pointer stays valid because the table lives as long as the program.
        schemes.push_back({'?' + std::string(family.name) + suffix, shift, &family.record});
        ++number;
      }
    }
    return schemes;
  }();
  return all;
}

}  // namespace

std::string builtinscheme(std::string_view name) {
  for (const named_scheme& scheme : named_schemes()) {
    if (!sametextnocase(scheme.name, name)) continue;
    std::string text(col2_tag);
    for (std::size_t i = 0; i < scheme_color_count; ++i) {
      text += schemegroup(slot_definitions[i].slot, swaprb((*scheme.record)[i]), scheme.shift);
    }
    return text;
  }
  return builtinscheme(fallback_scheme);
}

std::vector<std::string> builtin_scheme_names() {
  std::vector<std::string> names;
  for (const named_scheme& scheme : named_schemes()) names.push_back(scheme.name.substr(1));
  return names;
}

}  // namespace orvin
