#pragma once

#include <memory>
#include <vector>

namespace orvin {

class tbasiccontrol;

/// Freed controls that a running call still needs in memory. Each is destroyed once no call holds it any more.
class freed_controls {
public:
  freed_controls();
  ~freed_controls();
  freed_controls(const freed_controls&) = delete;
  freed_controls& operator=(const freed_controls&) = delete;

  /// Destroys the control at once when no call holds it, and otherwise keeps it.
  void keep(std::unique_ptr<tbasiccontrol> control);
  /// Destroys those that are no longer held.
  void release();
  /// Destroys them all.
  void clear();

private:
  std::vector<std::unique_ptr<tbasiccontrol>> controls_;
};

}  // namespace orvin
