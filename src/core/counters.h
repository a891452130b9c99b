#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Program-wide sources of values: running counters, unique names, random numbers and the year.

namespace orvin {

/// 1, 2, 3 ...: the serial number of a new control. It restarts at 0 after the largest `int`.
[[nodiscard]] int nextserial();

/// 2, 3, 4 ...: an owner stamp. It is always above 0.
[[nodiscard]] int nextstamp();

/// Records the number that tells this run of the program from others running beside it.
void set_instance_number(int number);

/// A file name that no other call gives: "prefix-0000001234-0000000007.extension", from the instance number and a
/// counter. Prefix and extension may be empty.
[[nodiscard]] std::string uniquename(std::string_view prefix, std::string_view extension);

/// Returns the counters and the instance number to their values at the program's start.
void reset_counters();

/// Makes the random sequence repeatable. Until this is called, it is seeded differently in every run.
void seed_random(std::uint32_t seed);

/// A uniform random number from 0 up to, but not including, `limit`; 0 when the limit is below 1. Not for secrets.
[[nodiscard]] int random_below(int limit);

/// The later of `year` and the current year.
[[nodiscard]] int yearatleast(int year);
[[nodiscard]] std::string yeartext(int year);

}  // namespace orvin
