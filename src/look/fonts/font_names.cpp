/*
 * Turns the names that stand for fonts into names of real fonts, and lists the installed ones. The
 * alias rules sit in fontaliaswith, which takes the two chosen fonts as arguments; fontaliasused
 * feeds it the applied settings, and the other lookups build on that. The host's names are UTF-8
 * and are converted here on the way in and out.
 */
#include "look/fonts/font_names.h"

#include "core/text/codepage.h"
#include "core/text/text.h"
#include "look/applied.h"
#include "platform/display/fonts.h"

namespace orvin {
namespace {

constexpr std::string_view document_style_prefix = "$brisa.";

bool stands_for_default(std::string_view name) {
  return name.empty() || starts_with_nocase(name, document_style_prefix);
}

}  // namespace

std::optional<std::string> fontaliaswith(std::string_view name, std::string_view first, std::string_view second) {
  if (sametextnocase(name, first_font_alias)) {
    name = first;
  } else if (sametextnocase(name, second_font_alias)) {
    name = second.empty() ? default_second_font_name : second;
  } else if (!stands_for_default(name)) {
    return std::nullopt;
  }
  // The chosen font can itself be empty or a document style, so the test runs again: "$fontname"
  // with an empty choice gives "Arial", while "$fontname2" with one has become "Courier New"
  // above.
  return std::string(stands_for_default(name) ? default_font_name : name);
}

std::optional<std::string> fontaliasused(std::string_view name) {
  return fontaliaswith(name, applied().fontname, applied().fontname2);
}

std::string resolvefontname(std::string_view name) {
  return fontaliasused(name).value_or(std::string(name));
}

std::string cleanfontname(std::string_view name) {
  std::string clean(name);
  for (const char unwanted : {'\r', '\n', '\t', '\0'}) removechar(clean, unwanted);
  return clean;
}

std::vector<std::string> listfontsfrom(const std::vector<std::string>& names) {
  std::string lines;
  // Cleaning takes line breaks out of a name, so each name fills exactly one line; one that is
  // left empty is dropped below.
  for (const std::string& name : names) lines += cleanfontname(name) + '\n';
  const std::string unique = uniquelines(lines, {.drop_empty = true, .sorted = true});
  if (unique.empty()) return {std::string(default_font_name), std::string(default_second_font_name), "System"};
  const std::vector<std::string_view> sorted = split_lines(unique);
  return {sorted.begin(), sorted.end()};
}

std::vector<std::string> listfonts() {
  std::vector<std::string> names;
  for (const std::string& family : platform::font_families()) {
    // A name that display text cannot spell could be shown, but never asked for.
    std::string name = from_utf8(family);
    if (to_utf8(name) == family) names.push_back(std::move(name));
  }
  return listfontsfrom(names);
}

std::string installedfontfor(std::string_view name) {
  return from_utf8(platform::family_drawn_for(to_utf8(resolvefontname(name))));
}

}  // namespace orvin
