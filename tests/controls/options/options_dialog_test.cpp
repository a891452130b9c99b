/*
 * Runs the Options dialog inside a whole program and checks that a change to a control reaches the
 * settings at once, is applied, and survives a restart. Controls are found by caption through
 * shown(), clicked by click_in() or pick_row(), and the outcome is read from getsetting(),
 * applied() or the cursor in use. restart() closes the dialog with OK and carries over what is on
 * disk, so a test that goes on with the controls afterwards must call open() first. The fixture
 * opens the dialog before each test body.
 */
#include "controls/options/option_controls.h"
#include "controls/options/options_fixture.h"
#include "controls/values/tick.h"
#include "core/system/shell.h"
#include "imaging/codecs/icon/ico.h"
#include "imaging/codecs/image_io.h"
#include "imaging/fill.h"
#include "look/applied.h"
#include "look/cursors.h"
#include "look/fonts/font_names.h"
#include "platform/display/cursor.h"
#include "windowing/panels/scroll.h"

namespace orvin {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// A failed ASSERT in click_in leaves the helper and not the test, so the steps after it still run
// and may fail in its wake.
struct options : options_test {
  /// Scrolls to the control of that caption, and clicks one of its buttons.
  void click_in(std::string_view caption, std::string_view button) {
    const value_control* control = shown<value_control>(caption);
    ASSERT_NE(control, nullptr) << caption;
    auto& page = dynamic_cast<tbasicscroll&>(*control->parent());
    // top() counts from the visible edge, so adding it to the scroll position brings the control
    // to the top of the page: at position 100 with top 250, the page goes to 350.
    page.setscrollpos(page.scrollpos() + control->top());
    ui->settle();
    const std::vector<shown_caption> buttons = control->captions();
    const auto found = std::ranges::find(buttons, button, &shown_caption::text);
    ASSERT_NE(found, buttons.end()) << button;
    // Caption areas are relative to the control, whose bounds are read again here because
    // scrolling has moved it. The five pixels put the click inside the button and off its edge.
    ui->click(control->bounds().origin() + found->area.origin() + point{5, 5});
  }

  // Returns the contents and not the names, in whatever order the directory gives them. The folder
  // must exist, since directory_iterator throws otherwise.
  static std::vector<std::string> shortcuts_in(const std::string& folder) {
    std::vector<std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().extension() == ".desktop") contents.push_back(*readtextfile(entry.path().string()));
    }
    return contents;
  }
};

TEST_F(options, every_control_takes_effect_at_once_and_lasts) {
  // One step: clicking the button within the control on that page must make the setting read as
  // the value.
  struct change {
    const char* page;
    const char* control;
    const char* button;
    const char* key;
    const char* value;
  };
  // The rows build on each other. The Frame page takes the border from 32 to 22, and the +1 on the
  // Settings page must then give 23, which it does only if the second control has followed the
  // first. Sparkle goes to 1 and then 2 in the same way.
  const change changes[] = {
      {"Frame", "Size", "-10", "bordersize", "22"},
      {"Frame", "Sparkle", "+1", "sparkle", "1"},
      {"Settings", "Frame Size", "+1", "bordersize", "23"},
      {"Settings", "Sparkle", "+1", "sparkle", "2"},
      {"Settings", "Scrollbar Size", "+10", "scrollsize", "30"},
      {"Settings", "Program Links", "Start button link", "startlink", "1"},
      {"Settings", "Program Links", "Desktop link", "desktoplink", "1"},
      {"Settings", "Options", "Curved Corners", "round", "0"},
      {"Settings", "Options", "Soft Close", "softclose", "0"},
      {"Settings", "Options", "Safe Area", "safearea", "0"},
      {"Settings", "Options", "Show Splash", "splash", "1"},
      {"Settings", "Options", "Realtime Help", "realtimehelp", "0"},
      {"Settings", "Options", "On Top", "ontop", "1"},
      {"Settings", "Options", "Touch", "touch", "1"},
      {"Settings", "Options", "Double Clicks", "doubleclicks", "0"},
      {"Settings", "Options", "Frame Maximised", "framemax", "0"},
      {"Settings", "Options", "Economy", "ecomode", "1"},
      {"Settings", "Options", "32bit Graphics", "32bit", "0"},
      {"Settings", "Options", "Minimal Scrollbars", "minimalscroll", "1"},
      {"Settings", "Options", "Large Title", "headlarge", "0"},
      {"Settings", "Effects", "Special Colors", "specialcolors", "0"},
      {"Settings", "Effects", "Enhanced", "enhanced", "0"},
      {"Settings", "Effects", "Curved Shading", "shaderound", "0"},
      {"Settings", "Effects", "Colorise Images", "coloriseimages", "1"},
      {"Settings", "Effects", "Glow", "shadeglow", "0"},
      {"Settings", "Cursor", "Navy", "cursorname", "navy"},
      {"Miscellaneous", "Wine (not detected)", "Enable", "winemode", "1"},
      {"Font", "Font Size", "12", "fontsize", "12"},
      {"Font", "Font Name", "DejaVu Serif", "fontname", "DejaVu Serif"},
      {"Font", "Font Feathering", "High", "fontfeather", "3"},
      {"Font", "Font Specific Antialiasing", "Light", "fontfeatherf", "3"},
      {"Font", "Zoom", "200%", "zoom", "2"},
  };
  std::map<std::string, std::string> expected;
  for (const change& each : changes) {
    SCOPED_TRACE(each.button);
    // Guards against a row that proves nothing: if the setting had the value already, a dead
    // button would pass.
    ASSERT_NE(getsetting(each.key), each.value);
    ui->click(each.page);
    click_in(each.control, each.button);
    EXPECT_EQ(getsetting(each.key), each.value);
    // A later row for the same key replaces the earlier value, so after the restart the border is
    // expected to be 23 and not 22.
    expected[each.key] = each.value;
  }

  restart();
  // Merely looking must not change anything either.
  open();
  for (const auto& [key, value] : expected) EXPECT_EQ(getsetting(key), value) << key;
  EXPECT_EQ(zoomunit(), 2);
  EXPECT_EQ(cursorinuse(), "navy");
}

