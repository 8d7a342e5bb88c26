#pragma once

#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/scene/object.h"
#include "engine/scene/tween.h"

namespace palun {

// A scene's running routines and tweens, each kind in the order started.
class Scheduler {
 public:
  enum class Moment { AfterPhysicsStep, AfterUpdate, EndOfFrame };
  struct RunningTween {
    Handle<Object> owner;
    float seconds;
    Ease ease;
    std::function<void(float)> apply;
    std::function<void()> done;
    float elapsed = 0;
  };

  explicit Scheduler(const Clock& clock) : clock_(clock) {}

  RoutineId Start(const Component& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Component& owner);
  bool IsRunning(RoutineId id) const;
  void Resume(Moment moment);
  // Frees the routines that ended. Until then one that stopped itself can safely run to its next wait.
  void Sweep();

  void AddTween(RunningTween tween);
  void CancelTweens(const Object& owner);
  void AdvanceTweens(float dt);

 private:
  struct RunningRoutine {
    RoutineId id;
    const Component* owner;
    Routine routine;
    Wait::Kind waitsFor = Wait::Kind::Frame;
    uint64_t sinceFrame = 0;
    double wakeTime = 0;
    bool ended = false;
  };

  bool IsDue(const RunningRoutine& running, Moment moment) const;
  void Run(RunningRoutine& running);

  const Clock& clock_;
  RoutineId lastId_ = 0;
  // Held by pointer because both lists grow while their entries run.
  std::vector<std::unique_ptr<RunningRoutine>> routines_;
  std::vector<std::unique_ptr<RunningTween>> tweens_;
};

}  // namespace palun
