/*
 * Puts five controls into the columns of a row and translates between their values and
 * render_settings. The controls are the only place where the values are kept, so settings builds a
 * new set at each call. List positions and tick numbers stand directly for enum values, which ties
 * the text tables to the enums. The feather column comes and goes with the options that use it,
 * and updatefeather has to be called after a change by the user.
 */
#include "app/window/options_panel.h"

#include <array>
#include <string_view>

#include "controls/values/int.h"
#include "controls/values/sel.h"
#include "controls/values/set.h"
#include "core/text/text.h"
#include "windowing/panels/layout/columns.h"

namespace orvin {
namespace {

struct column_place {
  int index;
  int percent;
};

// Each place has its own index, from 1 to 5, and the shares add up to 97 percent.
constexpr column_place qualitycolumn = {1, 11};
constexpr column_place opacitycolumn = {2, 10};
constexpr column_place stylecolumn = {3, 30};
constexpr column_place feathercolumn = {4, 11};
constexpr column_place optionscolumn = {5, 35};

struct item_texts {
  std::string_view caption;
  std::string_view hint;
};

/// In the order of `transparency_style`.
constexpr std::array<item_texts, render_settings::style_count> style_items{{
    {"None", "Solid image"},
    {"Top-Left", "Top-left pixel as transparent color"},
    {"White", "White as transparent color"},
    {"Black", "Black as transparent color"},
    {"Red", "Red as transparent color"},
    {"Green", "Green as transparent color"},
    {"Blue", "Blue as transparent color"},
}};

/// In the order of `render_option`.
constexpr std::array<item_texts, render_settings::option_count> option_items{{
    {"Mirror", "Mirror image"},
    {"Flip", "Flip image"},
    {"Grey", "Shades of grey"},
    {"Sepia", "Sepia tones"},
    {"Noise", "Noise texture"},
    {"Invert", "Invert colors"},
    {"Soften", "Soften edges"},
    {"Edge", "Feather outer edge"},
    {"Clean", "Clean away fuzz from transparent edges"},
}};

tbasicscroll& column_at(tbasiccols& row, column_place place) {
  return row.column(place.index, place.percent);
}

tbasicint& add_quality(tbasiccontrol& column) {
  constexpr int best = render_settings::max_quality;
  tbasicint& quality = addint(column, "Quality", "Set quality", {.max = best, .def = best});
  // The second pair of steps moves quality by 2, within a range that ends at 5.
  quality.options().stepmore2 = 2;
  quality.options().stepless2 = -2;
  return quality;
}

tbasicint& add_opacity(tbasiccontrol& column) {
  constexpr int solid = render_settings::max_opacity;
  return addint(column, "Opacity", "Set opacity", {.max = solid, .def = solid});
}

tbasicsel& add_styles(tbasiccontrol& column) {
  tbasicsel& styles = addsel(column, "Transparency Style", "Set transparency style");
  // The position in the list is the style's value, as settings casts the index straight to the
  // enum. The name is the caption in small letters, such as "top-left".
  for (const item_texts& item : style_items) styles.additem(item.caption, lowertext(item.caption), item.hint);
  return styles;
}

tbasicint& add_feather(tbasiccontrol& column) {
  // No default is named, unlike for quality and opacity. The stored value arrives through
  // setsettings.
  return addint(column, "Feather", "Set feather", {.max = render_settings::max_feather});
}

tbasicset& add_options(tbasiccontrol& column) {
  tbasicset& options = addset(column, "Options", "Options");
  int index = 0;
  // The item number is also the bit number: Grey is item 2, so its tick is 4 in the mask, which is
  // what bit_of gives for render_option::grey.
  for (const item_texts& item : option_items) options.setitem(index++, {.caption = item.caption, .hint = item.hint});
  return options;
}

}  // namespace

// The row is kept as well as the controls, because updatefeather hides a whole column.
options_panel::options_panel(tbasiccols& row)
    : row_(row),
      qualityint_(add_quality(column_at(row, qualitycolumn))),
      opacityint_(add_opacity(column_at(row, opacitycolumn))),
      stylesel_(add_styles(column_at(row, stylecolumn))),
      featherint_(add_feather(column_at(row, feathercolumn))),
      optionset_(add_options(column_at(row, optionscolumn))) {}

render_settings options_panel::settings() const {
  return {.quality = qualityint_.value(),
          .style = static_cast<transparency_style>(stylesel_.index()),
          .feather = featherint_.value(),
          .opacity = opacityint_.value(),
          .options = static_cast<int>(optionset_.mask())};
}

void options_panel::setsettings(const render_settings& settings) {
  qualityint_.setvalue(settings.quality);
  stylesel_.select(static_cast<int>(settings.style));
  featherint_.setvalue(settings.feather);
  opacityint_.setvalue(settings.opacity);
  optionset_.setmask(static_cast<tick_mask>(settings.options));
  // Done last, as it reads the style and the ticks back from the controls that were just set.
  updatefeather();
}

void options_panel::updatefeather() {
  // The feather width matters only with a key colour or an edge. With style None and a mask of
  // 128, which is Edge alone, the column is shown; without that tick it is hidden, and settings
  // still reports its value.
  row_.setcolumnvisible(feathercolumn.index, hastransparency() || hasedge());
}

bool options_panel::hastransparency() const {
  return settings().style != transparency_style::none;
}

bool options_panel::hasedge() const {
  return settings().has(render_option::edge);
}

}  // namespace orvin
