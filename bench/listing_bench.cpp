/*
 * Times listfolder on a scratch folder of 20,000 empty files, which are created once before the
 * loop.
 */
#include <benchmark/benchmark.h>

#include <fstream>

#include "look/places/listing.h"
#include "support/worlds/test_host.h"

namespace orvin {
namespace {

void list_and_sort_20000_files(benchmark::State& state) {
  constexpr int file_count = 20'000;
  const test_host host;
  for (int number = 0; number < file_count; ++number) {
    // 7919 and 20,000 share no factor, so every number comes up exactly once but out of order: 0,
    // 7919, 15838, 3757.
    std::ofstream(host.scratch_folder() + "Photo " + std::to_string(number * 7919 % file_count) + ".jpg");
  }
  const listing_options options{.owner = 1, .masks = "*.png;*.jpg", .crumbs = true, .folders = true, .files = true};
  for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(listfolder(host.scratch_folder(), options));
}
BENCHMARK(list_and_sort_20000_files)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace orvin
