#include "look/hooks.h"

#include <utility>

namespace orvin {
namespace {

look_hooks& hooks() {
  static look_hooks instance;
  return instance;
}

}  // namespace

void set_look_hooks(look_hooks hooks_to_use) {
  hooks() = std::move(hooks_to_use);
}

const look_hooks& hooks_in_use() {
  return hooks();
}

}  // namespace orvin
