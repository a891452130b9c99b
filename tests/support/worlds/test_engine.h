#pragma once

#include <string>
#include <string_view>

#include "core/text/number_text.h"
#include "duzareze/engine.h"

namespace orvin {

/// A word-processing engine that has been started and has undo on. It needs a `test_look` that outlives it.
class test_engine {
public:
  explicit test_engine(std::string_view document = {});

  tduzareze& core() { return core_; }

  /// The directive's answer, or "!" and its error.
  std::string ask(std::string_view directive, std::string_view argument = {});
  std::string ask(std::string_view directive, int argument) { return ask(directive, std::to_string(argument)); }
  int number(std::string_view directive) { return parseint(duzarezeexecutenamed(core_, directive).text); }

  /// What "ioget" writes for a request.
  std::string saved(std::string_view request, std::string_view directive = "ioget");

  /// All characters, pictures as NUL, without the final line end.
  std::string text() const;
  const character_style& style(int position) const { return style_at(core_.document, position); }

  void select(int caret, int anchor);
  void tick() { duzarezerun(core_, "timer"); }
  /// Queues the keys and runs the timer once.
  void press(std::initializer_list<key_code> keys);

  /// The view painted on white.
  tbasicimage painted(int bits = 24);

private:
  tduzareze core_;
};

/// A PNG of one colour.
[[nodiscard]] std::string plain_png(extent size, colorvalue color);

/// Words of differing lengths in paragraphs of differing lengths, the same for the same seed.
[[nodiscard]] std::string random_prose(int length, unsigned seed = 1);

}  // namespace orvin
