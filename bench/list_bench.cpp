/*
 * Times one-row scrolls at the end of a list, with its items either stored in a buffer or made on
 * request. Each kind runs with 20 and with 20,000 rows, so a cost that grows with the length of
 * the list shows. Both prepare the same window through empty_list and then hand over to scroll.
 */
#include <benchmark/benchmark.h>

#include "support/drivers/ui_driver.h"
#include "windowing/bars/menu.h"
#include "windowing/panels/window_factories.h"

namespace orvin {
namespace {

// Fewer than the 20 rows of the shortest list, so that one can scroll too.
constexpr int rows_in_view = 16;

menu_item sample_item(int index) {
  return {.icon = icon_id::folder, .caption = "Holiday photo " + std::to_string(100'000 + index), .command = "open"};
}

/// One step is a scroll by a row near the end of the list, and its paint.
void scroll(benchmark::State& state, ui_driver& ui, tbasicmenu& list) {
  ui.settle();
  const int last_top = list.itemcount() - list.rows_in_view();
  for ([[maybe_unused]] auto round : state) {
    // Alternating between two tops makes every step a real change. With 20 items and 16 rows in
    // view, the top goes between 4 and 3.
    list.settop(list.toprow() == last_top ? last_top - 1 : last_top);
    ui.system().updatenow();
  }
  if (ui.host().take_presented().size() < static_cast<std::size_t>(state.iterations())) {
    state.SkipWithError("not every step was painted");
  }
}

tbasicmenu& empty_list(ui_driver& ui) {
  tbasicmenu& list = newmainwindow(ui.system()).menu();
  list.setselectstyle(select_style::single);
  list.options().visiblerows = rows_in_view;
  return list;
}

void scroll_stored_list(benchmark::State& state) {
  ui_driver ui;
  tstr8 items;
  menulistbegin(items);
  for (int index = 0; index < state.range(); ++index) menulistadd(items, sample_item(index));
  menulistend(items);
  tbasicmenu& list = empty_list(ui);
  list.load(items);
  scroll(state, ui, list);
}
BENCHMARK(scroll_stored_list)->Arg(20)->Arg(20'000)->Unit(benchmark::kMicrosecond)->Iterations(1000);

void scroll_virtual_list(benchmark::State& state) {
  ui_driver ui;
  tbasicmenu& list = empty_list(ui);
  list.options().onitem = [](int index, menu_item& item) { item = sample_item(index); };
  list.setvirtual(static_cast<int>(state.range()));
  scroll(state, ui, list);
}
BENCHMARK(scroll_virtual_list)->Arg(20)->Arg(20'000)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace
}  // namespace orvin
