#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "shapes.h"

namespace orvin::artwork {

/// One line of a source, read word by word. Whatever does not fit throws an error that names the file and the line.
class statement {
public:
  statement(std::string location, std::string_view line);

  [[nodiscard]] bool at_end() const { return next_ == words_.size(); }

  /// Moves past `mark` if it is the next word.
  bool accept(std::string_view mark);

  std::string word();
  double number();
  /// Two numbers, written "3,4".
  place pair();
  void expect_end() const;

  [[nodiscard]] std::runtime_error problem(const std::string& what) const;

  /// The rows of a pixel grid: the lines beginning with "|" that follow this one, without that mark.
  std::vector<std::string> rows;

private:
  std::string location_;
  std::vector<std::string> words_;
  std::size_t next_ = 0;
};

/// A line that is not indented, with the indented lines under it.
struct block {
  statement head;
  std::vector<statement> body = {};
};

std::vector<block> read_blocks(const std::string& file_name);

}  // namespace orvin::artwork
