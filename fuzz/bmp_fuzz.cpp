/*
 * Feeds the fuzzer's bytes to bmpread through check_picture_reader, which supplies the image.
 */
#include "imaging/codecs/bmp/bmp.h"
#include "picture_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvin;
  return check_picture_reader([&](raster& image) { return bmpread(image, {data, size}); });
}
