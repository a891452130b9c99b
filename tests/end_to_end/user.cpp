/*
 * Runs one scene against two implementations of user. The rehearsal drives the interface inside
 * the test and, before it clicks, drops or looks, notes a landmark: a place on the screen and the
 * pixels around it. The performance takes these landmarks from the front of its queue, waits until
 * the real screen shows the same pixels there, and then acts. Both runs must therefore ask for
 * landmarks in the same order and number. play goes on to the second run only when the rehearsal
 * has passed.
 */
#include "end_to_end/user.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>

#include "app/window/display.h"
#include "core/files/files.h"
#include "core/system/folders.h"
#include "end_to_end/drag_source.h"
#include "end_to_end/installed_program.h"
#include "imaging/access.h"
#include "imaging/host/clipboard.h"
#include "imaging/host/screen.h"
#include "imaging/host_pixels.h"
#include "platform/desktop/uri.h"
#include "support/checks/judges.h"
#include "support/drivers/converter_driver.h"
#include "support/worlds/x_session.h"

namespace orvin {
namespace {

/// That of an `x_session`.
constexpr extent screen_size = {1600, 1000};

/// A place on the screen, and the pixels around it.
struct landmark {
  std::string name;
  point middle;
  extent size;
  std::vector<pixel24> look = {};

  // Half the size is taken off: a 32 by 10 patch around (500, 300) starts at (484, 295).
  [[nodiscard]] point corner() const { return middle - point{size.width / 2, size.height / 2}; }
};

constexpr extent caption_patch = {32, 10};
constexpr extent picture_patch = {200, 100};

// Goes row by row with the right and bottom edges included, so areas of the same size can be
// compared as lists.
std::vector<pixel24> pixels_in(const raster& image, const rect& area) {
  std::vector<pixel24> pixels;
  for (int y = area.top; y <= area.bottom; ++y) {
    for (int x = area.left; x <= area.right; ++x) pixels.push_back(imagepixelbgr(image, {x, y}));
  }
  return pixels;
}

class rehearsal final : public user {
public:
  [[nodiscard]] std::deque<landmark> landmarks() const { return landmarks_; }

  std::string home() override { return home_.path(); }

  void start(const std::vector<std::string>& arguments) override {
    const auto prepare = [this](test_host& host) {
      host.set_environment("HOME", home());
      EXPECT_TRUE(writetextfile(prgsettingspath(), settings_));
    };
    ui_.emplace(ui_options{.host = {.screen = screen_size, .arguments = arguments}, .prepare = prepare});
  }

  void quit() override {
    click("Close");
    EXPECT_FALSE(ui_->alive());
    // Read before the driver goes. The next start writes it back, so settings last from one run of
    // the program to the next.
    settings_ = readtextfile(prgsettingspath()).value_or({});
    ui_.reset();
  }

  void see(const std::string& caption) override {
    const std::optional<point> place = ui_->find(caption);
    // The exception ends the scene, and with it play, before the real program is started.
    if (!place) throw std::runtime_error(caption + " is not among " + testing::PrintToString(ui_->captions()));
    note(caption, *place, caption_patch);
  }

  void see_picture() override {
    const extent surface = ui_->system().surface_size();
    note("the picture", {surface.width / 2, surface.height / 2}, picture_patch);
  }

  void click(const std::string& caption) override {
    // The landmark is noted before the click, since the click may change how the caption looks.
    see(caption);
    ui_->click(caption);
  }

  void retype(const std::string& text) override {
    ui_->press(ctrl_key('D'));
    ui_->type(text);
  }

  void press(key_code key) override { ui_->press(key); }

  void drop(const std::string& file) override {
    see_picture();
    ui_->drop(ui_->converter().displaycontrol(), {file});
  }

  std::string browsed() override { return ui_->host().opened().empty() ? "" : ui_->host().opened().back(); }

  void offer_png(byte_view png) override {
    EXPECT_TRUE(clipcopyimage(libpng_read(png).value()));
    ui_->advance(std::chrono::seconds(1));
  }

  tstr8 take_png() override {
    tbasicimage picture = imagenew32(1, 1);
    return clippasteimage(picture) ? libpng_write(picture) : tstr8();
  }

  // Does not wait: in the rehearsal the condition must hold at once.
  bool sees_that(const std::function<bool()>& condition) override { return condition(); }

private:
  void note(const std::string& name, point in_window, extent size) {
    const platform::window& window = *platform::main_window();
    landmark mark = {name, window.to_screen(in_window), size};
    // The patch is cut from the window's own contents, so its corner goes back from screen to
    // window coordinates.
    mark.look = pixels_in(image_from_host(window.contents()), rect::at(window.from_screen(mark.corner()), size));
    landmarks_.push_back(std::move(mark));
  }

  temporary_folder home_;
  std::string settings_;
  std::optional<converter_driver> ui_;
  std::deque<landmark> landmarks_;
};

class performance final : public user {
public:
  explicit performance(std::deque<landmark> landmarks) : landmarks_(std::move(landmarks)) {
    // With its random sparkle, a title bar never looks the same twice.
    EXPECT_TRUE(writetextfile(installed_.folder() + "Korvel Works/settings/sys-orvin.ini", "sparkle: 0"));
    // Takes the place of the desktop's opener: it writes its argument to a file beside itself,
    // replacing the one before. As start puts this folder alone on PATH, the script must make do
    // with what the shell has built in.
    const std::string opener = installed_.folder() + "xdg-open";
    EXPECT_TRUE(writetextfile(opener, "#!/bin/sh\nprintf %s \"$1\" >\"${0%/*}/browsed\"\n"));
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  }

