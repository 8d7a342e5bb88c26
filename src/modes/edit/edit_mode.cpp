/*
 * Switches the player between the normal view and an editing view, and lets a finger pick and drag
 * props there. EditMode toggles two pairs of objects and puts the editing camera at one of two
 * fixed poses. RuntimeObjectSelector works apart from it: each frame it reads the first touch,
 * turns it into a ray, and selects, drags or lets go. The selected prop carries three coloured
 * axis lines, which are placed again after the touch is handled.
 */
#include "modes/edit/edit_mode.h"

#include "engine/app.h"
#include "engine/physics/physics.h"
#include "modes/edit/scene_editor.h"

namespace palun {

void EditMode::OnCreate() {
  if (GetScene().Instance<RTE>()) {
    GetLog().Info("Runtime Editor (RTE) sudah siap.");
  } else {
    GetLog().Warning(
        "Runtime Editor (RTE) belum siap atau belum dibuat. Fitur edit mungkin tidak berfungsi optimal.");
  }
  SetActive(kamerabawaan, false);
}

void EditMode::OnStart() {
  // All three start hidden, whether or not the references below are complete.
  for (Object* object : {CanvasTurunMotor, CanvasEditor, editmode}) SetActive(object, false);
  if (kamerabawaan && editmode && posisikameraA && posisikameraB) return MoveTo(true);
  GetLog().Error(
      "Pastikan semua referensi (Kamera Bawaan, Kamera Edit Mode, Posisi A, Posisi B) sudah di assign di "
      "Inspector "
      "pada script EditMode!");
  // A disabled component makes AktifNonaktifModeEdit return at once, so MoveTo, which does not
  // check its handles, is not reached from there.
  SetEnabled(false);
}

void EditMode::MoveTo(bool positionA) {
  isAtPositionA = positionA;
  editmode->SetWorldPose((positionA ? posisikameraA : posisikameraB)->WorldPose());
}

void EditMode::AktifNonaktifModeEdit() {
  if (!IsEnabled()) return;
  isEditModeActive = !isEditModeActive;
  // The two loops always set opposite states, so the editing pair and the usual pair are not shown
  // together.
  for (Object* editing : {CanvasEditor, editmode}) SetActive(editing, isEditModeActive);
  for (Object* usual : {CanvasTurunMotor, kamerabawaan}) SetActive(usual, !isEditModeActive);
  // Each entry starts at position A, wherever the camera was when editing last ended.
  if (isEditModeActive) MoveTo(true);
  GetLog().Info("{}", isEditModeActive ? "Mode Edit Aktif. Kamera di Posisi A."
                                       : "Mode Edit Nonaktif. Kamera Bawaan Aktif.");
}

void EditMode::GantiPosisiKamera() {
  if (!isEditModeActive) return GetLog().Warning("Tidak bisa ganti posisi karena Mode Edit tidak aktif.");
  MoveTo(!isAtPositionA);
  GetLog().Info("Kamera Edit Mode pindah ke Posisi {}.", isAtPositionA ? 'A' : 'B');
}

void RuntimeObjectSelector::OnUpdate(float /*dt*/) {
  const std::vector<Touch>& touches = GetInput().Touches();
  // Only the first finger counts, and a touch over the UI neither selects nor drags.
  if (!touches.empty() && !touches.front().overUi) {
    const Touch& finger = touches.front();
    // Began comes first, so a drag can start and follow the finger in the same frame. Ended comes
    // last, so the final position still moves the prop.
    if (finger.phase == TouchPhase::Began) TryStartSelectionOrDrag(finger.position);
    if (isDragging) DragSelectedObject(finger.position);
    if (finger.phase == TouchPhase::Ended) StopDragging();
  }
  UpdateLineGizmos();
}

void RuntimeObjectSelector::TryStartSelectionOrDrag(Vec2 pointer) {
  constexpr float kReach = 100;
  const auto hit = GetApp().Service<Physics>().Raycast(View().ScreenPointToRay(pointer), kReach);
  // This is the object that holds the collider itself, so the tag must be on that object and not
  // just on a parent.
  Object* touched = hit ? &hit->collider->Self() : nullptr;
  // Pressing the selected prop again drags it. A press on something else, or on nothing within
  // reach, clears the selection first, and a tagged object then becomes the new one.
  if (touched && touched == selectedObject) return StartDragging(pointer);
  DeselectCurrent();
  if (touched && touched->Tag() == selectableTag) SelectNewObject(*touched);
}

std::optional<Vec3> RuntimeObjectSelector::OnDragPlane(Vec2 pointer) const {
  const Ray ray = View().ScreenPointToRay(pointer);
  // The plane lies at a fixed depth along the camera's forward axis, so a slanted ray must go
  // further to meet it. At depth 10 with a dot product of 0.8 the distance is 12.5. A ray parallel
  // to the plane gives no finite distance, and a plane behind the camera a negative one; both
  // yield no point.
  const float distance = dragPlaneDistance / Dot(ray.direction, View().Self().Forward());
  return std::isfinite(distance) && distance > 0 ? std::optional(ray.At(distance)) : std::nullopt;
}

void RuntimeObjectSelector::StartDragging(Vec2 pointer) {
  const Vec3 position = selectedObject->Position();
  isDragging = true;
  GetLog().Info("Start Dragging {}", selectedObject->Name());
  // OnDragPlane reads this depth, so it must be set before the offset is worked out.
  dragPlaneDistance = Dot(position - View().Self().Position(), View().Self().Forward());
  // Keeping the gap between the prop's origin and the touched point stops the prop from jumping to
  // the finger. If the ray misses the plane the offset is zero.
  dragOffset = position - OnDragPlane(pointer).value_or(position);
}

void RuntimeObjectSelector::DragSelectedObject(Vec2 pointer) {
  const std::optional<Vec3> point = OnDragPlane(pointer);
  if (point && selectedObject) selectedObject->SetPosition(*point + dragOffset);
}

void RuntimeObjectSelector::StopDragging() {
  // The exchange makes a second call silent, as when DeselectCurrent runs with no drag under way.
  if (std::exchange(isDragging, false) && selectedObject)
    GetLog().Info("Stop Dragging {}", selectedObject->Name());
}

void RuntimeObjectSelector::SelectNewObject(Object& object) {
  selectedObject = object;
  GetLog().Info("Object Selected: {}", object.Name());
  CreateLineGizmos();
}

void RuntimeObjectSelector::DeselectCurrent() {
  if (!selectedObject) return;
  GetLog().Info("Deselecting: {}", selectedObject->Name());
  // Must come before the handle is cleared, since it logs the name of the selected prop.
  StopDragging();
  selectedObject = nullptr;
  if (lineGizmoContainer) std::exchange(lineGizmoContainer, nullptr)->Destroy();
}

void RuntimeObjectSelector::CreateLineGizmos() {
  constexpr std::array kAxes{std::pair{"X_Axis", Color{1, 0, 0}}, std::pair{"Y_Axis", Color{0, 1, 0}},
                             std::pair{"Z_Axis", Color{0, 0, 1}}};
  // The container is added to the scene and not to the prop. The lines have no points yet;
  // UpdateLineGizmos gives them some at the end of the same update.
  lineGizmoContainer = GetScene().AddObject("LineGizmoContainer_" + selectedObject->Name());
  for (size_t axis = 0; axis < axes_.size(); ++axis) {
    axes_[axis] = lineGizmoContainer->AddChild(kAxes[axis].first).Add<LineRenderer>();
    axes_[axis]->color = kAxes[axis].second;
    axes_[axis]->width = lineWidth;
  }
}

void RuntimeObjectSelector::UpdateLineGizmos() {
  if (!selectedObject || !lineGizmoContainer) return;
  const Vec3 origin = selectedObject->Position();
  // Mat3(lineLength) has the length on its diagonal, so its columns are the world axes at that
  // length: with 2, column 1 is (0, 2, 0). The lines do not turn with the prop.
  for (int axis = 0; axis < 3; ++axis) axes_[axis]->points = {origin, origin + Mat3(lineLength)[axis]};
}

}  // namespace palun
