/*
 * Times a document engine at two tasks: answering a key press in a text of about 100,000
 * characters, and loading and wrapping a file counted in megabytes. The key benchmarks share one
 * engine over all rounds, while the loading benchmark builds a new one each round.
 */
#include <benchmark/benchmark.h>

#include <algorithm>

#include "imaging/fill.h"
#include "support/worlds/test_engine.h"
#include "support/worlds/test_look.h"

namespace orvin {
namespace {

/// A character and a Backspace in turn, each laid out and painted in a view of 800 x 600. Every second key ends an undo
/// step, so its file is counted too.
void press_keys(benchmark::State& state, const std::string& document) {
  const test_look look;
  test_engine engine(document);
  engine.tick();
  // The argument is a percentage of the text: in 100,000 characters, 50 puts the cursor at 50,000.
  engine.ask("cursorpos", static_cast<int>(std::ssize(document) * state.range(0) / 100));
  engine.tick();

  tbasicimage buffer = imagenew32(800, 600);
  bool typing = false;
  for ([[maybe_unused]] auto round : state) {
    // Odd rounds type the x and even rounds delete it, so the document does not grow with the
    // number of rounds.
    typing = !typing;
    engine.press({typing ? character_key('x') : key_code::backspace});
    imagefill(buffer, white_color);
    duzarezepaint(engine.core(), buffer, {.view = imagerect(buffer), .clip = imagerect(buffer)});
  }
}

void key_press_in_100000_characters(benchmark::State& state) {
  press_keys(state, random_prose(100'000));
}
BENCHMARK(key_press_in_100000_characters)->ArgName("percent")->Arg(0)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

void key_press_in_one_paragraph_of_100000(benchmark::State& state) {
  std::string document = random_prose(100'000);
  // One character replaces another, so only the paragraphs change and not the length.
  std::ranges::replace(document, '\n', ' ');
  press_keys(state, document);
}
BENCHMARK(key_press_in_one_paragraph_of_100000)->ArgName("percent")->Arg(50)->Unit(benchmark::kMillisecond);

/// Packing the font is counted too.
void load_and_wrap(benchmark::State& state, std::string_view request) {
  const test_look look;
  // A temporary engine converts the prose to the requested format before timing starts.
  const std::string document = test_engine(random_prose(static_cast<int>(state.range(0)) * 1'000'000)).saved(request);
  for ([[maybe_unused]] auto round : state) {
    test_engine engine(document);
    engine.tick();
    // One tick has to complete the wrap, or the figure would cover only part of the work.
    if (engine.ask("wrapdone") != "1") state.SkipWithError("the wrap did not finish");
  }
}
BENCHMARK_CAPTURE(load_and_wrap, txt, "txt all")->ArgName("MB")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(load_and_wrap, kwd, "kwd all")->ArgName("MB")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(load_and_wrap, kwp, "kwp all")->ArgName("MB")->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvin
