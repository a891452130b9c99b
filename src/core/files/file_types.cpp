#include "core/files/file_types.h"

#include <algorithm>

#include "core/text/text.h"

namespace orvin {
namespace {

struct known_type {
  std::string_view key;
  std::string_view title;
};

constexpr known_type known_types[] = {
    {"*", "All Files"},
    {"b2p", "Brisa 2 Product"},
    {"b2v", "Brisa 2 Values"},
    {"ini", "INI Document"},
    {"txt", "Text Document"},
    {"kwd", "Quillet Document"},
    {"kwp", "Korvel Word Processor Document"},
    {"xml", "XML (Pad) Document"},
    {"html", "HTML Document"},
    {"bat", "Batch File"},
    {"bmp", "Bitmap Picture"},
    {"gif", "GIF Picture"},
    {"jpg", "JPEG Picture"},
    {"jif", "JIF Picture"},
    {"jpeg", "JPEG Picture"},
    {"png", "Portable Network Graphic Picture"},
    {"ico", "Icon"},
    {"cur", "Static Cursor"},
    {"ani", "Animated Cursor"},
    {"tep", "Text Picture"},
    {"tea", "TEA Picture"},
    {"bvid", "Basic Video"},
    {"au22", "Raw Audio - 22,050 Hz"},
    {"au44", "Raw Audio - 44,100 Hz"},
    {"au48", "Raw Audio - 48,000 Hz"},
    {"cwp", "Clipwand Project"},
    {"cwt", "Clipwand Track"},
    {"ztr", "Zintra Project"},
    {"pcrp", "Pointcraft Project"},
    {"mjpeg", "Motion JPEG Video"},
    {"alarms", "Alarm List"},
    {"reminders", "Reminders List"},
    {"m3u", "Playlist"},
    {"footnote", "Footnote"},
    {"cscript", "Cursor Script"},
    {"txt+kwd+kwp", "All Documents"},
    {"png+gif+jpg+jif+jpeg+bmp+tea", "All Images"},
    {"cur+ani", "All Cursors"},
    {"cur+ani+ico+png+gif", "All Cursors"},
    {"jpg+jif+jpeg", "All JPEG Pictures"},
    {"kcs", "Korvel Color Scheme"},
};

std::string masks_of(std::string_view key) {
  std::string masks;
  for (field_reader parts(key, '+'); const auto part = parts.nextfield();) {
    if (!masks.empty()) masks += ';';
    masks.append(*part == "*" ? "" : "*.").append(*part);
  }
  return masks;
}

std::optional<file_type> first_known_type(std::string_view formats) {
  std::string keys(formats);
  replacechar(keys, '+', ';');
  for (field_reader fields(keys, ';'); const auto key = fields.nextfield();) {
    if (auto type = describefiletype(*key)) return type;
  }
  return std::nullopt;
}

bool contains_nocase(std::string_view text, std::string_view part) {
  return lowertext(text).find(lowertext(part)) != std::string::npos;
}

}  // namespace

std::optional<file_type> describefiletype(std::string_view key_or_name) {
  const std::string key = lowertext(dotextkeep(key_or_name));
  const auto* const known = std::ranges::find(known_types, key, &known_type::key);
  if (known == std::end(known_types)) return std::nullopt;

  std::string extensions = key;
  replacechar(extensions, '+', ';');
  return file_type{std::string(known->title) + " (" + extensions + ")", key, masks_of(key)};
}

std::string fixextension(std::string_view name, std::string_view formats, wrong_extension remedy) {
  const std::optional<file_type> type = first_known_type(formats);
  const std::string extension = dotext(name);
  if (!type || type->key == "*" || sametextnocase(extension, type->key)) return std::string(name);

  if (remedy == wrong_extension::replace) name.remove_suffix(extension.size());
  return std::string(name).append(name.ends_with('.') ? "" : ".").append(type->key);
}

bool matchonemask(std::string_view name, std::string_view mask) {
  if (name.empty()) return false;
  if (mask.find('*') == std::string_view::npos) return sametextnocase(name, mask);

  const auto [prefix, rest] = split_first(mask, '*');
  const auto [middle, suffix] = splitlast(rest, '*').value_or(text_halves{.after = rest});
  if (prefix.size() + suffix.size() > name.size()) return false;
  const std::size_t suffix_start = name.size() - suffix.size();
  return starts_with_nocase(name, prefix) && sametextnocase(name.substr(suffix_start), suffix) &&
         contains_nocase(name.substr(prefix.size(), suffix_start - prefix.size()), middle);
}

bool matchmasks(std::string_view name, std::string_view masks) {
  for (field_reader fields(masks, ';'); const auto mask = fields.nextfield();) {
    if (matchonemask(name, *mask)) return true;
  }
  return false;
}

}  // namespace orvin
