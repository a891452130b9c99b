#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvin::platform {

enum class volume_kind { fixed, removable, floppy, cd, network, ram };

struct volume {
  std::string root;  ///< the mount point, ending in "/"
  std::string label;
  volume_kind kind = volume_kind::fixed;

  friend bool operator==(const volume&, const volume&) = default;
};

/// "/" and then the mounted volumes that a person would recognise, by mount point. No volume is touched, so one that
/// has stopped answering holds nothing up.
std::vector<volume> mounted_volumes();

/// The same from a table in the form of fstab(5).
std::vector<volume> volumes_in_table(const std::string& table_path);

/// The volume that an absolute path lies on. `volumes` is one of the lists above.
const volume& volume_holding(std::span<const volume> volumes, std::string_view path);

}  // namespace orvin::platform
