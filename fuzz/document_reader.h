// What the fuzzers of the word processor's readers share.
#pragma once

#include <cstdlib>
#include <string>

#include "support/worlds/test_engine.h"
#include "support/worlds/test_look.h"

namespace orvin {

inline void expect_true(bool condition) {
  if (!condition) std::abort();
}

inline void check_document(tduzareze& core) {
  const styled_text& content = core.document.content;
  expect_true(content.characters().ends_with(paragraph_mark));
  expect_true(core.cursor.caret == content.clamp(core.cursor.caret));
  expect_true(core.cursor.anchor == content.clamp(core.cursor.anchor));
}

/// Loads the bytes, runs a directive on them if one is given, lays them out, paints them and writes them again.
inline int check_document_reader(const std::string& bytes, std::string_view directive = {}) {
  static const test_look look;
  test_engine engine("before");
  engine.ask("undooff");
  // Packing fonts takes far longer than all the rest, so most inputs go without.
  engine.core().document.rules.dataonly = bytes.size() % 32 != 0;
  engine.core().options.formatlevel = static_cast<format_level>(bytes.size() % 5 % 3);

  if (engine.ask("ioset", bytes) != "1") {
    expect_true(engine.text() == "before");
    return 0;
  }
  if (!directive.empty()) engine.ask(directive);
  engine.ask("viewwidth", 120);
  engine.ask("viewheight", 60);
  engine.press({key_code::down, key_code::ctrl_right, key_code::page_down});
  engine.painted();
  check_document(engine.core());

  const std::string text = engine.saved("txt all");
  for (const std::string_view request : {"kwp all", "kwd all"}) {
    expect_true(engine.ask("ioset", engine.saved(request)) == "1");
    expect_true(engine.saved("txt all") == text);
  }
  return 0;
}

}  // namespace orvin
