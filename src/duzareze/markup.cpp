/*
 * Turns the bracketed tags in an engine's text into styles, pictures and program facts.
 * duzarezetransform picks the installation, and duzarezemarkup runs the job: a markup_expander
 * walks the old text once, copies what lies between tags into a new text, and lets each tag change
 * how the following characters are written, drop them, or insert something. The old text stays in
 * place until the new one is complete; caret, base style and layout are brought up to date after
 * that.
 */
#include "duzareze/markup.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/containers/tables.h"
#include "core/system/directives.h"
#include "core/system/program.h"
#include "core/text/text.h"
#include "duzareze/editing/edits.h"
#include "duzareze/editing/formatting.h"
#include "duzareze/editing/tables.h"
#include "duzareze/layout/wrapping.h"
#include "duzareze/undo/history.h"
#include "imaging/codecs/image_io.h"
#include "imaging/codecs/tea/tea.h"
#include "look/icons.h"
#include "look/startup.h"

namespace orvin {
namespace {

struct heading_tag {
  std::string_view tag;
  std::string_view style;
  std::optional<installation> only_in;
};

constexpr heading_tag heading_tags[] = {
    {"t", "$brisa.header2"},
    {"ts", "$brisa.header2", installation::store},
    {"td", "$brisa.header2", installation::desktop},
    {"h1", "$brisa.header1"},
    {"h2", "$brisa.header2"},
    {"h3", "$brisa.header3"},
    {"h4", "$brisa.header4"},
    {"h5", "$brisa.header5"},
};

struct line_tag {
  std::string_view tag;
  installation only_in;
};

constexpr line_tag line_tags[] = {{"ls", installation::store}, {"ld", installation::desktop}};

struct align_tag {
  std::string_view tag;
  paragraph_align align;
};

constexpr align_tag align_tags[] = {
    {"l", paragraph_align::left}, {"c", paragraph_align::center}, {"r", paragraph_align::right}};

struct fact_tag {
  std::string_view tag;
  std::string_view on_desktop;
  std::string_view in_store;
};

constexpr fact_tag fact_tags[] = {
    {"programmode", "Desktop Application", "Windows Store App"},
    {"programscope", "Windows 95-11 and Wine", "Windows 11"},
};

struct address_tag {
  std::string_view tag;
  std::string_view directive;
};

constexpr address_tag address_tags[] = {
    {"programurl", "nprogram"},     {"nprogram", "nprogram"},  {"programzip", "nprogramzip"},
    {"nprogramzip", "nprogramzip"}, {"vprogram", "vprogram"},  {"vprogramzip", "vprogramzip"},
    {"softwareurl", "software"},    {"vintageurl", "vintage"}, {"instagramurl", "instagram"},
    {"facebookurl", "facebook"},    {"twitterurl", "twitter"}, {"kwurl", "portal"},
};

std::string maker_address(std::string_view directive) {
  return runshelldirective(directive, {}, directive_mode::query);
}

std::string maker_name() {
  std::string name = maker_address("portal");
  for (const std::string_view prefix : {"https://", "http://", "www."}) {
    if (starts_with_nocase(name, prefix)) name.erase(0, prefix.size());
  }
  return name;
}

/// Empty for a tag that stands for no text.
std::string text_for(std::string_view tag, installation kind) {
  if (const fact_tag* fact = find_row(fact_tags, &fact_tag::tag, tag)) {
    return std::string(kind == installation::store ? fact->in_store : fact->on_desktop);
  }
  if (const address_tag* address = find_row(address_tags, &address_tag::tag, tag))
    return maker_address(address->directive);
  if (tag == "programname") return std::string(programtitle);
  if (tag == "programversion" || tag == "version") return std::string(program_version());
  return tag == "kwname" ? maker_name() : std::string();
}

std::optional<icon_id> icon_for(std::string_view tag) {
  constexpr std::string_view icon_prefix = "tep:";
  if (tag.starts_with(icon_prefix)) return iconidbyname(tag.substr(icon_prefix.size()));
  if (tag == "*") return icon_id::bullet;
  if (tag == "sep") return icon_id::separator;
  return tag == "banner" ? iconidbyname("helpbanner") : std::nullopt;
}

// Goes by way of a PNG because picture slots hold encoded data. Null when the icon cannot be
// decoded or encoded; its tag then leaves nothing behind.
std::optional<int> add_icon_picture(tduzareze& core, icon_id icon) {
  tbasicimage image = imagenew32(1, 1);
  if (!teatoimage(iconpicture(icon), image)) return std::nullopt;
  const result<tstr8> png = imagewrite(image, "png");
  if (!png) return std::nullopt;
  return duzarezepictureadd(core, *png);
}

/// Copies a document from its start to its end, expanding as it goes, so that no character is looked at twice.
class markup_expander {
public:
  markup_expander(tduzareze& core, installation kind) : core_(core), source_(core.document.content), kind_(kind) {}

