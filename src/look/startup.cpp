/*
 * Starts and stops the library in a fixed order. The start prepares the tables, then loads both
 * settings files and applies them once. The halt saves before it releases, because
 * `clear_settings` empties the stores.
 */
#include "look/startup.h"

#include <utility>

#include "core/counters.h"
#include "core/files/files.h"
#include "core/files/memory_files.h"
#include "core/system/folders.h"
#include "core/system/history.h"
#include "core/system/hooks.h"
#include "core/system/idle.h"
#include "core/system/main_loop.h"
#include "core/system/timers.h"
#include "look/applied.h"
#include "look/cursors.h"
#include "look/fonts/font_cache.h"
#include "look/frames.h"
#include "look/painting/sparkle.h"
#include "look/places/custom_icons.h"
#include "look/places/places.h"
#include "look/settings.h"
#include "platform/application.h"

namespace orvin {
namespace {

bool started = false;
bool store_app = false;

void release_tables() {
  clear_font_cache();
  clear_custom_icons();
  clear_settings();
  reset_ramdisk();
  reset_cursors();
}

}  // namespace

void startsystem() {
  // `started` is set before the work begins, so a call from within the start-up returns too.
  if (halting() || std::exchange(started, true)) return;
  set_instance_number(platform::process_id());
  // Has to precede the apply, which looks up a frame style.
  addbuiltinframestyles();
  reset_timers();
  clear_histories();
  reset_input_marks();
  corehooks().check_cursor_size = follow_system_cursor_size;
  corehooks().save_all_settings = saveallsettings;

  folderpath("settings");
  // Found out before the apply, which asks `appmode` about wine mode and shortcuts.
  store_app = fileexists(sysfilepath("app"));
  makesysfont("root", {}, 0, false);
  cachespecialfolders();

  loadsyssettings();
  loadprgsettings();
  applysettings();
}

void haltsystem() {
  if (!begin_halt()) return;
  // Only a store that was loaded is written, so a halt without a start leaves the files alone.
  if (syssettingsloaded()) savesyssettings();
  if (prgsettingsloaded()) saveprgsettings();
  release_tables();
  end_halt();
}

bool appmode() {
  return store_app;
}

void reset_startup() {
  started = false;
  store_app = false;
  release_tables();
  clear_frame_styles();
  setsparkleposition(0);
}

}  // namespace orvin
