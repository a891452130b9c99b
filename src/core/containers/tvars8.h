#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/containers/bytes.h"
#include "core/containers/tstr8.h"
#include "core/tracking.h"

namespace orvin {

/// The store in which all settings live: texts by name, in the order in which they were last set. Names are compared
/// ignoring case, and an empty name is never stored.
class tvars8 {
public:
  /// One entry. Its texts point into the store, and hold until that changes.
  struct record {
    std::string_view name;
    std::string_view value;
    int position = 0;  ///< where it starts in the store
    int next = 0;      ///< where the following one starts
  };

  void clear() { records_.clear(); }

  [[nodiscard]] bool exists(std::string_view name) const { return find(name).has_value(); }
  [[nodiscard]] std::optional<record> find(std::string_view name) const;

  /// The entry that starts at `position`; nothing after the last. To walk them all:
  ///
  ///     for (auto entry = store.nextrecord(0); entry; entry = store.nextrecord(entry->next))
  [[nodiscard]] std::optional<record> nextrecord(int position) const;

  /// An absent name gives an empty text, 0 or false. So does a value that is no number, and any number but 0 is true.
  [[nodiscard]] std::string gettext(std::string_view name) const;
  [[nodiscard]] int getint(std::string_view name) const { return getintdef(name, 0); }
  [[nodiscard]] bool getbool(std::string_view name) const { return getint(name) != 0; }

  /// The fallback is for an absent name only.
  [[nodiscard]] int getintdef(std::string_view name, int fallback) const;
  [[nodiscard]] bool getbooldef(std::string_view name, bool fallback) const;

  void settext(std::string_view name, std::string_view value);
  void setint(std::string_view name, int value);
  void setbool(std::string_view name, bool value);

  /// The text form: a line "name: value" for each entry, ended by CR LF.
  [[nodiscard]] tstr8 exporttext() const;

  /// Replaces all entries by those of a text form. Lines without a colon are skipped, and nothing is trimmed but the
  /// one character after the colon.
  void importtext(std::string_view text);
  void importtext(byte_view text);

private:
  tstr8 records_;
  [[no_unique_address]] instance_counter<object_kind::vars8> counter_;
};

/// A hash of a name that ignores case: the quick test by which the store passes over other names.
[[nodiscard]] std::int64_t namehash(std::string_view name);

}  // namespace orvin
