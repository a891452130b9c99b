// Shortcuts are desktop entries, in the freedesktop.org format, version 1.5.

#include "platform/files/files.h"
#include "platform/system/shell.h"

namespace orvin::platform {
namespace {

// Escapes the value so that it stays on one line; a bare line break would end it and let the rest
// pass for another key.
std::string entry_line(std::string_view key, std::string_view value) {
  std::string line = std::string(key) + '=';
  for (const char character : value) {
    switch (character) {
      case '\\': line += "\\\\"; break;
      case '\n': line += "\\n"; break;
      case '\r': line += "\\r"; break;
      case '\t': line += "\\t"; break;
      default: line += character;
    }
  }
  return line + '\n';
}

/// One word of an Exec value. Its backslashes are doubled once more by `entry_line`.
std::string quoted_word(std::string_view word) {
  // These would end the quotes or keep a special meaning inside them, so each gets a backslash:
  // a$b becomes "a\$b" here and "a\\$b" in the file.
  constexpr std::string_view special_in_quotes = "\"`$\\";
  std::string quoted = "\"";
  for (const char character : word) {
    if (special_in_quotes.find(character) != std::string_view::npos) quoted += '\\';
    // A single percent sign would start a field code, such as %f for a file.
    if (character == '%') quoted += '%';
    quoted += character;
  }
  return quoted + '"';
}

std::string desktop_entry(const shortcut& link) {
  std::string command = quoted_word(link.target);
  for (const std::string& argument : link.arguments) command += ' ' + quoted_word(argument);

  std::string entry = "[Desktop Entry]\nType=Application\n";
  entry += entry_line("Name", link.name);
  entry += entry_line("Exec", command);
  // "/opt/x/run" gives "/opt/x/".
  entry += entry_line("Path", link.target.substr(0, link.target.rfind('/') + 1));
  if (!link.icon.empty()) entry += entry_line("Icon", link.icon);
  return entry + "Terminal=false\nCategories=Graphics;\n";
}

}  // namespace

bool write_shortcut(std::string_view path, const shortcut& link) {
  const std::string name(path);
  const std::string entry = desktop_entry(link);
  // Only a view of the text, so `entry` has to outlive the call that writes it.
  const std::span content(reinterpret_cast<const std::uint8_t*>(entry.data()), entry.size());
  // Desktops start only the launchers that are executable.
  return replace_file(name, content) == write_outcome::written && make_executable(name);
}

}  // namespace orvin::platform
