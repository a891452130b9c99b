#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/containers/tstr8.h"

// Pictures and documents that other people made, read in place from the folder that ORVIN_CORPUS names.

/// Opens a test that needs them.
#define SKIP_WITHOUT_CORPUS() \
  if (!::orvin::has_corpus()) GTEST_SKIP() << "ORVIN_CORPUS is not set"

namespace orvin {

[[nodiscard]] bool has_corpus();

/// `name` is relative to the corpus, such as "png/basn2c08.png".
[[nodiscard]] std::string corpus_path(std::string_view name);

/// Throws when the file cannot be read.
[[nodiscard]] tstr8 corpus_file(std::string_view name);

/// The names of the files at any depth under `folder` that end in `ending`, in order. Throws when there are none.
[[nodiscard]] std::vector<std::string> corpus_names(std::string_view folder, std::string_view ending = {});

}  // namespace orvin
