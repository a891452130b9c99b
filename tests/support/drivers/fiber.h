#pragma once

#include <ucontext.h>

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>

namespace orvin {

/// A function that runs on a stack of its own, on the same thread, and can be left and taken up again at any depth.
class fiber {
public:
  explicit fiber(std::function<void()> body);
  fiber(const fiber&) = delete;
  fiber& operator=(const fiber&) = delete;

  /// Runs the body until it suspends itself or ends. What it throws comes out here.
  void resume();
  /// From inside the body: goes back to the caller of `resume`.
  void suspend();

  /// Whether the code that asks is running on the fiber.
  [[nodiscard]] bool inside() const { return inside_; }
  [[nodiscard]] bool finished() const { return finished_; }

private:
  struct stack_extent {
    const void* bottom = nullptr;
    std::size_t size = 0;
  };

  static void enter();

  std::function<void()> body_;
  std::unique_ptr<std::byte[]> stack_;
  stack_extent caller_stack_;
  ucontext_t own_ = {};
  ucontext_t caller_ = {};
  std::exception_ptr failure_;
  bool inside_ = false;
  bool finished_ = false;
};

}  // namespace orvin
