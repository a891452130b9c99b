/*
 * Derives the zoom, colours, fonts and frame from the applied settings and keeps them in one
 * record that the getters read. The order in `apply_look` matters: the reference font needs the
 * new zoom, and the scheme replaces both entries whole, so fonts and frame colours can be filled
 * in only afterwards. The frame comes last because its colours start from those of the title.
 */
#include "look/settings/look_in_force.h"

#include <algorithm>
#include <string>

#include "core/numbers.h"
#include "core/text/text.h"
#include "look/applied.h"
#include "look/fonts/font_cache.h"
#include "look/frames.h"
#include "look/zoom.h"
#include "platform/display/screen.h"

namespace orvin {
namespace {

constexpr int reference_font_points = 8;
constexpr float smallest_text_scale = 0.5F;
constexpr float largest_text_scale = 2.3F;
constexpr int highlight_contrast = 10;
constexpr int text_contrast = 30;

/// These defaults hold only until the first apply.
struct worked_out_look {
  int zoomunit = 1;
  float textscale = 1;
  int text_height = 14;
  std::string styled_framename;  ///< the frame name that `frame_style` was found for
  std::string frame_style;
  int frame_best_size = 0;
  look_entries entries;
};

worked_out_look in_force;

void apply_zoom() {
  // The class is 2, 4 or 8, which gives an automatic zoom of 1, 2 or 4; a screen of 3840 x 2160
  // gets 2. A setting above 0 takes precedence.
  const int automatic = screenresclass(platform::screen_size()) / 2;
  in_force.zoomunit = applied().zoom > 0 ? applied().zoom : automatic;
}

/// Whatever a scheme says, its text must not vanish.
void ensure_contrast(tvirtualinfo& entry) {
  entry.highlight = contrastcolor(entry.highlight, entry.background, highlight_contrast);
  entry.text = contrastcolor(entry.text, entry.background, text_contrast);
  // Measured against the highlight as corrected above, so this line has to stay after that one.
  entry.text_highlight = contrastcolor(entry.text_highlight, entry.highlight, highlight_contrast);
}

void apply_scheme() {
  // A scheme that yields nothing is replaced by the entries of an empty one, so there is always
  // something to draw with.
  in_force.entries = applyscheme(applied().colorname).value_or(schemetoinfo({}));
  ensure_contrast(in_force.entries.standard);
  ensure_contrast(in_force.entries.title);
}

void apply_fonts() {
  const std::string name = resolvefontname(first_font_alias);
  const font_slot regular = makesysfont("fn", name, zoomed_font_size(), false);
  const font_slot bold = makesysfont("fb", name, zoomed_font_size(), true);
  for (tvirtualinfo* entry : {&in_force.entries.standard, &in_force.entries.title}) {
    entry->font_name = name;
    entry->font = regular;
    entry->bold_font = bold;
    entry->font_height = fontheight(regular);
    entry->bold_font_height = fontheight(bold);
  }
  in_force.text_height = std::max(fontheight(regular), fontheight(bold));

  const auto width = static_cast<float>(std::max(fontaveragewidth(regular), fontaveragewidth(bold)));
  const font_slot reference = makefont(default_font_name, reference_font_points * zoomunit());
  // Compares the wider of the two fonts with the default font at 8 points times the zoom. Average
  // widths of 12 and 6 give 2.0; 18 and 6 would give 3.0, which is cut to 2.3.
  in_force.textscale =
      std::clamp(width / static_cast<float>(fontaveragewidth(reference)), smallest_text_scale, largest_text_scale);
}

void apply_frame() {
  // The style is looked up again only for a new name or while none is held. `changetext` has to
  // come first, since it brings `styled_framename` up to date for the lookup even when the style
  // is empty.
  if (changetext(in_force.styled_framename, applied().framename) || in_force.frame_style.empty()) {
    in_force.frame_style = findframestyle(in_force.styled_framename);
  }
  const tvirtualinfo& title = title_look();
  const frame_summary frame =
      framestylecolors(in_force.frame_style, lookbordersize(), {title.frame, title.frame2}, title.background);
  in_force.frame_best_size = frame.best_size;
  for (tvirtualinfo* entry : {&in_force.entries.standard, &in_force.entries.title}) {
    entry->frame_outer = frame.outer;
    entry->frame_inner = frame.inner;
  }
}

}  // namespace

void apply_look() {
  apply_zoom();
  apply_scheme();
  apply_fonts();
  apply_frame();
}

void clear_look_in_force() {
  in_force = {};
}

int zoomunit() {
  return in_force.zoomunit;
}

float textscale() {
  return in_force.textscale;
}

int looktextheight() {
  return in_force.text_height;
}

const look_entries& lookentries() {
  return in_force.entries;
}

const std::string& lookframestyle() {
  return in_force.frame_style;
}

int framemargin() {
  return in_force.frame_best_size;
}

}  // namespace orvin
