/*
 * Adds the floor, sunlight and camera that a contact-sheet scene needs to be seen.
 */
#include "content/sheets/sheet.h"

#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/renderers.h"
#include "engine/scene/scene.h"

namespace palun {

void AddStudio(Scene& scene) {
  Object& sun = scene.AddObject("Sun", kZero, Euler(48, -140, 0));
  auto& light = sun.Add<Light>();
  light.kind = Light::Kind::Sun;
  light.color = Color::Hex(0xFFF3DF);
  light.intensity = 1.5f;
  sun.Add<Environment>().shadowRange = 10;

  auto floor = std::make_shared<Mesh>();
  // Corners run so that the cross product of the first two edges points up, along +y; reversing
  // them turns the floor over.
  floor->vertices = {{{-40, 0, -40}}, {{-40, 0, 40}}, {{40, 0, 40}}, {{40, 0, -40}}};
  floor->indices = {0, 1, 2, 0, 2, 3};
  const auto concrete = std::make_shared<Material>(materials::Matte(Color::Hex(0xA9A8A4)));
  scene.AddObject("Floor").Add<MeshRenderer>(floor, concrete).castsShadows = false;
}

Camera& AddCamera(Scene& scene, Vec3 position, Vec3 lookAt, float fieldOfView) {
  // The camera looks along lookAt - position, so the two points must differ.
  auto& camera = scene.AddObject("Camera", position, LookRotation(lookAt - position)).Add<Camera>();
  camera.fieldOfView = fieldOfView;
  return camera;
}

}  // namespace palun
