// Tags in square brackets, in any case, with which a document such as the built-in help is written:
//
//   t, h1 .. h5    the rest of the paragraph is a heading
//   ts, td         a heading whose section, up to the next one, shows only in a store or only in a desktop installation
//   ls, ld         the same for the rest of a line
//   l, c, r        the paragraph's alignment
//   programname, version, programurl ...    facts about the program
//   *, sep, banner, tep:NAME                built-in pictures
//
// Any other tag is removed.
#pragma once

#include "duzareze/record.h"

namespace orvin {

enum class installation { desktop, store };

/// Expands every tag, and puts all text that is in no "$brisa." style into "$brisa.text2". Clears the undo history.
void duzarezemarkup(tduzareze& core, installation kind);

/// The same for the installation that is running.
void duzarezetransform(tduzareze& core);

}  // namespace orvin
