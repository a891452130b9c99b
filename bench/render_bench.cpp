// The conversion of a 4000 x 3000 photograph, stage by stage and as a whole. See docs/benchmarks.md.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/render.h"
#include "core/files/files.h"
#include "imaging/codecs/image_io.h"
#include "imaging/codecs/jpeg/jpeg.h"
#include "imaging/codecs/png/png.h"
#include "imaging/compose.h"
#include "imaging/copy.h"
#include "imaging/effects/soften.h"
#include "imaging/feather.h"
#include "imaging/measure.h"

namespace orvin {
namespace {

constexpr extent full_size{4000, 3000};

// Ends the whole program, not just one benchmark, because the pictures checked here are the input
// of the others.
void require(bool condition, const char* complaint) {
  if (condition) return;
  std::fprintf(stderr, "%s\n", complaint);
  std::exit(EXIT_FAILURE);
}

std::string path_in(const char* folder, const char* name) {
  return (std::filesystem::absolute(folder) / name).lexically_normal().string();
}

tbasicimage tiled_photograph(extent size) {
  const char* const corpus = std::getenv("ORVIN_CORPUS");
  tbasicimage tile = imagenew32(1, 1);
  // The null check has to come first, since path_in cannot build a path from a null pointer.
  require(corpus != nullptr && imagereadfile(tile, path_in(corpus, "pictures/harvesters.png")),
          "ORVIN_CORPUS must name a folder that holds pictures/harvesters.png");

  tbasicimage picture = imagenew32(size.width, size.height);
  // The steps are whole tiles, so the last column and row may reach past the picture, and copyarea
  // is left to cut them off.
  for (int y = 0; y < size.height; y += tile.height()) {
    for (int x = 0; x < size.width; x += tile.width())
      copyarea(picture, imagerect(tile).moved({x, y}), tile, imagerect(tile));
  }
  return picture;
}

/// The photograph cut to the ellipse that touches its four sides, on white.
tbasicimage cut_out(extent size) {
  tbasicimage picture = tiled_photograph(size);
  const auto pixels = picture.pixels<pixel32>();
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      // Both coordinates are scaled to run from -1 to 1, which turns the ellipse into a circle of
      // radius 1. At 4000 x 3000, the pixel (0, 1500) lies at distance 1 and stays, while the
      // corner (0, 0) lies at 1.41 and turns white.
      if (std::hypot(2.0 * x / size.width - 1, 2.0 * y / size.height - 1) > 1)
        pixels.at(x, y) = pixel_from_color(white_color);
    }
  }
  return picture;
}

// The photograph is tiled and encoded on the first call only; later calls return the same bytes.
const tstr8& photograph_jpeg() {
  static const tstr8 jpeg = *jpegwrite(tiled_photograph(full_size));
  return jpeg;
}

// Decodes the JPEG anew on each call, so a call inside a timed loop counts the decoding.
tbasicimage photograph() {
  tbasicimage picture = imagenew32(1, 1);
  require(imageread(picture, photograph_jpeg()).ok(), "The photograph cannot be read");
  return picture;
}

/// The filtered rows inside a PNG of ours, which has four bytes a pixel and one IDAT chunk.
std::vector<Bytef> rows_of(const tstr8& png, extent size) {
  const std::string_view type = "IDAT";
  // The zlib stream starts right after the chunk type. The range passed on also holds the checksum
  // and the closing chunk, but uncompress stops where the stream ends.
  const Bytef* const data = std::search(png.begin(), png.end(), type.begin(), type.end()) + type.size();
  // Each row has one filter byte before its pixels: at 4000 x 3000 that is 16,001 bytes times
  // 3000, or 48,003,000.
  std::vector<Bytef> rows((4 * static_cast<std::size_t>(size.width) + 1) * size.height);
  uLongf length = rows.size();
  require(uncompress(rows.data(), &length, data, png.end() - data) == Z_OK, "The PNG cannot be inflated");
  return rows;
}

// Handing the result to DoNotOptimize keeps the compiler from removing the work, so each callable
// returns something that depends on it.
template <class function>
void measure(benchmark::State& state, function work) {
  for ([[maybe_unused]] const auto run : state) benchmark::DoNotOptimize(work());
}

