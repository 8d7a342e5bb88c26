/*
 * Sets the sky, the sun and the night glow of a place for day, dusk or night. A mood is plain
 * data, and applying one writes it through two pointers, to a light and an environment that sit
 * together on one sun object in the scene. Making the daylight also sets the fog and shadow
 * distances, which no mood touches, and then applies the day mood, so a place has a full set of
 * values from the start.
 */
#include "content/places/kit/daylight.h"

#include "engine/scene/scene.h"

namespace palun {

const Daylight::Mood Daylight::kDay{{.zenith = Color::Hex(0x2877DC),
                                     .horizon = Color::Hex(0xC6E0F0),
                                     .clouds = kWhite.WithAlpha(0.7f),
                                     .skyLight = Color::Hex(0xC4D4F0),
                                     .groundLight = Color::Hex(0xF0DCBC)},
                                    Color::Hex(0xFFEED2),
                                    1.45f,
                                    0};

const Daylight::Mood Daylight::kDusk{{.zenith = Color::Hex(0x3F4F9E),
                                      .horizon = Color::Hex(0xF7B27E),
                                      .ground = Color::Hex(0x4A3C38),
                                      .clouds = Color::Hex(0xFFB59A, 0.5f),
                                      .skyLight = Color::Hex(0xA89CC0),
                                      .groundLight = Color::Hex(0x96786A)},
                                     Color::Hex(0xFFAE68),
                                     1.3f,
                                     0.6f};

const Daylight::Mood Daylight::kNight{{.zenith = Color::Hex(0x080E2C),
                                       .horizon = Color::Hex(0x283866),
                                       .ground = Color::Hex(0x141824),
                                       .clouds = Color::Hex(0x3E4C7C, 0.35f),
                                       .skyLight = Color::Hex(0x5464A0),
                                       .groundLight = Color::Hex(0x4C4658),
                                       .stars = 1},
                                      Color::Hex(0xA8BEFF),
                                      0.16f,
                                      1};

// Both pointers must be set, as AddDaylight does; a default Daylight holds nulls. The sky is
// replaced whole, so a field that a mood leaves out, such as the stars in kDay, takes Sky's own
// default rather than what the last mood set.
void Daylight::Apply(const Mood& mood) const {
  sun->color = mood.sunColor;
  sun->intensity = mood.sunIntensity;
  environment->sky = mood.sky;
  environment->nightGlow = mood.nightGlow;
}

Daylight AddDaylight(Scene& scene, Quat sunRotation) {
  Object& sun = scene.AddObject("Sun", kZero, sunRotation);
  const Daylight daylight{&sun.Add<Light>(), &sun.Add<Environment>()};
  daylight.sun->kind = Light::Kind::Sun;
  daylight.environment->fogDistance = 1300;
  daylight.environment->shadowRange = 60;
  daylight.Apply(Daylight::kDay);
  return daylight;
}

}  // namespace palun
