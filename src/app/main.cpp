#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/system/main_loop.h"
#include "core/system/program.h"
#include "core/system/timers.h"
#include "platform/application.h"
#include "platform/screen.h"

namespace orvin {
namespace {

/// An empty window in the middle of the work area, painted by a timer whenever it needs it.
class blank_form : public main_form {
public:
  blank_form() {
    const rect area = platform::work_area();
    window().set_title(programtitle);
    window().set_bounds(area.inset(area.height() / 4));
    window().set_event_handler([this](const platform::event& event) { handle(event); });
    addtimer<&blank_form::paint>(*this, paint_interval);
  }

  ~blank_form() override { removetimer<&blank_form::paint>(*this); }

private:
  static constexpr std::int64_t paint_interval = 50;
  static constexpr std::uint8_t grey = 0xE0;

  void handle(const platform::event& event) {
    if (event.kind == platform::event_kind::close) setcloserequest();
    if (event.kind == platform::event_kind::resize) needs_paint_ = true;
  }

  void paint() {
    if (!needs_paint_) return;
    needs_paint_ = false;
    const extent size = window().size();
    const std::vector<std::uint8_t> pixels(std::size_t{4} * size.width * size.height, grey);
    const rect all = rect::at({}, size);
    window().present({.data = pixels.data(), .size = size}, {&all, 1});
  }

  bool needs_paint_ = true;
};

}  // namespace
}  // namespace orvin

int main(int argc, char** argv) {
  const orvin::platform::application host({.arguments = {argv + std::min(argc, 1), argv + argc}});
  return orvin::runmainloop(std::make_unique<orvin::blank_form>) ? EXIT_SUCCESS : EXIT_FAILURE;
}
