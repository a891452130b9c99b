// The converter's window: its start, its options, its display and its settings.
#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/converter_fixture.h"
#include "core/system/folders.h"
#include "core/text/text.h"
#include "windowing/panels/strips/status.h"

namespace orvin {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;

using converter_window = converter_test;

TEST_F(converter_window, starts_with_the_sample_converted) {
  EXPECT_THAT(ui.captions(), IsSupersetOf({"Status: Ready", "Dimensions: 800w x 600h", "Quality 5", "Opacity 255"}));
  EXPECT_EQ(title(), " - Rose.jpg");
  EXPECT_TRUE(same_pixels(current().output(), libpng_read(current().pngbytes()).value()));
  EXPECT_TRUE(fileexists("!:/Rose.jpg") && fileexists("!:/Clouds.jpg") && fileexists("!:/.kw.tea"));
}

TEST_F(converter_window, gives_each_choice_and_tick_to_the_conversion) {
  drop(put_flag("flag.png"));
  int style = 0;
  for (const char* caption : {"None", "Top-Left", "White", "Black", "Red", "Green", "Blue"}) {
    ui.click(caption);
    // The captions stand in the order of the enumeration, so the counter gives the value: None 0,
    // Top-Left 1, up to Blue 6.
    EXPECT_EQ(ui.converter().chosen().conversion.style, static_cast<transparency_style>(style++)) << caption;
  }
  int option = 0;
  for (const char* caption : {"Mirror", "Flip", "Grey", "Sepia", "Noise", "Invert", "Soften", "Edge", "Clean"}) {
    ui.click(caption);
    // Each caption owns the bit of its place: Mirror 1, Flip 2, Grey 4, up to Clean 256. The
    // second click clears it, so that the next comparison sees one bit alone.
    EXPECT_EQ(ui.converter().chosen().conversion.options, 1 << option++) << caption;
    ui.click(caption);
  }
  ui.click("Mirror");
  EXPECT_EQ(shown_at({0, 0}), white_color);
  EXPECT_EQ(shown_at({39, 0}), flag_color);
}

TEST_F(converter_window, shows_the_screen_colour_through_transparent_pixels) {
  drop(put_flag("flag.png"));
  EXPECT_THAT(ui.captions(), IsSupersetOf({"Dimensions: 40w x 30h", "Colors: 2"}));
  ui.click("White");
  run("screenstyle.2");
  // The colours meet at column 20. Columns 5 and 35 are both 15 away from that line, clear of the
  // feather.
  EXPECT_EQ(shown_at({35, 15}), rgbcolor(120, 120, 120));
  EXPECT_EQ(shown_at({5, 15}), flag_color);
}

TEST_F(converter_window, shows_feather_only_with_a_style_or_edge) {
  EXPECT_FALSE(ui.shows("Feather"));
  ui.click("White");
  EXPECT_TRUE(ui.shows("Feather 3"));
  ui.click("None");
  EXPECT_FALSE(ui.shows("Feather"));
  ui.click("Edge");
  EXPECT_TRUE(ui.shows("Feather 3"));
}

TEST_F(converter_window, converts_a_dragged_bar_when_it_is_let_go) {
  drop(put_flag("flag.png"));
  const point bar = ui.find("Opacity").value();
  ui.move_to(bar);
  ui.button_down();
  ui.move_to(bar - point{30, 0});
  ui.settle();
  const int opacity = ui.converter().chosen().conversion.opacity;
  ASSERT_LT(opacity, 255);
  // The setting has followed the bar, but the output is still the old one while the button is
  // down.
  EXPECT_EQ(imagepixel32(current().output(), {}).alpha, 255);
  ui.button_up();
  ui.advance(150ms);
  EXPECT_EQ(imagepixel32(current().output(), {}).alpha, opacity);
}

TEST_F(converter_window, shrinks_a_wide_picture_only_while_it_is_to_fit) {
  drop(put_flag("wide.png", {3000, 30}));
  EXPECT_TRUE(ui.shows("Dimensions: 3,000w x 30h"));
  EXPECT_EQ(display().picturerect().width(), display().width());
  ui.click("Settings");
  ui.click("Fit To Screen");
  EXPECT_EQ(display().picturerect().width(), 3000);
  // The flag changes colour halfway, at column 1500. Finding both colours in neighbouring pixels
  // shows that nothing is scaled any more.
  EXPECT_EQ(shown_at({1499, 0}), flag_color);
  EXPECT_EQ(shown_at({1500, 0}), white_color);
}

TEST_F(converter_window, opens_the_first_file_dropped_on_the_display_and_no_other) {
  ui.drop("Quality", {put_flag("beside.png")});
  EXPECT_EQ(title(), " - Rose.jpg");
  ui.drop(display(), {put_flag("caf\u00e9 \u5199.png"), put_flag("second.png")});
  // The title has one byte for a character: the accented letter fits as E9, the Chinese one does
  // not and turns into a question mark. The file opens all the same.
  EXPECT_EQ(title(), " - caf\xe9 ?.png");
}

TEST_F(converter_window, paints_its_progress_and_leaves_input_for_after_the_run) {
  const std::string first = put_flag("first.png");
  const std::string second = put_flag("second.png", {8, 8});
  const rect status_bar = ui.converter().mainwindow().status().bounds();
  std::vector<rect> presented;
  std::string title_after_run;
  ui.start([&] {
    static_cast<void>(ui.host().take_presented());
    ui.host().post({.kind = platform::event_kind::drop, .position = {400, 400}, .files = {second}});
    ui.converter().openname(first);
    presented = ui.host().take_presented();
    // Read inside the same call: the posted drop must still be waiting here, and second.png opens
    // only once this function has returned.
    title_after_run = title();
  });
  EXPECT_THAT(presented, Contains(status_bar).Times(testing::Ge(8)));
  EXPECT_EQ(title_after_run, " - first.png");
  EXPECT_TRUE(ui.shows("Dimensions: 8w x 8h"));

  // A request to close waits in the same way: the picture is finished before the program ends.
  ui.start([&] {
    ui.host().post({.kind = platform::event_kind::close});
    ui.converter().openname(first);
    title_after_run = title();
  });
  EXPECT_EQ(title_after_run, " - first.png");
  EXPECT_FALSE(ui.alive());
}

TEST_F(converter_window, never_shows_the_colours_of_the_last_picture_beside_the_size_of_the_next) {
  tbasicstatus& bar = ui.converter().mainwindow().status();
  const auto panel_text = [&](std::string_view start) {
    for (int index = 0; index < tbasicstatus::panel_count; ++index) {
      if (bar.panel(index).text.starts_with(start)) return bar.panel(index).text;
    }
    return std::string();
  };
  const std::string rose_colors = panel_text("Colors: ");
  ASSERT_NE(rose_colors, "Colors: 0");

  std::vector<std::string> while_working;
  ui.host().on_present([&] {
    if (panel_text("Status: ") != "Status: Working...") return;
    while_working.push_back(panel_text("Dimensions: ") + ", " + panel_text("Colors: "));
  });
  drop(put_flag("flag.png"));
  // The handler refers to locals of this test, while the driver outlives them, so it has to go
  // before they do.
  ui.host().on_present(nullptr);
  // Guards the next check, which would pass on an empty list too: some paint during the work did
  // show the new size.
  EXPECT_THAT(while_working, Contains(testing::StartsWith("Dimensions: 40w x 30h")));
  EXPECT_THAT(while_working, testing::Not(Contains("Dimensions: 40w x 30h, " + rose_colors)));
  EXPECT_EQ(panel_text("Colors: "), "Colors: 2");
}

/// While it lives, the process has to give back 20 MB before it can grow again.
class memory_shortage {
public:
  memory_shortage() {
    rlim_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    getrlimit(RLIMIT_AS, &usual_);
    // A limit below the present size takes nothing away; it makes new mappings fail until enough
    // is given back. With 500 MB in use it is 480 MB. The hard limit stays as it was, since an
    // ordinary process could not raise it again.
    const rlimit tight = {pages * getpagesize() - (20 << 20), usual_.rlim_max};
    setrlimit(RLIMIT_AS, &tight);
  }
  ~memory_shortage() { setrlimit(RLIMIT_AS, &usual_); }
  memory_shortage(const memory_shortage&) = delete;
  memory_shortage& operator=(const memory_shortage&) = delete;

private:
  rlimit usual_{};
};

TEST_F(converter_window, tells_once_of_a_conversion_that_fails) {
  if (dlsym(RTLD_DEFAULT, "__asan_init") != nullptr) GTEST_SKIP() << "the sanitizer cannot run short of memory";
  drop(put_flag("large.png", {3000, 3000}));
  ui.move_to("Mirror");
  ui.button_down();
  {
    // The old output gives back 36 MB, and the mirrored picture needs as much.
    const memory_shortage shortage;
    // Only the release and the conversion it starts run short of memory. The limit is gone before
    // the checks, which allocate as well.
    ui.button_up();
    ui.settle();
  }
  EXPECT_THAT(ui.captions(), Contains(HasSubstr("Out of memory")));
  ui.click("Close");
  // Time for the timer to try again, which must not bring up a second box.
  ui.advance(2s);
  EXPECT_EQ(ui.system().topdialog(), nullptr);
  EXPECT_FALSE(ui.enabled("Save As"));
}

// The command line

ui_options started_with(const std::string& name) {
  return {.settings = {{"splash", "1"}}, .host = {.arguments = {name}}};
}

TEST(converter_start, opens_the_file_named_relative_to_the_current_folder) {
  const std::filesystem::path usual_folder = std::filesystem::current_path();
  // `../a.png` is found only if the folder `inner` is the starting point. `!.png` begins like the
  // program's own `!:/` paths, yet has to be taken as a plain file name.
  for (const std::string name : {"../a.png", "@2x.png", "!.png", "\u5199\u771f.png"}) {
    ui_options options = started_with(name);
    options.prepare = [&](test_host& host) {
      std::filesystem::create_directory(host.scratch_folder() + "inner");
      std::filesystem::current_path(host.scratch_folder() + "inner");
      std::ofstream(name) << text_of(libpng_write(flag_image({12, 10})));
    };
    converter_driver ui(options);
    EXPECT_EQ(ui.converter().current().output().size(), (extent{12, 10})) << name;
    // The current folder belongs to the whole process, so it is put back for the next round and
    // the tests after it.
    std::filesystem::current_path(usual_folder);
  }
}

TEST(converter_start, shows_the_error_of_a_missing_file_beyond_the_splash_and_keeps_the_sample) {
  converter_driver ui(started_with("/no/such/file.png"));
  ui.advance(5s);
  EXPECT_THAT(ui.captions(), Contains(HasSubstr("File not found")));
  ui.click("Close");
  EXPECT_TRUE(ui.shows("Dimensions: 800w x 600h") && ui.enabled("Save As"));
}

// Settings

ui_options with_stored(const std::string& text) {
  return {.prepare = [text](test_host&) { EXPECT_TRUE(writetextfile(prgsettingspath(), text)); }};
}

TEST(converter_settings, come_back_at_the_next_start_even_when_changed_at_the_last_moment) {
  preferences before;
  std::string stored;
  {
    converter_driver ui;
    // Traces in the stored text below: Black gives `trans: 3`, Flip `options: 2`, -1 `quality: 4`,
    // the link `show.save: 1` and Off White `screenstyle: 5`.
    for (const char* caption : {"Black", "Flip", "-1", "Settings", "Show \"Save\" link", "Settings", "Off White"})
      ui.click(caption);
    ui.start([&] {
      // Changed and closed in one call: the program gets no idle moment in between, so the change
      // has to be stored on the way out.
      ui.converter().runcommand("fit");
      before = ui.converter().chosen();
      setcloserequest();
    });
    ASSERT_FALSE(ui.alive());
    stored = readtextfile(prgsettingspath()).value_or({});
  }
  // Every key, in the order that the file always has.
  EXPECT_THAT(split_lines(stored),
              testing::ElementsAre("show.preview: 1", "show.open: 1", "show.saveas: 1", "show.save: 1", "show.copy: 1",
                                   "show.paste: 1", "screenstyle: 5", "screencolor: 3947580", "quality: 4", "trans: 3",
                                   "feather: 3", "opacity: 255", "options: 2", "fit: 0"));
  converter_driver ui(with_stored(stored));
  EXPECT_EQ(ui.converter().chosen(), before);
}

TEST(converter_settings, are_held_within_their_ranges_and_lose_unknown_keys) {
  converter_driver ui(with_stored("quality: 77\ntrans: -4\nscreenstyle: 9\nscreencolor: 536870911\nmood: 1\n"));
  // Quality 77 comes down to the maximum, which is also the default, and trans -4 goes up to 0,
  // None. The colour 536870911 is 0x1FFFFFFF, more than 24 bits, and ends as white.
  EXPECT_EQ(ui.converter().chosen(),
            (preferences{.screen = {.screenstyle = screen_style::custom, .customcolor = white_color}}));
  EXPECT_THAT(split_lines(readtextfile(prgsettingspath()).value_or({})), testing::SizeIs(14));
}

}  // namespace
}  // namespace orvin
