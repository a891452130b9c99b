// The names of the engine's directives, and a type that holds only those.
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

namespace orvin {

/// Every directive that the engine answers to. The tables of "duzareze/directives/" give each but the four of its
/// life, which the engine answers itself, a handler.
inline constexpr std::string_view directive_names[] = {
    // Life
    "init", "init.dataonly", "getinited", "timer", "free", "clear", "clear2", "mincheck",
    // State
    "transform", "transform.webimages", "dataid", "modified", "feather", "linecount", "line", "col", "bytes",
    "canpaint", "mustpaint", "paintlock", "havefocus", "showcursor",
    // Input
    "kstack", "mstack", "briefstatus", "haveshortcut",
    // Editing and the clipboard
    "ins", "ins2", "insimg", "insimg.noundo", "dell", "delr", "candeleteall", "deleteall", "canclearall", "clearall",
    "cancut", "cut", "cancopy", "copy", "cancopyany", "copyany", "cancopyall", "copyall", "canpaste", "paste",
    "canpastereplace", "pastereplace", "selectall", "selstart", "selcount", "cursorpos", "cursorpos2",
    // Formatting
    "canstyle", "style", "style2", "cwritesel", "cwritesel.hasundo", "all", "canalign", "align", "align2",
    "cwritealign", "findalign",
    // Positions and moves
    "pos>line", "pos>line-1>pos", "line>pos", "line>itemcount", "y>line", "xy>pos", "pos>rc", "paintline1",
    "paintline2", "move",
    // Scrolling, wrapping, the page and its colours
    "vmax", "vpos", "vmax.px", "vpos.px", "vwheel", "vhostsync", "hmax", "hpos", "hpos2", "hshow", "hhostsync",
    "totalheight", "wrap", "wrapto", "wrapall", "wrapbusy", "wrapdone", "wrapstyle", "papersize", "paperwidth",
    "paperheight", "pagewidth", "pageheight", "viewwidth", "viewheight", "usebrisacolors", "auto.pagecolor",
    "pagecolor", "pagecolor2", "pagefontcolor2", "pagecolorise2", "pageoverride2", "pageselcolor", "pagefontselcolor",
    "viewcolor",
    // Documents and their history
    "ioget", "ioget2", "ioget.alt", "ioset", "ioins", "ioins.noundo", "undoon", "m.on", "undooff", "m.off", "undoclear",
    "m.clear", "canundo", "m.canundo", "undo", "m.undo", "canredo", "m.canredo", "redo", "m.redo"};

/// Compares as the engine does: ignoring the case of ASCII letters.
[[nodiscard]] constexpr bool same_directive_name(std::string_view one, std::string_view other) {
  constexpr auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
  return std::ranges::equal(one, other, [&](char a, char b) { return lower(a) == lower(b); });
}

/// The name of a directive that the engine knows. One written in the code is checked as the code is compiled, so that
/// a misspelled name does not build:
///
///     duzarezerun(core, "cursorpos", 1);   // builds
///     duzarezerun(core, "cursorpoz", 1);   // does not
///
/// One made empty names no directive, for a table whose rows need not run one; the engine refuses it as unknown.
class directive_name {
public:
  constexpr directive_name() = default;
  consteval directive_name(const char* name) : name_(name) {
    if (!is_known(name_)) throw "the engine has no directive of this name";
  }

  /// A name that comes as text, in any case; nothing when no directive has it.
  [[nodiscard]] static constexpr std::optional<directive_name> find(std::string_view name) {
    const auto* known =
        std::ranges::find_if(directive_names, [&](std::string_view entry) { return same_directive_name(entry, name); });
    if (known == std::end(directive_names)) return std::nullopt;
    return directive_name(*known, found{});
  }

  /// As it was written.
  [[nodiscard]] constexpr std::string_view text() const { return name_; }
  [[nodiscard]] constexpr bool empty() const { return name_.empty(); }

  friend constexpr bool operator==(directive_name one, directive_name other) {
    return same_directive_name(one.name_, other.name_);
  }

private:
  struct found {};
  constexpr directive_name(std::string_view name, found /*tag*/) : name_(name) {}

  static constexpr bool is_known(std::string_view name) {
    return std::ranges::any_of(directive_names,
                               [&](std::string_view entry) { return same_directive_name(entry, name); });
  }

  std::string_view name_;
};

}  // namespace orvin
