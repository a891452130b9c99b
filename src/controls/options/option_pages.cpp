/*
 * Fills the options dialog with its pages for frames, fonts, general settings and the rest. The
 * tables hold captions, hints and the texts that go into the settings; the page functions hand
 * them to the builders in option_controls, which create the controls and store the changes.
 * Controls are added in the order of the calls. The frame page and the settings page each have a
 * frame size and a sparkle control under the same keys, and both return references to theirs so
 * that the caller can reach them.
 */
#include "controls/options/option_pages.h"

#include <string_view>
#include <vector>

#include "controls/options/option_controls.h"
#include "controls/options/style_lists.h"
#include "look/startup.h"
#include "windowing/bars/menu.h"
#include "windowing/bars/toolbar.h"
#include "windowing/panels/scroll.h"
#include "windowing/panels/strips/title.h"

namespace orvin {
namespace {

// A function because the caption differs by page, "Size" on one and "Frame Size" on the other. Key
// and range are the same for both, so the two controls stand for one setting.
constexpr int_option frame_size(std::string_view caption) {
  return {caption, "bordersize", "Adjust Frame Size", {.min = 0, .max = 72, .def = 32}, "yellow"};
}
// Used as it is on both the frame page and the settings page.
constexpr int_option sparkle = {"Sparkle", "sparkle", "Adjust Sparkle", {.min = 0, .max = 20, .def = 0}, "blue"};
// The range starts at 5, so this control cannot bring the scrollbar down to nothing.
constexpr int_option scrollbar_size = {
    "Scrollbar Size", "scrollsize", "Adjust Scrollbar Size", {.min = 5, .max = 72, .def = 20}, "orange"};

// The second text is what is stored: a factor, not a percentage, so "200%" is kept as "2". "0"
// leaves the factor to the program.
constexpr option_choice zooms[] = {
    {"Automatic", "0",
     "Selected: Automatically match program size to monitor resolution | 100% for 1920x1080 \"2K\" monitor, "
     "200% for 3840x2160 \"4K\" monitor and 400% for 7680x4320 \"8K\" monitor"},
    {"100%", "1", "Selected: Do not zoom program - use original size - 100%"},
    {"200%", "2", "Selected: Zoom program to 2x normal size - 200%"},
    {"300%", "3", "Selected: Zoom program to 3x normal size - 300%"},
    {"400%", "4", "Selected: Zoom program to 4x normal size - 400%"},
};

// Caption and stored text are the same number. Both font size choices use this table, so an added
// size shows up in each.
constexpr option_choice font_sizes[] = {
    {"6", "6", "6pt"},    {"8", "8", "8pt"},    {"9", "9", "9pt"},    {"10", "10", "10pt"}, {"11", "11", "11pt"},
    {"12", "12", "12pt"}, {"14", "14", "14pt"}, {"16", "16", "16pt"}, {"22", "22", "22pt"}, {"24", "24", "24pt"},
};

// Each name serves as caption and as stored value, so changing the spelling here also changes what
// is written to the settings.
constexpr std::string_view font_names[] = {"Arial",      "MS Sans Serif", "Times New Roman", "Courier New",
                                           "System",     "Segoe UI",      "Tahoma",          "Verdana",
                                           "@MS Gothic", "DejaVu Sans",   "DejaVu Serif"};
constexpr std::string_view font_name_hint = "Select font name";
constexpr std::string_view custom_font_hint =
    "Select once to use custom font.  Select again to choose font from list of available fonts";
constexpr int second_font_gap = 5;

// The stored digit rises with the strength of the effect, from "0" for none to "4".
constexpr option_choice featherings[] = {
    {"Off", "0", "No font feathering"},
    {"Low", "1", "Subtle font feathering"},
    {"Medium", "2", "Additional font feathering"},
    {"High", "3", "Significant font feathering"},
    {"Ultra", "4", "Extreme font feathering"},
};

// Here the digits run from high contrast to light: the standard look is "3", and "0" is off.
constexpr option_choice antialiasings[] = {
    {"Off", "0", "Off"},
    {"Dark", "1", "High-contrast antialiasing"},
    {"Moderate", "2", "Moderate-contrast antialiasing"},
    {"Light", "3", "Standard antialiasing"},
};

// Each switch is a setting of its own, stored as a boolean under the second text.
constexpr option_switch program_links[] = {
    {"Start button link", "startlink",
     "Selected: Place a link to this program on your Start button | Not Selected: Remove link from Start button"},
    {"Desktop link", "desktoplink",
     "Selected: Place a link to this program on your Desktop | Not Selected: Remove link from Desktop"},
};

// The second text is the setting's key. Renaming a caption is harmless to stored settings, while
// renaming a key makes the switch read and write another one.
constexpr option_switch general_switches[] = {
    {"Curved Corners", "round", "Selected: Curved corners | Not Selected: Square corners"},
    {"Soft Close", "softclose", "Selected: Close dialog window(s) when clicked outside of"},
    {"Safe Area", "safearea", "Selected: Main window visible on screen at all times"},
    {"Show Splash", "splash", "Selected: Show artistic splash screen on program start"},
    {"Realtime Help", "realtimehelp", "Selected: Show realtime help"},
    {"On Top", "ontop", "Selected: Program appears on top of others"},
    {"Touch", "touch", "Selected: Enlarge controls for a touch screen"},
    {"Double Clicks", "doubleclicks", "Selected: Use single and double clicks | Not Selected: Use single clicks only"},
    {"Frame Maximised", "framemax", "Selected: Display frame when maximised | Not Selected: Hide frame when maximised"},
    {"Economy", "ecomode",
     "Selected: Reduce GUI repaints when idle - 2 fps when idle for 30+ seconds and 1 fps when idle for 10+ minutes"},
    {"32bit Graphics", "32bit",
     "Selected: 32bit graphics | Not Selected: 24bit graphics - faster and lighter on older machines"},
    {"Minimal Scrollbars", "minimalscroll", "Selected: Minimal scrollbars | Not Selected: Standard scrollbars"},
    {"Large Title", "headlarge", "Selected: Large window title | Not Selected: Small window title"},
};

// "shaderound" is for the shading; the similar key "round" among the general switches is for the
// corners.
constexpr option_switch effects[] = {
    {"Special Colors", "specialcolors",
     "Selected: Show special indication colors on selected controls | Not Selected: Use system colors"},
    {"Enhanced", "enhanced", "Selected: Show visiual effects on controls | Not Selected: Show minimal visiual effects"},
    {"Curved Shading", "shaderound", "Selected: Curved shading | Not Selected: Flattened shading"},
    {"Colorise Images", "coloriseimages",
     "Selected: Show images in current color scheme colors | Not Selected: Show images normally"},
    {"Glow", "shadeglow", "Selected: Glow shading | Not Selected: Normal shading"},
};

// cursor_option_changed compares the stored name with "custom" to decide whether to ask for a
// file, so that name has to stay in step with it.
constexpr option_choice cursors[] = {
    {"Default", "default", "Default"},
    {"Orange", "orange", "Orange"},
    {"Pink", "pink", "Pink"},
    {"Yellow", "yellow", "Yellow"},
    {"Purple", "purple", "Purple"},
    {"Navy", "navy", "Navy"},
    {"Green", "green", "Green"},
    {"Grey", "grey", "Grey"},
    {"Black", "black", "Black"},
    {"White", "white", "White"},
    {"Custom", "custom", "Custom Cursor.  Select once to use custom cursor.  Select again to choose cursor from disk."},
};

// Automatic is "0", so forcing the support on is "1" and forcing it off is "2".
constexpr option_choice wine_modes[] = {
    {"Automatic", "0", "Automatic Wine support"},
    {"Enable", "1", "Enable Wine support"},
    {"Disable", "2", "Disable Wine support"},
};

/// A page that scrolls, under a title that repeats its tab.
tbasicscroll& add_titled_page(tbasicscroll& dialog, const page_options& tab) {
  tbasicscroll& page = dialog.addpage(tab);
  addtitle(page, false, tab.topcaption, tab.hint);
  return page;
}

// The option comes by value because its choices are filled in here, from the fixed names plus the
// custom entry. Whatever the caller put in `choices` is replaced.
tbasicsel& add_font_names(tbasicscroll& page, sel_option option, std::string_view custom_hint) {
  std::vector<option_choice> choices;
  for (const std::string_view name : font_names) choices.push_back({name, name, font_name_hint});
  // optionpicked looks for this same "*" to tell the custom entry from a real font name.
  choices.push_back({"Custom", "*", custom_hint});
  // This is a view into the vector, so it is taken after the last push_back, which could move the
  // entries. The vector ends with this function; newoptionsel goes through the entries before it
  // returns.
  option.choices = choices;

  tbasicsel& fonts = newoptionsel(page, option);
  // Set in addition to the change event from newoptionsel: a second click on "Custom" changes no
  // value, yet it has to open the font dialog.
  fonts.options().onpick = [&fonts] { optionpicked(fonts); };
  return fonts;
}

/// The font for text entry has its choices too, but they are not offered.
void add_second_font(tbasicscroll& page) {
  tbasicsel& names = add_font_names(page,
                                    {.caption = "Font Name 2 (Text Entry)",
                                     .key = "fontname2",
                                     .applied_key = "fontnameraw2",
                                     .columns = 3,
                                     .colorname = "blue"},
                                    font_name_hint);
  // Names and sizes are both built in full and then hidden, so they stay bound to their keys.
  names.placement().optionvalue2 = second_font_gap;
  names.setvisible(false);

  tbasicsel& sizes = newoptionsel(page, {.caption = "Font Size 2 (Text Entry)",
                                         .key = "fontsize2",
                                         .choices = font_sizes,
                                         .columns = 5,
                                         .colorname = "yellow"});
  sizes.setvisible(false);
}

void add_cursors(tbasicscroll& page) {
  tbasicsel& choice = newoptionsel(
      page, {.caption = "Cursor", .key = "cursorname", .choices = cursors, .columns = 4, .colorname = "purple"});
  // Without this, a click on "Custom" while it is already selected would go unreported, and no
  // cursor file could be asked for.
  choice.options().notifyeverypick = true;
  // Replaces the handler that newoptionsel installed, so it has to come after that call. Otherwise
  // the name would just be stored, without choosecursorset being called.
  choice.events().onchange = [&choice] { cursor_option_changed(choice); };
}

}  // namespace

// The page itself does not scroll: the list of frames lies on it, and the number controls go on a
// subpanel of their own.
frame_controls add_frame_page(tbasicscroll& dialog) {
  tbasicscroll& page = dialog.addpage(
      {.name = "frame", .topcaption = "Frame", .hint = "Frame Styles", .icon = icon_id::frame, .noscroll = true});
  page.toolbar().settitle("Frame Styles");

  tbasicmenu& framelist = new_option_list(page, "framename", "Select frame", 0);
  framelist.options().numberfrom[0] = 0;
  // The rows are loaded before reload is called, so that it finds the list filled.
  framelist.load(list_frame_styles());
  framelist.reload();

  tbasicscroll& below = page.subpanel();
  addtitle(below, false, "Frame Options", "Frame options");
  // Braced initialisers are evaluated from left to right, so the size control is created before
  // the sparkle control.
  return {.framesizeint = newoptionint(below, frame_size("Size")), .sparkleint = newoptionint(below, sparkle)};
}

void add_font_page(tbasicscroll& dialog) {
  tbasicscroll& page =
      add_titled_page(dialog, {.name = "font", .topcaption = "Font", .hint = "Font", .icon = icon_id::font});
  newoptionsel(page, {.caption = "Zoom", .key = "zoom", .choices = zooms, .colorname = "red"});
  newoptionsel(page,
               {.caption = "Font Size", .key = "fontsize", .choices = font_sizes, .columns = 5, .colorname = "orange"});
  // The applied font is read under "fontnameraw", while the user's choice is stored under
  // "fontname".
  add_font_names(
      page,
      {.caption = "Font Name", .key = "fontname", .applied_key = "fontnameraw", .columns = 3, .colorname = "green"},
      custom_font_hint);
  newoptionsel(page,
               {.caption = "Font Feathering", .key = "fontfeather", .choices = featherings, .colorname = "yellow"});
  newoptionsel(page, {.caption = "Font Specific Antialiasing",
                      .key = "fontfeatherf",
                      .choices = antialiasings,
                      .colorname = "purple"});
  add_second_font(page);
}

// Returns the controls made on this page, not those of the frame page, even though the keys are
// the same.
frame_controls add_settings_page(tbasicscroll& dialog) {
  tbasicscroll& page = add_titled_page(
      dialog, {.name = "settings", .topcaption = "Settings", .hint = "General Settings", .icon = icon_id::settings});
  // In app mode the links are still created but stay hidden.
  newoptionset(page, {.caption = "Program Links", .switches = program_links, .colorname = "red"})
      .setvisible(!appmode());
  newoptionset(page, {.caption = "Options", .switches = general_switches, .columns = 3, .colorname = "green"});
  newoptionset(page, {.caption = "Effects", .switches = effects, .columns = 3, .colorname = "blue"});
  // Sparkle is created before the frame size here, the reverse of the frame page. The returned
  // struct names its members, so the order does not mix them up.
  tbasicint& sparkleint = newoptionint(page, sparkle);
  tbasicint& framesizeint = newoptionint(page, frame_size("Frame Size"));
  newoptionint(page, scrollbar_size);
  add_cursors(page);
  return {.framesizeint = framesizeint, .sparkleint = sparkleint};
}

void add_misc_page(tbasicscroll& dialog) {
  tbasicscroll& page = add_titled_page(
      dialog,
      {.name = "misc", .topcaption = "Miscellaneous", .hint = "Miscellaneous Settings", .icon = icon_id::options});
  // No separate applied key is given, so the shown value is read under "winemode" itself.
  tbasicsel& wine = newoptionsel(page, {.caption = "Wine (not detected)",
                                        .key = "winemode",
                                        .hint = "Support for running on Wine (https://www.winehq.org)",
                                        .choices = wine_modes,
                                        .colorname = "red"});
  wine.seticon(icon_id::wine);
}

}  // namespace orvin
