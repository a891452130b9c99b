/*
 * Holds both settings files, each with its own save reporter, in one static object built on first
 * use. Loads and text imports end in a request for an apply, and nothing here applies by itself.
 * Only the system settings are normalised.
 */
#include "look/settings/stores.h"

#include "core/system/folders.h"
#include "look/settings.h"
#include "look/settings/applying.h"
#include "look/settings/hooks.h"
#include "look/settings/save_reporter.h"
#include "look/settings/settings_file.h"

namespace orvin {
namespace {

struct stored_settings {
  settings_file system;
  settings_file program;
  save_reporter system_report;
  save_reporter program_report;
};

stored_settings& stores() {
  static stored_settings instance;
  return instance;
}

}  // namespace

tvars8& syssettings() {
  return stores().system.store();
}

tvars8& prgsettings() {
  return stores().program.store();
}

bool loadsyssettings() {
  const bool was_read = stores().system.load(syssettingspath());
  // After a failed read the store is empty, and this fills it with the defaults.
  normalisesettings(syssettings());
  note_reload();
  return was_read;
}

bool loadprgsettings() {
  note_reload();
  return stores().program.load(prgsettingspath());
}

bool syssettingsloaded() {
  return stores().system.loaded();
}

bool prgsettingsloaded() {
  return stores().program.loaded();
}

void loadsyssettingstext(std::string_view text) {
  // Bypasses the file, so `syssettingsloaded` stays as it was, and text alone does not make
  // `applyandsavesettings` write.
  syssettings().importtext(text);
  normalisesettings(syssettings());
  note_reload();
}

bool savesyssettings() {
  return stores().system_report.save(stores().system, syssettingspath());
}

bool saveprgsettings() {
  return stores().program_report.save(stores().program, prgsettingspath());
}

void saveallsettings() {
  if (const auto save_program_settings = hooks_in_use().save_program_settings) {
    save_program_settings();
  } else {
    saveprgsettings();
  }
  savesyssettings();
}

void clear_stores() {
  // Resets the reporters too, so the next failed save is shown again.
  stores() = {};
}

}  // namespace orvin