TEST_F(options, a_frame_style_lasts_and_names_the_size_that_suits_it) {
  ui->click("Frame");
  const std::string style = shown<tbasicmenu>()->item(1)->caption;
  pick_row(style);
  EXPECT_EQ(applied().framename, style);

  pick_row("Double 4");
  ASSERT_GT(framemargin(), 0);
  // The advice must name the margin of the chosen frame however far the size has been stepped
  // down.
  for (int step = 0; step < 4; ++step) click_in("Size", "-10");
  EXPECT_THAT(shown<tbasicint>("Size")->valuetext(), HasSubstr("(Best viewed at " + std::to_string(framemargin())));
  restart();
  EXPECT_EQ(applied().framename, "Double 4");
}

TEST_F(options, a_quick_second_step_is_not_undone_by_the_twin_control) {
  ui->click("Frame");
  tbasicint& size = *shown<tbasicint>("Size");
  size.setvalue(20);
  // The twin reloads in the timer step that applies 20, and reports that in the next.
  size.events().ontimer = [&size, steps_applied = std::make_shared<int>(0)] {
    // Steps before 20 is applied are not counted, as the first test cuts the condition short. The
    // second step with 20 in force sets 21, and the count then moves past 2, so this happens once.
    if (applied().bordersize != 20 || ++*steps_applied != 2) return;
    size.storevalue(21);
    size.changed();
  };
  ui->settle();
  EXPECT_EQ(applied().bordersize, 21);
}

TEST_F(options, the_links_are_made_and_removed) {
  ui->click("Settings");
  for (const auto& [link, folder] :
       {std::pair("Start button link", programsfolder()), std::pair("Desktop link", desktopfolder())}) {
    // The same button makes the link and takes it away again. ElementsAre with one matcher demands
    // exactly one shortcut in the folder after the first click.
    ui->click(link);
    EXPECT_THAT(shortcuts_in(folder), testing::ElementsAre(testing::AllOf(
                                          testing::StartsWith("[Desktop Entry]\n"), HasSubstr("\nType=Application\n"),
                                          HasSubstr(ui->host().program_folder() + "orvin"))));
    ui->click(link);
    EXPECT_THAT(shortcuts_in(folder), IsEmpty());
  }
}

TEST_F(options, a_second_click_on_the_custom_font_asks_for_it) {
  ui->click("Font");
  click_in("Font Name", "Custom");
  EXPECT_EQ(applied().fontnameraw, "*");
  // The depth of 1 is the Options dialog itself: the first click switches to the custom font
  // without asking.
  EXPECT_EQ(ui->system().modaldepth(), 1);

  const std::string font = listfonts().back();
  click_in("Font Name", "Custom");
  // pick_row works on the top dialog, which is the font list by now and no longer Options.
  pick_row(font);
  ui->click("OK");
  EXPECT_EQ(applied().fontname, font);
  restart();
  EXPECT_EQ(applied().fontname, font);
}

