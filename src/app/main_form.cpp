/*
 * Joins the library's layers to the dialogs and help panel above them, and puts the converter on
 * the host window. `connect_layers` has to run before the form is made, whose constructor builds
 * the converter and then sets the icon.
 */
#include "app/main_form.h"

#include <array>

#include "app/content.h"
#include "app/repeater.h"
#include "controls/dialogs/standard_dialogs.h"
#include "controls/options/options_dialog.h"
#include "duzareze/help_viewer.h"
#include "imaging/codecs/image_io.h"
#include "imaging/host_pixels.h"
#include "windowing/hooks.h"

namespace orvin {
namespace {

constexpr extent start_size = {1300, 800};

void give_program_icon(platform::window& host) {
  tbasicimage icon = imagenew32(1, 1);
  // An icon that cannot be decoded is passed over, and the window opens without it.
  if (imageread(icon, program_icon())) host.set_icon(std::array{host_view(icon)});
}

}  // namespace

// The other tables are filled by what owns their functions: `startsystem` and the application object's base.
void connect_layers() {
  windowing_hooks& hooks = windowinghooks();
  hooks.showoptions = showoptions;
  hooks.restoredefaults = restoredefaults;
  hooks.updatezoomlabels = updatezoomlabels;
  hooks.makehelppanel = makehelppanel;
  hooks.ask = [](tbasicsystem& system, std::string_view question, std::string_view ok_caption) {
    return querymessage(system, question, {.buttons = {.ok_caption = ok_caption}});
  };
}

std::unique_ptr<trepeater> createrepeater(platform::window& host) {
  auto repeater = std::make_unique<trepeater>(host, start_size);
  // A second step, run once the constructor has finished and the object is complete.
  repeater->aftercreate();
  return repeater;
}

TForm1::TForm1() : repeater_(createrepeater(window())) {
  give_program_icon(window());
}

// Defined here because the header only declares `trepeater`, and deleting it needs the full type.
TForm1::~TForm1() = default;

}  // namespace orvin