  // The text before a tag is kept or dropped as earlier tags decided. The tag is passed over
  // before it is obeyed, so that obey can move position_ further on. Moving the output out means
  // that an expander serves only once.
  styled_text expand() && {
    while (const std::optional<text_range> tag = next_tag()) {
      advance_to(tag->start, !skipping_);
      advance_to(tag->end(), false);
      obey(lowertext(source_.characters({tag->start + 1, tag->count - 2})), source_.index(tag->start));
    }
    advance_to(source_.length() + 1, !skipping_);
    output_.end_with_line_end();
    return std::move(output_);
  }

private:
  /// With its brackets. Tags do not nest: each "[" begins anew.
  std::optional<text_range> next_tag() const {
    // In "[a[h1]x" the "]" is at offset 5, and searching back from it finds the "[" at offset 2:
    // the tag is {3, 4}, and "[a" is copied as text.
    const std::string_view text = source_.characters();
    const std::size_t close = text.find(']', text.find('[', position_ - 1));
    if (close == std::string_view::npos) return std::nullopt;
    const std::size_t open = text.rfind('[', close);
    return text_range{static_cast<int>(open) + 1, static_cast<int>(close - open) + 1};
  }

  // Stops before `end`. Line ends reset heading and alignment even in dropped text, so that
  // neither leaks into the next paragraph.
  void advance_to(int end, bool keep) {
    for (; position_ < end; ++position_) {
      const char character = source_.character(position_);
      if (keep) write(character, source_.index(position_));
      if (character != paragraph_mark) continue;
      heading_ = nullptr;
      align_ = nullptr;
    }
  }

  // Alignment goes to the line end, where duzarezeparaalign reads it, and the heading style to the
  // characters before it. A picture's index names no style, so it is never mapped.
  void write(char character, int index) {
    style_mapper* change = character == paragraph_mark ? align_ : heading_;
    output_.append(character, change && is_text_character(character) ? (*change)(index) : index);
  }

  // Headings are looked up even while skipping, because only a heading can end a skipped section.
  // Inserted text takes the style of the tag's "[".
  void obey(const std::string& tag, int index) {
    if (const heading_tag* heading = find_row(heading_tags, &heading_tag::tag, tag)) return begin_section(*heading);
    if (skipping_) return;

    if (const line_tag* line = find_row(line_tags, &line_tag::tag, tag)) {
      // The line end is dropped too, so that a line that opens with the tag leaves no empty
      // paragraph.
      if (line->only_in != kind_) advance_to(source_.next_line_end(position_) + 1, false);
    } else if (const align_tag* row = find_row(align_tags, &align_tag::tag, tag)) {
      align_ = &mapper(row->tag, [row](character_style& style) { style.align = row->align; });
    } else if (const std::optional<icon_id> icon = icon_for(tag)) {
      write_picture(*icon);
    } else {
      for (const char character : text_for(tag, kind_)) write(character, index);
    }
  }

  void begin_section(const heading_tag& heading) {
    // "h1" names no installation, so kind_ is compared with itself and the section shows; "ts" on
    // a desktop compares store with desktop and is skipped.
    skipping_ = heading.only_in.value_or(kind_) != kind_;
    if (skipping_) return;
    heading_ = &mapper(heading.tag, [&heading](character_style& style) { style.name = heading.style; });
  }

  style_mapper& mapper(std::string_view tag, const style_mapper::change& how) {
    // The first use of a tag makes its mapper; later calls ignore `how`. heading_ and align_ may
    // point into the map because std::map never moves its elements as it grows.
    return mappers_.try_emplace(tag, core_, how).first->second;
  }

  void write_picture(icon_id icon) {
    if (!accepts_pictures(core_)) return;
    // A failed icon stays in the map as null and is not tried again; a repeated bullet shares one
    // picture slot.
    const auto [entry, is_new] = pictures_.try_emplace(icon);
    std::optional<int>& index = entry->second;
    if (is_new) index = add_icon_picture(core_, icon);
    if (index) write(picture_character, *index);
  }

  tduzareze& core_;
  const styled_text& source_;
  installation kind_;
  int position_ = 1;
  styled_text output_;

  bool skipping_ = false;
  style_mapper* heading_ = nullptr;  ///< for the rest of the paragraph
  style_mapper* align_ = nullptr;    ///< for its line end
  std::map<std::string_view, style_mapper> mappers_;
  std::map<icon_id, std::optional<int>> pictures_;
};

}  // namespace

void duzarezemarkup(tduzareze& core, installation kind) {
  duzarezeundoclear(core);
  styled_text& content = core.document.content;
  // The expander reads `content` while building a separate text, so a length_error on the way
  // leaves it unchanged.
  content = markup_expander(core, kind).expand();
  core.cursor.caret = content.clamp(core.cursor.caret);
  core.cursor.anchor = core.cursor.caret;
  // Has to follow the expansion: by then the headings carry "$brisa." styles, which this call
  // leaves alone.
  duzarezefontall(core, "~$brisa.text2");

  duzarezewrapqueue(core, {0, core.cursor.caret + wrapchunklong});
  core.cursor.showcaret = true;
  duzarezemarkchanged(core);
}

void duzarezetransform(tduzareze& core) {
  duzarezemarkup(core, appmode() ? installation::store : installation::desktop);
}

}  // namespace orvin
