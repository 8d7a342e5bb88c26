// Moving props about the world. Nothing of it is saved.
#pragma once

#include <array>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/scene/object.h"

namespace palun {

// Swaps the usual camera and controls for the editor's, which has two fixed viewpoints.
class EditMode : public Component {
 public:
  void AktifNonaktifModeEdit();
  void GantiPosisiKamera();

  void OnCreate() override;
  void OnStart() override;

  Handle<Object> kamerabawaan, editmode;
  Handle<Object> CanvasTurunMotor, CanvasEditor;
  Handle<Object> posisikameraA, posisikameraB;
  bool isEditModeActive = false;
  bool isAtPositionA = true;

 private:
  void MoveTo(bool positionA);
};

// On a camera: a tap selects a prop, and a second press drags it in the plane that faces the camera.
class RuntimeObjectSelector : public Component {
 public:
  void OnUpdate(float dt) override;
  void OnDisable() override { DeselectCurrent(); }

  Handle<Camera> mainCamera;  // unset, its own
  std::string selectableTag = "SelectableObject";
  float lineWidth = 0.02f;
  float lineLength = 1;
  Handle<Object> selectedObject;
  bool isDragging = false;

 private:
  const Camera& View() const { return mainCamera ? *mainCamera : *Self().Get<Camera>(); }
  std::optional<Vec3> OnDragPlane(Vec2 pointer) const;
  void TryStartSelectionOrDrag(Vec2 pointer);
  void StartDragging(Vec2 pointer);
  void DragSelectedObject(Vec2 pointer);
  void StopDragging();
  void SelectNewObject(Object& object);
  void DeselectCurrent();
  void CreateLineGizmos();
  void UpdateLineGizmos();

  Handle<Object> lineGizmoContainer;
  std::array<Handle<LineRenderer>, 3> axes_;
  Vec3 dragOffset = kZero;
  float dragPlaneDistance = 0;
};

}  // namespace palun
