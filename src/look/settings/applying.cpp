/*
 * Turns the stored system settings into applied values and passes them on to the look, the sparkle
 * table, the device queue and the host. `applysettings` drives this from a normalised copy, so the
 * store itself keeps what was written to it. The values and names have to be in `in_force` before
 * `apply_look`, which reads them back through `applied()`. A later change to the store shows there
 * only after another apply.
 */
#include "look/settings/applying.h"

#include <algorithm>
#include <utility>

#include "core/numbers.h"
#include "core/raised_flag.h"
#include "core/system/idle.h"
#include "core/text/number_text.h"
#include "core/text/text.h"
#include "look/cursors.h"
#include "look/painting/sparkle.h"
#include "look/settings.h"
#include "look/settings/device_queues.h"
#include "look/settings/hooks.h"
#include "look/settings/keys.h"
#include "look/settings/look_in_force.h"
#include "look/settings/on_top.h"
#include "look/settings/shortcuts.h"
#include "look/settings/stores.h"
#include "look/startup.h"

namespace orvin {
namespace {

struct apply_state {
  bool pending = false;
  bool reloaded = false;
  bool applying = false;
  int applies = 0;
  int generation = 0;
};

apply_state progress;
applied_settings in_force;

// In app mode `winemode` keeps the value it had. With wine enabled a `fontfeatherf` of 0 becomes 1
// while 2 stays 2, so this has to follow the plain copy, which could undo it.
void apply_wine_mode(const tvars8& settings) {
  if (!appmode()) in_force.winemode = static_cast<wine_mode>(settings.getint("winemode"));
  in_force.wine = in_force.winemode == wine_mode::enabled;
  if (in_force.wine) in_force.fontfeatherf = std::max(in_force.fontfeatherf, 1);
}

// A name that starts with '*' refers to a second key: for "fontname" the font is then the text of
// "fontname.c".
std::string chosen_font(const tvars8& settings, const std::string& key) {
  const std::string name = settings.gettext(key);
  return name.starts_with('*') ? settings.gettext(key + ".c") : name;
}

void take_names(const tvars8& settings) {
  in_force.fontnameraw = settings.gettext("fontname");
  in_force.fontnameraw2 = settings.gettext("fontname2");
  in_force.fontname = chosen_font(settings, "fontname");
  in_force.fontname2 = chosen_font(settings, "fontname2");
  in_force.colorname = settings.gettext("colorname");
  in_force.framename = settings.gettext("framename");
}

void apply_to_host() {
  set_eco_mode(in_force.ecomode);
  apply_on_top(in_force.ontop);
  if (!appmode()) apply_shortcuts(in_force.startlink, in_force.desktoplink);
  if (const auto show_help_panel = hooks_in_use().show_help_panel) show_help_panel(in_force.help_show);
  reloadcursors();
}

}  // namespace

void note_reload() {
  progress.pending = true;
  progress.reloaded = true;
}

const applied_settings& applied() {
  return in_force;
}

void applysettings() {
  // A hook or another call made below may ask for an apply again; that inner call returns at once.
  if (applyingsettings()) return;
  const raised_flag applying(progress.applying);
  // Taken at the start, so that a reload arriving during this apply counts for the next one.
  const bool reloaded = std::exchange(progress.reloaded, false);
  tvars8 settings = syssettings();
  normalisesettings(settings);

  take_plain_settings(settings, in_force);
  apply_wine_mode(settings);
  take_names(settings);
  apply_look();
  makesparkletable(in_force.sparkle);
  in_force.mididevice = settings.getint("mididevice");
  in_force.wavedevice = settings.getint("wavedevice");
  queue_devices(in_force.mididevice, in_force.wavedevice);
  apply_to_host();

  addnonneg(progress.applies, 1);
  // Two loads followed by one apply, as at start-up, make one new generation, not two.
  if (reloaded) addnonneg(progress.generation, 1);
}

void applyandsavesettings() {
  // Until a load has run, the store does not reflect the file, and saving would overwrite the
  // user's choices.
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

void setsettingschanged(bool pending) {
  progress.pending = pending;
}

int applycount() {
  return progress.applies;
}

int settingsgeneration() {
  return progress.generation;
}

void setlockposition(bool locked) {
  // Changes the applied value alone; the store keeps its own.
  in_force.lockposition = locked;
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

void clear_settings() {
  clear_stores();
  set_look_hooks({});
  clear_device_queues();
  clear_look_in_force();
  progress = {};
  in_force = {};
}

}  // namespace orvin
