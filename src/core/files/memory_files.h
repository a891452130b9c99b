#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/containers/bytes.h"
#include "core/containers/tstr8.h"
#include "core/status.h"
#include "platform/files/files.h"

// The in-memory drive "!:/": up to 200 files that last as long as the program runs. Names are full paths, compared
// ignoring case; one that ends in "/" is a folder.
namespace orvin {

struct memory_file {
  std::string name;  ///< as first written
  tstr8 content;
  std::int64_t modified = 0;
};

/// Switches the drive on. An empty `volume_name` keeps the present one.
void enableramdisk(std::string_view volume_name);

/// Switches the drive off and forgets its files and its name.
void reset_ramdisk();

std::string ramdisk_name();

/// Whether the drive is on and the name lies on it.
bool isramdiskpath(std::string_view name);

bool ramfileexists(std::string_view name);

/// Null when there is no such file. Valid until the next write or delete.
const memory_file* findramfile(std::string_view name);

/// Content that is a zlib stream is stored unpacked.
status writeramfile(std::string_view name, byte_view content);

/// True when the drive is on and has no such file afterwards.
bool deleteramfile(std::string_view name);

/// The files directly in the folder, and the folders anywhere below it.
std::vector<platform::folder_entry> listramdisk(std::string_view folder);

}  // namespace orvin
