// Our PNG and GIF readers beside libpng and giflib. Each turns a file in memory into a new 32-bit image.

#include <benchmark/benchmark.h>

#include <string>

#include "imaging/codecs/image_io.h"
#include "support/checks/judges.h"
#include "support/samples/corpus.h"

namespace orvin {
namespace {

// The 1 x 1 image is only something to read into: the reader gives it the picture's own size.
// Making it is timed along with the decoding.
bool with_orvin(byte_view file) {
  tbasicimage image = imagenew32(1, 1);
  return imageread(image, file).ok();
}

bool with_libpng(byte_view file) {
  return libpng_read(file).has_value();
}

bool with_giflib(byte_view file) {
  return giflib_read(file).has_value();
}

// The file is loaded once before the loop, so no disk time is counted. A refusal ends the run with
// an error, since a reader that gives up early would otherwise look fast.
void read_picture(benchmark::State& state, const std::string& picture, bool (*read)(byte_view)) {
  if (!has_corpus()) return state.SkipWithError("ORVIN_CORPUS is not set");
  const tstr8 file = corpus_file("pictures/" + picture);
  for ([[maybe_unused]] const auto round : state) {
    if (!read(file)) return state.SkipWithError("The picture was refused");
  }
}

void add(const std::string& picture, const std::string& reader, bool (*read)(byte_view)) {
  benchmark::RegisterBenchmark((picture + '/' + reader).c_str(), read_picture, picture, read)
      ->Unit(benchmark::kMillisecond);
}

// Initialising this constant is what registers the benchmarks; its value is not used. Four PNGs
// and one GIF with two readers each make ten.
[[maybe_unused]] const bool registered = [] {
  for (const char* picture : {"harvesters.png", "kodim23.png", "lorem_ipsum_screenshot.png", "Transparency.png"}) {
    add(picture, "orvin", with_orvin);
    add(picture, "libpng", with_libpng);
  }
  add("harvesters.gif", "orvin", with_orvin);
  add("harvesters.gif", "giflib", with_giflib);
  return true;
}();

}  // namespace
}  // namespace orvin
