// How long a change of the look takes to show, with the Options dialog open over a main window of 1300 x 800 at the
// zoom of a full HD screen, or twice that at a zoom of 2 on a 4K screen: the apply, a layout and a paint of every
// window, and presenting.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <string>

#include "controls/options/options_dialog.h"
#include "look/applied.h"
#include "look/settings.h"
#include "support/drivers/ui_driver.h"
#include "windowing/panels/window_factories.h"
#include "windowing/system.h"

namespace orvin {
namespace {

using two_values = std::array<const char*, 2>;

void change_shown(benchmark::State& state, const char* key, two_values values, int zoom = 1) {
  ui_driver ui({.size = {1300 * zoom, 800 * zoom},
                .settings = {{"sparkle", "10"}, {"zoom", std::to_string(zoom)}, {key, values[0]}},
                .host = {.screen = {1920 * zoom, 1080 * zoom}}});
  tbasicsystem& system = ui.system();
  newmainwindow(system);
  ui.start([&] { showoptions(system); });

  std::size_t round_number = 0;
  for ([[maybe_unused]] const auto round : state) {
    syssettings().settext(key, values[++round_number % values.size()]);
    applysettings();
    system.refresh();
    system.updatenow();
    if (ui.host().take_presented().empty()) state.SkipWithError("nothing was shown");
  }
}

BENCHMARK_CAPTURE(change_shown, built_in_scheme, "colorname", two_values{"?Black", "?Default"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(change_shown, scheme_with_editor, "colorname", two_values{"?custom0", "?custom1"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(change_shown, scheme_with_editor_at_zoom_2, "colorname", two_values{"?custom0", "?custom1"}, 2)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvin
