#pragma once

#include <concepts>
#include <cstdint>

#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/scene/routine.h"

namespace palun {

class App;
class Collider;
class Input;
class Object;
class Scene;
class SettingsStore;
struct Clock;
struct Collision;

// A behaviour attached to an Object. Constructors only hold defaults: the object, the scene and the
// App are reachable from OnCreate on.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  Object& Self() const { return *object_; }
  Scene& GetScene() const;
  App& GetApp() const;
  SettingsStore& Store() const;
  Input& GetInput() const;
  Clock& GetClock() const;
  Log& GetLog() const;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Created, enabled, and on an object that is active in the hierarchy.
  bool IsLive() const { return live_; }
  // Removes this component from its object at the end of the frame.
  void Destroy();

  // Runs the routine to its first wait at once. It ends when this component is destroyed or its
  // object hidden; on a hidden object it does not start.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  bool IsRunning(RoutineId id) const;

  // Once, when the object is first active; also for a disabled component.
  virtual void OnCreate() {}
  // Whenever the component becomes live, and stops being so.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, before the first step or update in which it is live.
  virtual void OnStart() {}
  // Only if OnCreate ran. Handles to everything destroyed along with it are still valid.
  virtual void OnDestroy() {}

  // A frame, in order. `dt` is in game seconds.
  virtual void OnPhysicsStep(float /*dt*/) {}
  virtual void OnUpdate(float /*dt*/) {}
  virtual void OnAnimate(float /*dt*/) {}  // after routines and tweens: animators and constraints
  virtual void OnLateUpdate(float /*dt*/) {}

  // Sent to the collider's object and to its body's. No exit is sent for a hidden or destroyed partner.
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}
  // The object or one of its ancestors got a new parent.
  virtual void OnReparented() {}

 private:
  friend class Object;
  friend class Scene;

  enum Hook : uint8_t { kPhysicsHook = 1, kUpdateHook = 2, kAnimateHook = 4, kLateHook = 8 };

  // The per-frame hooks that T overrides, so that a frame skips the thousands that have none.
  template <class T>
  static constexpr uint8_t HooksOf() {
    using Inherited = void (Component::*)(float);
    // clang-format off
    return (requires { { &T::OnPhysicsStep } -> std::same_as<Inherited>; } ? 0 : kPhysicsHook) |
           (requires { { &T::OnUpdate } -> std::same_as<Inherited>; } ? 0 : kUpdateHook) |
           (requires { { &T::OnAnimate } -> std::same_as<Inherited>; } ? 0 : kAnimateHook) |
           (requires { { &T::OnLateUpdate } -> std::same_as<Inherited>; } ? 0 : kLateHook);
    // clang-format on
  }

  // Brings the lifecycle up to date with the enabled flag and the object's activity.
  void Refresh();
  // The last calls it gets.
  void Retire();

  Object* object_ = nullptr;
  uint64_t serial_ = 0;  // creation order
  uint8_t hooks_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool live_ = false;
  bool doomed_ = false;
  bool retired_ = false;
};

}  // namespace palun
