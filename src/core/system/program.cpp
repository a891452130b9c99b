#include "core/system/program.h"

#include "core/files/paths.h"
#include "core/text/text.h"
#include "platform/application.h"
#include "platform/system/shell.h"

namespace orvin {

std::string programfile() {
  return platform::program_path();
}

std::string programname() {
  return stripext(pathfilename(programfile()));
}

std::string firstparam() {
  return platform::command_line().empty() ? "" : platform::command_line().front();
}

std::string_view program_version() {
  return ORVIN_VERSION;
}

}  // namespace orvin