/// The part of a conversion that no program using zlib can avoid.
void zlib_alone(benchmark::State& state) {
  std::vector<Bytef> rows = rows_of(renderpng(photograph(), {})->pngbytes, full_size);
  // compressBound gives the worst case, so compress2 cannot run out of room.
  std::vector<Bytef> packed(compressBound(rows.size()));
  measure(state, [&] {
    // zlib overwrites both lengths with the sizes it produced, so they are set again each round.
    uLongf packed_length = packed.size();
    uLongf length = rows.size();
    compress2(packed.data(), &packed_length, rows.data(), rows.size(), Z_BEST_SPEED);
    // Unpacking into the source rows restores the same bytes, so every round packs the same data.
    return uncompress(rows.data(), &length, packed.data(), packed_length);
  });
}

void whole_conversion(benchmark::State& state) {
  // Builds the JPEG before timing starts; the loop then decodes, renders and counts colors.
  photograph_jpeg();
  measure(state, [] { return countcolors(renderpng(photograph(), {})->output); });
}

/// The arguments are the feather and the picture's width.
void render_cut_out(benchmark::State& state) {
  const auto width = static_cast<int>(state.range(1));
  const tbasicimage source = cut_out({width, width * 3 / 4});
  const render_settings settings{.style = transparency_style::white, .feather = static_cast<int>(state.range(0))};
  measure(state, [&] { return renderpng(source, settings); });
}

void feather_mask(benchmark::State& state) {
  const tbasicimage source = cut_out(full_size);
  tbasicimage mask = imagenew8(full_size.width, full_size.height);
  const feather_options options{.key = white_color, .width = static_cast<int>(state.range(0))};
  measure(state, [&] { return makefeathermaskborder(source, mask, options); });
}

void soften(benchmark::State& state) {
  // The picture is loaded once, so each round works on it as the round before left it.
  tbasicimage picture = photograph();
  measure(state, [&] { return softenimage(picture); });
}

void clean(benchmark::State& state) {
  tbasicimage picture = cut_out(full_size);
  measure(state, [&] { return snapnearcolors(picture, white_color, 15); });
}

void count_colors(benchmark::State& state) {
  const tbasicimage picture = photograph();
  measure(state, [&] { return countcolors(picture); });
}

/// What a repaint of the display costs.
void draw_to_fit(benchmark::State& state) {
  const tbasicimage picture = photograph();
  // The screen has the photograph's 4:3 shape, so the whole picture is scaled by 0.36 both ways.
  tbmp screen = bmpnew32(1440, 1080);
  const fixed_box box = fixed_box::of(imagerect(screen));
  measure(state, [&] { return composearea(screen, box, picture, imagerect(picture), {.use_source_alpha = true}); });
}

/// Leaves the pictures in the folder that ORVIN_BENCH_PICTURES names, for bench/compare-tools.
void save_pictures(benchmark::State& state) {
  // Not null here, because this benchmark is registered only when the variable is set.
  const char* const folder = std::getenv("ORVIN_BENCH_PICTURES");
  measure(state, [&] {
    return writefile(path_in(folder, "photograph.jpg"), photograph_jpeg()) &&
           writefile(path_in(folder, "cut-out.png"), *pngwrite(cut_out(full_size)));
  });
}

const bool registered = [] {
  const auto add = [](const char* name, void (*body)(benchmark::State&)) {
    return benchmark::RegisterBenchmark(name, body)->Unit(benchmark::kMillisecond);
  };
  // One iteration is enough, as another would write the same two files again.
  if (std::getenv("ORVIN_BENCH_PICTURES") != nullptr) add("save_pictures", save_pictures)->Iterations(1);
  add("zlib_alone", zlib_alone);
  add("whole_conversion", whole_conversion);
  // The product gives six runs. Feather comes first and width second, the order in which
  // render_cut_out reads them.
  add("render_cut_out", render_cut_out)->ArgNames({"feather", "width"})->ArgsProduct({{0, 50}, {1000, 2000, 4000}});
  add("feather_mask", feather_mask)->ArgName("feather")->Arg(0)->Arg(3)->Arg(10)->Arg(50);
  add("soften", soften);
  add("clean", clean);
  add("count_colors", count_colors);
  add("draw_to_fit", draw_to_fit);
  return true;
}();

}  // namespace
}  // namespace orvin
