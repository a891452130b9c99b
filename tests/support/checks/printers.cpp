/*
 * Writes geometry and status values as short text; a rectangle reuses the printers of its size and
 * corner, and so reads like `30 x 20 at (5, 7)`.
 */
#include "support/checks/printers.h"

namespace orvin {

std::ostream& operator<<(std::ostream& out, point value) {
  return out << '(' << value.x << ", " << value.y << ')';
}

std::ostream& operator<<(std::ostream& out, extent value) {
  return out << value.width << " x " << value.height;
}

std::ostream& operator<<(std::ostream& out, const rect& value) {
  return out << value.size() << " at " << value.origin();
}

std::ostream& operator<<(std::ostream& out, error value) {
  return out << error_text(value);
}

std::ostream& operator<<(std::ostream& out, status value) {
  return out << (value ? "success" : value.text());
}

}  // namespace orvin
