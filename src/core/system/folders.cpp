#include "core/system/folders.h"

#include <algorithm>

#include "core/files/files.h"
#include "core/files/paths.h"
#include "core/system/program.h"
#include "core/system/shell.h"
#include "core/text/text.h"
#include "platform/system/shell.h"

namespace orvin {
namespace {

constexpr const char* maker_folder_name = "Korvel Works/";

std::string maker_folder() {
  std::string beside_program = rootfolder() + maker_folder_name;
  if (platform::can_write_to(folderexists(beside_program) ? beside_program : rootfolder())) return beside_program;
  return specialfolder(platform::user_folder::data) + maker_folder_name;
}

std::string settings_file(std::string_view prefix, std::string_view extension) {
  std::string path = folderpath("settings").append(prefix) + programname();
  return extension.empty() ? path : path + '.' + lowertext(extension);
}

}  // namespace

std::string rootfolder() {
  return platform::program_folder();
}

std::string area_path(std::string_view name) {
  if (name.empty()) return maker_folder();
  std::string area = addtrailingslash(safenameorpath(name, safe_as::path));
  if (isunsafepath(area)) std::replace(area.begin(), area.end(), '.', '-');
  return maker_folder() + area;
}

std::string folderpath(std::string_view name) {
  std::string folder = area_path(name);
  makefolder(folder);
  return folder;
}

std::string tempfolder() {
  return folderpath("temp");
}

std::string imagesfolder() {
  return folderpath("images");
}

std::string sysfilepath(std::string_view extension) {
  return settings_file("sys-", extension);
}

std::string prgfilepath(std::string_view extension) {
  return settings_file("prg-", extension);
}

std::string syssettingspath() {
  return sysfilepath("ini");
}

std::string prgsettingspath() {
  return prgfilepath("ini");
}

}  // namespace orvin
