// What a bike needs of the folders below it. Each is implemented there.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"

namespace palun {

struct AudioClip;

// The scene's race, found by type.
class RaceReferee : public Component {
 public:
  virtual void ProcessFinish(Object& participant) = 0;
  virtual void UpdateProgressForParticipant(Object& participant, int waypointIndex) = 0;
};

// The player's own engine sounds; registers itself as the scene's Instance<EngineClipSource>.
class EngineClipSource : public Component {
 public:
  // Calls onLoaded exactly once, with null when the bike has no sound of its own.
  virtual Routine LoadMotorSoundCoroutine(int motorID,
                                          std::function<void(std::shared_ptr<AudioClip>)> onLoaded) = 0;
};

// A bike's crash detector.
class CrashRecovery : public Component {
 public:
  // Does nothing unless the bike has crashed.
  virtual void ReEnableBike() = 0;
};

}  // namespace palun
