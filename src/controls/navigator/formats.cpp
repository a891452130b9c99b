#include "controls/navigator/formats.h"

#include <algorithm>

#include "core/text/text.h"
#include "look/icons.h"

namespace orvin {

format_list::format_list(std::string_view keys) {
  field_reader fields(keys, ';');
  for (auto key = fields.nextfield(); key && types_.size() < max_formats; key = fields.nextfield()) {
    if (auto type = describefiletype(*key)) types_.push_back(*std::move(type));
  }
}

const file_type* format_list::selected() const {
  return types_.empty() ? nullptr : &types_[static_cast<std::size_t>(index_)];
}

void format_list::select(int index) {
  index_ = std::clamp(index, 0, std::max(static_cast<int>(types_.size()) - 1, 0));
}

void format_list::select_key(std::string_view key) {
  const auto found = std::ranges::find(types_, lowertext(key), &file_type::key);
  if (found != types_.end()) index_ = static_cast<int>(found - types_.begin());
}

bool format_list::offers_extension(std::string_view extension) const {
  const std::string wanted = '+' + lowertext(extension) + '+';
  return std::ranges::any_of(
      types_, [&](const file_type& type) { return ('+' + type.key + '+').find(wanted) != std::string::npos; });
}

bool format_list::leaves_extension_open() const {
  return selected() != nullptr && selected()->key.find_first_of("*+") != std::string::npos;
}

icon_id format_icon(const file_type& type) {
  return extensionicon('.' + type.key);
}

}  // namespace orvin
