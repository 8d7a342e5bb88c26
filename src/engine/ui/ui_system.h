#pragma once

#include <map>

#include "engine/render/overlay.h"
#include "engine/system.h"
#include "engine/ui/layout_pass.h"
#include "engine/ui/pointer.h"

namespace palun {

class Input;
class TextField;
struct Touch;

// Hands fingers and typing to the controls, and paints the canvases. The first Canvas starts it.
// A frame that is neither touched nor drawn lays nothing out.
class UiSystem : public System, public OverlaySource {
 public:
  using System::System;

  // Lays everything out now. The list is good until the next layout or the end of the frame.
  const std::vector<PlacedRect>& LayOut();
  // The object that a finger at this point would go to: a handler's, or a mere obstacle such as a panel.
  Object* HitTest(Vec2 point);

  void OnInput() override;
  void Paint(Overlay& overlay) override;

  Handle<TextField> focus;

 private:
  struct Finger {
    Handle<Object> target;
    Vec2 start;
  };

  void Press(Touch& touch);
  void Follow(const Touch& touch, Finger& finger);
  void HandToScrollView(const PointerEvent& event, Finger& finger);
  void ScrollByWheel(Input& input);

  UiLayoutPass layout_;
  std::map<int, Finger> fingers_;
};

}  // namespace palun
