// Unpacking a stream whose size is not known beforehand, beside zlib given a buffer of the right size at once. The
// zeros pack a thousand to one, so any growth of the output that is not geometric shows at once.

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <random>

#include "core/encoding/compression.h"

namespace orvin {
namespace {

constexpr int unpacked_size = 64 << 20;

tstr8 zeros() {
  return tstr8(unpacked_size);
}

/// Bytes that pack to about half their size, as the rows of a photograph do.
tstr8 noise() {
  std::mt19937 random(1);
  tstr8 bytes(unpacked_size);
  std::ranges::generate(bytes, [&random] { return random() % 16; });
  return bytes;
}

void unpack(benchmark::State& state, tstr8 (*make)()) {
  const tstr8 stream = compressbuffer(make()).value_or({});
  for ([[maybe_unused]] const auto round : state) benchmark::DoNotOptimize(decompressbuffer(stream));
  state.SetBytesProcessed(state.iterations() * std::int64_t{unpacked_size});
}

void unpack_with_zlib(benchmark::State& state, tstr8 (*make)()) {
  const tstr8 stream = compressbuffer(make()).value_or({});
  for ([[maybe_unused]] const auto round : state) {
    tstr8 bytes(unpacked_size);
    uLongf length = bytes.size();
    if (uncompress(bytes.data(), &length, stream.data(), stream.size()) != Z_OK) state.SkipWithError("zlib failed");
    benchmark::DoNotOptimize(bytes);
  }
  state.SetBytesProcessed(state.iterations() * std::int64_t{unpacked_size});
}

BENCHMARK_CAPTURE(unpack, zeros, zeros)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(unpack_with_zlib, zeros, zeros)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(unpack, noise, noise)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(unpack_with_zlib, noise, noise)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvin
