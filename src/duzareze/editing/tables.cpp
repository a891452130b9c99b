/*
 * Turns styles and pictures into indexes of the document's tables, reusing an entry when there is
 * one. A style first passes through the document's font rules and is then looked up; only when it
 * is missing does it get a font slot and an entry. A new entry marks the document changed. Asking
 * for a style first puts the host's default into an empty table, and style_mapper builds on the
 * same call to restyle a range.
 */
#include "duzareze/editing/tables.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/numbers.h"
#include "core/text/text.h"
#include "duzareze/layout/wrapping.h"

namespace orvin {
namespace {

constexpr std::array<std::string_view, 10> theme_style_names = {
    "$brisa.text1",   "$brisa.text2",   "$brisa.text3",   "$brisa.text4",   "$brisa.text5",
    "$brisa.header1", "$brisa.header2", "$brisa.header3", "$brisa.header4", "$brisa.header5"};

// At max_int the counter goes back to 1, since one more step would overflow a signed int.
void step_counter(int& counter) {
  counter = counter == max_int ? 1 : counter + 1;
}

character_style host_default_style(const engine_options& options) {
  return {.name = textordefault(options.defname, first_font_alias),
          .size = clamp_font_size(options.defsize),
          .color = options.defcolor};
}

/// Characters may already carry the first index, and those of the last lose their entry when the table is full.
int note_new_entry(tduzareze& core, int index) {
  if (index == 0 || index == document_table_size - 1) duzarezewrapqueue(core, {0, core.cursor.caret + wrapahead});
  duzarezemarkchanged(core);
  return index;
}

int find_or_add_style(tduzareze& core, character_style style, byte_view stored_font) {
  text_document& document = core.document;
  const font_rules& rules = document.rules;
  style.name = textordefault(rules.fontoverride, textordefault(style.name, first_font_alias));
  style.size = rules.style_size(style.size);
  if (style.color == nocolor) style.color = white_color;
  // The search comes after the rules, so two requests that the rules make equal share one entry.
  if (const std::optional<int> index = document.styles.find(style, rules.zoom)) return *index;

  // The font is keyed by the zoomed size, while the entry keeps size and zoom apart: size 12 at
  // zoom 2 asks for a font of 24. The font is added before the style is moved from, because the
  // entry needs its slot.
  const font_key key{.flags = style.flags, .size = style.size * rules.zoom, .name = style.name};
  const int fontslot = document.fonts.add(key, rules.overrule_styles() ? byte_view{} : stored_font);
  return note_new_entry(core, document.styles.add({std::move(style), rules.zoom, fontslot}));
}

/// The line end of an empty document has index 0 before any style exists. The entry is made as late as possible, so
/// that the host has had time to set its defaults.
void define_first_style(tduzareze& core) {
  if (core.document.styles.size() == 0) find_or_add_style(core, host_default_style(core.options), {});
}

}  // namespace

void duzarezemarkchanged(tduzareze& core) {
  step_counter(core.changes.dataid);
  step_counter(core.changes.paintid);
  core.changes.modified = true;
  core.view.mustpaint = true;
}

int duzarezestyle(tduzareze& core, character_style style, byte_view stored_font) {
  define_first_style(core);
  return find_or_add_style(core, std::move(style), stored_font);
}

int duzarezedefaultstyle(tduzareze& core) {
  return duzarezestyle(core, core.typing);
}

void duzarezeresetstyle(tduzareze& core) {
  core.typing = host_default_style(core.options);
}

colorvalue duzarezestylecolor(const tduzareze& core, int index) {
  const character_style& style = core.document.styles[duzarezeindexclamp(index)].style;
  if (!core.colors.themecolors || style.color != black_color) return style.color;
  const auto theme = std::ranges::find(theme_style_names, style.name);
  // A name's place in the list is also the place of its colour: "$brisa.header1" is sixth and
  // takes themecolor[5].
  return theme == theme_style_names.end() ? black_color : core.colors.themecolor[theme - theme_style_names.begin()];
}

int duzarezepictureadd(tduzareze& core, byte_view picture) {
  if (const std::optional<int> index = core.document.pictures.find(picture)) return *index;
  return note_new_entry(core, core.document.pictures.add(picture));
}

style_mapper::style_mapper(tduzareze& core, change how)
    : core_(core), how_(std::move(how)), mapped_(document_table_size) {
  define_first_style(core);
}

// The first call for an index changes a copy of the style and stores the resulting index; later
// calls return that index without running how_ again. The copy leaves the old entry intact for
// text outside the range.
int style_mapper::operator()(int index) {
  std::optional<int>& mapped = mapped_[index];
  if (!mapped) {
    character_style style = core_.document.styles[index].style;
    how_(style);
    mapped = duzarezestyle(core_, std::move(style));
  }
  return *mapped;
}

bool style_mapper::apply(styled_text& items, text_range range) {
  bool changed = false;
  for (int position = range.start; position < range.end(); ++position) {
    // A picture's index belongs to the picture table and must not be mapped as a style.
    if (!is_text_character(items.character(position))) continue;
    const int index = (*this)(items.index(position));
    changed |= index != items.index(position);
    items.set_index(position, index);
  }
  return changed;
}

}  // namespace orvin
