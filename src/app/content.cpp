/*
 * Hands out the pictures built into the program and puts the samples on the in-memory drive. The
 * pictures come from the asset functions, except the folder picture, which the look's store of
 * artwork supplies.
 */
#include "app/content.h"

#include "assets/clouds_jpg.h"
#include "assets/program_icon_png.h"
#include "assets/rose_jpg.h"
#include "core/files/memory_files.h"
#include "core/files/paths.h"
#include "look/artwork.h"
#include "look/places/places.h"

namespace orvin {
namespace {

constexpr std::string_view sample_clouds_name = "Clouds.jpg";

}  // namespace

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

// The drive has to be on before anything is written to it. The first write that fails ends the
// work with its error, and files written before it stay on the drive.
status install_samples() {
  enableramdisk("Sample Images");
  const auto on_drive = [](std::string_view name) { return std::string(store_root).append(name); };
  if (const status written = writeramfile(on_drive(sample_rose_name), sample_rose()); !written) return written;
  if (const status written = writeramfile(on_drive(sample_clouds_name), sample_clouds()); !written) return written;
  return writefolderimage(store_root, samples_folder_picture());
}

}  // namespace orvin
