/*
 * Checks the settings from their text file to their effect on fonts, sizes, windows and shortcuts,
 * and back to the file. Values are first stored in syssettings or prgsettings, then normalised and
 * made effective by applysettings; getsetting and applied answer from that applied state. A
 * test_look supplies the surroundings, and restart reads the files anew. The later tests cover
 * saving when a write fails or is cut short, and the order of start-up and halt.
 */
#include "look/settings.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "core/files/files.h"
#include "core/system/directives.h"
#include "core/system/folders.h"
#include "core/system/history.h"
#include "core/system/main_loop.h"
#include "core/tracking.h"
#include "look/applied.h"
#include "look/fonts/font_cache.h"
#include "look/frames.h"
#include "look/hooks.h"
#include "look/startup.h"
#include "look/zoom.h"
#include "platform/display/window.h"
#include "support/files/file_size_limit.h"
#include "support/files/killed_writer.h"
#include "support/files/read_only_folder.h"
#include "support/worlds/test_look.h"

namespace orvin {
namespace {

using testing::HasSubstr;

// startsystem does nothing when it has already run, so the reset must come first.
void restart() {
  reset_startup();
  startsystem();
}

// Works on a set of its own and leaves the program's settings alone. A key that normalising drops
// comes back as an empty text.
std::string normal_value(std::string_view text, std::string_view key) {
  tvars8 settings;
  settings.importtext(text);
  normalisesettings(settings);
  return settings.gettext(key);
}

TEST(settings, are_normalised_to_the_table_of_keys) {
  // The limit on zoom depends on the screen, so the host must exist before anything is normalised.
  // At this size the border decides: zoom 9 becomes 4, but 3 with a border of 72.
  const test_host host({.screen = {1280, 830}});
  // Numbers out of range go to the nearest limit, and a word in place of a number gives the
  // default. The feather values depend on winemode: fontfeather 3 survives when that is 0 and
  // otherwise becomes 0.
  const struct {
    std::string_view text, key, expected;
  } cases[] = {
      {"sparkle: 99", "sparkle", "20"},
      {"fontsize: 1", "fontsize", "6"},
      {"scrollsize: wide", "scrollsize", "5"},
      {"sparkle: 99", "round", "1"},
      {"round: 7", "round", "7"},
      {"stranger: 1", "stranger", ""},
      {"fontname2: ", "fontname2", "Courier New"},
      {"colorname: no such file", "colorname", "?Default"},
      {"colorname: ?Fern", "colorname", "?Fern"},
      {"colorname: ?Satin Pink 3", "colorname", "?Satin Pink 3"},
      {"framename: no such frame", "framename", "no such frame"},
      {"zoom: 9", "zoom", "4"},
      {"zoom: 9\nbordersize: 72", "zoom", "3"},
      {"fontfeatherf: 1", "fontfeatherf", "2"},
      {"fontfeather: 3", "fontfeather", "0"},
      {"winemode: 0\nfontfeather: 3", "fontfeather", "3"},
      {"winemode: 0", "fontfeatherf", "0"},
  };
  for (const auto& example : cases)
    EXPECT_EQ(normal_value(example.text, example.key), example.expected) << example.text;
  // A stored scheme is completed as well, so a bare "col2" grows to the full 316 characters.
  EXPECT_EQ(normal_value("?custom9: col2", "?custom9").size(), 316);

  tvars8 settings;
  // The result tells whether anything changed: filling an empty set does, and a second pass finds
  // nothing left to do.
  EXPECT_TRUE(normalisesettings(settings));
  EXPECT_FALSE(normalisesettings(settings));
}

TEST(settings, answer_with_the_applied_value) {
  test_look look;
  syssettings().settext("fontname", "*");
  syssettings().settext("fontname.c", "Verdana");
  syssettings().setbool("realtimehelp", false);
  syssettings().setint("winemode", 1);
  syssettings().setint("fontfeatherf", 0);
  // Stored values don't count until they are applied, so the old answers still hold here.
  EXPECT_EQ(getsetting("fontname"), "Arial");
  EXPECT_TRUE(getsettingbool("help"));
  applysettings();
  // Key names ignore case. A font name of "*" is replaced by the value of fontname.c, and
  // fontnameraw still gives the "*" itself.
  EXPECT_EQ(getsetting("FontName"), "Verdana");
  EXPECT_EQ(getsetting("fontnameraw"), "*");
  EXPECT_EQ(resolvefontname("$fontname"), "Verdana");
  EXPECT_EQ(getsetting("help"), "0");
  EXPECT_TRUE(getsettingbool("wine"));
  EXPECT_EQ(getsettingint("fontfeatherf"), 1);
  EXPECT_EQ(getsetting("cursorname"), "default");
  EXPECT_EQ(getsetting("nav.sort"), "");

  // The lock is set through its own call, and applying the settings afterwards must not undo it.
  setlockposition(true);
  applysettings();
  EXPECT_TRUE(getsettingbool("lockposition"));
}

TEST(settings, zoom_the_fonts_and_the_sizes) {
  test_look look({.screen = {3840, 2160}});
  EXPECT_EQ(zoomunit(), 2);
  look.set("zoom", 3);
  // Asking for the same family and size gives the font that the look already uses, here at 30 for
  // a zoom of 3.
  EXPECT_EQ(makefont("Arial", 30), standard_look().font);
  EXPECT_EQ(looktextheight(), std::max(title_look().font_height, title_look().bold_font_height));
  EXPECT_EQ(lookbordersize(), 96);
  EXPECT_EQ(lookrowheight(), looktextheight() + 7);
  EXPECT_EQ(zoomsize({10, 7}), (extent{30, 21}));
  look.set("touch", 1);
  EXPECT_EQ(lookrowheight(), 78 + 6);

  look.set("zoom", 1);
  look.set("fontsize", 72);
  // zoomsizeatleast takes the larger value on each axis and then scales it: 100 and 20 times 2.3
  // give 230 and 46. zoomsize gives 276 for 100, which is 1.2 times as much.
  EXPECT_FLOAT_EQ(textscale(), 2.3F);
  EXPECT_EQ(zoomsize({100, 0}), (extent{276, 0}));
  EXPECT_EQ(zoomsizeatleast({100, 10}, {50, 20}), (extent{230, 46}));
}

TEST(settings, keep_text_visible_and_fill_the_frame_in) {
  test_look look;
  EXPECT_EQ(framemargin(), 24);
  EXPECT_EQ(standard_look().frame_outer, title_look().frame);
  EXPECT_EQ(standard_look().frame_inner, title_look().frame2);

  // Text and background are both made black; the applied look then turns the text white so that it
  // can be seen.
  const std::string black_page = schemesetslot("", schemeslot::standard_background, black_color);
  syssettings().settext("?custom0", schemesetslot(black_page, schemeslot::standard_text, black_color));
  look.set("colorname", "?custom0");
  EXPECT_EQ(standard_look().text, white_color);

  ASSERT_TRUE(writetextfile(syssettingspath(), "framename: \r\n"));
  restart();
  // The empty name is kept as it is, and only the lookup of the style falls back to "Double 4".
  EXPECT_EQ(applied().framename, "");
  EXPECT_EQ(lookframestyle(), findframestyle("Double 4"));
}

TEST(settings, cost_no_font_and_no_write_while_unchanged) {
  test_look look;
  applyandsavesettings();
  // Dating the file an hour back makes a rewrite visible even where file times are coarse.
  const auto long_ago = std::filesystem::last_write_time(syssettingspath()) - std::chrono::hours(1);
  std::filesystem::last_write_time(syssettingspath(), long_ago);
  const int packed = packed_font_count();
  applyandsavesettings();
  EXPECT_EQ(packed_font_count(), packed);
  EXPECT_TRUE(std::filesystem::last_write_time(syssettingspath()) == long_ago);
}

TEST(settings, count_a_generation_only_after_a_reload) {
  test_look look;
  setsettingschanged(false);
  const int generation = settingsgeneration();
  const int applies = applycount();
  // The hook applies the settings from within the program's own callback, and the count below must
  // still rise by only one.
  set_look_hooks({.show_help_panel = [](bool) { applysettings(); }});
  look.set("sparkle", 3);
  EXPECT_EQ(applycount(), applies + 1);
  EXPECT_EQ(settingsgeneration(), generation);

  // Reloading replaces the 3 set in memory, but the applied value changes to 10 only with the next
  // apply.
  loadsyssettingstext();
  EXPECT_TRUE(settingschanged());
  applysettings();
  EXPECT_EQ(settingsgeneration(), generation + 1);
  EXPECT_EQ(applied().sparkle, 10);
}

TEST(settings, reach_the_window_and_the_shortcuts) {
  test_look look;
  // The window exists before the setting changes, so the setting has to reach windows that are
  // already open.
  const platform::window window;
  look.set("ontop", 1);
  EXPECT_TRUE(window.on_top());
  look.set("desktoplink", 1);
  EXPECT_EQ(runshelldirective("desktop.exists"), "1");
  look.set("desktoplink", 0);
  EXPECT_EQ(runshelldirective("desktop.exists"), "0");

  // The presence of this file is noticed at start-up, hence the restart. In app mode neither the
  // desktop link nor winemode takes effect.
  ASSERT_TRUE(writetextfile(sysfilepath("app"), ""));
  restart();
  EXPECT_TRUE(appmode());
  look.set("desktoplink", 1);
  look.set("winemode", 1);
  EXPECT_EQ(runshelldirective("desktop.exists"), "0");
  EXPECT_FALSE(applied().wine);
}

TEST(settings, never_overwrite_a_file_that_could_not_be_read) {
  test_look look;
  const std::string paths[] = {syssettingspath(), prgsettingspath()};
  // Unlike missing permissions, a link to a device stops the superuser too.
  for (const std::string& path : paths) std::filesystem::create_symlink("/dev/zero", path);
  restart();
  EXPECT_EQ(applied().bordersize, 32);
  for (const std::string& path : paths) {
    // This removes the link and not the device, so that the next write makes an ordinary file.
    // Saving must still be refused, because what stood here at start-up was not read.
    std::filesystem::remove(path);
    ASSERT_TRUE(writetextfile(path, "bordersize: 5\r\n"));
  }
  EXPECT_FALSE(savesyssettings());
  EXPECT_FALSE(saveprgsettings());
  haltsystem();
  for (const std::string& path : paths) EXPECT_EQ(*readtextfile(path), "bordersize: 5\r\n");
}

TEST(settings, survive_a_huge_file_of_junk) {
  test_look look;
  // The byte FF occurs in no valid UTF-8, so the font name is both overlong and unreadable. With
  // 300,000 unknown keys after it the file comes to nearly 9 million bytes.
  std::string junk = "sparkle: 4\nfontname: " + std::string(20'000, '\xFF') + '\n';
  for (int i = 0; i < 300'000; ++i) junk += std::string(20, 'k') + std::to_string(i) + ": x\n";
  ASSERT_TRUE(writetextfile(syssettingspath(), junk));
  restart();
  EXPECT_EQ(applied().sparkle, 4);
  EXPECT_GT(looktextheight(), 0);
}

TEST(settings, are_kept_whole_by_a_full_disk_a_read_only_folder_and_a_killed_writer) {
  test_look look;
  look.set("sparkle", 3);
  ASSERT_TRUE(savesyssettings());
  const std::string saved = readtextfile(syssettingspath()).value_or({});
  const std::string folder = std::filesystem::path(syssettingspath()).parent_path().string() + '/';

  look.set("sparkle", 7);
  {
    // The limit lasts until the end of this block, so the later saves are not held back by it.
    const file_size_limit full_disk(10);
    EXPECT_FALSE(savesyssettings());
    EXPECT_FALSE(savesyssettings());
  }
  EXPECT_EQ(readtextfile(syssettingspath()).value_or({}), saved);
  // Told once, however often the program tries again.
  EXPECT_THAT(look.host().errors(), testing::ElementsAre(HasSubstr("Out of disk space")));

  // A writer killed in the middle of its write, with enough to write that it is caught there.
  prgsettings().settext("notes", std::string(64 << 20, 'n'));
  // An unchanged set is not written again, so each round changes a value to give the writer
  // something to do.
  ASSERT_TRUE(kill_while_writing(folder, [round = 0]() mutable {
    prgsettings().settext("round", std::to_string(round++));
    static_cast<void>(saveprgsettings());
  }));
  EXPECT_EQ(readtextfile(syssettingspath()).value_or({}), saved);
  // The file may be absent, but if it is there it must hold at least the whole of the notes.
  EXPECT_FALSE(fileexists(prgsettingspath()) && readfile(prgsettingspath()).value_or({}).size() < (64 << 20));
  {
    const read_only_folder locked(folder);
    // Where the folder can't be locked, the rest of the test is skipped too.
    if (!locked.available()) GTEST_SKIP() << locked.reason();
    EXPECT_FALSE(savesyssettings());
  }
  EXPECT_EQ(readtextfile(syssettingspath()).value_or({}), saved);
  // The folder is writable again, and the 7 has stayed in memory through all the failed saves.
  EXPECT_TRUE(savesyssettings());
  restart();
  EXPECT_EQ(applied().sparkle, 7);
  EXPECT_EQ(look.host().errors().size(), 1U);
}

TEST(startup, runs_once_and_the_halt_saves_once) {
  test_look look;
  EXPECT_TRUE(folderexists(area_path("settings")));
  syssettings().setint("sparkle", 3);
  prgsettings().settext("anything", "at all");
  startsystem();
  haltsystem();
  EXPECT_FALSE(running());
  EXPECT_THAT(*readtextfile(syssettingspath()), HasSubstr("sparkle: 3\r\n"));
  EXPECT_EQ(*readtextfile(prgsettingspath()), "anything: at all\r\n");

  // A start after the halt loads nothing, and the second halt must then leave the saved file alone
  // rather than replace it with empty settings.
  startsystem();
  EXPECT_FALSE(syssettingsloaded());
  haltsystem();
  EXPECT_THAT(*readtextfile(syssettingspath()), HasSubstr("sparkle: 3\r\n"));
}

TEST(startup, begins_every_history_empty) {
  test_look look;
  historyadd("opensave", "/photos/");
  startsystem();
  EXPECT_TRUE(historycurrent("opensave")) << "a second start-up does nothing";
  restart();
  EXPECT_FALSE(historycurrent("opensave"));
}

TEST(startup, keeps_counting_what_was_made_before_it) {
  test_look look;
  reset_startup();
  // The 100 objects are made before start-up and destroyed after it. If start-up set the counter
  // back to zero, their destruction would pull it below this value.
  const int live = live_count(object_kind::vars8);
  {
    const std::vector<tvars8> early(100);
    startsystem();
  }
  EXPECT_EQ(live_count(object_kind::vars8), live);
}

TEST(zoom, is_limited_by_the_room_on_the_screen) {
  EXPECT_EQ(maxzoom({640, 480}, 32), 2);
  EXPECT_EQ(maxzoom({1024, 768}, 32), 3);
  EXPECT_EQ(maxzoom({1280, 801}, 0), 4);
  // The border takes its share of the room: this screen is taller than the one above, yet gets 3
  // instead of 4.
  EXPECT_EQ(maxzoom({1280, 840}, 72), 3);
  // An empty screen size sets no limit of its own, so the highest zoom remains.
  EXPECT_EQ(maxzoom({}, 32), 4);
}

}  // namespace
}  // namespace orvin
