#include "look/settings/settings_file.h"

#include "core/files/files.h"

namespace orvin {
namespace {

/// More than ten times what either file needs. Whatever follows is ignored, so that no file can hold up the start.
constexpr std::int64_t max_settings_size = 64 * 1024;

}  // namespace

bool settings_file::load(const std::string& path) {
  const result<file_part> file = readfilepart(path, 0, max_settings_size);
  store_.importtext(file ? file->bytes.getspan() : byte_view());
  loaded_ = true;
  unreadable_ = !file && fileexists(path);
  return file.ok();
}

status settings_file::save(const std::string& path) const {
  if (unreadable_) return error::file_in_use;
  const tstr8 text = store_.exporttext();
  const result<file_part> present = readfilepart(path, 0, text.length() + 1);
  if (present && present->bytes == text) return {};
  return writefile(path, text);
}

}  // namespace orvin
