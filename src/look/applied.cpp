/*
 * Puts the stored settings in force. An apply normalises a copy of them, fills settings_in_force,
 * works out zoom, scheme, fonts and frame in that order, and then passes the results on to the
 * window, shortcuts, help panel and cursor. The outcome lies in a few file-wide objects that the
 * getters further down read, so most answers are as fresh as the last apply. Asking for an apply
 * only raises a flag in progress, which the caller has to poll.
 */
#include "look/applied.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/numbers.h"
#include "core/raised_flag.h"
#include "core/system/directives.h"
#include "core/system/idle.h"
#include "core/text/number_text.h"
#include "core/text/text.h"
#include "look/cursors.h"
#include "look/fonts/font_cache.h"
#include "look/frames.h"
#include "look/hooks.h"
#include "look/painting/sparkle.h"
#include "look/settings.h"
#include "look/startup.h"
#include "look/zoom.h"
#include "platform/display/screen.h"
#include "platform/display/window.h"

namespace orvin {
namespace {

constexpr int reference_font_points = 8;
constexpr float smallest_text_scale = 0.5F;
constexpr float largest_text_scale = 2.3F;
constexpr int highlight_contrast = 10;
constexpr int text_contrast = 30;

// The flags and counters of applying: pending is the request that others poll, reloaded remembers
// that a load was behind it, and applying keeps a second apply from starting inside the first.
struct apply_state {
  bool pending = false;
  bool reloaded = false;
  bool applying = false;
  int applies = 0;
  int generation = 0;
};

/// What the applied values make of the look. These defaults hold only until the first apply.
struct worked_out_look {
  int zoomunit = 1;
  float textscale = 1;
  int text_height = 14;
  std::string styled_framename;  ///< the frame name that `frame_style` was found for
  std::string frame_style;
  int frame_best_size = 0;
  look_entries entries;
};

/// The sound devices that the last apply named, until the player takes them.
struct waiting_devices {
  std::optional<int> midi;
  std::optional<int> wave;
};

apply_state progress;
applied_settings settings_in_force;
worked_out_look look_in_force;
waiting_devices devices_waiting;

// In app mode the stored mode is not read here. With Wine in force the glyph mode is raised to at
// least 1, so 0 becomes 1 while 2 and 3 stay as they are.
void apply_wine_mode(const tvars8& settings) {
  if (!appmode()) settings_in_force.winemode = static_cast<wine_mode>(settings.getint("winemode"));
  settings_in_force.wine = settings_in_force.winemode == wine_mode::enabled;
  if (settings_in_force.wine) settings_in_force.fontfeatherf = std::max(settings_in_force.fontfeatherf, 1);
}

// A name that starts with an asterisk stands for the custom font, whose real name is stored under
// the same key with ".c" added, so "fontname" leads to "fontname.c".
std::string chosen_font(const tvars8& settings, const std::string& key) {
  const std::string name = settings.gettext(key);
  return name.starts_with('*') ? settings.gettext(key + ".c") : name;
}

void take_names(const tvars8& settings) {
  settings_in_force.fontnameraw = settings.gettext("fontname");
  settings_in_force.fontnameraw2 = settings.gettext("fontname2");
  settings_in_force.fontname = chosen_font(settings, "fontname");
  settings_in_force.fontname2 = chosen_font(settings, "fontname2");
  settings_in_force.colorname = settings.gettext("colorname");
  settings_in_force.framename = settings.gettext("framename");
}

// A zoom setting above 0 wins; otherwise half the screen's resolution class is used, so class 4
// gives 2. Font and border sizes are multiplied by the result, so this step has to come before
// them.
void apply_zoom() {
  const int automatic = screenresclass(platform::screen_size()) / 2;
  look_in_force.zoomunit = applied().zoom > 0 ? applied().zoom : automatic;
}

/// Whatever a scheme says, its text must not vanish.
void ensure_contrast(tvirtualinfo& entry) {
  // The order matters: the highlight is settled against the background first, because the
  // highlighted text is then measured against the settled highlight.
  entry.highlight = contrastcolor(entry.highlight, entry.background, highlight_contrast);
  entry.text = contrastcolor(entry.text, entry.background, text_contrast);
  entry.text_highlight = contrastcolor(entry.text_highlight, entry.highlight, highlight_contrast);
}

void apply_scheme() {
  // A colour name that yields no scheme falls back to the entries of an empty one. Either way the
  // entries are replaced whole, fonts and frame colours included, so apply_fonts and apply_frame
  // must run afterwards to fill them in again.
  look_in_force.entries = applyscheme(applied().colorname).value_or(schemetoinfo({}));
  ensure_contrast(look_in_force.entries.standard);
  ensure_contrast(look_in_force.entries.title);
}

void apply_fonts() {
  const std::string name = resolvefontname(first_font_alias);
  const font_slot regular = makesysfont("fn", name, zoomed_font_size(), false);
  const font_slot bold = makesysfont("fb", name, zoomed_font_size(), true);
  for (tvirtualinfo* entry : {&look_in_force.entries.standard, &look_in_force.entries.title}) {
    entry->font_name = name;
    entry->font = regular;
    entry->bold_font = bold;
    entry->font_height = fontheight(regular);
    entry->bold_font_height = fontheight(bold);
  }
  // The taller of the two fonts counts, so that a line has room for regular and bold text alike.
  look_in_force.text_height = std::max(fontheight(regular), fontheight(bold));

  const auto width = static_cast<float>(std::max(fontaveragewidth(regular), fontaveragewidth(bold)));
  // The reference font grows with the zoom just as the interface font does, so the ratio below
  // compares the fonts and not the zoom. Average widths of 9 and 6 pixels give a scale of 1.5.
  const font_slot reference = makefont(default_font_name, reference_font_points * zoomunit());
  look_in_force.textscale =
      std::clamp(width / static_cast<float>(fontaveragewidth(reference)), smallest_text_scale, largest_text_scale);
}

void apply_frame() {
  // The style is looked up again only when the frame name has changed or no style is held yet.
  if (changetext(look_in_force.styled_framename, applied().framename) || look_in_force.frame_style.empty()) {
    look_in_force.frame_style = findframestyle(look_in_force.styled_framename);
  }
  const tvirtualinfo& title = title_look();
  // Needs the zoom and the scheme in place: a border setting of 32 at zoom 2 is asked for as 64,
  // and the title's own frame colours and background go in with it.
  const frame_summary frame =
      framestylecolors(look_in_force.frame_style, lookbordersize(), {title.frame, title.frame2}, title.background);
  look_in_force.frame_best_size = frame.best_size;
  for (tvirtualinfo* entry : {&look_in_force.entries.standard, &look_in_force.entries.title}) {
    entry->frame_outer = frame.outer;
    entry->frame_inner = frame.inner;
  }
}

/// Works the look out anew, once `applied()` holds the values and names of the settings.
void apply_look() {
  apply_zoom();
  apply_scheme();
  apply_fonts();
  apply_frame();
}

/// Tells the main window, if there is one, whether to stay on top, unless it is so already.
void apply_on_top(bool ontop) {
  platform::window* window = platform::main_window();
  if (window != nullptr && window->on_top() != ontop) window->set_on_top(ontop);
}

/// Makes or removes the program's shortcuts in the start menu and on the desktop.
void apply_shortcuts(bool startlink, bool desktoplink) {
  runshelldirective(startlink ? "startmenu.create" : "startmenu.del");
  runshelldirective(desktoplink ? "desktop.create" : "desktop.del");
}

void apply_to_host() {
  set_eco_mode(settings_in_force.ecomode);
  apply_on_top(settings_in_force.ontop);
  if (!appmode()) apply_shortcuts(settings_in_force.startlink, settings_in_force.desktoplink);
  if (const auto show_help_panel = hooks_in_use().show_help_panel) show_help_panel(settings_in_force.help_show);
  reloadcursors();
}

}  // namespace

void applysettings() {
  // A call that comes while an apply is running returns at once and is not queued.
  if (applyingsettings()) return;
  const raised_flag applying(progress.applying);
  // Taken before the work starts, so that a reload noted during this apply is kept and counted by
  // the next one.
  const bool reloaded = std::exchange(progress.reloaded, false);
  tvars8 settings = syssettings();
  normalisesettings(settings);

  take_plain_settings(settings, settings_in_force);
  apply_wine_mode(settings);
  take_names(settings);
  apply_look();
  makesparkletable(settings_in_force.sparkle);
  settings_in_force.mididevice = settings.getint("mididevice");
  settings_in_force.wavedevice = settings.getint("wavedevice");
  // Both slots are filled at every apply, even when the devices are the same as before, and a
  // number that was not yet taken is replaced.
  devices_waiting = {settings_in_force.mididevice, settings_in_force.wavedevice};
  apply_to_host();

  addnonneg(progress.applies, 1);
  if (reloaded) addnonneg(progress.generation, 1);
}

void applyandsavesettings() {
  if (!syssettingsloaded()) return;
  applysettings();
  savesyssettings();
}

bool applyingsettings() {
  return progress.applying;
}

bool settingschanged() {
  return progress.pending;
}

// An apply does not lower this flag itself, so whoever polls it has to take the request back.
void setsettingschanged(bool pending) {
  progress.pending = pending;
}

void note_reload() {
  progress.pending = true;
  progress.reloaded = true;
}

int applycount() {
  return progress.applies;
}

int settingsgeneration() {
  return progress.generation;
}

const applied_settings& applied() {
  return settings_in_force;
}

void setlockposition(bool locked) {
  settings_in_force.lockposition = locked;
}

// The cursor set is the one key answered from the cursor code, which keeps its choice in a file of
// its own, and not from the applied values.
std::string getsetting(std::string_view key) {
  if (sametextnocase(key, "cursorname")) return loadcursorset();
  return applied_text(settings_in_force, key).value_or("");
}

int getsettingint(std::string_view key) {
  return parseint(getsetting(key));
}

bool getsettingbool(std::string_view key) {
  return getsettingint(key) != 0;
}

// Reading empties the slot, so a second call returns nothing until another apply fills it.
std::optional<int> pendingmididevice() {
  return std::exchange(devices_waiting.midi, std::nullopt);
}

std::optional<int> pendingwavedevice() {
  return std::exchange(devices_waiting.wave, std::nullopt);
}

int zoomunit() {
  return look_in_force.zoomunit;
}

float textscale() {
  return look_in_force.textscale;
}

const look_entries& lookentries() {
  return look_in_force.entries;
}

const std::string& lookframestyle() {
  return look_in_force.frame_style;
}

int looktextheight() {
  return look_in_force.text_height;
}

int large_title_height() {
  return static_cast<int>(divide_rounded(3 * looktextheight(), 2));
}

int lookrowheight() {
  // The two zoomed pixels are added after the touch enlargement and so are not enlarged
  // themselves. At zoom 2, a text height of 20 goes in as 21 and the result gains 4.
  return applytouchsize(looktextheight() + 1, touchsize()) + 2 * zoomunit();
}

int lookbordersize() {
  return applied().bordersize * zoomunit();
}

int scrollbarsize() {
  return applied().scrollsize * zoomunit();
}

int zoomed_font_size() {
  return applied().fontsize * zoomunit();
}

int zoomed_font_size2() {
  return applied().fontsize2 * zoomunit();
}

int drag_threshold() {
  return 20 * zoomunit();
}

int fine_drag_threshold() {
  return zoomunit();
}

std::string_view shadetexture() {
  return applied().shaderound ? "g-50" : "g50";
}

int framemargin() {
  return look_in_force.frame_best_size;
}

// The objects are assigned in place, so references obtained from applied() and lookentries() stay
// valid and show the defaults again.
void clear_applied() {
  progress = {};
  settings_in_force = {};
  look_in_force = {};
  devices_waiting = {};
}

}  // namespace orvin
