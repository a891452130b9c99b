#pragma once

#include <string>
#include <string_view>

#include "windowing/control.h"

namespace orvin {

/// A tick box with its caption, switched by a click or by Enter.
class tbasictick : public tbasiccontrol {
public:
  tbasictick(control_owner owner, std::string_view caption);

  [[nodiscard]] const std::string& ticklabel() const { return caption(); }
  [[nodiscard]] bool ticked() const { return ticked_; }
  /// A change fires `onchange` at once.
  void setticked(bool ticked);

  [[nodiscard]] int prefheight(int width) override;
  [[nodiscard]] int prefwidth() override;
  bool action(const input_state& input) override;

protected:
  void timer() override { checkstate(); }
  void paint(control_canvas& target) override;

private:
  void checkstate();
  [[nodiscard]] int label_left() const;

  bool ticked_ = false;
  bool pointer_was_inside_ = false;
  [[no_unique_address]] instance_counter<object_kind::tick> counter_;
};

}  // namespace orvin
