/*
 * Decides which camera each editor window looks through and raises that camera's priority while
 * the window holds it. A window first takes the scene's editor camera, then registers with the RTE
 * instance, whose event hands it the RTE's own choice.
 */
#include "modes/edit/scene_editor.h"

#include "engine/scene/scene.h"

namespace palun {
namespace {

constexpr int kEditorPriority = 10;

Camera* EditorCamera(const Scene& scene) {
  const Object* object = scene.Find("KameraEditor", Include::Hidden);
  return object ? object->Get<Camera>() : nullptr;
}

}  // namespace

void RTE::OnCreate() {
  GetScene().SetInstance(this);
  camera_ = EditorCamera(GetScene());
  // Falls back from the named camera to the scene's current one, and then to a new child camera.
  if (!camera_) camera_ = Camera::Current(GetScene());
  if (!camera_) camera_ = Self().AddChild("RTECamera").Add<Camera>();
  camera_->SetEnabled(true);
  onWindowRegistered.Add(*this, &RTE::OnWindowRegistered);
}

void RTE::RegisterWindow(RTESceneWindow& window) {
  windows_.emplace_back(window);
  onWindowRegistered.Raise(window);
}

void RTE::UnregisterWindow(const RTESceneWindow& window) {
  std::erase_if(windows_, [&](const RTESceneWindow* other) { return other == &window; });
}

void RTE::OnWindowRegistered(RTESceneWindow& window) { window.SetCamera(camera_); }

void RTESceneWindow::SetCamera(Camera* camera) {
  // Take back the old boost before adding the new one: setting the same camera twice leaves it at
  // +10, not +20.
  if (camera_) camera_->priority -= kEditorPriority;
  camera_ = camera;
  if (camera_) camera_->priority += kEditorPriority;
}

void RTESceneWindow::OnCreate() {
  SetCamera(EditorCamera(GetScene()));
  if (auto* editor = GetScene().Instance<RTE>()) editor->RegisterWindow(*this);
}

void RTESceneWindow::OnDestroy() {
  SetCamera(nullptr);
  if (auto* editor = GetScene().Instance<RTE>()) editor->UnregisterWindow(*this);
}

}  // namespace palun
