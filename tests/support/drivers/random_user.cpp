/*
 * Plays a user from a seeded generator. The constructor fills the scratch folder with good, odd
 * and broken files; `act` then draws one weighted action, which notes what it is about to do and
 * works through the driver. What a seed does hangs on the order of the draws as well as on the
 * program's state, so a draw that is added, dropped or moved changes what follows. `recent` gives
 * back the notes.
 */
#include "support/drivers/random_user.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "app/repeater.h"
#include "core/files/files.h"
#include "core/system/clipboard.h"
#include "core/text/codepage.h"
#include "imaging/codecs/image_io.h"
#include "imaging/host/clipboard.h"
#include "support/checks/judges.h"
#include "support/samples/sample_images.h"
#include "windowing/keys.h"

namespace orvin {
namespace {

using namespace std::chrono_literals;
using platform::key;

/// So many actions are kept for `recent`.
constexpr std::size_t remembered_actions = 40;

/// Keys that do something somewhere in the program, pressed alone or with modifiers.
constexpr auto keys = std::to_array<key>({
    key::enter,
    key::escape,
    key::tab,
    key::space,
    key::backspace,
    key::del,
    key::insert,
    key::home,
    key::end,
    key::left,
    key::right,
    key::up,
    key::down,
    key::page_up,
    key::page_down,
    platform::letter_key('A'),
    platform::letter_key('C'),
    platform::letter_key('V'),
    platform::letter_key('X'),
    platform::letter_key('Z'),
    platform::letter_key('Y'),
    platform::letter_key('S'),
    platform::letter_key('O'),
    platform::letter_key('D'),
    platform::function_key(1),
    platform::function_key(2),
    platform::function_key(5),
    platform::function_key(10),
});

/// Commands that the toolbar, the menus and the links run, for when the random clicks take too long to find them.
constexpr auto commands = std::to_array<std::string_view>({
    "menu",
    "settings",
    "open",
    "paste",
    "preview",
    "save",
    "saveas",
    "saveas2",
    "copy",
    "showall.top",
    "hideall.top",
    "fit",
    "screenstyle.0",
    "screenstyle.3",
    "screenstyle.6",
    "screenstyle.9",
});

/// The ways to each dialog, from the main window, for a user who knows where to go.
const std::vector<std::vector<std::string>> ways_to_dialogs = {
    {"Show program menu", "About"},
    {"Show program menu", "Options"},
    {"Show program menu", "Restore Defaults..."},
    {"Settings", "Custom..."},
    {"Options", "Color"},
    {"Open"},
    {"Save As"},
    {"Menu", "Save A Copy..."},
    {"Help", "Help Topics"},
};

// For fields that take names, numbers or paths: text, signs, fractions, path pieces, a wildcard,
// multi-byte UTF-8 and a long name.
constexpr auto texts = std::to_array<std::string_view>({
    "a",
    "photo",
    "1",
    "255",
    "-7",
    "0.5",
    "..",
    "/",
    "\\",
    "*.png",
    "Clouds",
    "\xc3\xa9t\xc3\xa9",
    "\xe2\x82\xac",
    "\xe6\x97\xa5",
    "a very long name that goes on and on and on and on and on and on",
});

}  // namespace

random_user::random_user(converter_driver& ui, std::uint32_t seed) : ui_(ui), random_(seed) {
  const std::string folder = ui.host().scratch_folder();
  // The pictures draw from dice of their own, so making them takes nothing from `random_`.
  dice colours;
  const tbasicimage speckled = speckled_image(colours, 32, {120, 90}, white_color);
  const tbasicimage photo = speckled_image(colours, 24, {64, 48}, white_color);
  const tstr8 flag = libpng_write(flag_image({40, 30}));
  // A file that could not be written is not offered for dropping.
  const auto put = [&](const std::string& name, byte_view content) {
    if (writefile(folder + name, content)) files_.push_back(folder + name);
  };
  put("flag.png", flag);
  put("speckled.png", libpng_write(speckled));
  put("big.png", libpng_write(flag_image({900, 700})));
  put("tall.png", libpng_write(flag_image({3, 900})));
  put("dot.png", libpng_write(flag_image({1, 1})));
  for (const char* format : {"jpg", "gif", "bmp", "tea"}) {
    if (const result<tstr8> written = imagewrite(photo, format)) put(std::string("photo.") + format, *written);
  }
  // Broken on purpose: half of a good file, then one with no bytes.
  put("cut.png", byte_view(flag).first(flag.size() / 2));
  put("empty.png", {});
  if (writetextfile(folder + "notes.txt", "not a picture\n")) files_.push_back(folder + "notes.txt");
  put("odd \\ n\xc3\xa9me.png", flag);
  std::filesystem::create_directories(folder + "inner/deeper");
  put("inner/small.png", flag);
  // A folder and a path where no file was made can be dropped too. The last also keeps `files_`
  // from being empty, which `pick` needs.
  files_.push_back(folder + "inner/");
  files_.push_back(folder + "missing.png");
}

// From 0 to `limit` - 1. A limit below 1 gives 0 without a draw, as for a window with no width;
// `one_in(4)` is true for the 0 among 0 to 3.
int random_user::below(int limit) {
  return limit < 1 ? 0 : std::uniform_int_distribution(0, limit - 1)(random_);
}

point random_user::anywhere() {
  const extent size = platform::main_window()->size();
  // Braces fix the order of the draws, x before y, so a seed gives the same point.
  return {below(size.width), below(size.height)};
}

// Called before the action is carried out, and the trace is flushed at once, so after a crash the
// last line names the action that was under way.
void random_user::note(std::string action) {
  if (std::getenv("ORVIN_RANDOM_USER_TRACE") != nullptr) std::cout << action << std::endl;
  recent_.push_back(std::move(action));
  if (recent_.size() > remembered_actions) recent_.pop_front();
}

std::string random_user::recent() const {
  std::ostringstream lines;
  for (const std::string& action : recent_) lines << "  " << action << '\n';
  return lines.str();
}

void random_user::act() {
  using action = void (random_user::*)();
  struct weighted {
    int weight;
    action run;
  };
  static constexpr auto actions = std::to_array<weighted>({
      {30, &random_user::click_caption},
      {12, &random_user::click_point},
      {8, &random_user::drag},
      {5, &random_user::turn_wheel},
      {12, &random_user::press_keys},
      {6, &random_user::type_text},
      {5, &random_user::drop_file},
      {4, &random_user::paste},
      {3, &random_user::resize},
      {3, &random_user::jump_clock},
      {4, &random_user::run_command},
      {3, &random_user::open_dialog},
      {2, &random_user::host_event},
  });
  static constexpr int total = [] {
    int sum = 0;
    for (const weighted& each : actions) sum += each.weight;
    return sum;
  }();
  // The weights add up to 97, so a caption is clicked about 30 times in 97. A roll of 45 goes to
  // 15, then 3, then -5, and picks `drag`.
  int roll = below(total);
  for (const weighted& each : actions) {
    if ((roll -= each.weight) < 0) return (this->*each.run)();
  }
}

// One time in four 400 to 1399 milliseconds, otherwise 0 to 199.
void random_user::pause() {
  // Mostly less than the driver's settling, so that the next action may come before the program has caught up.
  ui_.advance(std::chrono::milliseconds(one_in(4) ? 400 + below(1000) : below(200)));
}

// Built from single steps, because the driver's own `click` would settle and leave no room for a
// short pause.
void random_user::click(point where, platform::button button) {
  ui_.move_to(where);
  ui_.button_down(button);
  ui_.button_up(button);
  pause();
}

void random_user::click_caption() {
  const std::vector<std::string> captions = ui_.captions();
  // `pick` needs at least one choice.
  if (captions.empty()) return click_point();
  std::string caption = pick(captions);
  // Closing the program ends what has been built up, so the user thinks twice about it.
  if (caption == "Close" && ui_.system().topdialog() == nullptr && !one_in(4)) caption = pick(captions);
  note("click \"" + caption + '"');
  // The fallback point is drawn whether or not the caption is found, so the sequence does not
  // depend on that. With two equal captions the first one is hit.
  one_in(8) ? ui_.double_click(caption) : click(ui_.find(caption).value_or(anywhere()), platform::button::left);
}

void random_user::click_point() {
  const point where = anywhere();
  const auto button = one_in(4)   ? platform::button::right
                      : one_in(8) ? platform::button::middle
                                  : platform::button::left;
  note("click " + std::to_string(static_cast<int>(button)) + " at " + std::to_string(where.x) + ',' +
       std::to_string(where.y));
  one_in(6) ? ui_.double_click(where) : click(where, button);
}

void random_user::drag() {
  const std::vector<std::string> captions = ui_.captions();
  const point from = !captions.empty() && one_in(2) ? ui_.find(pick(captions)).value_or(anywhere()) : anywhere();
  // One time in three a short drag, up to 20 either way on both axes, which may end outside the
  // window.
  const point to = one_in(3) ? from + point{below(41) - 20, below(41) - 20} : anywhere();
  note("drag " + std::to_string(from.x) + ',' + std::to_string(from.y) + " to " + std::to_string(to.x) + ',' +
       std::to_string(to.y));
  ui_.move_to(from);
  ui_.button_down();
  const int steps = 1 + below(4);
  // The stops between the ends: with 4 steps from x 10 to 90 they are 30, 50 and 70; with 1 step
  // there are none.
  for (int step = 1; step < steps; ++step) {
    ui_.move_to(point{from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps});
  }
  ui_.move_to(to);
  if (one_in(6)) ui_.advance(std::chrono::milliseconds(below(3000)));
  ui_.button_up();
  pause();
}

void random_user::turn_wheel() {
  const point where = anywhere();
  // From -5 to 5; 0 is a wheel event without a turn.
  const int notches = below(11) - 5;
  note("wheel " + std::to_string(notches) + " at " + std::to_string(where.x) + ',' + std::to_string(where.y));
  ui_.move_to(where);
  ui_.wheel(notches);
}

void random_user::press_keys() {
  std::vector<key> held;
  if (one_in(3)) held.push_back(key::control);
  if (one_in(6)) held.push_back(key::shift);
  if (one_in(10)) held.push_back(key::alt);
  const key pressed = keys[static_cast<std::size_t>(below(keys.size()))];
  std::string action = "key";
  for (const key each : held) action += " +" + std::to_string(static_cast<int>(each));
  note(action + ' ' + std::to_string(static_cast<int>(pressed)));
  for (const key each : held) ui_.key_down(each);
  ui_.key_down(pressed);
  // The driver adds a character to a key press for enter alone, so space is typed as well.
  if (pressed == key::space && held.empty()) ui_.type(" ");
  ui_.key_up(pressed);
  for (const key each : held) ui_.key_up(each);
  pause();
}

void random_user::type_text() {
  std::string text(texts[static_cast<std::size_t>(below(texts.size()))]);
  if (one_in(4)) {
    text.clear();
    // 1 to 12 characters from code 32 to 255, changed to UTF-8 because `type` expects that.
    for (int count = 1 + below(12); count > 0; --count)
      text += to_utf8(std::string(1, static_cast<char>(32 + below(224))));
  }
  note("type \"" + text + '"');
  ui_.type(text);
}

void random_user::drop_file() {
  std::vector<std::string> dropped = {pick(files_)};
  if (one_in(6)) dropped.push_back(pick(files_));
  const point where = anywhere();
  note("drop " + dropped.front() + (dropped.size() > 1 ? " and more" : "") + " at " + std::to_string(where.x) + ',' +
       std::to_string(where.y));
  ui_.drop(where, dropped);
}

void random_user::paste() {
  if (one_in(3)) {
    std::string text(texts[static_cast<std::size_t>(below(texts.size()))]);
    // Now and then far more than any field holds, over many lines.
    if (one_in(5)) {
      for (int count = below(20'000); count > 0; --count)
        text += one_in(40) ? '\n' : static_cast<char>('a' + below(26));
    }
    note("clipboard text \"" + text.substr(0, 40) + "\" of " + std::to_string(text.size()));
    clipsettext(text);
  } else {
    dice colours;
    // Adding 1 keeps both sides from being 0.
    const extent size = one_in(10) ? extent{1 + below(1600), 1 + below(1200)} : extent{1 + below(200), 1 + below(150)};
    const tbasicimage picture = speckled_image(colours, one_in(2) ? 32 : 24, size, white_color);
    note("clipboard picture " + std::to_string(picture.width()) + 'x' + std::to_string(picture.height()));
    static_cast<void>(clipcopyimage(picture));
  }
  // Half the time by keyboard, otherwise by the caption if it is in view. Without it the content
  // stays on the clipboard for a later action.
  if (one_in(2)) {
    ui_.key_down(key::control);
    ui_.key_down(platform::letter_key('V'));
    ui_.key_up(platform::letter_key('V'));
    ui_.key_up(key::control);
    pause();
  } else if (ui_.shows("Paste")) {
    ui_.click("Paste");
  }
}

void random_user::resize() {
  platform::window& window = *platform::main_window();
  if (one_in(3)) {
    const auto state = static_cast<platform::window_state>(below(3));
    note("state " + std::to_string(static_cast<int>(state)));
    window.set_state(state);
  } else {
    const extent size = {1 + below(1100), 1 + below(800)};
    note("size " + std::to_string(size.width) + 'x' + std::to_string(size.height));
    window.set_bounds(rect::at({below(200), below(200)}, size));
  }
  // Posted by hand so that the program gets a resize event for the change made to the window.
  ui_.host().post({.kind = platform::event_kind::resize});
  ui_.settle();
}

void random_user::jump_clock() {
  // One jump in four may come near 100,000,000, the others stay below 70,000. The settling
  // afterwards counts from the clock as it then stands.
  const std::int64_t jump = one_in(4) ? below(100'000'000) : below(70'000);
  note("clock +" + std::to_string(jump));
  ui_.host().step_clock(jump);
  ui_.settle();
}

void random_user::run_command() {
  // A command starts from the toolbar or a menu, neither of which can be reached under a dialog.
  if (ui_.system().topdialog() != nullptr) return press_keys();
  const std::string command(commands[static_cast<std::size_t>(below(commands.size()))]);
  note("command " + command);
  // Run on the program's own stack, since a command may open a dialog that waits. That can outlast
  // this function, so the command is captured by copy.
  ui_.start([this, command] { ui_.converter().runcommand(command); });
}

void random_user::open_dialog() {
  const std::vector<std::string>& way = pick(ways_to_dialogs);
  note("go to \"" + way.back() + '"');
  for (const std::string& caption : way) {
    // Gives up where the way is blocked, for example by a dialog already open, and leaves what it
    // opened so far.
    if (!ui_.shows(caption)) return;
    ui_.click(caption);
  }
}

void random_user::host_event() {
  using enum platform::event_kind;
  // Close comes 2 times in 12, loss of focus and expose 5 each.
  const platform::event_kind kind = one_in(6) ? close : one_in(2) ? focus_lost : expose;
  note("host event " + std::to_string(static_cast<int>(kind)));
  ui_.host().post({.kind = kind});
  ui_.settle();
}

}  // namespace orvin
