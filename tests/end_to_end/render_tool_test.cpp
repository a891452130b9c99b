// The orvin-render tool, as a script sees it.

#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "app/render.h"
#include "core/files/files.h"
#include "support/checks/judges.h"
#include "support/checks/printers.h"
#include "support/files/killed_writer.h"
#include "support/files/temporary_folder.h"
#include "support/samples/sample_images.h"
#include "support/worlds/x_session.h"

namespace orvin {
namespace {

// Each test gets a folder of its own with in.png, made from source, and runs the tool there as a
// child process. The constructor may call at() because its body runs after folder_ is made.
class render_tool : public testing::Test {
protected:
  struct ending {
    int status = -1;
    std::string error_output;
  };

  render_tool() { EXPECT_TRUE(writefile(at("in.png"), libpng_write(source))); }

  [[nodiscard]] std::string at(const std::string& name) const { return folder_.path() + name; }

  [[nodiscard]] std::vector<std::string> names_in_folder() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(at(""))) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
  }

  /// Runs it in the test's folder.
  [[nodiscard]] ending run(const std::vector<std::string>& arguments) const {
    // The shell takes the folder as $0 and the tool with its arguments as "$@", so none of them
    // needs quoting. exec puts the tool in the shell's place, so the exit status is the tool's
    // own, and stdout is dropped to leave only the error output.
    std::vector<std::string> words = {"sh", "-c", R"(cd "$0" && exec "$@" >/dev/null)", at(""), ORVIN_RENDER_TOOL};
    words.insert(words.end(), arguments.begin(), arguments.end());
    child_process tool(words);
    EXPECT_TRUE(eventually([&] { return tool.exit_status().has_value(); }));
    return {tool.exit_status().value_or(-1), tool.output()};
  }

  dice random;
  // Built from random, which must therefore be declared first.
  const tbasicimage source = speckled_image(random, 32, {40, 30}, white_color);

private:
  temporary_folder folder_;
};

TEST_F(render_tool, writes_the_png_that_the_settings_ask_for) {
  // The second case asks for a feather of 999 and expects 50, so a value beyond the range is
  // limited, not refused.
  const std::pair<std::vector<std::string>, render_settings> cases[] = {
      {{"in.png", "out.png"}, {}},
      {{"in.png", "out.png", "quality=1", "trans=2", "feather=999", "opacity=90", "options=3"},
       {.quality = 1, .style = transparency_style::white, .feather = 50, .opacity = 90, .options = 3}},
  };
  for (const auto& [arguments, settings] : cases) {
    const ending end = run(arguments);
    EXPECT_EQ(end.status, 0);
    EXPECT_EQ(end.error_output, "");
    EXPECT_TRUE(readfile(at("out.png")).value_or({}) == renderpng(source, settings)->pngbytes);
  }
}

TEST_F(render_tool, takes_a_name_as_the_shell_would) {
  std::filesystem::create_directories(at("far/away"));
  std::filesystem::create_directory_symlink("far/away", at("link"));
  // link leads to far/away, so its parent is far and the file lands there. Cutting "link/.." out
  // of the text would put it in the test's folder instead.
  EXPECT_EQ(run({"far/../in.png", "link/../@out.png"}).status, 0);
  EXPECT_TRUE(fileexists(at("far/@out.png")));
}

TEST_F(render_tool, killed_as_it_writes_leaves_the_old_file_and_nothing_else) {
  // Large enough to be caught in the middle of its write.
  ASSERT_TRUE(writefile(at("in.png"), libpng_write(speckled_image(random, 32, {1200, 900}, white_color))));
  ASSERT_TRUE(writetextfile(at("out.png"), "old"));
  const std::string folder = at("");
  for (const char* target : {"out.png", "new.png", "out.png", "new.png", "out.png"}) {
    SCOPED_TRACE(target);
    // execv takes an array of non-const pointers that ends in a null.
    std::array<char*, 4> words = {const_cast<char*>(ORVIN_RENDER_TOOL), const_cast<char*>("in.png"),
                                  const_cast<char*>(target), nullptr};
    ASSERT_TRUE(kill_once_writing(folder, [&] {
      if (chdir(folder.c_str()) == 0) execv(words[0], words.data());
    }));
    // Whichever target was given, out.png must keep its old text, new.png must not appear and no
    // temporary name may be left.
    EXPECT_THAT(names_in_folder(), testing::ElementsAre("in.png", "out.png"));
    EXPECT_EQ(readtextfile(at("out.png")).value_or({}), "old");
  }
}

TEST_F(render_tool, says_what_went_wrong_and_writes_nothing) {
  ASSERT_TRUE(writetextfile(at("notes.png"), "no picture"));
  // The start of a real PNG is enough to be recognised, so this is expected to fail as corrupt
  // rather than unknown.
  ASSERT_TRUE(writefile(at("cut.png"), libpng_write(source).slice(0, 100)));
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"missing.png", "out.png"}, "File not found\n"},
      {{"notes.png", "out.png"}, "Unknown format\n"},
      {{"cut.png", "out.png"}, "Data corrupt\n"},
      {{"in.png", "notes.png/out.png"}, "File in use / access denied\n"},
      {{"in.png"}, "Usage: "},
      {{"in.png", "out.png", "colour=1"}, "Usage: "},
      {{"in.png", "out.png", "feather=3x"}, "Usage: "},
  };
  for (const auto& [arguments, text] : cases) {
    const ending end = run(arguments);
    EXPECT_EQ(end.status, 1) << text;
    EXPECT_THAT(end.error_output, testing::StartsWith(text));
    // in.png, notes.png and cut.png make three; an out.png or a leftover would make four.
    EXPECT_EQ(platform::read_folder(at("")).size(), 3U) << text;
  }
}

}  // namespace
}  // namespace orvin
