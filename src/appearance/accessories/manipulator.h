#pragma once

#include <deque>

#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace palun {

class Button;
class Camera;

// Picks a part by a tap, and moves, turns and scales it in steps along the world's axes. Nothing is stored.
class UIManipulatorController : public Component {
 public:
  static constexpr size_t maxUndoSteps = 50;

  struct TransformState {
    TransformState() = default;
    explicit TransformState(Object& part)
        : position(part.Position()), rotation(part.Rotation()), scale(part.LocalScale()), transform(part) {}
    void Apply() const {
      if (transform) transform->SetWorldPose({position, rotation}).SetLocalScale(scale);
    }

    Vec3 position = kZero;
    Quat rotation = kIdentity;
    Vec3 scale = kOne;
    Handle<Object> transform;
  };

  void MoveUp() { Move(kUp); }
  void MoveDown() { Move(-kUp); }
  void MoveLeft() { Move(-kRight); }
  void MoveRight() { Move(kRight); }
  void MoveForward() { Move(kForward); }
  void MoveBackward() { Move(-kForward); }
  void RotateX_Positive() { Rotate(kRight); }
  void RotateX_Negative() { Rotate(-kRight); }
  void RotateY_Positive() { Rotate(kUp); }
  void RotateY_Negative() { Rotate(-kUp); }
  void RotateZ_Positive() { Rotate(kForward); }
  void RotateZ_Negative() { Rotate(-kForward); }
  void ScaleUp() { Scale(scaleFactor); }
  void ScaleDown() { Scale(1 / scaleFactor); }
  void ResetTransform();
  void Undo();
  void ForceDeselect();
  void ToggleUIMode() { StartRoutine(FlipUIMode()); }

  void OnStart() override;
  void OnUpdate(float dt) override;

  Color outlineColor{1, 0.92156863f, 0.015686275f, 1};
  float outlineWidth = 5;
  Handle<Camera> mainCamera;  // unset, the one that the player sees through
  std::string interactableTag = "BodyPart";
  LayerMask pickLayers = kAllLayers;
  Handle<Object> manipulationUIPanel;
  Handle<Button> uiModeToggleButton, undoButton;
  std::vector<Handle<Button>> manipulationButtons;
  float moveStep = 0.1f, rotationAngle = 15, scaleFactor = 1.1f, minScale = 0.1f;

  bool isInteractingWithUI = false;  // taps on the scene are ignored
  Handle<Object> selectedObject;
  TransformState initialObjectState;
  std::deque<TransformState> undoStack;  // the newest at the back

 private:
  void Select(Object& part);
  // Before every change. False when no part is picked.
  bool RecordState();
  void Move(Vec3 direction);
  void Rotate(Vec3 axis);
  void Scale(float factor);
  Routine FlipUIMode();
};

}  // namespace palun
