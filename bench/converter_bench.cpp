// What repainting the converter's display costs, by the size of the picture that is fitted into it.

#include <benchmark/benchmark.h>

#include "app/window/display.h"
#include "core/files/files.h"
#include "support/checks/judges.h"
#include "support/drivers/converter_driver.h"
#include "support/samples/sample_images.h"

namespace orvin {
namespace {

void repaint_display(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  converter_driver ui;
  const std::string file = ui.host().scratch_folder() + "picture.png";
  if (!writefile(file, libpng_write(flag_image({width, width * 3 / 4})))) state.SkipWithError("no picture was written");
  picture_display& display = ui.converter().displaycontrol();
  ui.drop(display, {file});

  for ([[maybe_unused]] const auto round : state) {
    display.paintnow();
    benchmark::DoNotOptimize(ui.host().take_presented());
  }
}

BENCHMARK(repaint_display)->ArgName("width")->Arg(800)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvin
