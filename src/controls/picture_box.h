#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/containers/bytes.h"
#include "core/containers/tstr8.h"
#include "core/status.h"
#include "imaging/codecs/tea/tea.h"
#include "windowing/control.h"
#include "windowing/menu_list.h"

namespace orvin {

struct picture_box_options {
  std::string emptytext;        ///< shown for the dimensions while there is no picture
  bool offerdefault = true;     ///< the menu offers "Default Image..."
  bool allowsyscolors = false;  ///< a picture may have its black drawn in the text colour
};

/// Holds one small TEA picture and shows it beside a table of its properties. Its "tea." commands open, save, copy and
/// paste the picture and switch its two flags. The caption names the picture.
class tbasictea : public tbasiccontrol {
public:
  explicit tbasictea(control_owner owner);

  [[nodiscard]] picture_box_options& options() { return options_; }
  [[nodiscard]] const picture_box_options& options() const { return options_; }

  /// Empty when there is no picture.
  [[nodiscard]] const tstr8& getdata() const { return data_; }
  /// Takes a TEA picture, byte for byte where it is within the maximum size, else shrunk with its shape kept. False,
  /// and no change, for anything else.
  bool setdata(byte_view picture);
  /// Takes the picture away. The table then gives both flags as on.
  void clear();

  /// The same from an image of 8, 24 or 32 bits, and back.
  status storeimage(const raster& image, tea_options flags);
  status toimage(raster& image) const { return teatoimage(data_, image); }

  /// Holds for the pictures that are stored from now on.
  void setmaxsize(extent size);

  /// The toolbars whose "tea." links the box enables and disables. Either may be null.
  void settoolbars(tbasictoolbar* first, tbasictoolbar* second);
  void cleartoolbars() { settoolbars(nullptr, nullptr); }

  /// False for a command that is not the box's. One that fails shows its error and leaves the picture as it was.
  bool runcommand(std::string_view command);

  [[nodiscard]] int prefheight(int width) override;
  /// The values of the table.
  [[nodiscard]] std::vector<shown_caption> captions() const override;
  bool action(const input_state& input) override;

protected:
  void timer() override;
  void paint(control_canvas& target) override;
  void fillmenu(menu_request& menu) override;
  bool menucommand(std::string_view menu_name, const command_report& pick) override;

private:
  struct table_row {
    std::string_view label;
    std::string value;
  };

  /// That of the picture; without one, of no size.
  [[nodiscard]] tea_header header() const;
  void update_links();

  status restore_default();
  status open_file();
  status save_file();
  [[nodiscard]] status copy() const;
  status paste(std::optional<tea_options> flags);
  status set_flag(bool tea_options::*flag, bool on);
  status toggle(bool tea_options::*flag) { return set_flag(flag, !(header().*flag)); }

  [[nodiscard]] std::string title() const;
  [[nodiscard]] std::array<table_row, 5> table() const;
  [[nodiscard]] rect picture_area() const;
  [[nodiscard]] rect row_area(int row) const;
  void paint_header(control_canvas& target) const;
  void paint_picture(control_canvas& target) const;
  void paint_table(control_canvas& target) const;

  picture_box_options options_;
  tstr8 data_;
  extent maxsize_ = {20, 20};
  std::array<control_ref<tbasictoolbar>, 2> toolbars_;
  std::int64_t linksdue_ = 0;
  /// The flags while there is no picture: none in a new box, both once a picture was taken away.
  tea_options emptyflags_ = {.version = 1, .transparent = false, .syscolors = false};
};

tbasictea& addtea(tbasiccontrol& parent, extent maxsize, std::string_view caption, std::string_view hint = {});

/// The two toolbars of a dialog that works a picture box.
enum class picture_box_bar { top, bottom };

/// A link of those toolbars: its caption, icon, command and, as the hint, help.
struct picture_box_link {
  menu_row row;
  picture_box_bar bar = picture_box_bar::top;
};

/// In the order of the bars. Most are also rows of the box's menu.
[[nodiscard]] std::span<const picture_box_link> picture_box_links();

/// Forgets the file and the format that the picture boxes used last.
void forget_picture_box_file();

}  // namespace orvin
