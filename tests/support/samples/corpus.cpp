/*
 * Finds and reads sample files below the folder that ORVIN_CORPUS names. An unset or empty
 * variable gives an empty path, which `has_corpus` reports as no corpus; it does not look at the
 * disk.
 */
#include "support/samples/corpus.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "core/files/files.h"

namespace orvin {
namespace {

std::filesystem::path corpus_folder() {
  const char* const folder = std::getenv("ORVIN_CORPUS");
  if (folder == nullptr || *folder == '\0') return {};
  return std::filesystem::weakly_canonical(folder);
}

}  // namespace

bool has_corpus() {
  return !corpus_folder().empty();
}

std::string corpus_path(std::string_view name) {
  return corpus_folder() / name;
}

tstr8 corpus_file(std::string_view name) {
  result<tstr8> bytes = readfile(corpus_path(name));
  // An unreadable file throws, with its path in the message, so callers never get empty bytes in
  // place of an error.
  if (!bytes) throw std::runtime_error(corpus_path(name) + ": " + std::string(bytes.text()));
  return *std::move(bytes);
}

std::vector<std::string> corpus_names(std::string_view folder, std::string_view ending) {
  const std::filesystem::path root = corpus_folder();
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
    // Relative to the root and not to `folder`, so a name can go straight to `corpus_file`.
    std::string name = entry.path().lexically_relative(root);
    if (entry.is_regular_file() && name.ends_with(ending)) names.push_back(std::move(name));
  }
  if (names.empty()) throw std::runtime_error(corpus_path(folder) + " holds no such files");
  // Directory order is unspecified; sorting makes runs repeatable.
  std::ranges::sort(names);
  return names;
}

}  // namespace orvin
