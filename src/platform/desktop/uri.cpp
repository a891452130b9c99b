/*
 * Names and URIs are converted as plain bytes in both directions. A list is split into lines, and
 * local_file takes off the scheme and host, decodes the percent signs and normalises the path. A
 * line that fails at one of these steps is left out without affecting the others.
 */
#include "platform/desktop/uri.h"

#include <QByteArray>
#include <QList>
#include <QSysInfo>

#include <filesystem>
#include <optional>

namespace orvin::platform {
namespace {

constexpr std::string_view file_scheme = "file:";

QByteArray to_bytes(std::string_view text) {
  return {text.data(), std::ssize(text)};
}

bool is_this_machine(std::string_view host) {
  return host.empty() || host == "localhost" || host == QSysInfo::machineHostName().toStdString();
}

std::optional<std::string> local_file(std::string_view uri) {
  // Blank lines and the list's comments, which begin with "#", end here too.
  if (!uri.starts_with(file_scheme)) return std::nullopt;
  uri.remove_prefix(file_scheme.size());
  if (uri.starts_with("//")) {
    const std::size_t path_start = uri.find('/', 2);
    if (path_start == std::string_view::npos || !is_this_machine(uri.substr(2, path_start - 2))) return std::nullopt;
    uri.remove_prefix(path_start);
  }
  const std::string path = QByteArray::fromPercentEncoding(to_bytes(uri)).toStdString();
  // This is checked after decoding, because "%00" only then becomes a zero byte, which would cut
  // the name short in a system call.
  if (!path.starts_with('/') || path.find('\0') != std::string::npos) return std::nullopt;
  return std::filesystem::path(path).lexically_normal().string();
}

}  // namespace

std::string percent_encoded(std::string_view bytes, std::string_view kept) {
  return to_bytes(bytes).toPercentEncoding(to_bytes(kept)).toStdString();
}

std::string file_uri(std::string_view path) {
  return "file://" + percent_encoded(path, "/");
}

std::vector<std::string> local_files(std::string_view uri_list) {
  std::vector<std::string> files;
  for (QByteArray line : to_bytes(uri_list).split('\n')) {
    // Some senders end the list with a zero byte.
    while (line.endsWith('\r') || line.endsWith('\0')) line.chop(1);
    if (auto file = local_file(line.toStdString())) files.push_back(std::move(*file));
  }
  return files;
}

}  // namespace orvin::platform
