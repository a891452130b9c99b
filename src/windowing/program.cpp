#include "windowing/program.h"

#include "core/system/main_loop.h"
#include "core/system/shell.h"
#include "look/settings.h"

namespace orvin {
namespace {

tbasicprg1* first_program = nullptr;

}  // namespace

tbasicprg1::tbasicprg1() {
  if (!mainentered()) showerror("[000] Init failed");
  if (first_program != nullptr) return;
  first_program = this;
  set_look_hooks({.save_program_settings = [this] { saveprgsettings(); }});
}

tbasicprg1::~tbasicprg1() {
  if (first_program != this) return;
  first_program = nullptr;
  set_look_hooks({});
}

tbasicsystem* tbasicprg1::system() {
  showerror("No system");
  return nullptr;
}

tbasicprg1* program_object() {
  return first_program;
}

}  // namespace orvin
