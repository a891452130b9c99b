/*
 * Reads RTF in one pass, taking a brace, a control word, a symbol or a character at a time. A
 * stack of groups holds the kind and character format in force: an opening brace copies the format
 * around it, and a closing one returns to it. Characters that reach the document get a number for
 * the format of the top group, which is also their key in the stored styles. Colours are looked up
 * when a \cf word is met, so the colour table has to come before the words that use it.
 */
#include "duzareze/formats/rtf.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "core/numbers.h"
#include "core/text/number_text.h"
#include "core/text/text.h"

namespace orvin {
namespace {

// The last backslash belongs to the match: another control word or symbol must follow "rtf1" at
// once, as in "{\rtf1\ansi".
constexpr std::string_view signature = "{\\rtf1\\";
constexpr std::size_t deepest_stored_group = 1000;
constexpr std::size_t most_colors = 1000;
constexpr char no_break_space = '\xA0';
constexpr std::size_t hex_escape_digits = 2;   // \'hh
constexpr double half_points_per_point = 2.0;  // \fs counts half points

constexpr std::pair<std::string_view, bool font_flags::*> flag_words[] = {
    {"b", &font_flags::bold},
    {"i", &font_flags::italic},
    {"ul", &font_flags::underline},
    {"strike", &font_flags::strikeout},
};

constexpr std::pair<std::string_view, std::uint8_t bgr_pixel::*> channel_words[] = {
    {"red", &bgr_pixel::red},
    {"green", &bgr_pixel::green},
    {"blue", &bgr_pixel::blue},
};

enum class group_kind { text, colors, dropped };

struct rtf_format {
  font_flags flags;
  int size = 10;
  colorvalue color = black_color;

  friend bool operator==(const rtf_format&, const rtf_format&) = default;
};

struct rtf_group {
  group_kind kind = group_kind::text;
  rtf_format format;
};

struct control_word {
  std::string name;  ///< in lower case
  std::optional<int> parameter;
};

constexpr bool is_letter(char character) {
  return is_lower(character) || is_upper(character);
}

class rtf_reader {
public:
  explicit rtf_reader(byte_view bytes) : source_(bytes) {}

  stored_document read() && {
    // The main group is on the stack from the start, so its opening brace is skipped, not read.
    // Its closing brace empties the stack and ends the loop, whatever bytes follow. That stop also
    // keeps groups_.back() valid in the other methods.
    source_.skip(1);
    while (!source_.at_end() && !groups_.empty()) read_next();
    return std::move(document_);
  }

private:
  std::string_view rest() const { return text_of(source_.rest()); }
  group_kind kind() const { return unstored_depth_ > 0 ? group_kind::dropped : groups_.back().kind; }

  std::string_view take_while(bool (*belongs)(char)) {
    const std::string_view text = rest();
    return source_.text(std::ranges::find_if_not(text, belongs) - text.begin());
  }

  void read_next() {
    const auto character = static_cast<char>(source_.u8());
    switch (character) {
      case '{': return open_group();
      case '}': return close_group();
      case '\\': return is_letter(charat(rest(), 1)) ? obey(read_word()) : read_symbol();
      case '\n': return;
      case ';': return kind() == group_kind::colors ? end_color() : write(character);
      default: return write(character);
    }
  }

  // Looks at the input just behind the opening brace and at the parent, so it must run before the
  // new group is pushed. A group inside a dropped group or a colour table is dropped as well.
  group_kind kind_of_new_group() const {
    if (kind() != group_kind::text) return group_kind::dropped;
    if (starts_with_nocase(rest(), signature.substr(1))) return group_kind::text;
    return starts_with_nocase(rest(), "\\colortbl") && !colors_read_ ? group_kind::colors : group_kind::dropped;
  }

  // The main group counts towards the limit, so 999 nested groups are stored. Deeper ones are only
  // counted, and kind() reports them as dropped until the count is back to zero.
  void open_group() {
    if (groups_.size() == deepest_stored_group) {
      ++unstored_depth_;
    } else {
      groups_.push_back({kind_of_new_group(), groups_.back().format});
    }
  }

  void close_group() {
    if (unstored_depth_ > 0) {
      --unstored_depth_;
      return;
    }
    if (kind() == group_kind::colors) {
      // A last colour without its semicolon still becomes an entry.
      if (color_) end_color();
      colors_read_ = true;
    }
    groups_.pop_back();
  }

  control_word read_word() {
    control_word word{.name = lowertext(take_while(is_letter))};
    // A minus sign counts only before a digit: "\fs-3" has the parameter -3, while "\b-x" leaves
    // "-x" to be read as text. The digit is tested first because accept consumes the sign.
    const bool negative = is_digit(charat(rest(), 2)) && source_.accept("-");
    if (const std::string_view digits = take_while(is_digit); !digits.empty()) {
      word.parameter = negative ? -parseint(digits) : parseint(digits);
    }
    // One blank ends the word and is not text; a second one is.
    source_.accept(" ");
    return word;
  }

