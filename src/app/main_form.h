#pragma once

#include <memory>

#include "core/system/main_loop.h"

namespace orvin {

class trepeater;

/// Fills in the calls that the library's layers make upwards. Once, before the main form is made.
void connect_layers();

/// The application object at its usual size, ready to run. Throws when it cannot be made.
[[nodiscard]] std::unique_ptr<trepeater> createrepeater(platform::window& host);

/// The program's one host window, with the converter on it.
class TForm1 final : public main_form {
public:
  TForm1();
  ~TForm1() override;

private:
  std::unique_ptr<trepeater> repeater_;
};

}  // namespace orvin
