#pragma once

#include <cstdint>
#include <string_view>

// Counts of live objects and of heap bytes, by which leaks are found. For the interface thread only.

namespace orvin {

/// What is counted. Kinds below 10 are events of the window system; the others are live objects.
enum class object_kind {
  errors = 0,
  maskcapture = 1,
  partpaint = 2,
  fullpaint = 3,
  drag_start = 4,
  drag_capture = 5,
  drag_paint = 6,
  size_start = 7,
  size_capture = 8,
  size_paint = 9,

  basicprg = 13,
  objectex = 14,
  str8 = 15,
  mask8 = 16,
  bmp = 17,
  image = 18,
  kwp = 19,
  dynlist = 20,
  dynbyte = 21,
  dynint = 22,
  dynstr = 23,
  frame = 24,
  bitmap = 26,
  midi = 27,
  midi_open = 28,
  midi_blocks = 29,
  thread = 30,
  timer = 31,
  vars8 = 32,
  jpegimage = 33,
  filestream = 34,
  pstring = 35,
  wave = 36,
  wave_open = 37,
  any = 38,

  system = 70,
  control = 71,
  title = 72,
  edit = 73,
  head = 74,
  tick = 75,
  toolbar = 76,
  scroll = 77,
  nav = 78,
  splash = 79,
  help = 80,
  colmatrix = 81,
  color = 82,
  info = 83,
  menu = 84,
  columns = 85,
  setcolor = 86,
};

/// The counters of one kind. A counter that comes near the end of its range restarts at 0.
struct tkindcounts {
  int live = 0;
  int created = 0;  ///< since the last `fold_kind_averages`
  int freed = 0;    ///< likewise
  int average_created = 0;
  int average_freed = 0;
};

/// Records `delta` (held within -10..10) constructions, or destructions when it is negative.
void countkind(object_kind kind, int delta) noexcept;

[[nodiscard]] tkindcounts kind_counts(object_kind kind);
[[nodiscard]] int live_count(object_kind kind);

/// The live objects of all kinds together.
[[nodiscard]] int live_total();

/// The kind's display text; empty for a number that names no kind.
[[nodiscard]] std::string_view kindname(object_kind kind);

/// Folds the created and freed counts into their running averages and starts them anew. Meant to run once a second.
void fold_kind_averages();

/// A member that counts the objects of its class for as long as they live, copies and moved-from ones included:
///
///     [[no_unique_address]] instance_counter<object_kind::image> counter_;
template <object_kind Kind>
class instance_counter {
public:
  instance_counter() noexcept { countkind(Kind, 1); }
  instance_counter(const instance_counter& /*other*/) noexcept : instance_counter() {}
  instance_counter& operator=(const instance_counter& /*other*/) noexcept = default;
  ~instance_counter() { countkind(Kind, -1); }
};

/// A base for non-visual objects that have no kind of their own.
class tobjectex {
  [[no_unique_address]] instance_counter<object_kind::objectex> counter_;
};

/// An owned run of heap bytes whose size is entered in `bytes_in_use`.
class memory_block {
public:
  memory_block() = default;
  memory_block(memory_block&& other) noexcept;
  memory_block& operator=(memory_block&& other) noexcept;
  ~memory_block() { memfree(); }

  /// Null while the size is 0.
  [[nodiscard]] std::uint8_t* data() { return bytes_; }
  [[nodiscard]] const std::uint8_t* data() const { return bytes_; }
  [[nodiscard]] int size() const { return size_; }

  /// Keeps the contents up to the smaller size; a size below 1 frees the block. A failure changes nothing.
  [[nodiscard]] bool memresize(int size) noexcept;

  /// As `memresize`, and the added bytes are zero.
  [[nodiscard]] bool memresizezero(int size) noexcept;

  void memfree() noexcept;

private:
  bool adopt(void* bytes, int size) noexcept;

  std::uint8_t* bytes_ = nullptr;
  int size_ = 0;
};

/// The sizes of all memory blocks together.
[[nodiscard]] std::int64_t bytes_in_use();

}  // namespace orvin