  void read_symbol() {
    const auto symbol = static_cast<char>(source_.u8());
    if (symbol == '\\' || symbol == '{' || symbol == '}') write(symbol);
    if (symbol == '~') write(no_break_space);
    if (symbol == '\'') read_hex_character();
  }

  // "\'e9" writes the character 0xE9. In "\'4g" only the 4 is a hex digit: it is skipped, nothing
  // is written, and the g is read as ordinary text.
  void read_hex_character() {
    const std::string_view digits = rest().substr(0, hex_escape_digits);
    std::uint8_t code = 0;
    const std::size_t used =
        std::from_chars(digits.data(), digits.data() + digits.size(), code, 16).ptr - digits.data();
    source_.skip(used);
    if (used == hex_escape_digits) write(static_cast<char>(code));
  }

  void obey(const control_word& word) {
    if (kind() == group_kind::colors) return read_channel(word);
    if (kind() != group_kind::text) return;
    if (word.name == "pard") started_ = true;
    // Paragraph ends before the first character are left out, so the document does not open with
    // empty lines.
    if (word.name == "par" && !document_.content.empty()) write(paragraph_mark);
    if (started_) change_format(word, groups_.back().format);
  }

  void change_format(const control_word& word, rtf_format& format) const {
    for (const auto& [name, flag] : flag_words) {
      // A missing parameter compares unequal to 0, so "\b" and "\b1" turn bold on and "\b0" turns
      // it off.
      if (word.name == name) format.flags.*flag = word.parameter != 0;
    }
    if (word.name == "ulnone") format.flags.underline = false;
    if (!word.parameter) return;
    // The table holds black from the start, so there is always an entry to clamp to. With three
    // entries, \cf7 takes entry 2.
    if (word.name == "cf") format.color = colors_[std::clamp(*word.parameter, 0, static_cast<int>(colors_.size()) - 1)];
    if (word.name == "fs") format.size = clamp_font_size(round_to_int(*word.parameter / half_points_per_point));
  }

  void read_channel(const control_word& word) {
    for (const auto& [name, channel] : channel_words) {
      if (word.name != name) continue;
      if (!color_) color_.emplace();
      *color_.*channel = clamp_byte(word.parameter.value_or(0));
    }
  }

  /// An empty first entry is the automatic colour, which the table begins with anyway.
  void end_color() {
    // For "\colortbl;\red255;" the first semicolon adds nothing and the second adds red as entry
    // 1, which \cf1 then finds. A later empty entry is added, so that the numbers after it do not
    // shift.
    const bool automatic = !color_ && !color_ended_;
    const bgr_pixel color = std::exchange(color_, std::nullopt).value_or(bgr_pixel{});
    if (!automatic && colors_.size() < most_colors) colors_.push_back(rgbcolor(color.red, color.green, color.blue));
    color_ended_ = true;
  }

  // Characters enter the content only here, so callers need not check the group or whether "\pard"
  // has been seen.
  void write(char character) {
    if (kind() == group_kind::text && started_ && is_text_character(character)) {
      document_.content.append(character, style_number(groups_.back().format));
    }
  }

  // Runs of one format are answered from last_number_ without a search. Formats A, B, A get the
  // numbers 0, 1, 0.
  int style_number(const rtf_format& format) {
    if (formats_.empty() || formats_[last_number_] != format) {
      const auto known = std::ranges::find(formats_, format);
      last_number_ = known != formats_.end() ? static_cast<int>(known - formats_.begin()) : add_style(format);
    }
    return last_number_;
  }

  /// A full table gives up its last entry.
  int add_style(const rtf_format& format) {
    // This keeps the number at document_table_size - 1 or below, the range that index_importer's
    // arrays cover.
    if (std::ssize(formats_) == document_table_size) formats_.pop_back();
    const auto number = static_cast<int>(formats_.size());
    formats_.push_back(format);
    document_.styles[number].style = {
        .name = "Arial", .size = format.size, .flags = format.flags, .color = format.color};
    return number;
  }

  byte_reader source_;
  stored_document document_;
  std::vector<rtf_group> groups_{rtf_group{}};
  std::size_t unstored_depth_ = 0;
  bool started_ = false;

  std::vector<colorvalue> colors_{black_color};
  std::optional<bgr_pixel> color_;  ///< the entry being read
  bool color_ended_ = false;
  bool colors_read_ = false;

  std::vector<rtf_format> formats_;  ///< those of `document_.styles`
  int last_number_ = 0;
};

}  // namespace

result<stored_document> duzarezertfread(byte_view bytes) {
  // The reader relies on this check when it skips the first byte as the main group's brace.
  if (!starts_with_nocase(text_of(bytes), signature)) return error::unknown_format;
  return rtf_reader(bytes).read();
}

}  // namespace orvin
