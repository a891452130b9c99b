/*
 * Tests the Color page of the Options dialog: choosing, editing, copying, pasting and saving
 * colour schemes. Scheme files are written straight into the schemes folder or made through the
 * menu, then picked in the list, and the result is read from the title look, the editor's swatches
 * and the file itself. A leading "?" in colorname marks a built-in or custom scheme, while a saved
 * one goes by its bare file name. The editor exists only for schemes that can be changed, so the
 * swatch helpers need such a scheme to be picked first.
 */
#include <cctype>

#include "controls/colors/scheme_editor.h"
#include "controls/colors/scheme_store.h"
#include "controls/edit.h"
#include "controls/options/options_fixture.h"
#include "core/system/clipboard.h"
#include "support/files/file_size_limit.h"

namespace orvin {
namespace {

constexpr colorvalue teal = rgbcolor(0, 128, 128);
// Must equal the colour that the colour dialog calls Maroon, since make_frame_maroon picks it
// there by caption.
constexpr colorvalue maroon = rgbcolor(128, 0, 0);

// Gives a complete scheme text that differs from Army in its frame, so one colour is enough to
// tell which file is in use.
std::string scheme_with_frame(colorvalue color) {
  return schemesetslot(builtinscheme("?Army"), schemeslot::frame, color);
}

struct scheme_options : options_test {
  void run_menu(const char* command) {
    ui->click("Menu");
    ui->click(command);
  }

  // The file is written behind the dialog's back, so the list has to be refreshed before the
  // scheme can be picked. The name includes the extension.
  void add_saved(const std::string& file_name, colorvalue frame) {
    ASSERT_TRUE(writetextfile(schemes_folder() + file_name, scheme_with_frame(frame)));
    run_menu("Refresh");
  }

  /// Answers the Save dialog that is open.
  void enter_file_name(const std::string& name) {
    tbasicedit& field = *shown<tbasicedit>();
    // The dialog may offer a name, and typing would otherwise mix with it.
    field.settext({});
    field.setfocus();
    ui->type(name);
    ui->press(key_code::enter);
  }

  // The entry's rectangle is relative to the editor, so both origins are added, and eight pixels
  // more to land inside it. The editor must be showing, as the pointer from shown() is used
  // unchecked.
  point swatch(schemeslot slot) {
    const tbasiccolors& editor = *shown<tbasiccolors>();
    return editor.bounds().origin() + editor.entryrect(slot).origin() + point{8, 8};
  }

