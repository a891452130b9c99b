/*
 * Hands out values from two pieces of shared state, a struct of counters and a random engine;
 * neither is locked, so threads must take turns. The year comes from the local clock instead.
 */
#include "core/counters.h"

#include <random>

#include "core/numbers.h"
#include "core/text/number_text.h"
#include "platform/files/files.h"

namespace orvin {
namespace {

struct running_counters {
  int instance_number = 0;
  int names = 0;
  int serial = 0;
  int stamp = 1;
};

constinit running_counters counters;

std::mt19937& generator() {
  static std::mt19937 engine(std::random_device{}());
  return engine;
}

int current_year() {
  return platform::local_time(platform::current_file_time()).year;
}

}  // namespace

int nextserial() {
  addnonneg(counters.serial, 1);
  return counters.serial;
}

int nextstamp() {
  counters.stamp = counters.stamp == max_int ? 1 : counters.stamp + 1;
  return counters.stamp;
}

void set_instance_number(int number) {
  counters.instance_number = number;
}

std::string uniquename(std::string_view prefix, std::string_view extension) {
  constexpr int digits = 10;
  std::string name(prefix);
  if (!prefix.empty()) name += '-';
  name += zeropad(counters.instance_number, digits) + '-' + zeropad(counters.names, digits);
  if (!extension.empty()) name += '.';
  name += extension;
  addnonneg(counters.names, 1);
  return name;
}

void reset_counters() {
  // The empty braces bring back the member initializers, so the stamp returns to 1, not 0. The
  // random engine keeps its state.
  counters = {};
}

void seed_random(std::uint32_t seed) {
  generator().seed(seed);
}

int random_below(int limit) {
  // The distribution includes both ends: limit 6 draws 0 to 5. A limit below 1 would hand it a
  // reversed range, which it doesn't allow.
  return limit < 1 ? 0 : std::uniform_int_distribution(0, limit - 1)(generator());
}

int yearatleast(int year) {
  return largest(year, current_year());
}

std::string yeartext(int year) {
  return std::to_string(yearatleast(year));
}

}  // namespace orvin
