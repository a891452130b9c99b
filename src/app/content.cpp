#include "app/content.h"

#include "assets/clouds_jpg.h"
#include "assets/program_icon_png.h"
#include "assets/rose_jpg.h"
#include "look/artwork.h"

namespace orvin {

byte_view sample_rose() {
  return assets::rose_jpg();
}

byte_view sample_clouds() {
  return assets::clouds_jpg();
}

byte_view samples_folder_picture() {
  return stored_picture(picture_id::samples_folder);
}

byte_view program_icon() {
  return assets::program_icon_png();
}

}  // namespace orvin