  void make_frame_maroon() {
    ui->click(swatch(schemeslot::frame));
    ui->click("Static");
    ui->click("Maroon");
    ui->click("OK");
  }
};

TEST_F(scheme_options, a_built_in_scheme_shows_at_once_and_lasts) {
  // Three headings, "Default", the pasted scheme, ten custom ones and "(none)".
  EXPECT_EQ(shown<tbasicmenu>()->itemcount(), 151 + 16);
  // Reading a pixel shows that the scheme is drawn and not merely stored.
  const colorvalue before = ui->pixel({100, 500});
  pick_row("Black");
  EXPECT_NE(ui->pixel({100, 500}), before);
  EXPECT_EQ(shown<tbasiccolors>(), nullptr);
  EXPECT_FALSE(ui->shows("Darken"));

  restart();
  open();
  EXPECT_EQ(applied().colorname, "?Black");
  EXPECT_EQ(shown<tbasicmenu>()->item(shown<tbasicmenu>()->current())->caption, "Black");
  EXPECT_TRUE(ui->shows("Black"));
}

TEST_F(scheme_options, a_custom_scheme_is_edited_by_dialog_and_by_dragging) {
  pick_row("Custom 3");
  make_frame_maroon();
  EXPECT_EQ(title_look().frame, maroon);
  // The swatch where the drag starts takes the colour of the place where it ends: the hover colour
  // becomes that of the frame. A drop outside the editor, as next, must change nothing and open
  // nothing.
  ui->drag(swatch(schemeslot::title_hover), swatch(schemeslot::frame));
  EXPECT_EQ(title_look().hover, maroon);
  ui->drag(swatch(schemeslot::title_hover), {-50, -50});
  EXPECT_EQ(ui->system().modaldepth(), 1);

  restart();
  // Captions count from 1 and stored names from 0, so Custom 3 is "?custom2". Its neighbour
  // "?custom3" must not have caught the edit.
  EXPECT_EQ(applied().colorname, "?custom2");
  EXPECT_EQ(title_look().frame, maroon);
  EXPECT_EQ(title_look().hover, maroon);
  EXPECT_NE(applyscheme("?custom3")->title.frame, maroon);
}

TEST_F(scheme_options, a_seed_generates_its_groups_again_when_confirmed) {
  constexpr colorvalue seed = rgbcolor(150, 160, 170);
  pick_row("Custom 1");
  tbasiccolors& editor = *shown<tbasiccolors>();
  editor.setentrycolor(schemeslot::seed_dark_light, seed);
  editor.setentrycolor(schemeslot::title_background, teal);
  // Storing the seed it already has must not generate anything, so the teal set in between
  // survives.
  editor.setentrycolor(schemeslot::seed_dark_light, seed);
  ui->settle();
  EXPECT_EQ(title_look().background, teal);

  ui->click("Dark + Light");
  // Confirming the same seed in the dialog does generate the groups, and teal gives way. Each
  // colour is the seed shifted evenly: 150 less 80 is 70 for the frame, less 40 is 110 for the
  // title background, plus 30 is 180 for the standard background, and less 120 is 30 for its text.
  ui->click("OK");
  EXPECT_EQ(title_look().frame, rgbcolor(70, 80, 90));
  EXPECT_EQ(title_look().background, rgbcolor(110, 120, 130));
  EXPECT_EQ(standard_look().background, rgbcolor(180, 190, 200));
  EXPECT_EQ(standard_look().text, rgbcolor(30, 40, 50));
}

TEST_F(scheme_options, lists_the_built_in_schemes_in_title_case) {
  const tbasicmenu& list = *shown<tbasicmenu>();
  std::vector<std::string> built_in;
  for (int index = 0; index < list.itemcount(); ++index) {
    const std::optional<list_item> item = list.item(index);
    // This picks out the built-in schemes: a custom one has the command "?custom0" under the
    // caption "Custom 1", which does not match.
    if (item && item->command == '?' + item->caption) built_in.push_back(item->caption);
  }
  ASSERT_EQ(built_in.size(), 1 + 151);  // "Default" among them
  for (const std::string& caption : built_in) {
    for (std::size_t at = 0; at < caption.size(); ++at) {
      const bool begins_word = at == 0 || caption[at - 1] == ' ';
      // Digits pass, since the check is for a lower-case letter at the start of a word. The cast
      // is needed because islower is undefined for negative characters.
      EXPECT_FALSE(begins_word && std::islower(static_cast<unsigned char>(caption[at]))) << caption;
    }
  }
  for (const char* name : {"Grey 2", "Grey 3", "Blue 6", "Royal Blue 2", "Pink", "Satin Pink 3", "Purple 9", "Brown"})
    EXPECT_THAT(built_in, testing::Contains(name));
}

TEST_F(scheme_options, the_editor_reopens_scrolled_as_it_was) {
  ui->set_setting("zoom", "2");
  pick_row("Custom 1");
  ui->click("Title Colors");
  ui->wheel(-2);
  const int top = shown<tbasiccolors>()->top();
  // A negative top means that the editor has scrolled. Without this check the comparison after
  // reopening could hold for an editor that never moved.
  ASSERT_LT(top, 0);
  ui->click("OK");
  open();
  EXPECT_EQ(shown<tbasiccolors>()->top(), top);
}

TEST_F(scheme_options, a_copied_scheme_is_pasted_darkened_and_brightened) {
  EXPECT_FALSE(ui->enabled("Paste and Use"));
  add_saved("teal.kcs", rgbcolor(0, 100, 200));
  pick_row("teal");
  ui->click("Copy");
  EXPECT_TRUE(clipfetchtext().starts_with("(col3"));
  pick_row("Black");
  ui->click("Paste and Use");
  ui->settle();
  EXPECT_EQ(title_look().frame, rgbcolor(0, 100, 200));
  EXPECT_TRUE(ui->shows("Pasted from Clipboard"));

  ui->click("Darken");
  // Darken takes a tenth off, so 100 becomes 90 and 200 becomes 180, while 0 comes out as 1.
  // Brighten adds a tenth to that, giving 99 and 198, so the two do not cancel out.
  EXPECT_EQ(title_look().frame, rgbcolor(1, 90, 180));
  ui->click("Brighten");
  restart();
  EXPECT_EQ(title_look().frame, rgbcolor(1, 99, 198));
}

TEST_F(scheme_options, paste_replace_takes_only_the_colours_that_the_text_names) {
  add_saved("mine.kcs", teal);
  pick_row("mine");
  // A scheme text with a single group in it. The file must afterwards differ from the saved one in
  // this slot alone.
  clipsettext("col2" + schemegroup(schemeslot::frame2, maroon));
  ui->right_click("mine");
  ui->click("Paste Replace...");
  ui->click("Replace");
  EXPECT_EQ(schemefile("mine"), schemesetslot(scheme_with_frame(teal), schemeslot::frame2, maroon));
  EXPECT_EQ(title_look().frame2, maroon);
}

TEST_F(scheme_options, a_text_without_a_scheme_is_refused_by_every_paste) {
  pick_row("Custom 1");
  clipsettext("colour me surprised");
  const look_entries before = lookentries();
  // The flag says whether the command opens a dialog first, which Enter then accepts before the
  // text is refused.
  for (const auto& [command, asks] :
       {std::pair("Paste and Use", false), std::pair("Paste Replace...", true), std::pair("Paste New...", true)}) {
    run_menu(command);
    if (asks) ui->press(key_code::enter);
    EXPECT_TRUE(ui->shows("Unknown format")) << command;
    ui->click("Close");
  }
  EXPECT_EQ(applied().colorname, "?custom0");
  EXPECT_EQ(lookentries(), before);
  EXPECT_THAT(saved_scheme_names(), testing::IsEmpty());
}

TEST_F(scheme_options, a_saved_scheme_is_listed_edited_and_lasts) {
  pick_row("Army");
  run_menu("Save As...");
  enter_file_name("café");
  // The list holds captions in Latin-1, while the stored name below is UTF-8, so the same word is
  // written in two ways here.
  pick_row("caf\xE9");
  EXPECT_EQ(title_look().background, applyscheme("?Army")->title.background);
  make_frame_maroon();

  restart();
  EXPECT_EQ(applied().colorname, "café");
  EXPECT_EQ(title_look().frame, maroon);
}

TEST_F(scheme_options, saved_schemes_go_by_their_exact_names_and_a_visit_writes_nothing) {
  // The two names differ in case alone, which needs a file system that tells them apart. The
  // upper-case extension further down must be recognised too.
  add_saved("sea.kcs", teal);
  add_saved("Sea.kcs", maroon);
  add_saved("OLD.KCS", white_color);
  pick_row("sea");
  pick_row("Sea");
  EXPECT_EQ(shown<tbasiccolors>()->entrycolor(schemeslot::frame), maroon);

  // Sea is in the editor while its file changes. Moving on to another scheme must not write the
  // editor's colours over it.
  ASSERT_TRUE(writetextfile(scheme_file_path("Sea"), "changed outside"));
  pick_row("OLD");
  EXPECT_EQ(title_look().frame, white_color);
  EXPECT_EQ(schemefile("Sea"), "changed outside");
  EXPECT_EQ(schemefile("sea"), scheme_with_frame(teal));
}

TEST_F(scheme_options, paste_new_over_the_scheme_in_use_reloads_the_editor) {
  add_saved("Untitled.kcs", teal);
  pick_row("Untitled");
  clipsettext(scheme_with_frame(maroon));
  run_menu("Paste New...");
  // Enter accepts the offered name, Untitled, which exists already, and so the dialog asks whether
  // to replace it.
  ui->press(key_code::enter);
  ui->click("Replace");
  EXPECT_EQ(shown<tbasiccolors>()->entrycolor(schemeslot::frame), maroon);
  EXPECT_EQ(title_look().frame, maroon);
  pick_row("Black");
  // Leaving the scheme must not bring back the teal that the editor held before the paste.
  EXPECT_EQ(schemefile("Untitled"), scheme_with_frame(maroon));
}

TEST_F(scheme_options, paste_new_switches_only_to_a_scheme_in_the_schemes_folder) {
  ASSERT_TRUE(makefolder(schemes_folder() + "elsewhere/"));
  clipsettext(scheme_with_frame(maroon));
  run_menu("Paste New...");
  enter_file_name("first");
  EXPECT_EQ(applied().colorname, "first");

  pick_row("Black");
  run_menu("Paste New...");
  ui->double_click("elsewhere");
  enter_file_name("first");
  EXPECT_TRUE(fileexists(schemes_folder() + "elsewhere/first.kcs"));
  // The file was saved, but colorname holds a bare name, and "first" would mean the scheme in the
  // schemes folder itself.
  EXPECT_EQ(applied().colorname, "?Black");
}

TEST_F(scheme_options, a_failed_write_is_shown_once_and_the_editor_goes_back) {
  add_saved("mine.kcs", teal);
  pick_row("mine");
  {
    const file_size_limit full_disk(0);
    make_frame_maroon();
    EXPECT_TRUE(ui->shows("Out of disk space"));
    ui->click("Close");
    EXPECT_EQ(shown<tbasiccolors>()->entrycolor(schemeslot::frame), teal);
    // Leaving the scheme while writing still fails must not raise the message again; the depth of
    // 1 below shows that no second one is open.
    pick_row("Black");
  }
  EXPECT_EQ(ui->system().modaldepth(), 1);
  EXPECT_EQ(schemefile("mine"), scheme_with_frame(teal));
}

}  // namespace
}  // namespace orvin
