#pragma once

namespace orvin {

/// Keeps a flag on for as long as it lives: the mark of an operation that must not be entered twice.
class flag_scope {
public:
  explicit flag_scope(bool& flag) : flag_(flag) { flag_ = true; }
  ~flag_scope() { flag_ = false; }
  flag_scope(const flag_scope&) = delete;
  flag_scope& operator=(const flag_scope&) = delete;

private:
  bool& flag_;
};

}  // namespace orvin
