#include "core/status.h"

namespace orvin {

std::string_view error_text(error failure) {
  switch (failure) {
    case error::task_failed: break;
    case error::out_of_memory: return "Out of memory";
    case error::unknown_format: return "Unknown format";
    case error::data_corrupt: return "Data corrupt";
    case error::unsupported_format: return "Unsupported format";
    case error::unexpected_error: return "Unexpected error";
    case error::bad_file_name: return "Bad file name";
    case error::file_not_found: return "File not found";
    case error::file_in_use: return "File in use / access denied";
    case error::out_of_disk_space: return "Out of disk space";
    case error::index_out_of_range: return "Index out of range";
  }
  return "Task failed";
}

}  // namespace orvin
