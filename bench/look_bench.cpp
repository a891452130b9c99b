/*
 * Times painting into a buffer the size of a window, packing a font, and applying settings that
 * have not changed. The fills and effects go through paint_window, which paints one operation over
 * the whole area each round, and text is drawn line by line. Buffers and looks are made before the
 * loops, so only the operation itself is timed.
 */
#include <benchmark/benchmark.h>

#include <cstring>

#include "look/applied.h"
#include "look/fonts/font_cache.h"
#include "look/painter.h"
#include "support/worlds/test_look.h"

namespace orvin {
namespace {

constexpr rect window = rect::at({}, {1300, 800});
constexpr paint_area whole_window{window, window, window, {.rounded = true}};

tbasicimage window_buffer(std::int64_t bits = 32) {
  return {static_cast<int>(bits), window.width(), window.height()};
}

/// What the fills are measured against.
void memset_window(benchmark::State& state) {
  tbasicimage buffer = window_buffer(state.range(0));
  for (auto _ : state) {
    std::memset(buffer.bytes().data(), 200, buffer.bytes().size());
    // Makes the compiler treat the buffer as read, so it cannot drop the memset.
    benchmark::ClobberMemory();
  }
}

template <typename Operation>
void paint_window(benchmark::State& state, const Operation& operation) {
  const test_look look;
  tbasicimage buffer = window_buffer(state.range(0));
  for (auto _ : state) paintarea(buffer, whole_window, operation);
}

/// 5,000 characters of 10-point text; the arguments are "fontfeatherf" and the soften mode.
void draw_text(benchmark::State& state) {
  test_look look;
  look.set("fontfeatherf", static_cast<int>(state.range(0)));
  tbasicimage buffer = window_buffer();
  std::string line;
  while (line.size() < 100) line += "Feather the edge of a picture by 12 pixels. ";
  // Three copies of the 44-character sentence make 132 characters, cut here to 100. Fifty such
  // lines give the 5,000.
  line.resize(100);
  text_run run{.text = line,
               .font = fontblob(regular_font_slot),
               .color = black_color,
               .soften = static_cast<int>(state.range(1))};
  for (auto _ : state) {
    // The lines start at 0, 16 and so on to 784, so all fifty begin inside the window's height of
    // 800.
    for (run.at.y = 0; run.at.y < 50 * 16; run.at.y += 16) paintarea(buffer, whole_window, run);
  }
}

/// The argument says whether it is anti-aliased.
void pack_font(benchmark::State& state) {
  const test_host host;
  for (auto _ : state) benchmark::DoNotOptimize(packfont({"Arial", 10, false, state.range(0) != 0}));
}

void apply_unchanged_settings(benchmark::State& state) {
  const test_look look;
  for (auto _ : state) applyandsavesettings();
}

constexpr paint_brush plain{.color = rgbcolor(200, 180, 160)};
constexpr paint_brush shaded{.color = rgbcolor(200, 180, 160), .color2 = white_color, .sparkle = true, .shade = "g50"};

BENCHMARK(memset_window)->Arg(32)->Arg(24)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paint_window, plain_fill, filled_box{plain})->Arg(32)->Arg(24)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paint_window, gradient_and_sparkle, filled_box{shaded})
    ->Arg(32)
    ->Arg(24)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paint_window, frame, ring_frame{shaded, 32})->Arg(32)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paint_window, color_matrix, color_matrix{})->Arg(32)->Unit(benchmark::kMillisecond);
// The second and third pairs differ only in the soften mode, so comparing them gives the cost of
// softening.
BENCHMARK(draw_text)->Args({2, 0})->Args({0, 0})->Args({0, 1})->Args({3, 4})->Unit(benchmark::kMillisecond);
BENCHMARK(pack_font)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(apply_unchanged_settings)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvin
