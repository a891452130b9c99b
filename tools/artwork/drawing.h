#pragma once

#include <map>
#include <string>
#include <vector>

#include "canvas.h"
#include "source_text.h"

namespace orvin::artwork {

/// A named colour, and the darker one that goes round a `body` filled with it.
struct swatch {
  color fill;
  color rim;
};

/// What the sources have defined so far.
struct definitions {
  std::map<std::string, swatch> swatches = {{"ink", {ink, ink}}};
  std::map<std::string, std::vector<statement>> pieces;

  /// Takes in the rest of a `color` line.
  void define_color(statement& line);
};

/// Carries out the lines of one picture; assets/artwork/README.md describes them.
picture draw(const definitions& known, int width, int height, const std::vector<statement>& lines);

}  // namespace orvin::artwork
