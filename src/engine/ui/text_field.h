#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/pointer.h"

namespace palun {

class Text;

// One line of typed text. A tap gives it the keyboard; Return, Escape or a tap elsewhere takes it away.
class TextField : public Control {
 public:
  TextField() { sinksWhenHeld = false; }

  std::string GetText() const;
  // Does not raise the events.
  void SetText(std::string_view text);
  // Takes in this frame's typing, and returns whether it keeps the keyboard. Called by the UI.
  bool Type(const Input& input);

  void OnPointerClick(const PointerEvent&) override;
  void ShowState() override;

  size_t characterLimit = 200;
  bool digitsOnly = false;
  Event<const std::string&> onValueChanged, onSubmit;
  Handle<Text> label;
  Handle<Object> placeholder;

 private:
  void Append(std::string_view text);

  std::u32string codes_;
};

}  // namespace palun
