/*
 * Expands and produces the LZW code streams of GIF images, cut into sub-blocks that begin with
 * their length and end with an empty one. The decoder joins the sub-blocks, expands the codes into
 * a buffer that doubles as its dictionary, and puts interlaced rows in order last. The encoder
 * keeps its strings in a hash table and passes codes to a code_writer, whose finish() must come
 * last. Both sides widen their codes at the same point of the stream, so a change to one needs the
 * same change to the other.
 */
#include "imaging/codecs/gif/lzw.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace orvin {
namespace {

constexpr int widest_code = 12;
constexpr std::uint32_t code_count = 1U << widest_code;
constexpr std::size_t longest_sub_block = 255;

class code_reader {
public:
  explicit code_reader(byte_view bytes) : bytes_(bytes) {}

  /// Nothing when the bytes end first.
  std::optional<std::uint32_t> read(int width) {
    if (pending_count_ < width && !refill(width)) return std::nullopt;
    const auto code = static_cast<std::uint32_t>(pending_ & ((1U << width) - 1));
    pending_ >>= width;
    pending_count_ -= width;
    return code;
  }

private:
  bool refill(int width) {
    // A refill happens with fewer than 12 bits pending, so 6 bytes more make at most 59 and fit in
    // 64.
    const std::size_t count = std::min<std::size_t>(bytes_.size(), 6);
    for (std::size_t i = 0; i < count; ++i, pending_count_ += 8) pending_ |= std::uint64_t{bytes_[i]} << pending_count_;
    bytes_ = bytes_.subspan(count);
    return pending_count_ >= width;
  }

  byte_view bytes_;
  std::uint64_t pending_ = 0;
  int pending_count_ = 0;
};

// Every string of the dictionary has been decoded before, so the decoder notes only where, and copies it from there in
// blocks. With the 256 byte values standing in front of the output, a literal is such a string too.
constexpr std::size_t literal_count = 256;
constexpr std::size_t copy_block = 16;

struct earlier_string {
  std::uint32_t start;
  std::uint32_t length;
};

/// May write up to a block too much. The last byte of a string that is being defined is its own first one.
void copy_string(const std::uint8_t* from, std::uint8_t* to, std::size_t length) {
  std::size_t done = 0;
  do {
    std::memmove(to + done, from + done, copy_block);
    done += copy_block;
  } while (done < length);
  // A string that is being defined starts just before `to`, so its last byte is the first one
  // written here. It was not there yet when a short string's block was read, and is copied again
  // now.
  to[length - 1] = from[length - 1];
}

/// Fills `history` from `literal_count` up to `end`, or until the codes end or make no sense. Returns how far it got.
std::uint32_t expand_codes(code_reader codes, int minimum_size, std::uint8_t* history, std::uint32_t end) {
  const std::uint32_t clear_code = 1U << minimum_size;
  const std::uint32_t end_code = clear_code + 1;
  std::array<earlier_string, code_count> strings;
  // Above a minimum size of 8 there are more literal codes than byte values, and they wrap round.
  for (std::uint32_t code = 0; code < clear_code; ++code) strings[code] = {code % std::uint32_t{literal_count}, 1};

  int width = minimum_size + 1;
  std::uint32_t next_free = end_code + 1;
  std::uint32_t previous_length = 0;  // none, after a clear code
  std::uint32_t at = literal_count;
  while (at < end) {
    const std::optional<std::uint32_t> code = codes.read(width);
    if (!code || *code == end_code) break;
    if (*code == clear_code) {
      width = minimum_size + 1;
      next_free = end_code + 1;
      previous_length = 0;
      continue;
    }

    if (previous_length > 0 && next_free < code_count) {
      // The new string is the previous one plus the first byte of this one, which will stand right
      // behind it. It is entered before the code is checked, as the code may name it: with a
      // minimum size of 8, codes 5 and 258 expand to 5, 5, 5.
      strings[next_free++] = {at - previous_length, previous_length + 1};
      // Once string 511 is entered, next_free is 512 and codes are read with 10 bits. From 4096 on
      // nothing is added until a clear code.
      if (next_free >= 1U << width && width < widest_code) ++width;
    }
    // Entries from here on are unset, so such a code ends the decoding with what has been
    // expanded.
    if (*code >= next_free) break;

    const earlier_string found = strings[*code];
    previous_length = std::min(found.length, end - at);
    copy_string(history + found.start, history + at, previous_length);
    at += previous_length;
  }
  return at;
}

std::vector<std::uint8_t> deinterlaced(byte_reader rows, extent size) {
  struct pass {
    int first_row;
    int step;
  };
  std::vector<std::uint8_t> indices(rows.size());
  // Ten rows are stored in the order 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
  for (const auto [first_row, step] : {pass{0, 8}, pass{4, 8}, pass{2, 4}, pass{1, 2}}) {
    for (int y = first_row; y < size.height; y += step) {
      std::ranges::copy(rows.take(size.width), indices.begin() + std::ptrdiff_t{y} * size.width);
    }
  }
  return indices;
}

/// Packs codes into sub-blocks.
class code_writer {
public:
  explicit code_writer(tstr8& stream) : stream_(stream) {}

