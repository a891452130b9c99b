#pragma once

#include <cstdint>
#include <string_view>

namespace orvin {

class tbasiccolors;
class tbasiccols;
class tbasicmenu;
class tbasicscroll;
class tbasictoolbar;

/// The "Color" page of the Options dialog: the list of schemes, the editor beside it, and their commands.
/// It adds itself to a dialog, and has to live for as long as that runs.
class scheme_page {
public:
  static constexpr std::string_view name = "color";

  explicit scheme_page(tbasicscroll& dialog);
  scheme_page(const scheme_page&) = delete;
  scheme_page& operator=(const scheme_page&) = delete;

  /// For the dialog's timer: the editor follows the scheme in use, and the links that and the clipboard.
  void refreshoptions();

  /// The panel in which the editor scrolls.
  [[nodiscard]] tbasicscroll& editor_column() const { return editor_column_; }

private:
  void add_links();
  void fillschememenus();
  void coloroptionsmenu();
  void run(std::string_view command);
  void save_applied_scheme();

  tbasicscroll& page_;
  tbasictoolbar& schemebar_;
  tbasiccols& schemecols_;
  tbasicmenu& schemelist_;
  tbasicscroll& editor_column_;
  tbasiccolors& schemeeditor_;
  std::int64_t colsdue_ = 0;
  std::int64_t barsdue_ = 0;
};

}  // namespace orvin
