#pragma once

#include "app/preferences.h"

namespace orvin {

class document;
class tbasictoolbar;

/// The links along the top of the main window.
class main_toolbar {
public:
  explicit main_toolbar(tbasictoolbar& bar);

  [[nodiscard]] link_settings settings() const;
  void setsettings(const link_settings& links);

  /// Enables the links that have something to work on.
  void follow(const document& shown);

private:
  tbasictoolbar& bar_;
};

}  // namespace orvin
