#include "look/settings.h"

#include <algorithm>
#include <utility>

#include "core/codepage.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "core/raised_flag.h"
#include "core/system/directives.h"
#include "core/system/folders.h"
#include "core/system/idle.h"
#include "core/system/shell.h"
#include "core/text.h"
#include "look/cursors.h"
#include "look/fonts/font_cache.h"
#include "look/frames.h"
#include "look/painting/sparkle.h"
#include "look/settings/keys.h"
#include "look/settings/settings_file.h"
#include "look/startup.h"
#include "look/zoom.h"
#include "platform/screen.h"
#include "platform/window.h"

namespace orvin {
namespace {

constexpr int reference_font_points = 8;
constexpr float smallest_text_scale = 0.5F;
constexpr float largest_text_scale = 2.3F;
constexpr int highlight_contrast = 10;
constexpr int text_contrast = 30;

struct settings_state {
  settings_file system;
  settings_file program;
  /// Whether the last save of each failed, so that a run of failures is told once.
  bool system_failing = false;
  bool program_failing = false;
  look_hooks hooks;
  bool apply_pending = false;
  bool reloaded = false;
  bool applying = false;
  int applies = 0;
  int generation = 0;
  std::optional<int> midi_device;
  std::optional<int> wave_device;
};

settings_state& state() {
  static settings_state instance;
  return instance;
}

applied_settings in_force;

void note_reload() {
  state().apply_pending = true;
  state().reloaded = true;
}

void apply_wine_mode(const tvars8& settings) {
  if (!appmode()) in_force.winemode = static_cast<wine_mode>(settings.getint("winemode"));
  in_force.wine = in_force.winemode == wine_mode::enabled;
  if (in_force.wine) in_force.fontfeatherf = std::max(in_force.fontfeatherf, 1);
}

void apply_zoom() {
  const int automatic = screenresclass(platform::screen_size()) / 2;
  in_force.zoomunit = in_force.zoom > 0 ? in_force.zoom : automatic;
}

std::string chosen_font(const tvars8& settings, const std::string& key) {
  const std::string name = settings.gettext(key);
  return name.starts_with('*') ? settings.gettext(key + ".c") : name;
}

void apply_font_names(const tvars8& settings) {
  in_force.fontnameraw = settings.gettext("fontname");
  in_force.fontnameraw2 = settings.gettext("fontname2");
  in_force.fontname = chosen_font(settings, "fontname");
  in_force.fontname2 = chosen_font(settings, "fontname2");
}

/// Whatever a scheme says, its text must not vanish.
void ensure_contrast(tvirtualinfo& entry) {
  entry.highlight = contrastcolor(entry.highlight, entry.background, highlight_contrast);
  entry.text = contrastcolor(entry.text, entry.background, text_contrast);
  entry.text_highlight = contrastcolor(entry.text_highlight, entry.highlight, highlight_contrast);
}

void apply_scheme(const tvars8& settings) {
  in_force.colorname = settings.gettext("colorname");
  in_force.entries = applyscheme(in_force.colorname).value_or(schemetoinfo({}));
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
  in_force.textscale =
      std::clamp(width / static_cast<float>(fontaveragewidth(reference)), smallest_text_scale, largest_text_scale);
}

void apply_frame(const tvars8& settings) {
  if (changetext(in_force.framename, settings.gettext("framename")) || in_force.frame_style.empty()) {
    in_force.frame_style = findframestyle(in_force.framename);
    addnonneg(in_force.frame_style_changes, 1);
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

void apply_to_host() {
  set_eco_mode(in_force.ecomode);
  platform::window* window = platform::main_window();
  if (window != nullptr && window->on_top() != in_force.ontop) window->set_on_top(in_force.ontop);
  if (!appmode()) {
    runshelldirective(in_force.startlink ? "startmenu.create" : "startmenu.del");
    runshelldirective(in_force.desktoplink ? "desktop.create" : "desktop.del");
  }
  if (const auto show_help_panel = state().hooks.show_help_panel) show_help_panel(in_force.help_show);
  reloadcursors();
}

}  // namespace

const applied_settings& applied() {
  return in_force;
}

tvars8& syssettings() {
  return state().system.store();
}

tvars8& prgsettings() {
  return state().program.store();
}

bool loadsyssettings() {
  const bool was_read = state().system.load(syssettingspath());
  normalisesettings(syssettings());
  note_reload();
  return was_read;
}

bool loadprgsettings() {
  note_reload();
  return state().program.load(prgsettingspath());
}

bool syssettingsloaded() {
  return state().system.loaded();
}

bool prgsettingsloaded() {
  return state().program.loaded();
}

void loadsyssettingstext(std::string_view text) {
  syssettings().importtext(text);
  normalisesettings(syssettings());
  note_reload();
}

/// Tells the user once that a file could not be written, and again only after it was written since: the program
/// saves its settings every time they change.
bool save_and_tell(const settings_file& file, const std::string& path, bool& failing) {
  const status saved = file.save(path);
  if (!saved && !failing) showerror("Settings not saved: " + std::string(saved.text()) + "\n" + from_utf8(path));
  failing = !saved.ok();
  return saved.ok();
}

bool savesyssettings() {
  return save_and_tell(state().system, syssettingspath(), state().system_failing);
}

bool saveprgsettings() {
  return save_and_tell(state().program, prgsettingspath(), state().program_failing);
}

void saveallsettings() {
  if (const auto save_program_settings = state().hooks.save_program_settings) {
    save_program_settings();
  } else {
    saveprgsettings();
  }
  savesyssettings();
}

void applysettings() {
  if (applyingsettings()) return;
  const raised_flag applying(state().applying);
  const bool reloaded = std::exchange(state().reloaded, false);
  tvars8 settings = syssettings();
  normalisesettings(settings);

  take_plain_settings(settings, in_force);
  apply_wine_mode(settings);
  apply_zoom();
  apply_font_names(settings);
  apply_scheme(settings);
  apply_fonts();
  apply_frame(settings);
  makesparkletable(in_force.sparkle);
  in_force.mididevice = settings.getint("mididevice");
  in_force.wavedevice = settings.getint("wavedevice");
  state().midi_device = in_force.mididevice;
  state().wave_device = in_force.wavedevice;
  apply_to_host();

  addnonneg(state().applies, 1);
  if (reloaded) addnonneg(state().generation, 1);
}

void applyandsavesettings() {
  if (!syssettingsloaded()) return;
  applysettings();
  savesyssettings();
}

bool applyingsettings() {
  return state().applying;
}

bool settingschanged() {
  return state().apply_pending;
}

void setsettingschanged(bool pending) {
  state().apply_pending = pending;
}

int applycount() {
  return state().applies;
}

int settingsgeneration() {
  return state().generation;
}

void setlockposition(bool locked) {
  in_force.lockposition = locked;
}

std::optional<int> pendingmididevice() {
  return std::exchange(state().midi_device, std::nullopt);
}

std::optional<int> pendingwavedevice() {
  return std::exchange(state().wave_device, std::nullopt);
}

std::string getsetting(std::string_view key) {
  if (sametextnocase(key, "cursorname")) return loadcursorset();
  return applied_text(in_force, key).value_or("");
}

int getsettingint(std::string_view key) {
  return parseint(getsetting(key));
}

bool getsettingbool(std::string_view key) {
  return getsettingint(key) != 0;
}

void set_look_hooks(look_hooks hooks) {
  state().hooks = std::move(hooks);
}

void clear_settings() {
  state() = {};
  in_force = {};
}

}  // namespace orvin
