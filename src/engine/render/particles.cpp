/*
 * Moves the particles that are out, drops the old ones, then emits what the rate owes for the
 * frame. New particles come after the move, so they enter at age 0 where they were born.
 */
#include "engine/render/particles.h"

#include "engine/scene/object.h"

namespace palun {

void ParticleSystem::OnCreate() {
  particles_.reserve(settings.maxParticles);
  playing_ |= settings.playOnCreate;
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && particles_.size() < settings.maxParticles; ++i) {
    Particle particle{random_.InCube() * settings.area,
                      settings.velocity + random_.InCube() * settings.scatter};
    if (!settings.followsObject) {
      particle = {Self().ToWorldPoint(particle.position), Self().ToWorldDirection(particle.velocity)};
    }
    particles_.push_back(particle);
  }
}

void ParticleSystem::OnLateUpdate(float dt) {
  for (Particle& particle : particles_) {
    particle.age += dt;
    particle.velocity += settings.acceleration * dt;
    particle.position += particle.velocity * dt;
  }
  std::erase_if(particles_, [this](const Particle& particle) { return particle.age >= settings.lifetime; });
  if (!playing_) return;
  // The fraction left in due_ carries over: at rate 30 and dt 0.025 it is 0.75 and emits none,
  // then 1.5 emits one and keeps 0.5.
  due_ += settings.rate * dt;
  Emit(static_cast<int>(due_));
  due_ -= std::floor(due_);
  played_ += dt;
  if (settings.duration > 0 && played_ >= settings.duration) Stop();
}

}  // namespace palun
