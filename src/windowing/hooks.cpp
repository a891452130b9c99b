#include "windowing/hooks.h"

namespace orvin {
namespace {

windowing_hooks own_hooks() {
  return {};
}

}  // namespace

windowing_hooks& windowinghooks() {
  static windowing_hooks hooks = own_hooks();
  return hooks;
}

void reset_windowing_hooks() {
  windowinghooks() = own_hooks();
}

}  // namespace orvin
