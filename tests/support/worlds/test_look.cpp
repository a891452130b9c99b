/*
 * Starts the library on a test host and changes its system settings while it runs.
 */
#include "support/worlds/test_look.h"

#include "look/applied.h"
#include "look/settings.h"
#include "look/startup.h"

namespace orvin {

test_look::test_look(const test_host_options& options) : host_(options) {
  reset_startup();
  startsystem();
}

test_look::~test_look() {
  // Runs before host_ is destroyed, so the startup is reset while the host's folders and clock are
  // still there.
  reset_startup();
}

void test_look::set(std::string_view key, std::string_view value) {
  syssettings().settext(key, value);
  applysettings();
}

void test_look::set(std::string_view key, int value) {
  set(key, std::to_string(value));
}

}  // namespace orvin
