// pack_text TEXT...
//
// Prints each text in the scrambled form in which the program carries it, as a C++ string literal of base64 text.
// `openedcopy(base64decode(bytes_of(literal)))` gives the text back.

#include <cstdlib>
#include <iostream>
#include <span>

#include "core/encoding/base64.h"
#include "core/encoding/scrambler.h"
#include "core/text/text.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: pack_text TEXT...\n";
    return EXIT_FAILURE;
  }

  constexpr int line_length = 100;
  for (const char* text : std::span(argv + 1, argv + argc)) {
    const orvin::tstr8 literal = orvin::base64encode(orvin::pack_text(text), line_length);
    for (const std::string_view line : orvin::split_lines(literal.text_view())) std::cout << '"' << line << "\"\n";
    std::cout << '\n';
  }
  return std::cout.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
}
