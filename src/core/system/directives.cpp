#include "core/system/directives.h"

#include <algorithm>
#include <array>

#include "core/files/files.h"
#include "core/files/paths.h"
#include "core/system/carried_texts.h"
#include "core/system/folders.h"
#include "core/system/hooks.h"
#include "core/system/program.h"
#include "core/system/shell.h"
#include "core/text/codepage.h"
#include "core/text/text.h"

namespace orvin {
namespace {

struct request {
  std::string_view name;
  std::string_view sub;
  std::string_view value;
  bool act = false;
};

void report_unknown(std::string_view directive, std::string_view code) {
  showerror("Unknown directive \"" + std::string(directive) + "\" [" + std::string(code) + ']');
}

// Places

std::string new_instance(const request& asked) {
  std::string program = platform::program_path();
  if (asked.act) {
    if (corehooks().save_all_settings) corehooks().save_all_settings();
    platform::start_program(program);
  }
  return program;
}

std::string area_folder(const request& asked) {
  return asked.act ? folderpath(asked.value) : area_path(asked.value);
}

std::string maker_folder(const request& asked) {
  return area_folder({.act = asked.act});
}

std::string root_folder(const request& /*asked*/) {
  return rootfolder();
}

std::string show_root_folder(const request& /*asked*/) {
  shellopen(rootfolder());
  return rootfolder();
}

std::string toggle_help(const request& /*asked*/) {
  if (corehooks().toggle_help_panel) corehooks().toggle_help_panel();
  return {};
}

// Shortcuts

std::string shortcut_name(const request& asked) {
  const std::string title = safefilename(asked.value) + ' ' + open_carried(carried_text::shortcut_suffix);
  return to_utf8(title).append(platform::shortcut_extension);
}

bool creates_shortcut(const request& asked, bool exists) {
  return asked.act && !exists && (asked.sub.empty() || asked.sub == "create" || asked.sub == "toggle");
}

std::string run_shortcut_sub(const request& asked, std::string link) {
  constexpr std::array<std::string_view, 4> changing_subs = {"", "create", "del", "toggle"};
  const bool exists = fileexists(link);
  if (asked.sub == "exists") return exists ? "1" : "0";

  if (std::ranges::find(changing_subs, asked.sub) == changing_subs.end()) {
    report_unknown(std::string(asked.name).append(".").append(asked.sub), "006");
  } else if (creates_shortcut(asked, exists)) {
    createshelllink(link, platform::program_path());
  } else if (asked.act && (asked.sub == "del" || asked.sub == "toggle")) {
    removefile(link);
  }
  return link;
}

std::string shortcut_in(const std::string& folder, const request& asked) {
  // A new account has no applications folder until something is installed in it, and without a desktop of its own
  // no desktop folder either.
  if (creates_shortcut(asked, false)) makefolder(folder);
  return run_shortcut_sub(asked, folder + shortcut_name(asked));
}

std::string menu_shortcut(const request& asked) {
  return shortcut_in(programsfolder(), asked);
}

std::string desktop_shortcut(const request& asked) {
  return shortcut_in(desktopfolder(), asked);
}

struct local_directive {
  std::string_view name;
  std::string (*run)(const request&);
};

constexpr auto local_directives = std::to_array<local_directive>({
    {"newinstance", new_instance},
    {"folder", area_folder},
    {"folderkw", maker_folder},
    {"root", root_folder},
    {"showroot", show_root_folder},
    {"showhelp", toggle_help},
    {"startmenu", menu_shortcut},
    {"desktop", desktop_shortcut},
});

// Addresses

struct web_directive {
  std::string_view name;
  carried_text site;
  std::string_view page_extension = {};  ///< of the program's own page; none for the site itself
};

constexpr auto web_directives = std::to_array<web_directive>({
    {"portal", carried_text::portal},
    {"software", carried_text::software},
    {"vintage", carried_text::vintage},
    {"instagram", carried_text::instagram},
    {"facebook", carried_text::facebook},
    {"twitter", carried_text::twitter},
    {"program", carried_text::software, ".html"},
    {"nprogram", carried_text::software, ".html"},
    {"programzip", carried_text::software, ".zip"},
    {"nprogramzip", carried_text::software, ".zip"},
    {"vprogram", carried_text::vintage, ".html"},
    {"vprogramzip", carried_text::vintage, ".zip"},
});

std::string visit(const web_directive& directive, const request& asked) {
  std::string address = open_carried(directive.site);
  if (address.empty()) return address;
  if (!directive.page_extension.empty()) {
    address.append("/").append(lowertext(safefilename(tidyname(asked.value)))).append(directive.page_extension);
  }
  if (asked.act) shellopen(to_utf8(address));
  return address;
}

}  // namespace

std::string runshelldirective(std::string_view directive, std::string_view value, directive_mode mode) {
  const std::string lowered = lowertext(directive);
  const text_halves parts = split_first(lowered, '.');
  const request asked = {.name = parts.before,
                         .sub = parts.after,
                         .value = value.empty() ? programtitle : value,
                         .act = mode == directive_mode::act};

  for (const local_directive& local : local_directives) {
    if (local.name == asked.name) return local.run(asked);
  }
  for (const web_directive& web : web_directives) {
    if (web.name == asked.name) return visit(web, asked);
  }
  report_unknown(asked.name, "007");
  return {};
}

std::string tidyname(std::string_view text) {
  constexpr char no_break_space = '\xA0';
  std::string tidy(text);
  std::erase_if(tidy,
                [](char character) { return character == ' ' || character == no_break_space || character == '\t'; });
  return tidy;
}

}  // namespace orvin
