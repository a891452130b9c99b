/*
 * Turns a source file into blocks of statements. `read_blocks` makes a statement of each line and
 * files it as a head, a body line or a grid row. A statement splits its line once and then hands
 * out the words in order, sharing one position among its reading methods.
 */
#include "source_text.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

namespace orvin::artwork {

statement::statement(std::string location, std::string_view line) : location_(std::move(location)) {
  std::string spaced(line.substr(0, line.find("//")));
  std::replace(spaced.begin(), spaced.end(), ',', ' ');
  std::istringstream words(spaced);
  for (std::string next; words >> next;) words_.push_back(next);
}

bool statement::accept(std::string_view mark) {
  if (at_end() || words_[next_] != mark) return false;
  ++next_;
  return true;
}

std::string statement::word() {
  if (at_end()) throw problem("the line ends too soon");
  return words_[next_++];
}

double statement::number() {
  const std::string text = word();
  std::istringstream digits(text);
  double value = 0;
  // The whole word must be used up: 12px reads as 12 but stops before the p, and is refused.
  if (!(digits >> value) || !digits.eof()) throw problem("not a number: " + text);
  return value;
}

place statement::pair() {
  const double x = number();
  return {x, number()};
}

void statement::expect_end() const {
  if (!at_end()) throw problem("unexpected word: " + words_[next_]);
}

std::runtime_error statement::problem(const std::string& what) const {
  return std::runtime_error(location_ + ": " + what);
}

std::vector<block> read_blocks(const std::string& file_name) {
  std::ifstream file(file_name);
  if (!file) throw std::runtime_error(file_name + ": cannot be read");
  std::vector<block> blocks;
  int line_number = 0;
  for (std::string line; std::getline(file, line);) {
    statement next(file_name + ":" + std::to_string(++line_number), line);
    // Blank lines and pure comments are dropped, but have been counted, so later line numbers stay
    // right.
    if (next.at_end()) continue;
    // Only spaces count as indentation. A word was found, so this is a valid index.
    const std::size_t indent = line.find_first_not_of(' ');
    if (indent == 0) {
      blocks.push_back({.head = std::move(next)});
    } else if (blocks.empty()) {
      throw next.problem("this line belongs to nothing");
    } else if (auto& body = blocks.back().body; line[indent] == '|' && !body.empty()) {
      // Taken from the raw line, so spaces, commas and // inside a row survive.
      body.back().rows.push_back(line.substr(indent + 1));
    } else {
      body.push_back(std::move(next));
    }
  }
  return blocks;
}

}  // namespace orvin::artwork
