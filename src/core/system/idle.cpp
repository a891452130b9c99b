#include "core/system/idle.h"

#include <algorithm>
#include <optional>

#include "core/system/main_loop.h"
#include "platform/display/screen.h"

namespace orvin {
namespace {

constexpr std::int64_t eco_idle_time = 30'000;
constexpr std::int64_t eco_pace = 500;
constexpr std::int64_t deep_eco_idle_time = 600'000;
constexpr std::int64_t deep_eco_pace = 1000;

struct tinputmarks {
  std::int64_t keymark = 0;
  std::int64_t buttonmark = 0;
  std::int64_t movemark = 0;
  std::int64_t systimermark = 0;
  std::int64_t wheelmark = 0;
  std::int64_t pointermark = 0;
  std::optional<point> lastpointer = {};
};

tinputmarks marks;
bool eco_mode = false;

std::int64_t time_since(std::int64_t mark) {
  return std::max<std::int64_t>(msclock() - mark, 0);
}

}  // namespace

void markkeyinput() {
  marks.keymark = msclock();
}

void markbuttoninput() {
  marks.buttonmark = msclock();
}

void markmoveinput() {
  marks.movemark = msclock();
}

void markwheelinput() {
  marks.wheelmark = msclock();
}

void marksystemtimer() {
  marks.systimermark = msclock();
}

std::int64_t cursoridletime() {
  const point pointer = platform::pointer_position();
  if (marks.lastpointer != pointer) marks.pointermark = msclock();
  marks.lastpointer = pointer;
  return time_since(marks.pointermark);
}

std::int64_t useridletime() {
  return std::min({inputidletime(), time_since(marks.movemark), cursoridletime()});
}

std::int64_t inputidletime() {
  return time_since(std::max({marks.keymark, marks.buttonmark, marks.wheelmark, marks.systimermark}));
}

std::int64_t keyidletime() {
  return time_since(marks.keymark);
}

void set_eco_mode(bool on) {
  eco_mode = on;
}

bool ecomodepermits(std::int64_t& deadline) {
  if (!eco_mode) return true;
  const std::int64_t idle = useridletime();
  if (idle <= eco_idle_time) return true;
  if (deadline > msclock()) return false;
  deadline = msclock() + (idle > deep_eco_idle_time ? deep_eco_pace : eco_pace);
  return true;
}

void reset_input_marks() {
  const std::int64_t now = msclock();
  marks = {
      .keymark = now, .buttonmark = now, .movemark = now, .systimermark = now, .wheelmark = now, .pointermark = now};
}

}  // namespace orvin
