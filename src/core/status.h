#pragma once

#include <concepts>
#include <new>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace orvin {

/// The failures that a user may be told of.
enum class error {
  task_failed,
  out_of_memory,
  unknown_format,
  data_corrupt,
  unsupported_format,
  unexpected_error,
  bad_file_name,
  file_not_found,
  file_in_use,
  out_of_disk_space,
  index_out_of_range,
};

/// What the user reads for a failure.
std::string_view error_text(error failure);

/// Success (the default, so `return {};`) or the error that stood in its way.
class [[nodiscard]] status {
public:
  constexpr status() = default;
  constexpr status(error failure) : failure_(failure) {}

  constexpr bool ok() const { return !failure_; }
  constexpr explicit operator bool() const { return ok(); }

  /// Only for a status that is not `ok()`.
  constexpr error failure() const { return *failure_; }

  /// The error's text; empty on success.
  std::string_view text() const { return failure_ ? error_text(*failure_) : std::string_view{}; }

  friend constexpr bool operator==(status, status) = default;

private:
  std::optional<error> failure_;
};

/// A value, or the error that kept it from being made.
template <typename T>
class [[nodiscard]] result {
public:
  result(const T& value) : value_(value) {}
  result(T&& value) : value_(std::move(value)) {}
  result(error failure) : outcome_(failure) {}

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }

  status outcome() const { return outcome_; }
  error failure() const { return outcome_.failure(); }
  std::string_view text() const { return outcome_.text(); }

  /// These are only for a result that is `ok()`.
  T& operator*() & { return *value_; }
  const T& operator*() const& { return *value_; }
  T&& operator*() && { return *std::move(value_); }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }

  T value_or(T fallback) && { return std::move(value_).value_or(std::move(fallback)); }

private:
  std::optional<T> value_;
  status outcome_;
};

/// Runs `work`, which returns a status or a result, and turns a failed allocation into "Out of memory".
/// For the few boundaries where outside data decides how much is allocated.
template <std::invocable Work>
auto guard_memory(Work&& work) -> decltype(work()) {
  try {
    return std::forward<Work>(work)();
  } catch (const std::bad_alloc&) {
    return error::out_of_memory;
  } catch (const std::length_error&) {
    return error::out_of_memory;
  }
}

}  // namespace orvin
