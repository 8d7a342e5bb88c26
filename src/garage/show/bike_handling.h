// Touching the bike itself: turning it, and taking it apart.
#pragma once

#include <map>
#include <optional>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace palun {

class Button;

// Drag the bike or the rider to turn it.
class RotateWithRaycast : public Component {
 public:
  void SelectObjectForRotation();
  void RotateObject(Object& obj, float delta) const;

  void OnUpdate(float dt) override;

  float rotationSpeed = 30;
  Handle<Object> selectedObject;
  bool isRotating = false;
};

// "Mode Trondol": a tap takes a body panel off, or lifts the engine out. Nothing is saved.
class BodyMotorClickHandler : public Component {
 public:
  void ToggleListrondol();
  void AddRestoreButton(Object& bodyPart);
  void RestoreBody(Object& bodyPart);
  void ResetBodyMesinPosition();

  void OnStart() override;
  void OnUpdate(float dt) override;

  Template buttonPrefab;
  Handle<Object> buttonParent;
  std::string targetTag = "BodyPart";
  Handle<Object> listrondol;
  Handle<Button> toggleListrondolButton;
  Handle<Object> PositionLepasMesin;
  bool isListrondolActive = false;
  Handle<Button> resetPosisiBodyMesinButton;
  Handle<Object> bodyMesin;

 private:
  void ShowMode();
  void LiftEngine(Object& engine);

  std::map<const Object*, Handle<Object>> buttonMapping;  // from a hidden part to its restore button
  std::optional<Vec3> initialPositionBodyMesin;
};

}  // namespace palun
