#pragma once

#include <ostream>

#include "core/status.h"
#include "platform/geometry.h"

// How the shared value types read in a failed expectation.
namespace orvin {

std::ostream& operator<<(std::ostream& out, point value);
std::ostream& operator<<(std::ostream& out, extent value);
std::ostream& operator<<(std::ostream& out, const rect& value);
std::ostream& operator<<(std::ostream& out, error value);
std::ostream& operator<<(std::ostream& out, status value);

}  // namespace orvin
