// The two stores of settings and their files.
#pragma once

namespace orvin {

/// Empties both stores and forgets what was known about their files.
void clear_stores();

}  // namespace orvin
