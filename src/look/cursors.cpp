/*
 * Keeps the choice of a cursor set on disk and installs it as the platform's cursor. Choosing a
 * set writes its file and name and marks the state as stale; the cursor itself changes when
 * reloadcursors next runs. That reads the name, decodes the file into frames and falls back to the
 * system cursor when this fails. The name is held for five seconds, so frequent lookups do not go
 * to the disk each time.
 */
#include "look/cursors.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "core/files/files.h"
#include "core/files/paths.h"
#include "core/files/sniffer.h"
#include "core/system/folders.h"
#include "core/text/text.h"
#include "imaging/codecs/icon/ico.h"
#include "imaging/codecs/image_io.h"
#include "look/artwork.h"
#include "platform/display/cursor.h"
#include "platform/system/clock.h"

namespace orvin {
namespace {

constexpr std::string_view default_set = "default";
constexpr std::string_view custom_set = "custom";
constexpr std::string_view prompt_request = "custom.prompt";

/// How long the name file is trusted not to have changed, in milliseconds.
constexpr std::int64_t name_lifetime = 5000;
/// More than any set's name has, so that reading no further cannot turn a wrong name into a right one.
constexpr std::int64_t name_read_limit = 32;

// What the name file said, good until chosen_until, beside what was last installed and at which
// size. must_install starts as true, so the first reload does its work even for the default set.
struct cursor_state {
  std::string chosen;
  std::int64_t chosen_until = 0;
  std::string installed{default_set};
  int installed_size = 0;
  bool must_install = true;
};

cursor_state state;
// Lies outside state, so reset_cursors does not set it back and a number seen earlier does not
// return.
int generation = 0;

std::string name_file() {
  return sysfilepath("cur.inf");
}

// The custom set has a path of its own, while the built-in sets share one file that each new
// choice overwrites. Choosing a built-in set thus leaves the custom cursor on disk.
std::string cursor_file_of(std::string_view set) {
  return set == custom_set ? prgfilepath("cur") : sysfilepath("cur");
}

/// Every frame of a picture, side by side, with its transparency as alpha.
result<tbasicimage> decode_with_alpha(byte_view file) {
  tbasicimage frames = imagenew32(1, 1);
  frames.info().option = alpha_option;
  if (const status decoded = imageread(frames, file); !decoded) return decoded.failure();
  return frames;
}

result<tbasicimage> decode_cursor(byte_view file) {
  const file_format format = sniffformat(file);
  if (format != file_format::ico && format != file_format::ani) return error::unknown_format;
  return decode_with_alpha(file);
}

/// The CUR or ANI file that a chosen file gives: a PNG or a GIF is converted, a cursor is taken as it is.
result<tstr8> cursor_from_file(std::string_view path) {
  auto file = readfile(path);
  if (!file) return file;
  const std::string extension = pathextlower(path);
  const bool is_picture = extension == "png" || extension == "gif";
  const auto frames = is_picture ? decode_with_alpha(*file) : decode_cursor(*file);
  if (!frames) return frames.failure();
  // A cursor file was decoded only to find out whether it can be; its own bytes are what gets
  // stored.
  if (!is_picture) return file;

  auto cursor = extension == "png" ? icowrite(*frames, {.cursor = true, .bits = 32}) : iconfilewrite(*frames, "ani");
  if (!cursor) return cursor.failure();
  return std::move(cursor->bytes);
}

/// Writes the cursor file, when there is one, and then the name; a file that cannot be written keeps the old choice.
void store_choice(std::string_view set, byte_view cursor_file = {}) {
  if (!cursor_file.empty() && !writefile(cursor_file_of(set), cursor_file)) return;
  (void)writetextfile(name_file(), set);
  // Ends the life of the held name and forces an install even if the name is the same, since the
  // file behind it may be new.
  state.chosen_until = 0;
  state.must_install = true;
}

void store_prompted_cursor(const cursor_file_prompt& prompt) {
  const auto path = prompt();
  if (!path) return;
  if (const auto cursor = cursor_from_file(*path)) store_choice(custom_set, *cursor);
}

std::string read_choice() {
  const auto file = readfilepart(name_file(), 0, name_read_limit);
  const std::string name = file ? lowertext(text_of(file->bytes)) : std::string{};
  // A missing file, an unknown name and a text cut off at the read limit all end as the default
  // set.
  const bool known = name == custom_set || !stored_cursor(name).empty();
  return known ? name : std::string(default_set);
}

platform::bitmap frame_of(const tbasicimage& strip, int index) {
  // Frames lie side by side, so each takes an equal share of every row: 4 frames of 32 pixels at 4
  // bytes make rows of 512 bytes, 128 for each frame.
  const std::size_t row_length = strip.stride() / strip.info().cells;
  platform::bitmap frame{.size = {strip.width() / strip.info().cells, strip.height()}};
  for (int y = 0; y < strip.height(); ++y) {
    const auto row = strip.row_bytes(y).subspan(index * row_length, row_length);
    frame.bgra.insert(frame.bgra.end(), row.begin(), row.end());
  }
  return frame;
}

bool install_cursor_file(const std::string& path) {
  const auto file = readfile(path);
  if (!file) return false;
  const auto strip = decode_cursor(*file);
  if (!strip) return false;
  const tanimationinformation& info = strip->info();
  std::vector<platform::bitmap> frames(info.cells);
  for (int index = 0; index < info.cells; ++index) frames[index] = frame_of(*strip, index);
  return platform::set_cursor(frames, {info.hotspotx, info.hotspoty}, info.delay);
}

bool installed_at_another_size() {
  return state.installed != default_set && state.installed_size != platform::cursor_size();
}

}  // namespace

void choosecursorset(std::string_view name, const cursor_file_prompt& prompt, byte_view cursor_file) {
  const std::string request = lowertext(name);
  // Built-in names are tried first, so bytes passed along with one are ignored. Without a prompt,
  // the prompt request selects the custom cursor already on disk.
  if (const byte_view built_in = stored_cursor(request); !built_in.empty()) {
    store_choice(request, built_in);
  } else if (request == prompt_request && prompt) {
    store_prompted_cursor(prompt);
  } else if (request == prompt_request) {
    store_choice(custom_set);
  } else if (request == custom_set || (request != default_set && !cursor_file.empty())) {
    store_choice(custom_set, cursor_file);
  } else {
    store_choice(default_set);
  }
}

std::string loadcursorset() {
  if (platform::now() >= state.chosen_until) {
    state.chosen = read_choice();
    state.chosen_until = platform::now() + name_lifetime;
  }
  return state.chosen;
}

void reloadcursors() {
  const std::string set = loadcursorset();
  if (!state.must_install && set == state.installed && !installed_at_another_size()) return;
  if (set == default_set || !install_cursor_file(cursor_file_of(set))) platform::set_system_cursor();
  // The name is noted even when its file failed and the system cursor stepped in, so a bad file is
  // not tried again at every call, but only after a new choice or a change of size.
  state.installed = set;
  state.installed_size = platform::cursor_size();
  state.must_install = false;
  ++generation;
}

void follow_system_cursor_size() {
  if (installed_at_another_size()) reloadcursors();
}

std::string cursorinuse() {
  return state.installed;
}

int cursorsetgeneration() {
  return generation;
}

void reset_cursors() {
  state = {};
  platform::set_system_cursor();
}

}  // namespace orvin
