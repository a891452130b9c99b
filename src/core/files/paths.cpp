#include "core/files/paths.h"

#include <algorithm>
#include <array>

#include "core/text/text.h"
#include "platform/files/files.h"
#include "platform/files/volumes.h"
#include "platform/system/shell.h"

namespace orvin {
namespace {

constexpr std::string_view portable_root = "?:/";

bool climbs_out(std::string_view path) {
  constexpr std::array<std::string_view, 3> steps_up = {"../", "..%2F", "..%5C"};
  return std::ranges::any_of(steps_up, [path](std::string_view step) { return starts_with_nocase(path, step); });
}

/// Links are resolved first, as the host does: the parent of a linked folder is not the folder that holds the link.
std::string parent_folder(const std::string& folder) {
  return pathfolder(platform::resolved_path(folder).value_or(folder.substr(0, std::max<size_t>(folder.size() - 1, 1))));
}

std::string program_volume_root() {
  return platform::volume_holding(platform::mounted_volumes(), platform::program_folder()).root;
}

std::string replace_root(std::string_view path, std::string_view old_root, std::string_view new_root) {
  if (!path.starts_with(old_root)) return std::string(path);
  return std::string(new_root).append(path.substr(old_root.size()));
}

}  // namespace

std::string safenameorpath(std::string_view text, safe_as form) {
  const std::string_view troublesome = form == safe_as::name ? R"("$*/:;<>?@\|)" : R"("$*;<>?|)";
  const auto is_troublesome = [&](char c) { return iscontrolchar(c) || troublesome.find(c) != std::string_view::npos; };
  std::string safe(text);
  std::ranges::replace_if(safe, is_troublesome, '-');
  return safe;
}

std::string safefilename(std::string_view text) {
  return safenameorpath(text, safe_as::name);
}

bool isunsafepath(std::string_view path) {
  if (path.find('\0') != std::string_view::npos) return true;
  // Only a whole ".." climbs; a folder may well be called "Wait...".
  for (; !path.empty(); path = split_first(path, '/').after) {
    if (climbs_out(path)) return true;
  }
  return false;
}

std::string absolute_path(std::string_view name) {
  if (name.empty()) return {};
  std::string path = name.starts_with('/') ? "/" : addtrailingslash(platform::current_folder());
  for (std::string_view rest = name; !rest.empty(); rest = split_first(rest, '/').after) {
    const std::string_view step = split_first(rest, '/').before;
    if (step == "..") {
      path = parent_folder(path);
    } else if (!step.empty() && step != ".") {
      path.append(step);
      if (step.size() < rest.size()) path += '/';
    }
  }
  return path;
}

std::string makeportablepath(std::string_view path) {
  return makeportablepath(path, program_volume_root());
}

std::string expandportablepath(std::string_view path) {
  return path.starts_with(portable_root) ? expandportablepath(path, program_volume_root()) : std::string(path);
}

std::string makeportablepath(std::string_view path, std::string_view volume_root) {
  return volume_root == "/" ? std::string(path) : replace_root(path, volume_root, portable_root);
}

std::string expandportablepath(std::string_view path, std::string_view volume_root) {
  return replace_root(path, portable_root, volume_root);
}

std::string addtrailingslash(std::string_view path) {
  return std::string(path).append(noendslash(path) ? "/" : "");
}

std::string asfolderpath(std::string_view path) {
  const bool rooted = path.starts_with('/') || (!path.empty() && path.substr(1).starts_with(":/"));
  return rooted ? addtrailingslash(path) : std::string(path);
}

std::string lastpathpart(std::string_view path) {
  if (path.ends_with('/')) path.remove_suffix(1);
  return textordefault(pathfilename(path), "?");
}

std::string pathfolder(std::string_view path) {
  return std::string(path.substr(0, path.rfind('/') + 1));
}

std::string pathfilename(std::string_view path) {
  return std::string(path.substr(path.rfind('/') + 1));
}

std::string pathext(std::string_view path) {
  const auto halves = splitlast(path, '.', "/");
  return halves ? std::string(halves->after) : std::string();
}

std::string pathextordefault(std::string_view path, std::string_view fallback, extension_case letters) {
  const std::string extension = textordefault(pathext(path), fallback);
  return letters == extension_case::upper ? uppertext(extension) : extension;
}

std::string pathextlower(std::string_view path, std::string_view fallback) {
  return lowertext(pathextordefault(path, fallback));
}

}  // namespace orvin
