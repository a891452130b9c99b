#pragma once

#include <string_view>

#include "support/worlds/test_host.h"

namespace orvin {

/// A test host on which the library has been started, and is forgotten again afterwards.
class test_look {
public:
  explicit test_look(const test_host_options& options = {});
  ~test_look();
  test_look(const test_look&) = delete;
  test_look& operator=(const test_look&) = delete;

  test_host& host() { return host_; }

  /// Stores a system setting and applies it.
  void set(std::string_view key, std::string_view value);
  void set(std::string_view key, int value);

private:
  test_host host_;
};

}  // namespace orvin
