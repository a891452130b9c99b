/*
 * Feeds the fuzzer's bytes to aniread through check_picture_reader, with a transparency derived
 * from their count.
 */
#include "imaging/codecs/icon/ani.h"
#include "picture_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvin;
  return check_picture_reader([&](raster& image) { return aniread(image, {data, size}, transparency_for(size)); });
}
