#include <benchmark/benchmark.h>

#include <fstream>

#include "controls/dialogs/file_dialogs.h"
#include "support/drivers/ui_driver.h"

namespace orvin {
namespace {

/// From asking for the dialog until it has been painted with the last file selected, and has idled for 400 ms.
void open_dialog_on_20000_files(benchmark::State& state) {
  constexpr int file_count = 20'000;
  ui_driver ui({.size = {1000, 800}});
  const std::string folder = ui.host().scratch_folder();
  for (int number = 0; number < file_count; ++number) {
    std::ofstream(folder + "Photo " + std::to_string(number * 7919 % file_count) + ".jpg");
  }

  for ([[maybe_unused]] auto round : state) {
    ui.start([&] { openimage(ui.system(), folder + "Photo 9999.jpg", 0); });
    state.PauseTiming();
    if (!ui.shows("Photo 9998.jpg")) state.SkipWithError("the folder does not show");
    ui.press(key_code::escape);
    state.ResumeTiming();
  }
}
BENCHMARK(open_dialog_on_20000_files)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace orvin
