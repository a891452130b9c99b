// Putting the system settings in force, and what that last made of them: the applied values and the look worked out
// from them. Both change only at an apply, but for the position lock.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "look/schemes.h"

namespace orvin {

enum class wine_mode { automatic = 0, enabled = 1, disabled = 2 };

/// The members have the names of their keys, where those allow it. These defaults hold only until the first apply.
struct applied_settings {
  std::string colorname;
  std::string framename;
  std::string fontname;  ///< the font in use
  std::string fontname2;
  std::string fontnameraw;  ///< as stored: "*" stands for the custom font
  std::string fontnameraw2;

  int bordersize = 32;
  int scrollsize = 20;
  int fontsize = 10;
  int fontsize2 = 12;
  int zoom = 0;  ///< 0 is automatic; the factor is `zoomunit`
  int sparkle = 0;
  int fontfeather = 0;   ///< the soften mode of text
  int fontfeatherf = 0;  ///< 0 plain glyphs, 1 to 3 anti-aliased with ever more grey levels
  int mididevice = 0;
  int wavedevice = 0;
  wine_mode winemode = wine_mode::automatic;

  bool wine = false;  ///< Wine support is in force
  bool startlink = false;
  bool desktoplink = false;
  bool touch = false;
  bool headlarge = false;
  bool doubleclicks = false;
  bool round = false;
  bool minimalscroll = false;
  bool softclose = false;
  bool framemax = false;
  bool ecomode = false;
  bool buffer32 = true;  ///< "32bit"
  bool realtimehelp = false;
  bool ontop = false;
  bool help_bw = false;
  bool help_show = false;
  bool help_max = false;
  bool coloriseimages = false;
  bool enhanced = false;
  bool specialcolors = false;
  bool shaderound = false;
  bool shadeglow = false;
  bool safearea = false;
  bool splash = false;
  bool lockposition = false;  ///< not stored: see `setlockposition`
};

/// Puts the system settings in force: fonts, zoom, colours, frame, switches, shortcuts, help panel and cursor.
void applysettings();

/// Does nothing before the system settings are loaded.
void applyandsavesettings();

bool applyingsettings();

/// Asks the window system's timer for an apply; the timer takes the request back before it applies.
bool settingschanged();
void setsettingschanged(bool pending);

/// A store was replaced by its file or by text: asks for an apply, and counts it as a new generation.
void note_reload();

/// The applies so far, and those of them that followed a load.
int applycount();
int settingsgeneration();

/// The same object for the whole run, so references into it stay valid.
const applied_settings& applied();

/// The position lock takes effect at once and lasts for this run only.
void setlockposition(bool locked);

/// An applied value by its key, ignoring case; switches are "1" or "0". Empty for any other key.
/// For controls that are bound to a key: other code reads `applied()`.
std::string getsetting(std::string_view key);
int getsettingint(std::string_view key);
bool getsettingbool(std::string_view key);

/// The device that the last apply named, handed out once.
std::optional<int> pendingmididevice();
std::optional<int> pendingwavedevice();

/// The interface zoom, 1..4: frames, icons and lines are this many times as thick.
int zoomunit();

/// The interface scale: how wide the interface font runs beside the 8-point reference font, 0.5 to 2.3.
float textscale();

/// The scheme's entries with their fonts and frame colours. The same object for the whole run.
const look_entries& lookentries();

/// The look entries of ordinary controls and of title areas.
inline const tvirtualinfo& standard_look() {
  return lookentries().standard;
}
inline const tvirtualinfo& title_look() {
  return lookentries().title;
}

/// The frame style that "framename" names, as `findframestyle` gave it.
const std::string& lookframestyle();

/// The height of a line of the interface's fonts, regular or bold, and one and a half times that for large titles.
int looktextheight();
int large_title_height();

/// The height of a row of a list or a menu.
int lookrowheight();

/// The thickness of a window's frame and of a scroll bar, in pixels.
int lookbordersize();
int scrollbarsize();

/// The two font sizes times the zoom, as they are given to the font cache.
int zoomed_font_size();
int zoomed_font_size2();

/// How far the pointer moves before a press counts as a drag.
int drag_threshold();
int fine_drag_threshold();

/// The shade code for the fills of controls.
std::string_view shadetexture();

/// The border size at which the frame style in use looks best; 0 when it names none.
int framemargin();

/// Back to the values, the look, the counters and the devices before the first apply.
void clear_applied();

}  // namespace orvin
