#include "look/settings/save_reporter.h"

#include "core/system/shell.h"
#include "core/text/codepage.h"

namespace orvin {

bool save_reporter::save(const settings_file& file, const std::string& path) {
  // The old flag is tested before this result replaces it: fail, fail, success, fail shows two
  // messages.
  const status saved = file.save(path);
  if (!saved && !failing_) showerror("Settings not saved: " + std::string(saved.text()) + "\n" + from_utf8(path));
  failing_ = !saved.ok();
  return saved.ok();
}

}  // namespace orvin
