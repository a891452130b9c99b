#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/containers/bytes.h"
#include "imaging/image.h"

namespace orvin {

class control_canvas;
class tbasiccontrol;

/// The picture that a control shows. It has a timer of its own, which reads requested files and turns the cells of an
/// animation.
class control_picture {
public:
  explicit control_picture(tbasiccontrol& owner);
  ~control_picture();
  control_picture(const control_picture&) = delete;
  control_picture& operator=(const control_picture&) = delete;

  /// Asking for the file that is showing does not read it again.
  void request(std::string_view file_name, bool animated);
  void setpicture(byte_view bytes, bool animated);

  [[nodiscard]] const raster& image() const { return image_; }
  [[nodiscard]] std::string info_text() const;
  void paint(control_canvas& target) const;

private:
  struct file_request {
    std::string name;
    bool animated = false;

    friend bool operator==(const file_request&, const file_request&) = default;
  };

  void picturetick();
  void decode(byte_view bytes, bool animated);
  void turn_cell();

  tbasiccontrol& owner_;
  tbasicimage image_ = imagenew32(1, 1);
  bool animated_ = false;
  std::optional<file_request> picturerequest_;
  std::optional<file_request> pictureloaded_;
  std::int64_t framedue_ = 0;
};

}  // namespace orvin
