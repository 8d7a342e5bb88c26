/*
 * Turns the enabled flag and the object's activity into lifecycle calls, and hands other requests
 * on to the scene, the App or the scheduler. Refresh can be called again and again and acts only
 * on a change; Retire ends that for good.
 */
#include "engine/scene/component.h"

#include "engine/app.h"
#include "engine/scene/scheduler.h"

namespace palun {

Scene& Component::GetScene() const { return object_->GetScene(); }
App& Component::GetApp() const { return object_->GetApp(); }
SettingsStore& Component::Store() const { return GetApp().Store(); }
Input& Component::GetInput() const { return GetApp().GetInput(); }
Clock& Component::GetClock() const { return GetApp().GetClock(); }
Log& Component::GetLog() const { return GetApp().GetLog(); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (created_) Refresh();
}

void Component::Destroy() { doomed_ = GetScene().anyDoomed_ = true; }

RoutineId Component::StartRoutine(Routine routine) {
  return object_->IsActive() ? GetScene().GetScheduler().Start(*this, std::move(routine)) : 0;
}

void Component::StopRoutine(RoutineId id) { GetScene().GetScheduler().Stop(id); }
void Component::StopAllRoutines() { GetScene().GetScheduler().StopAll(*this); }
bool Component::IsRunning(RoutineId id) const { return GetScene().GetScheduler().IsRunning(id); }

void Component::Refresh() {
  Scene& scene = GetScene();
  if (retired_) return;
  if (!created_) {
    if (scene.buildDepth_ > 0) return scene.built_.push_back(object_);
    if (!object_->IsActive()) return;
    created_ = true;
    OnCreate();
  }
  // Read after OnCreate, which may itself have disabled the component or hidden its object.
  const bool live = enabled_ && object_->IsActive();
  if (live == live_) return;
  // Set before the hook, so that a Refresh from within OnEnable or OnDisable compares with the new
  // state.
  live_ = live;
  if (!live) return OnDisable();
  if (!started_) scene.unstarted_.emplace_back(this);
  OnEnable();
}

void Component::Retire() {
  doomed_ = retired_ = true;
  if (std::exchange(live_, false)) OnDisable();
  if (created_) OnDestroy();
  // Last, so that routines begun in OnDisable or OnDestroy end too.
  StopAllRoutines();
}

}  // namespace palun
