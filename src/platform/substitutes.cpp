#include "platform/substitutes.h"

#include <utility>

namespace orvin::platform {
namespace {

substitutes& current() {
  static substitutes replacements;
  return replacements;
}

}  // namespace

void substitute(substitutes replacements) {
  current() = std::move(replacements);
}

const substitutes& substituted() {
  return current();
}

}  // namespace orvin::platform