TEST_F(options, a_second_click_on_the_custom_cursor_asks_for_a_file) {
  // The number is the count of frames the cursor must have, both right after the choice and after
  // a restart.
  const std::pair<std::string, int> formats[] = {{"gif", 2}, {"png", 1}, {"ani", 3}, {"cur", 1}};
  for (const auto& [format, frames] : formats) {
    SCOPED_TRACE(format);
    // The frames lie side by side as cells of 16 by 16, so the three of the ani make a picture of
    // 48 by 16. The square below falls within the first cell.
    tbasicimage strip = imagenew24(16 * frames, 16);
    imagefillrect(strip, {2, 2, 9, 9}, rgbcolor(200, 0, 0));
    strip.info().cells = frames;
    strip.info().delay = 100;
    const bool is_picture = format == "gif" || format == "png";
    // Cursor formats go through the icon writer, the two picture formats through the image writer.
    const tstr8 file = is_picture ? *imagewrite(strip, format) : iconfilewrite(strip, format)->bytes;
    ASSERT_TRUE(writefile(folderpath("cursors") + "mine." + format, file));

    ui->click("Settings");
    // After the first round the cursor is already the custom one, and a click on Custom would ask
    // for a file straight away. Going to Default first makes the next click a mere switch in every
    // round.
    click_in("Cursor", "Default");
    click_in("Cursor", "Custom");
    EXPECT_EQ(ui->system().modaldepth(), 1);
    click_in("Cursor", "Custom");
    ui->click("Common Folder");
    ui->click("mine." + format);
    ui->click("Open");
    EXPECT_EQ(platform::cursor_frame_count(), frames);

    restart();
    // restart() leaves the dialog closed, and the next round begins by clicking on one of its
    // pages.
    open();
    EXPECT_EQ(cursorinuse(), "custom");
    EXPECT_EQ(platform::cursor_frame_count(), frames);
  }
}

TEST_F(options, restore_defaults_asks_and_the_controls_follow) {
  pick_row("Army");
  ui->click("Settings");
  click_in("Options", "On Top");
  click_in("Cursor", "Pink");
  ui->click("Restore Defaults...");
  ui->click("Cancel");
  EXPECT_TRUE(applied().ontop);

  ui->click("Restore Defaults...");
  // The caption with dots asks the question; the one without them is the answer that carries it
  // out.
  ui->click("Restore Defaults");
  EXPECT_EQ(shown<tbasicsel>("Cursor")->index(), 0);
  EXPECT_EQ(shown<tbasicint>("Sparkle")->value(), 10);
  // A set stores all its switches, so a stale one would come back now.
  click_in("Options", "Economy");
  ui->click("Color");
  // Row 1 is the default scheme, just below the first heading.
  EXPECT_EQ(shown<tbasicmenu>()->current(), 1);

  restart();
  EXPECT_FALSE(applied().ontop);
  EXPECT_EQ(applied().colorname, default_scheme_name);
  EXPECT_EQ(cursorinuse(), "default");
}

TEST_F(options, grows_with_the_zoom_and_shrinks_again) {
  const rect before = ui->system().topdialog()->bounds();
  ui->click("Font");
  ui->click("200%");
  EXPECT_TRUE(ui->shows("Font Feathering"));
  ui->click("100%");
  // Going back to 100% must undo the growth exactly, in position as well as size.
  EXPECT_EQ(ui->system().topdialog()->bounds(), before);
}

TEST_F(options, opens_once_and_where_it_was_left) {
  ui->click("Font");
  open();
  // Asking for the dialog while it is open must not stack a second one on top. After Escape, the
  // next open() comes back to the Font page.
  EXPECT_EQ(ui->system().modaldepth(), 1);
  ui->press(key_code::escape);
  open();
  EXPECT_TRUE(ui->shows("Font Feathering"));
  EXPECT_FALSE(ui->shows("Font Name 2"));
}

TEST_F(options, a_store_installation_has_no_links_and_no_last_page) {
  // The fixture takes paths within the maker folder, so the prefix of that folder is cut from the
  // full path.
  start({{sysfilepath("app").substr(folderpath().size()), ""}});
  open();
  ui->click("Settings");
  EXPECT_TRUE(ui->shows("Effects"));
  EXPECT_FALSE(ui->shows("Program Links"));
  EXPECT_FALSE(ui->shows("Miscellaneous"));
}

TEST_F(options, the_choices_for_the_text_entry_font_follow_the_settings_unseen) {
  ui->click("Font");
  const control_table& controls = ui->system().controls();
  // Searches the whole control table because shown() passes over hidden controls, and these two
  // stay hidden. The answer is -1 when no such control exists, which neither expected index can
  // match.
  const auto chosen = [&](std::string_view caption) {
    for (int id = 0; id < controls.usedcount(); ++id) {
      const auto* found = dynamic_cast<const tbasicsel*>(controls.control(id));
      if (found != nullptr && found->caption() == caption) return found->index();
    }
    return -1;
  };
  loadsyssettingstext("fontsize2: 22\nfontname2: DejaVu Serif");
  ui->settle();
  EXPECT_EQ(chosen("Font Size 2 (Text Entry)"), 8);
  EXPECT_EQ(chosen("Font Name 2 (Text Entry)"), 10);
  EXPECT_FALSE(ui->shows("Font Size 2 (Text Entry)"));
  EXPECT_FALSE(ui->shows("Font Name 2 (Text Entry)"));
}

TEST_F(options, a_tick_box_can_stand_for_a_switch) {
  auto& box = program_window().add<tbasictick>("Economy");
  box.setsettingskey("ecomode");
  box.setticked(true);
  // The box is set by code and not by a click, so the change is reported by hand; settling then
  // lets it take effect.
  optionchanged(box);
  ui->settle();
  EXPECT_TRUE(applied().ecomode);
}

}  // namespace
}  // namespace orvin
