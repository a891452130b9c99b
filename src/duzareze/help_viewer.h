#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/containers/bytes.h"
#include "windowing/panels/scroll.h"

namespace orvin {

class tbasickwp;

/// A paragraph of the help that is written in a heading style.
struct help_topic {
  int position = 1;  ///< where the paragraph starts, from 1
  std::string caption;

  friend bool operator==(const help_topic&, const help_topic&) = default;
};

/// The built-in help: a read-only document under a toolbar for its topics, text size and colours.
class tmainhelp : public tbasicscroll {
public:
  /// Shows a document, which may be compressed, with its markup expanded.
  tmainhelp(control_owner owner, byte_view packed_document);

  [[nodiscard]] tbasickwp& viewer() const { return viewer_; }
  /// In the order of the document.
  [[nodiscard]] const std::vector<help_topic>& topics() const { return topics_; }

protected:
  void timer() override;
  void fillmenu(menu_request& menu) override;
  bool menucommand(std::string_view menu_name, const command_report& pick) override;

private:
  void toolbarclick(std::string_view command);
  bool run(std::string_view command);
  void show_topics();
  void follow_settings();

  tbasickwp& viewer_;
  std::vector<help_topic> topics_;
  std::int64_t timerdue_ = 0;
};

/// The program's guide, as the build packed it from assets/help.txt.
[[nodiscard]] byte_view packed_guide();

/// Adds a viewer of that guide to a side panel. This is what `windowinghooks().makehelppanel` is to be.
tbasiccontrol& makehelppanel(tbasiccontrol& side_panel);

}  // namespace orvin
