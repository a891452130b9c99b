#include "core/tracking.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "core/numbers.h"
#include "platform/system/memory.h"

namespace orvin {
namespace {

constexpr int kind_limit = 200;
constexpr int first_object_kind = 10;
constexpr int largest_delta = 10;
constexpr int counter_limit = max_int - 100;

struct named_kind {
  object_kind kind;
  std::string_view name;
};

constexpr named_kind kind_names[] = {
    {object_kind::errors, "errors"},
    {object_kind::maskcapture, "maskcapture"},
    {object_kind::partpaint, "partpaint"},
    {object_kind::fullpaint, "fullpaint"},
    {object_kind::drag_start, "drag.start"},
    {object_kind::drag_capture, "drag.capture"},
    {object_kind::drag_paint, "drag.paint"},
    {object_kind::size_start, "size.start"},
    {object_kind::size_capture, "size.capture"},
    {object_kind::size_paint, "size.paint"},
    {object_kind::basicprg, "basicprg"},
    {object_kind::objectex, "objectex"},
    {object_kind::str8, "str8"},
    {object_kind::mask8, "mask8"},
    {object_kind::bmp, "bmp"},
    {object_kind::image, "image"},
    {object_kind::kwp, "KWP"},
    {object_kind::dynlist, "dynlist"},
    {object_kind::dynbyte, "dynbyte"},
    {object_kind::dynint, "dynint"},
    {object_kind::dynstr, "dynstr"},
    {object_kind::frame, "frame"},
    {object_kind::bitmap, "bitmap"},
    {object_kind::midi, "midi"},
    {object_kind::midi_open, "midi open"},
    {object_kind::midi_blocks, "midi blocks"},
    {object_kind::thread, "thread"},
    {object_kind::timer, "timer"},
    {object_kind::vars8, "vars8"},
    {object_kind::jpegimage, "jpegimage"},
    {object_kind::filestream, "filestream"},
    {object_kind::pstring, "pstring"},
    {object_kind::wave, "wave"},
    {object_kind::wave_open, "wave open"},
    {object_kind::any, "any"},
    {object_kind::system, "system"},
    {object_kind::control, "control"},
    {object_kind::title, "title"},
    {object_kind::edit, "edit"},
    {object_kind::head, "head"},
    {object_kind::tick, "tick"},
    {object_kind::toolbar, "toolbar"},
    {object_kind::scroll, "scroll"},
    {object_kind::nav, "nav"},
    {object_kind::splash, "splash"},
    {object_kind::help, "help"},
    {object_kind::colmatrix, "colmatrix"},
    {object_kind::color, "color"},
    {object_kind::info, "info"},
    {object_kind::menu, "menu"},
    {object_kind::columns, "columns"},
    {object_kind::setcolor, "setcolor"},
};

// Constant-initialised, so that objects of static duration can be counted whenever they are made.
constinit std::array<tkindcounts, kind_limit> counts_by_kind;
constinit std::int64_t live_objects = 0;
constinit std::int64_t block_bytes = 0;

tkindcounts* counts_of(object_kind kind) {
  const int number = static_cast<int>(kind);
  return number >= 0 && number < kind_limit ? &counts_by_kind[number] : nullptr;
}

void step_counter(int& counter, int delta) {
  const bool exhausted = delta > 0 ? counter > counter_limit : counter < -counter_limit;
  counter = exhausted ? 0 : counter + delta;
}

void fold_into(int& average, int& count) {
  average = average == 0 ? count : static_cast<int>((std::int64_t{average} + count) / 2);
  count = 0;
}

}  // namespace

void countkind(object_kind kind, int delta) noexcept {
  tkindcounts* counts = counts_of(kind);
  if (counts == nullptr || delta == 0) return;

  const int step = clampint(delta, -largest_delta, largest_delta);
  if (static_cast<int>(kind) >= first_object_kind) live_objects += step;
  step_counter(counts->live, step);
  step_counter(step > 0 ? counts->created : counts->freed, absint(step));
}

tkindcounts kind_counts(object_kind kind) {
  const tkindcounts* counts = counts_of(kind);
  return counts != nullptr ? *counts : tkindcounts{};
}

int live_count(object_kind kind) {
  return kind_counts(kind).live;
}

int live_total() {
  return saturate_int(live_objects);
}

std::string_view kindname(object_kind kind) {
  const auto* found = std::ranges::find(kind_names, kind, &named_kind::kind);
  return found != std::end(kind_names) ? found->name : std::string_view{};
}

void fold_kind_averages() {
  for (tkindcounts& counts : counts_by_kind) {
    fold_into(counts.average_created, counts.created);
    fold_into(counts.average_freed, counts.freed);
  }
}

memory_block::memory_block(memory_block&& other) noexcept
    : bytes_(std::exchange(other.bytes_, nullptr)), size_(std::exchange(other.size_, 0)) {}

memory_block& memory_block::operator=(memory_block&& other) noexcept {
  memory_block taken(std::move(other));
  std::swap(bytes_, taken.bytes_);
  std::swap(size_, taken.size_);
  return *this;
}

// The C heap is used for `realloc`, which can grow or shrink a large block without copying it.
bool memory_block::memresize(int size) noexcept {
  if (size <= 0) {
    memfree();
    return true;
  }
  return size == size_ || adopt(std::realloc(bytes_, size), size);
}

bool memory_block::memresizezero(int size) noexcept {
  // Fresh pages from the system are zero already, and `calloc` leaves them untouched.
  if (size_ == 0 && size > 0) return adopt(std::calloc(size, 1), size);

  const int old_size = size_;
  if (!memresize(size)) return false;
  if (size_ > old_size) std::memset(bytes_ + old_size, 0, size_ - old_size);
  return true;
}

void memory_block::memfree() noexcept {
  std::free(std::exchange(bytes_, nullptr));
  block_bytes -= std::exchange(size_, 0);
}

bool memory_block::adopt(void* bytes, int size) noexcept {
  if (bytes == nullptr) return false;
  platform::prefer_large_pages(bytes, size);
  block_bytes += size - size_;
  bytes_ = static_cast<std::uint8_t*>(bytes);
  size_ = size;
  return true;
}

std::int64_t bytes_in_use() {
  return block_bytes;
}

}  // namespace orvin
