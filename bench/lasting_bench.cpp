// Resident memory over two thousand conversions, and over a thousand dialogs.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

#include "support/drivers/converter_driver.h"
#include "support/drivers/lasting_use.h"

namespace orvin {
namespace {

/// Dialogs that `open_every_dialog` opens and closes.
constexpr int dialogs_a_round = 6;

double resident_kilobytes() {
  long pages = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024;
}

/// Runs the rounds and reports resident memory at the start, halfway and at the end: growth that goes on in the
/// second half would be a leak, where a first half may still be filling the allocator's pools.
template <class round_type>
void measure(benchmark::State& state, const round_type& round) {
  const double before = resident_kilobytes();
  double halfway = before;
  benchmark::IterationCount done = 0;
  for ([[maybe_unused]] const auto each : state) {
    round();
    if (++done == state.max_iterations / 2) halfway = resident_kilobytes();
  }
  const double after = resident_kilobytes();
  state.counters["resident_kB"] = before;
  state.counters["first_half_growth_kB"] = halfway - before;
  state.counters["second_half_growth_kB"] = after - halfway;
}

void conversions(benchmark::State& state) {
  converter_driver ui;
  convert_twice(ui);
  open_every_dialog(ui);
  measure(state, [&] { convert_twice(ui); });
}

void dialogs(benchmark::State& state) {
  converter_driver ui;
  convert_twice(ui);
  open_every_dialog(ui);
  measure(state, [&] { open_every_dialog(ui); });
}

BENCHMARK(conversions)->Iterations(2000 / 2)->Unit(benchmark::kMillisecond);
BENCHMARK(dialogs)->Iterations(1000 / dialogs_a_round + 1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvin
