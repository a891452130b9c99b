#pragma once

#include <QSocketNotifier>

#include <array>
#include <csignal>

namespace orvin::platform {

/// While it lives, SIGTERM, SIGINT and SIGHUP become close events of the main window.
class close_signals {
public:
  close_signals();
  ~close_signals();
  close_signals(const close_signals&) = delete;
  close_signals& operator=(const close_signals&) = delete;

private:
  static constexpr std::array numbers = {SIGTERM, SIGINT, SIGHUP};

  QSocketNotifier notifier_;
  std::array<struct sigaction, numbers.size()> earlier_actions_ = {};
};

}  // namespace orvin::platform
