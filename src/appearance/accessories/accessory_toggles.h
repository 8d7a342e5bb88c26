// Small components that show, hide, move or colour one part of a bike. Only the fender is stored.
#pragma once

#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace palun {

class Button;
class Light;
class Text;

// Fits or removes the fenders as stored.
class ActivatorSpakbor : public Component {
 public:
  void OnStart() override;

  std::vector<Handle<Object>> gameObjekSpakbor;
};

class SpakborController : public Component {
 public:
  void OnStart() override;

  std::vector<Handle<Object>> spakborMotorArray;
  Handle<Button> tombolSpakbor;
  Handle<Text> tombolLabel;
  bool isActive = true;

 private:
  void Show() const;
};

// Gives the lights the colour of the selected headlight.
class BiledColorActivator : public Component {
 public:
  void OnStart() override;

  Handle<Light> lightBiledDekat, lightBiledJauh, lightBiledSenja;
};

// Lifts and lowers the seat.
class ToggleJok : public Component {
 public:
  static constexpr Vec3 openRotation{-70, 0, 0};
  static constexpr float animationSpeed = 2;  // motions per second

  void OnStart() override;
  void Close() {
    if (isJokOpen) Swing();
  }

  Handle<Object> jok;
  Handle<Button> toggleButton;
  Handle<Text> buttonText;
  bool isJokOpen = false;
  Vec3 closedRotation = kZero;

 private:
  void Swing();
  Routine RotateTo(Quat end);
};

// Shows a radiator whose fan spins, in the body's paint.
class ToggleRadiator : public Component {
 public:
  void OnStart() override;
  void OnLateUpdate(float dt) override;

  Handle<Object> radiator, spinner, bodyMesh;
  Handle<Button> toggleButton;
  Handle<Text> buttonText;
  MaterialPtr bodyMeshMaterial;
  bool isRadiatorActive = false;

 private:
  void Switch();
  void PaintFan();
};

}  // namespace palun
