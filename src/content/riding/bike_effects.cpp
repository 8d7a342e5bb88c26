/*
 * Fits a finished bike with its particles, skid marks and sounds, and records each in the
 * controller's bikeReferences or bikeAudio. Skid marks and tyre smoke are handed over as prefabs,
 * a name with a builder function, while the sparks and sounds are created at once as children of
 * the bike's objects. LeanTransform and Rotator must therefore be set before AddBikeEffects runs.
 * The speed streaks stand apart: they need just a body, and their particle system is returned to
 * the caller instead of stored.
 */
#include "content/riding/bike_effects.h"

#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "riding/arcade/arcade_bike.h"
#include "riding/skidmarks.h"

namespace palun {
namespace {

void BuildSkidmarks(Object& root) {
  // The material is made inside the builder, so controllers built by separate runs do not share
  // one.
  root.Add<SkidmarkController>().SkidmarkMaterial = std::make_shared<Material>(
      Material{.name = "Skidmark", .unlit = true, .blend = Blend::Alpha, .twoSided = true, .decalLayer = 6});
}

// At 36 puffs a second living 1.1 s, about 40 exist at once, which stays under the cap of 48.
// Raise the cap along with the rate or the lifetime.
void BuildTireSmoke(Object& root) {
  // It hangs on the spinning wheel, so it is given no direction of its own.
  root.Add<ParticleSystem>(ParticleSystem::Settings{.rate = 36,
                                                    .lifetime = 1.1f,
                                                    .maxParticles = 48,
                                                    .velocity = kZero,
                                                    .scatter = 0.7f,
                                                    .acceleration = kUp * 0.7f,
                                                    .startSize = 0.35f,
                                                    .endSize = 1.4f,
                                                    .startColor = kWhite.WithAlpha(0.5f)});
}

// The sparks fly on backwards from the tail and fade out as they turn from yellow to orange.
ParticleSystem& AddSparks(Object& tail) {
  return tail.Add<ParticleSystem>(ParticleSystem::Settings{.rate = 70,
                                                           .lifetime = 0.3f,
                                                           .velocity = {0, 1, -4},
                                                           .scatter = 1.4f,
                                                           .acceleration = kGravity,
                                                           .startSize = 0.035f,
                                                           .endSize = 0.02f,
                                                           .streak = 0.04f,
                                                           .startColor = Color::Hex(0xFFE39A),
                                                           .endColor = Color::Hex(0xFF6A10, 0),
                                                           .additive = true,
                                                           .followsObject = true});
}

EngineKind EngineOf(BikeFamily family) {
  // This depends on the enum's order: a family placed after CityScooter gets the scooter sound
  // without any change here.
  if (family >= BikeFamily::CityScooter) return EngineKind::Scooter;
  return family == BikeFamily::Street || family == BikeFamily::Trail ? EngineKind::TwoStroke
                                                                     : EngineKind::FourStroke;
}

AudioSource& AddSound(Object& parent, std::string name, AudioClipPtr clip, bool endless) {
  auto& source = parent.AddChild(std::move(name)).Add<AudioSource>();
  source.clip = std::move(clip);
  // An endless sound loops and starts by itself; any other stays silent until it is played.
  source.loop = source.playOnEnable = endless;
  source.spatial = true;
  return source;
}

}  // namespace

// Call it once per bike: a second call would add another set of sparks and sounds and leave the
// references pointing at the newer ones.
void AddBikeEffects(ArcadeBike& controller, BikeFamily family) {
  BikeReferences& parts = controller.bikeReferences;
  parts.skidmarksPrefab = {"Skidmarks", BuildSkidmarks};
  parts.tireSmokePrefab = {"TireSmoke", BuildTireSmoke};
  parts.wheelieParticle = AddSparks(parts.LeanTransform->AddChild("Sparks", {0, 0.06f, -1.05f}));

  App& app = controller.GetApp();
  BikeAudio& audio = controller.bikeAudio;
  audio.engineSound = AddSound(*parts.Rotator, "EngineSound", EngineSound(app, EngineOf(family)), true);
  // The engine loop plays from the start, so it gets its lowest pitch here.
  audio.engineSound->pitch = audio.minPitch;
  audio.gearShiftSound = AddSound(*parts.Rotator, "GearShiftSound", GearShiftSound(app), false);
  audio.SkidSound = AddSound(*parts.Rotator, "SkidSound", SkidSound(app), true);
  // The skid loop is already running, so unmuting it is enough to make it heard.
  audio.SkidSound->mute = true;
}

ParticleSystem& AddSpeedStreaks(Object& body) {
  // A streak starts about 7 ahead and covers 42 × 0.26, or about 11, so it passes the body and
  // ends some 4 behind it. No scatter keeps the streaks parallel.
  return body.AddChild("SpeedStreaks", {0, 1.9f, 7})
      .Add<ParticleSystem>(ParticleSystem::Settings{.rate = 45,
                                                    .lifetime = 0.26f,
                                                    .area = {3.5f, 1.7f, 1},
                                                    .velocity = {0, 0, -42},
                                                    .scatter = 0,
                                                    .startSize = 0.02f,
                                                    .endSize = 0.02f,
                                                    .streak = 0.05f,
                                                    .startColor = kWhite.WithAlpha(0.25f),
                                                    .endColor = kWhite.WithAlpha(0.55f),
                                                    .followsObject = true});
}

}  // namespace palun
