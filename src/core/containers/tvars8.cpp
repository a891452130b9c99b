/*
 * Keeps the settings as one byte string of records laid end to end, each with a header, a name and
 * a value. Lookups walk the records from the front, going from each entry to its next offset, so
 * their cost grows with the store. Setting a name appends a fresh record and cuts out the old one,
 * which moves the entry to the end. Import builds a new string and swaps it in whole.
 */
#include "core/containers/tvars8.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "core/text/number_text.h"
#include "core/text/text.h"

namespace orvin {
namespace {

// A record is this header, then the name, then the value.
constexpr int name_length_offset = 0;
constexpr int value_length_offset = 4;
constexpr int hash_offset = 8;
constexpr int header_size = 16;

tstr8 make_record(std::string_view name, std::string_view value) {
  tstr8 bytes;
  bytes.setint32(name_length_offset, static_cast<int>(name.size()));
  bytes.setint32(value_length_offset, static_cast<int>(value.size()));
  bytes.setint64(hash_offset, namehash(name));
  bytes.addtext(name);
  bytes.addtext(value);
  return bytes;
}

/// The named lines of a text form, repeats included.
std::vector<tvars8::record> entries_in(std::string_view text) {
  std::vector<tvars8::record> entries;
  line_reader lines(text);
  while (const auto line = lines.nextline()) {
    const auto [name, rest] = split_first(*line, ':');
    // A name as long as the line means that no colon was found. For "a: b" the rest is " b" and
    // the value "b"; "a:" gives an empty value.
    if (!name.empty() && name.size() < line->size()) entries.push_back({name, rest.empty() ? rest : rest.substr(1)});
  }
  return entries;
}

}  // namespace

std::int64_t namehash(std::string_view name) {
  constexpr std::size_t hashed_length = 256;
  constexpr std::int64_t weight_scale = 10000;
  std::int64_t hash = 0;
  std::int64_t index = 0;
  for (const char character : name.substr(0, hashed_length)) {
    // The first character has index 0 and adds nothing: "a" and "b" both hash to 0, and "ab" to 66
    // * 10000 = 660000. Equal hashes therefore prove nothing, and find must still compare the
    // names.
    hash += static_cast<unsigned char>(to_upper(character)) * index * index * index * index * weight_scale;
    ++index;
  }
  return hash;
}

std::optional<tvars8::record> tvars8::nextrecord(int position) const {
  const int start = largest(position, 0);
  byte_reader reader(records_.slice(start, max_int));
  const int name_length = largest(reader.i32le(), 0);
  const int value_length = largest(reader.i32le(), 0);
  // Jumps over the stored hash. Past the last record no header fits, and that overrun is what ends
  // a walk.
  reader.seek(header_size);
  if (reader.overrun()) return std::nullopt;

  const std::string_view name = reader.text(name_length);
  const std::string_view value = reader.text(value_length);
  // For name "size" and value "10" at 0, next is 16 + 4 + 2 = 22.
  return record{name, value, start, start + static_cast<int>(reader.position())};
}

std::optional<tvars8::record> tvars8::find(std::string_view name) const {
  const std::int64_t hash = namehash(name);
  for (auto entry = nextrecord(0); entry; entry = nextrecord(entry->next)) {
    if (records_.getint64(entry->position + hash_offset) == hash && sametextnocase(entry->name, name)) return entry;
  }
  return std::nullopt;
}

std::string tvars8::gettext(std::string_view name) const {
  return std::string(find(name).value_or(record{}).value);
}

int tvars8::getintdef(std::string_view name, int fallback) const {
  const std::optional<record> entry = find(name);
  return entry ? parseint(entry->value) : fallback;
}

bool tvars8::getbooldef(std::string_view name, bool fallback) const {
  return getintdef(name, fallback ? 1 : 0) != 0;
}

void tvars8::settext(std::string_view name, std::string_view value) {
  if (name.empty()) return;

  // The old record goes last: the texts may point into it, and it must survive a failure to add the new one.
  const std::optional<record> replaced = find(name);
  records_.add(make_record(name, value));
  // Appending left the old offsets valid. The range is inclusive: a record at 0 with next 22 loses
  // bytes 0 to 21.
  if (replaced) records_.deleterange(replaced->position, replaced->next - 1);
}

void tvars8::setint(std::string_view name, int value) {
  settext(name, std::to_string(value));
}

void tvars8::setbool(std::string_view name, bool value) {
  setint(name, value ? 1 : 0);
}

tstr8 tvars8::exporttext() const {
  tstr8 text;
  for (auto entry = nextrecord(0); entry; entry = nextrecord(entry->next)) {
    text.addtext(entry->name);
    text.addtext(": ");
    text.addtext(entry->value);
    text.addtext(line_end);
  }
  return text;
}

void tvars8::importtext(std::string_view text) {
  // Setting each name in turn would search the store once a line, and take minutes over a large file.
  const std::vector<record> entries = entries_in(text);
  // Later lines overwrite earlier ones, so the last of a repeated name wins: "A: 1", "b: 2", "a:
  // 3" leaves b, then a with 3.
  std::unordered_map<std::string, const record*> last_by_name;
  for (const record& entry : entries) last_by_name[lowertext(entry.name)] = &entry;

  tstr8 imported;
  for (const record& entry : entries) {
    if (last_by_name[lowertext(entry.name)] == &entry) imported.add(make_record(entry.name, entry.value));
  }
  // Until here the store is untouched, so the text may point into it, and a failed allocation
  // loses nothing.
  records_ = std::move(imported);
}

void tvars8::importtext(byte_view text) {
  importtext(text_of(text));
}

}  // namespace orvin