  std::string home() override { return home_.path(); }

  void start(const std::vector<std::string>& arguments) override {
    // This HOME wins over the one that command sets first, so the user's home is apart from the
    // program's folder.
    std::vector<std::string> words = installed_.command({"HOME=" + home(), "PATH=" + installed_.folder()});
    words.insert(words.end(), arguments.begin(), arguments.end());
    run_program({"xdotool", "mousemove", "0", "0"});
    program_.emplace(words);
    // xdotool's keys go to the window with the focus, so this one must be active before the scene
    // types.
    run_program({"xdotool", "windowactivate", "--sync", x_session::find_window("Orvin")});
  }

  void quit() override {
    click("Close");
    EXPECT_TRUE(eventually([&] { return program_->exit_status().has_value(); }));
    EXPECT_EQ(program_->exit_status(), 0) << program_->output();
  }

  void see(const std::string& /*caption*/) override { await_landmark(); }
  void see_picture() override { await_landmark(); }

  void click(const std::string& /*caption*/) override {
    const point place = await_landmark();
    run_program({"xdotool", "mousemove", std::to_string(place.x), std::to_string(place.y), "click", "1"});
  }

  void retype(const std::string& text) override { run_program({"xdotool", "key", "ctrl+d", "type", text}); }

  void press(key_code key) override {
    const std::map<key_code, std::string> names = {
        {key_code::enter, "Return"}, {key_code::escape, "Escape"}, {key_code::page_up, "Prior"}};
    run_program({"xdotool", "key", names.at(key)});
  }

  void drop(const std::string& file) override {
    const point middle = await_landmark();
    // As a file manager offers it: percent-encoded.
    drag_source offer(platform::file_uri(file) + "\r\n");
    // The drag proposes a move, after which the sender would delete the file, so the window must
    // answer that it copied.
    EXPECT_EQ(offer.drop(std::stoul(x_session::find_window("Orvin")), middle), drop_action::copy);
  }

  std::string browsed() override {
    const auto files = platform::local_files(readtextfile(installed_.folder() + "browsed").value_or({}));
    return files.empty() ? "" : files.front();
  }

  void offer_png(byte_view png) override {
    const std::string file = installed_.folder() + "offered.png";
    EXPECT_TRUE(writefile(file, png));
    // The content of an X selection is served by its owner. With -quiet xclip stays in the
    // foreground, so this child goes on serving the picture until another offer replaces it or the
    // performance ends.
    clipboard_owner_.emplace(
        std::vector<std::string>{"xclip", "-selection", "clipboard", "-t", "image/png", "-quiet", file});
  }

  tstr8 take_png() override {
    return tstr8(bytes_of(run_program({"xclip", "-selection", "clipboard", "-t", "image/png", "-o"})));
  }

  bool sees_that(const std::function<bool()>& condition) override { return eventually(condition); }

private:
  // Uses up one landmark, even when the wait fails, and gives its middle as the place for the
  // pointer. The queue must not be empty.
  point await_landmark() {
    const landmark mark = std::move(landmarks_.front());
    landmarks_.pop_front();
    tbasicimage seen = imagenew32(1, 1);
    const auto shows = [&] {
      return copyscreen(mark.corner(), mark.size, seen) && pixels_in(seen, imagerect(seen)) == mark.look;
    };
    if (!eventually(shows)) throw std::runtime_error("the screen never showed " + mark.name + ": see " + screenshot());
    return mark.middle;
  }

  static std::string screenshot() {
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::string path = (std::filesystem::current_path() / "screenshots" / (test + ".png")).string();
    tbasicimage screen = imagenew24(1, 1);
    EXPECT_TRUE(copyscreen({}, {}, screen) && writefile(path, libpng_write(screen)));
    return path;
  }

  // The session comes first, so that the X server is up before the members that need it and
  // outlasts them.
  x_session session_{window_manager::openbox};
  platform::application onlooker_;
  installed_program installed_;
  temporary_folder home_;
  std::optional<child_process> program_;
  std::optional<child_process> clipboard_owner_;
  std::deque<landmark> landmarks_;
};

std::deque<landmark> rehearse(const std::function<void(user&)>& scene) {
  SCOPED_TRACE("in the rehearsal");
  rehearsal stand_in;
  scene(stand_in);
  return stand_in.landmarks();
}

}  // namespace

// The scene is called twice, so it must not depend on anything that its first run leaves in
// captured variables.
void play(const std::function<void(user&)>& scene) {
  std::deque<landmark> landmarks = rehearse(scene);
  // A failed EXPECT does not throw, so the rehearsal can return with landmarks that are not worth
  // waiting for.
  if (testing::Test::HasFailure()) return;
  performance real_user(std::move(landmarks));
  scene(real_user);
}

}  // namespace orvin
