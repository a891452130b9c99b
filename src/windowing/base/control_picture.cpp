#include "windowing/base/control_picture.h"

#include <algorithm>
#include <array>

#include "core/system/main_loop.h"
#include "core/system/timers.h"
#include "core/text/number_text.h"
#include "core/text/text.h"
#include "imaging/access.h"
#include "imaging/codecs/image_io.h"
#include "look/zoom.h"
#include "windowing/control.h"
#include "windowing/control_canvas.h"

namespace orvin {
namespace {

constexpr int tick_interval = 50;
constexpr int longest_delay = 1000;

/// Whether the picture's transparency came as alpha, and not as the colour of its first pixel.
bool carries_alpha(const raster& image) {
  constexpr std::array<std::string_view, 5> formats = {"png", "gif", "ani", "ico", "cur"};
  return std::ranges::find(formats, lowertext(image.info().formatname)) != formats.end();
}

}  // namespace

control_picture::control_picture(tbasiccontrol& owner) : owner_(owner) {
  addtimer<&control_picture::picturetick>(*this, tick_interval);
}

control_picture::~control_picture() {
  removetimer<&control_picture::picturetick>(*this);
}

void control_picture::request(std::string_view file_name, bool animated) {
  picturerequest_ = file_request{std::string(file_name), animated};
}

void control_picture::setpicture(byte_view bytes, bool animated) {
  picturerequest_.reset();
  pictureloaded_.reset();
  decode(bytes, animated);
}

void control_picture::picturetick() {
  if (!owner_.isusable()) return;
  if (picturerequest_ && picturerequest_ != pictureloaded_) {
    pictureloaded_ = picturerequest_;
    decode(read_picture_file(picturerequest_->name).value_or({}), picturerequest_->animated);
  }
  if (animated_ && msclock() >= framedue_) turn_cell();
}

void control_picture::decode(byte_view bytes, bool animated) {
  image_.info().option = animated ? alpha_option : 0;
  if (!imageread(image_, bytes)) image_ = imagenew32(1, 1);
  image_.info().currentcell = 0;
  animated_ = animated;
  // The first cell is shown for the whole of its delay, as every later one is, and not only until the next tick.
  framedue_ = msclock() + std::clamp(image_.info().delay, tick_interval, longest_delay);
  owner_.requestpaint();
}

void control_picture::turn_cell() {
  tanimationinformation& animation = image_.info();
  const int next = animation.delay > 0 && animation.currentcell + 1 < animation.cells ? animation.currentcell + 1 : 0;
  if (changeint(animation.currentcell, next)) owner_.requestpaint();
  framedue_ = msclock() + std::clamp(animation.delay, tick_interval, longest_delay);
}

std::string control_picture::info_text() const {
  if (image_.width() <= 1 || image_.height() <= 1) return {};
  const cell_layout layout = imagecells(image_);
  std::string text = commanumber(layout.cell_size.width) + "w x " + commanumber(layout.cell_size.height) + "h";
  if (image_.info().sourcebits != 0) text += " | " + std::to_string(image_.info().sourcebits) + " bit";
  if (layout.cells > 1) text += " | " + commanumber(layout.cells) + " cells";
  return text;
}

void control_picture::paint(control_canvas& target) const {
  const rect cell = cellrect(image_, image_.info().currentcell);
  const rect& room = target.info().inner;
  if ((cell.width() <= 1 && cell.height() <= 1) || room.empty()) return;

  const extent size = fitinbox(room.size(), cell.size());
  const point corner = room.origin() + point{(room.width() - size.width) / 2, (room.height() - size.height) / 2};
  compose_options options = {.clip = room, .use_source_alpha = true};
  if (animated_ && image_.info().transparent && !carries_alpha(image_)) {
    options.keying = key_mode::skip;
    options.key = imagepixel(image_, {0, 0});
  }
  target.drawimage(fixed_box::of(rect::at(corner, size)), image_, cell, options);
}

}  // namespace orvin
