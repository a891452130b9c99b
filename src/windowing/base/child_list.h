#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace orvin {

class tbasiccontrol;

/// Owns the children of a control, or the top-level windows of a system. Their order is that of layout, painting and
/// hit testing. A child that leaves only frees its position, so a walk by position survives whatever a handler does.
class tchildlist {
public:
  tchildlist();
  /// Destroys the children from the last to the first.
  ~tchildlist();
  tchildlist(const tchildlist&) = delete;
  tchildlist& operator=(const tchildlist&) = delete;

  /// The positions in use, free ones included.
  [[nodiscard]] std::size_t count() const { return children_.size(); }

  /// Null at a free position and past the end.
  [[nodiscard]] tbasiccontrol* listget(std::size_t position) const;

  /// Puts the child into the first free position.
  void listadd(std::unique_ptr<tbasiccontrol> child);

  /// Hands the child over and frees its position; null when it is not in the list.
  [[nodiscard]] std::unique_ptr<tbasiccontrol> release(const tbasiccontrol& child);

private:
  std::vector<std::unique_ptr<tbasiccontrol>> children_;
};

}  // namespace orvin
