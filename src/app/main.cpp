/*
 * Runs the program from start to exit code. The layers are connected before the main form is made,
 * and the system is halted after the loop has ended.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/main_form.h"
#include "look/startup.h"
#include "platform/application.h"

int main(int argc, char** argv) {
  // Skips the program's own name; `min` keeps the range valid when `argc` is 0.
  const orvin::platform::application host({.arguments = {argv + std::min(argc, 1), argv + argc}});
  orvin::startsystem();
  orvin::connect_layers();
  const bool ran = orvin::runmainloop(std::make_unique<orvin::TForm1>);
  orvin::haltsystem();

  if (!ran) std::fputs("orvin: cannot make the main window\n", stderr);
  return ran ? EXIT_SUCCESS : EXIT_FAILURE;
}
