#pragma once

#include <string>
#include <string_view>

namespace orvin {

class format_list;

enum class name_purpose { open, save };

/// What the text of a name field stands for.
///
/// The field holds display text, mostly without the extension, so it cannot name every file. While its text is as
/// `offer` left it, it therefore stands for the offered name, byte for byte. Any other text was typed, and is made
/// safe.
class name_entry {
public:
  /// Takes a name from the file system, and gives the text for the field.
  [[nodiscard]] std::string offer(std::string_view name, const format_list& formats);

  /// The text for the field once another format was chosen: without an extension that belongs to one of the formats.
  [[nodiscard]] std::string follow_format(std::string_view text, const format_list& formats);

  /// The file's name, without a folder; empty when the text names none. It has the selected format's extension, unless
  /// an offered name is to be opened.
  [[nodiscard]] std::string file_name(std::string_view text, const format_list& formats, name_purpose purpose) const;

private:
  [[nodiscard]] bool stands_for_offer(std::string_view text) const;

  std::string offered_;
  std::string shown_part_;  ///< the bytes of `offered_` that the field shows
};

}  // namespace orvin
