#include "look/settings.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/files/files.h"
#include "core/status.h"
#include "core/system/folders.h"
#include "core/system/shell.h"
#include "core/text/codepage.h"
#include "core/text/number_text.h"
#include "core/text/text.h"
#include "look/applied.h"
#include "look/fonts/font_names.h"
#include "look/hooks.h"
#include "look/painting/sparkle.h"
#include "look/schemes.h"
#include "look/zoom.h"
#include "platform/display/screen.h"

namespace orvin {
namespace {

/// More than ten times what either file needs. Whatever follows is ignored, so that no file can hold up the start.
constexpr std::int64_t max_settings_size = 64 * 1024;

/// A store of settings and what is known about its file.
class settings_file {
public:
  tvars8& store() { return store_; }
  bool loaded() const { return loaded_; }

  /// Replaces the store by the file's entries. False, with an empty store, when the file was not read.
  bool load(const std::string& path) {
    const result<file_part> file = readfilepart(path, 0, max_settings_size);
    store_.importtext(file ? file->bytes.getspan() : byte_view());
    loaded_ = true;
    unreadable_ = !file && fileexists(path);
    return file.ok();
  }

  /// Writes the store unless the file holds it already. Refuses a file that was there but could not be loaded, since
  /// the store then holds defaults and the file the user's choices.
  [[nodiscard]] status save(const std::string& path) const {
    if (unreadable_) return error::file_in_use;
    const tstr8 text = store_.exporttext();
    const result<file_part> present = readfilepart(path, 0, text.length() + 1);
    if (present && present->bytes == text) return {};
    return writefile(path, text);
  }

private:
  tvars8 store_;
  bool loaded_ = false;
  bool unreadable_ = false;
};

/// Tells the user once that a file could not be written, and again only after it was written since: the program
/// saves its settings every time they change. One for each file.
class save_reporter {
public:
  bool save(const settings_file& file, const std::string& path) {
    const status saved = file.save(path);
    if (!saved && !failing_) showerror("Settings not saved: " + std::string(saved.text()) + "\n" + from_utf8(path));
    failing_ = !saved.ok();
    return saved.ok();
  }

private:
  bool failing_ = false;
};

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

using look = applied_settings;

enum class key_kind { scheme_name, font_name, text, number, zoom, flag, scheme };

struct setting_key {
  std::string_view name;
  key_kind kind = key_kind::scheme;
  std::string_view fallback;
  int low = 0;
  int high = 0;
  int look::*number = nullptr;  ///< null when the key is not applied as it stands
  bool look::*flag = nullptr;
};

constexpr setting_key number(std::string_view name, int low, int high, std::string_view fallback,
                             int look::*member = nullptr) {
  return {name, key_kind::number, fallback, low, high, member};
}

constexpr setting_key on(std::string_view name, bool look::*member = nullptr) {
  return {.name = name, .kind = key_kind::flag, .fallback = "1", .flag = member};
}

constexpr setting_key off(std::string_view name, bool look::*member = nullptr) {
  return {.name = name, .kind = key_kind::flag, .fallback = "0", .flag = member};
}

/// In the order of the file. "bordersize" must come before "zoom", whose range depends on it.
constexpr setting_key keys[] = {
    {"colorname", key_kind::scheme_name, default_scheme_name},
    {"fontname", key_kind::font_name, default_font_name},
    {"fontname.c", key_kind::font_name, default_font_name},
    {"fontname2", key_kind::font_name, default_second_font_name},
    {"fontname2.c", key_kind::font_name, default_second_font_name},
    number("bordersize", 0, 72, "32", &look::bordersize),
    number("fontsize", 6, 72, "10", &look::fontsize),
    number("fontsize2", 6, 72, "12", &look::fontsize2),
    {.name = "zoom", .kind = key_kind::zoom, .fallback = "0", .number = &look::zoom},
    {"framename", key_kind::text, "default"},
    off("startlink", &look::startlink),
    off("desktoplink", &look::desktoplink),
    off("touch", &look::touch),
    on("headlarge", &look::headlarge),
    on("doubleclicks", &look::doubleclicks),
    on("round", &look::round),
    off("minimalscroll", &look::minimalscroll),
    off("dragfast"),
    on("softclose", &look::softclose),
    on("framemax", &look::framemax),
    off("ecomode", &look::ecomode),
    on("32bit", &look::buffer32),
    number("winemode", 0, 2, "0"),
    on("realtimehelp", &look::realtimehelp),
    off("ontop", &look::ontop),
    number("mididevice", 0, 99, "0"),
    number("wavedevice", 0, 99, "0"),
    off("help.bw", &look::help_bw),
    off("help.show", &look::help_show),
    off("help.max", &look::help_max),
    number("opensave.sort", 0, 9, "0"),
    on("opensave.preview"),
    number("nav.sort", 0, 9, "0"),
    off("coloriseimages", &look::coloriseimages),
    on("enhanced", &look::enhanced),
    on("specialcolors", &look::specialcolors),
    number("sparkle", 0, max_sparkle, "10", &look::sparkle),
    number("scrollsize", 5, 72, "20", &look::scrollsize),
    number("fontfeather", 0, 4, "1", &look::fontfeather),
    number("fontfeatherf", 0, 3, "0", &look::fontfeatherf),
    on("shaderound", &look::shaderound),
    on("shadeglow", &look::shadeglow),
    on("safearea", &look::safearea),
    on("splash", &look::splash),
    {"?custom0"},
    {"?custom1"},
    {"?custom2"},
    {"?custom3"},
    {"?custom4"},
    {"?custom5"},
    {"?custom6"},
    {"?custom7"},
    {"?custom8"},
    {"?custom9"},
    {pasted_scheme_name},
};

// The applied values that are asked for by another name than that of a key, or are no plain copy of one.
constexpr std::pair<std::string_view, std::string look::*> applied_texts[] = {
    {"colorname", &look::colorname}, {"framename", &look::framename},     {"fontname", &look::fontname},
    {"fontname2", &look::fontname2}, {"fontnameraw", &look::fontnameraw}, {"fontnameraw2", &look::fontnameraw2},
};
constexpr std::pair<std::string_view, bool look::*> applied_flags[] = {
    {"help", &look::realtimehelp},
    {"wine", &look::wine},
    {"lockposition", &look::lockposition},
};

std::string clamped(std::string_view number_text, int low, int high) {
  return std::to_string(std::clamp(parseint(number_text), low, high));
}

/// `earlier` holds the keys that come before this one, normalised.
std::string normalised(const setting_key& key, std::string_view value, const tvars8& earlier) {
  switch (key.kind) {
    case key_kind::scheme_name: return std::string(applyscheme(value) ? value : key.fallback);
    case key_kind::font_name: return textordefault(value, key.fallback);
    case key_kind::number: return clamped(value, key.low, key.high);
    case key_kind::zoom: return clamped(value, 0, maxzoom(platform::screen_size(), earlier.getint("bordersize")));
    case key_kind::scheme: return schemesetslot(value, schemeslot::none, black_color);
    case key_kind::text:
    case key_kind::flag: break;
  }
  return std::string(value);
}

std::string flag_text(bool flag) {
  return {boolchar(flag)};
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

bool normalisesettings(tvars8& settings) {
  tvars8 given = std::exchange(settings, {});
  // Our rasteriser's one-bit glyphs are poor, so a first start, known by the lack of this key, anti-aliases.
  if (!given.exists("winemode")) {
    given.setint("fontfeather", 0);
    given.setint("fontfeatherf", 2);
  }
  bool changed = false;
  for (const setting_key& key : keys) {
    const std::optional<tvars8::record> stored = given.find(key.name);
    const std::string value = normalised(key, stored ? stored->value : key.fallback, settings);
    changed = changed || !stored || stored->value != value;
    settings.settext(key.name, value);
  }
  return changed;
}

void take_plain_settings(const tvars8& settings, applied_settings& values) {
  for (const setting_key& key : keys) {
    if (key.number != nullptr) values.*key.number = settings.getint(key.name);
    if (key.flag != nullptr) values.*key.flag = settings.getbool(key.name);
  }
}

std::optional<std::string> applied_text(const applied_settings& values, std::string_view name) {
  if (sametextnocase(name, "winemode")) return std::to_string(static_cast<int>(values.winemode));
  for (const auto& [text_name, member] : applied_texts) {
    if (sametextnocase(name, text_name)) return values.*member;
  }
  for (const auto& [flag_name, member] : applied_flags) {
    if (sametextnocase(name, flag_name)) return flag_text(values.*member);
  }
  for (const setting_key& key : keys) {
    if (!sametextnocase(name, key.name)) continue;
    if (key.number != nullptr) return std::to_string(values.*key.number);
    if (key.flag != nullptr) return flag_text(values.*key.flag);
  }
  return std::nullopt;
}

void clear_settings() {
  stores() = {};
  set_look_hooks({});
  clear_applied();
}

}  // namespace orvin
