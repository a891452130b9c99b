// The window system's three ways to paint at 1300 x 800, presenting included, a hover, and what it costs while idle.

#include <benchmark/benchmark.h>

#include "look/applied.h"
#include "support/drivers/converter_driver.h"
#include "support/drivers/ui_driver.h"
#include "windowing/bars/toolbar.h"
#include "windowing/control_canvas.h"
#include "windowing/modal.h"
#include "windowing/panels/window_factories.h"

namespace orvin {
namespace {

/// A framed main window with a large display and two rows of shaded, captioned buttons.
struct scene {
  scene() {
    tbasiccontrol& main = add_window(window_kind::main, {});
    main.addcontrol().setbounds({32, 112, 1267, 767});
    for (int index = 0; index < 24; ++index) {
      button = &main.addcontrol();
      button->setbounds(rect::at({32 + index % 12 * 103, 32 + index / 12 * 40}, {103, 40}));
      button->events().onpaint = paint_button;
    }
    ui.settle();
  }

  tbasiccontrol& add_window(window_kind kind, const rect& bounds) {
    auto& window = system.add<tbasiccontrol>();
    window.style().bordermode = border_mode::look;
    window.setwindowkind(kind);
    window.setbounds(bounds);
    return window;
  }

  static void paint_button(control_canvas& target) {
    const paint_info& look = target.info();
    target.fillrect(look.local, {.color = look.background, .color2 = look.pressed, .shade = shadetexture()});
    target.drawicon({4, 10}, icon_id::save, look.text);
    target.drawtext({30, 12}, "Save As", look.text);
  }

  void show() {
    system.updatenow();
    benchmark::DoNotOptimize(ui.host().take_presented());
  }

  ui_driver ui{{.size = {1300, 800}, .settings = {{"sparkle", "10"}}}};
  tbasicsystem& system = ui.system();
  tbasiccontrol* button = nullptr;
};

constexpr rect dialog_bounds = rect::at({300, 200}, {550, 320});

void full_layout_and_paint(benchmark::State& state) {
  scene shown;
  for ([[maybe_unused]] const auto round : state) {
    shown.system.refresh();
    shown.show();
  }
}

/// The same for the converter's own window, with its sample picture on show.
void full_layout_and_paint_of_the_converter(benchmark::State& state) {
  converter_driver ui;
  if (ui.system().surface_size() != extent{1300, 800}) state.SkipWithError("the window is not 1300 x 800");
  for ([[maybe_unused]] const auto round : state) {
    ui.system().refresh();
    ui.system().updatenow();
    benchmark::DoNotOptimize(ui.host().take_presented());
  }
}

void one_control(benchmark::State& state) {
  scene shown;
  for ([[maybe_unused]] const auto round : state) {
    shown.button->requestpaint();
    shown.show();
  }
}

void window_drag_step(benchmark::State& state) {
  scene shown;
  tbasiccontrol& dialog = shown.add_window(window_kind::dialog, dialog_bounds);
  shown.system.drag().startwindowmove(dialog);
  int step = 0;
  for ([[maybe_unused]] const auto round : state) {
    dialog.setbounds(dialog_bounds.moved({++step % 100, 0}));
    shown.show();
  }
}

/// The pointer goes from one link of the main window's toolbar to the next, and the step that follows shows it. Only
/// the toolbar may be painted and presented.
void hover_change(benchmark::State& state) {
  ui_driver ui{{.size = {1300, 800}, .settings = {{"sparkle", "10"}, {"realtimehelp", "0"}}}};
  tbasictoolbar& bar = newmainwindow(ui.system()).toolbar();
  for (const char* caption : {"Preview", "Open", "Save As", "Copy", "Paste", "Options", "Help"}) {
    bar.addlink({.caption = caption, .icon = icon_id::save, .command = caption});
  }
  ui.settle();
  const point first = bar.bounds().origin() + bar.linkrect(0).origin() + point{5, 5};
  const point second = bar.bounds().origin() + bar.linkrect(1).origin() + point{5, 5};
  std::ignore = ui.host().take_presented();
  bool on_first = false;
  for ([[maybe_unused]] const auto round : state) {
    on_first = !on_first;
    ui.move_to(on_first ? first : second);
    if (ui.host().take_presented() != std::vector{bar.bounds()}) state.SkipWithError("more than the toolbar was shown");
  }
}

/// The work of one second on the stepped clock, so 10 ms would be 1 % of a core. The host's own waiting is not in it.
void idle_second(benchmark::State& state, bool with_dialog) {
  scene shown;
  if (with_dialog) shown.ui.start([&] { showmodal(shown.add_window(window_kind::dialog, dialog_bounds)); });
  for ([[maybe_unused]] const auto round : state) shown.ui.advance(std::chrono::seconds(1));
}

BENCHMARK(full_layout_and_paint)->Unit(benchmark::kMillisecond);
BENCHMARK(full_layout_and_paint_of_the_converter)->Unit(benchmark::kMillisecond);
BENCHMARK(one_control)->Unit(benchmark::kMillisecond);
BENCHMARK(window_drag_step)->Unit(benchmark::kMillisecond);
BENCHMARK(hover_change)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(idle_second, alone, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(idle_second, with_dialog, true)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvin
