# cmake -DNAME=name -DINPUT=file -DOUTPUT=file.cpp -P embed.cmake
#
# Writes the source of `orvin::assets::NAME()`, which gives the bytes of INPUT.
file(READ "${INPUT}" digits HEX)
string(REGEX REPLACE "(..)" "0x\\1," bytes "${digits}")
file(WRITE "${OUTPUT}" "#include \"assets/${NAME}.h\"

std::span<const std::uint8_t> orvin::assets::${NAME}() {
  static constexpr std::uint8_t bytes[] = {${bytes}};
  return bytes;
}
")
