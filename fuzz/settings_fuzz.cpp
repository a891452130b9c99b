// A settings file and a pasted colour scheme are both text from outside.

#include <cstdlib>

#include "look/schemes.h"
#include "look/settings.h"
#include "support/worlds/test_host.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvin;
  // Built on the first input and kept for all later ones.
  static const test_host host;
  const std::string_view text = text_of({data, size});

  tvars8 settings;
  settings.importtext(text);
  normalisesettings(settings);
  // Normalising must settle in one pass, so a second call that still reports a change stops the
  // run.
  if (normalisesettings(settings)) std::abort();

  // The remainder gives -20 to 20: a size of 45 gives 4 - 20 = -16.
  if (const auto scheme = schemefromtext(text, static_cast<int>(size % 41) - 20)) {
    const auto again = schemefrompaste(schemecol3(*scheme));
    if (!again || schemetoinfo(*again).title != schemetoinfo(*scheme).title) std::abort();
  }
  return 0;
}