  void write(std::uint32_t code, int width) {
    // At most 7 bits wait here, so a 12-bit code makes 19. Code 256 in 9 bits gives a byte of 0
    // and leaves a 1 waiting.
    pending_ |= code << pending_count_;
    for (pending_count_ += width; pending_count_ >= 8; pending_count_ -= 8, pending_ >>= 8) {
      block_.push_back(static_cast<std::uint8_t>(pending_));
      if (block_.size() == longest_sub_block) write_block();
    }
  }

  void finish() {
    if (pending_count_ > 0) write(0, 8 - pending_count_);
    if (!block_.empty()) write_block();
    stream_.addbyte(0);
  }

private:
  void write_block() {
    stream_.addbyte(static_cast<std::uint8_t>(block_.size()));
    stream_.add(block_);
    block_.clear();
  }

  tstr8& stream_;
  std::vector<std::uint8_t> block_;
  std::uint32_t pending_ = 0;
  int pending_count_ = 0;
};

}  // namespace

std::vector<std::uint8_t> read_sub_blocks(byte_reader& bytes) {
  std::vector<std::uint8_t> content;
  while (const std::size_t length = bytes.u8()) {
    const byte_view block = bytes.take(length);
    content.insert(content.end(), block.begin(), block.end());
  }
  return content;
}

void skip_sub_blocks(byte_reader& bytes) {
  while (const std::size_t length = bytes.u8()) bytes.skip(length);
}

std::vector<std::uint8_t> lzwdecode(byte_view stream, extent size, row_order order) {
  const std::size_t count = static_cast<std::size_t>(size.width) * size.height;
  if (count == 0) return {};
  // Room for the literals, the pixels and the overshoot of the last copy. Pixels that the stream
  // does not reach stay 0, and so do all of them when the minimum size is 12 or more.
  std::vector<std::uint8_t> history(literal_count + count + copy_block);
  std::iota(history.begin(), history.begin() + literal_count, std::uint8_t{0});

  byte_reader bytes(stream);
  if (const int minimum_size = bytes.u8(); minimum_size < widest_code) {
    const std::vector<std::uint8_t> codes = read_sub_blocks(bytes);
    const std::uint32_t reached = expand_codes(code_reader(codes), minimum_size, history.data(), literal_count + count);
    std::fill_n(history.begin() + reached, copy_block, 0);  // what the last copy wrote too much
  }

  history.erase(history.begin(), history.begin() + literal_count);
  history.resize(count);
  if (order == row_order::interlaced) return deinterlaced(byte_reader(history), size);
  return history;
}

void lzwencode(byte_view indices, tstr8& stream) {
  constexpr int minimum_size = 8;
  constexpr std::uint32_t clear_code = 1U << minimum_size;
  constexpr std::uint32_t end_code = clear_code + 1;

  stream.addbyte(minimum_size);
  code_writer codes(stream);
  thashtable strings;
  int width = minimum_size + 1;
  std::uint32_t next_free = 0;
  const auto write = [&](std::uint32_t code) {
    codes.write(code, width);
    // Tested before the string that follows this code is added, because the decoder enters that
    // string one code later.
    if (next_free >= 1U << width) ++width;
  };
  const auto start_over = [&] {
    codes.write(clear_code, width);
    strings.clear();
    width = minimum_size + 1;
    next_free = end_code + 1;
  };

  start_over();
  if (!indices.empty()) {
    std::uint32_t current = indices.front();
    for (const std::uint8_t index : indices.subspan(1)) {
      // Codes stay below 4096, so a code and an index fit in 20 bits without clashing.
      const std::uint32_t key = current << 8 | index;
      if (const std::optional<std::uint32_t> longer = strings.find(key)) {
        current = *longer;
        continue;
      }
      write(current);
      current = index;
      // Starting over at 4095 keeps the width from passing 12 bits.
      if (next_free == code_count - 1) {
        start_over();
      } else {
        strings.add(key, next_free++);
      }
    }
    write(current);
  }
  write(end_code);
  codes.finish();
}

}  // namespace orvin
