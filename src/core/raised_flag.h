#pragma once

#include <utility>

namespace orvin {

/// Sets a flag for as long as it lives, and then gives it back its old value. For work that must not run inside itself.
class [[nodiscard]] raised_flag {
public:
  explicit raised_flag(bool& flag) : flag_(flag), was_(std::exchange(flag, true)) {}
  ~raised_flag() { flag_ = was_; }
  raised_flag(const raised_flag&) = delete;
  raised_flag& operator=(const raised_flag&) = delete;

private:
  bool& flag_;
  bool was_;
};

}  // namespace orvin
