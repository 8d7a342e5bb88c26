#pragma once

#include <vector>

#include "engine/math/random.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace palun {

// Soft, camera-facing puffs or streaks, given off by its object while it plays.
class ParticleSystem : public Component {
 public:
  struct Settings {
    float rate = 30;     // per second
    float duration = 0;  // seconds after which it stops by itself; 0 is never
    float lifetime = 1;
    size_t maxParticles = 200;
    Vec3 area{0};            // half size of the box they appear in, in the object's frame
    Vec3 velocity{0, 1, 0};  // in the object's frame
    float scatter = 0.3f;    // m/s added in a random direction
    Vec3 acceleration{0};    // in the world
    float startSize = 0.3f;
    float endSize = 1;
    float streak = 0;  // drawn as long as the way it travels in this many seconds
    Color startColor = kWhite;
    Color endColor = kWhite.WithAlpha(0);
    bool additive = false;       // glows, in place of being lit
    bool followsObject = false;  // particles move along with the object
    bool playOnCreate = false;
  };
  struct Particle {
    Vec3 position;  // in the object's frame when followsObject
    Vec3 velocity;
    float age = 0;
  };

  ParticleSystem() = default;
  explicit ParticleSystem(const Settings& initial) : settings(initial) {}

  void Play() {
    playing_ = true;
    played_ = 0;
  }
  // The particles already out live on.
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }
  void Emit(int count);
  const std::vector<Particle>& Particles() const { return particles_; }

  void OnCreate() override;
  void OnDisable() override { particles_.clear(); }
  void OnLateUpdate(float dt) override;

  Settings settings;

 private:
  std::vector<Particle> particles_;
  Random random_;  // its own, so that effects never change how a seeded game plays
  float due_ = 0;
  float played_ = 0;
  bool playing_ = false;
};

}  // namespace palun
