#include "core/system/hooks.h"

namespace orvin {

core_hooks& corehooks() {
  static core_hooks hooks;
  return hooks;
}

}  // namespace orvin
