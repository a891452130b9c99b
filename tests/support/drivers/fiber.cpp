/*
 * Gives a function its own stack and moves between it and the caller with ucontext, telling the
 * address sanitizer before and after a switch. `resume` saves the caller and enters the fiber;
 * `suspend` does the reverse.
 */
#include "support/drivers/fiber.h"

#include <utility>

// The address sanitizer must be told of every change of stack. Without it these weak symbols are null.
extern "C" {
// NOLINTBEGIN(bugprone-reserved-identifier)
[[gnu::weak]] void __sanitizer_start_switch_fiber(void** saved, const void* bottom, std::size_t size);
[[gnu::weak]] void __sanitizer_finish_switch_fiber(void* saved, const void** old_bottom, std::size_t* old_size);
// NOLINTEND(bugprone-reserved-identifier)
}

namespace orvin {
namespace {

constexpr std::size_t stack_size = std::size_t{8} << 20;

// `makecontext` starts `enter` without arguments, so the fiber to run is handed over here.
fiber* resuming = nullptr;

void announce_switch(void** saved, const void* bottom, std::size_t size) {
  if (__sanitizer_start_switch_fiber != nullptr) __sanitizer_start_switch_fiber(saved, bottom, size);
}

void confirm_switch(void* saved, const void** old_bottom, std::size_t* old_size) {
  if (__sanitizer_finish_switch_fiber != nullptr) __sanitizer_finish_switch_fiber(saved, old_bottom, old_size);
}

/// `swapcontext`, which the sanitizer would wrap with a warning and with the loss of what it knows about the stack.
[[gnu::noinline]] void switch_context(ucontext_t& from, const ucontext_t& to) {
  // `getcontext` returns a second time when this context is taken up again. The flag, volatile so
  // that it is read from the stack, then ends the call.
  volatile bool came_back = false;
  getcontext(&from);
  if (came_back) return;
  came_back = true;
  setcontext(&to);
}

}  // namespace

fiber::fiber(std::function<void()> body) : body_(std::move(body)), stack_(new std::byte[stack_size]) {
  getcontext(&own_);
  own_.uc_stack.ss_sp = stack_.get();
  own_.uc_stack.ss_size = stack_size;
  makecontext(&own_, enter, 0);
}

void fiber::enter() {
  fiber& self = *resuming;
  confirm_switch(nullptr, &self.caller_stack_.bottom, &self.caller_stack_.size);
  try {
    self.body_();
  } catch (...) {
    // An exception cannot unwind onto the caller's stack, so `resume` throws it there.
    self.failure_ = std::current_exception();
  }
  self.finished_ = true;
  // The null tells the sanitizer that this stack is done with.
  announce_switch(nullptr, self.caller_stack_.bottom, self.caller_stack_.size);
  setcontext(&self.caller_);
}

void fiber::resume() {
  if (finished_) return;
  resuming = this;
  inside_ = true;
  void* saved = nullptr;
  announce_switch(&saved, stack_.get(), stack_size);
  switch_context(caller_, own_);
  confirm_switch(saved, nullptr, nullptr);
  inside_ = false;
  // Cleared as it is thrown, so it comes out once.
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void fiber::suspend() {
  void* saved = nullptr;
  announce_switch(&saved, caller_stack_.bottom, caller_stack_.size);
  switch_context(own_, caller_);
  confirm_switch(saved, &caller_stack_.bottom, &caller_stack_.size);
}

}  // namespace orvin
