/*
 * Resolves a scheme name to text and then to colours. `applyscheme` asks `scheme_text_named`,
 * which turns to the settings, the saved files or the built-in schemes depending on the name, and
 * passes what it finds to `schemetoinfo`. Only a name that leads to no text fails; a text that
 * lacks slots is filled from the default scheme.
 */
#include "core/files/files.h"
#include "core/system/folders.h"
#include "core/text/number_text.h"
#include "core/text/text.h"
#include "look/schemes.h"
#include "look/schemes/slots.h"
#include "look/settings.h"

namespace orvin {
namespace {

/// A whole scheme takes 316 bytes.
constexpr std::int64_t max_scheme_file_size = 5000;

std::optional<std::string> scheme_text_named(std::string_view name) {
  if (name.empty() || name == "?") return std::nullopt;
  if (!name.starts_with('?')) return schemefile(name);
  // Tested before the built-in names, which would turn "?custom12" into "?Black" instead of
  // refusing it.
  if (starts_with_nocase(name, custom_scheme_prefix)) {
    const int number = parseint(name.substr(custom_scheme_prefix.size()));
    if (number < 0 || number >= custom_scheme_count) return std::nullopt;
    return syssettings().gettext(name);
  }
  if (sametextnocase(name, pasted_scheme_name)) return syssettings().gettext(name);
  return builtinscheme(sametextnocase(name, default_scheme_name) ? default_builtin_scheme : name);
}

}  // namespace

std::string scheme_file_path(std::string_view name) {
  // The name may come from a settings file, and must not lead out of the folder.
  std::string file_name(name);
  replacechar(file_name, '/', '-');
  const std::string stem = area_path("schemes") + file_name;
  // The capital ending is used only when that file alone exists, so a new scheme gets ".kcs".
  return stem + (!fileexists(stem + ".kcs") && fileexists(stem + ".KCS") ? ".KCS" : ".kcs");
}

std::optional<std::string> schemefile(std::string_view name) {
  const result<file_part> file = readfilepart(scheme_file_path(name), 0, max_scheme_file_size);
  if (!file) return std::nullopt;
  return file->bytes.gettext();
}

std::optional<look_entries> applyscheme(std::string_view name) {
  const std::optional<std::string> scheme = scheme_text_named(name);
  if (!scheme) return std::nullopt;
  return schemetoinfo(*scheme);
}

}  // namespace orvin
