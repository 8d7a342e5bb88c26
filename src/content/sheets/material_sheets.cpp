/*
 * Shows the materials side by side on one shape, along with an outline, smoke and a line, once in
 * daylight and once at night. The night scene is the day scene with its lights changed afterwards,
 * so a sample added to AddSamples appears in both.
 */
#include "content/sheets/sheet.h"
#include "engine/modelling/shapes.h"
#include "engine/render/lighting.h"
#include "engine/render/particles.h"
#include "engine/render/renderers.h"
#include "engine/scene/scene.h"

namespace palun {
namespace {

void AddSamples(Scene& scene) {
  using namespace materials;
  const std::array samples{
      Paint(Color::Hex(0xD81E2C)),   Chrome(), BrushedMetal(), Rubber(), Vinyl(Color::Hex(0x6B3F22)), Glass(),
      Emissive(Color::Hex(0xFFB020))};
  // A ball resting on a ring gives each material both broad and tight curves to reflect in.
  const MeshPtr mesh = Sphere(0.4f, 32).Add(Torus(0.3f, 0.1f, 32, 12).Move({0, -0.45f, 0})).ToMesh();
  // Grows by one per sample, so the seven stand at -3 to 3, centred on the camera.
  float x = -3;
  for (const Material& sample : samples) {
    scene.AddObject(sample.name, {x++, 0.55f, 0}).Add<MeshRenderer>(mesh, std::make_shared<Material>(sample));
  }
  // Objects are named after their material, so this relies on a sample called "Rubber" in the
  // list.
  scene.Find("Rubber")->Add<Outline>();
  scene.AddObject("Smoke", {2, 0, 2}).Add<ParticleSystem>().Play();
  scene.AddObject("Line").Add<LineRenderer>().points = {{-3, 0.05f, -1}, {0, 0.05f, -1.4f}, {3, 0.05f, -1}};
  AddStudio(scene);
  // The sun comes from AddStudio, so it can be turned only after that call.
  scene.Find("Sun")->SetRotation(Euler(40, 40, 0));
  AddCamera(scene, {0, 1.6f, -5}, {0, 1.3f, 0}, 50);
}

void AddSamplesAtNight(Scene& scene) {
  AddSamples(scene);
  // Done before the lamp is added: the search is by type, and with two lights in the scene it
  // might find the wrong one.
  scene.FindOfType<Light>()->intensity = 0.2f;
  auto& air = *scene.FindOfType<Environment>();
  air.ambientIntensity = 0.2f;
  air.sky = {.zenith = Color::Hex(0x070B22),
             .horizon = Color::Hex(0x1E2A52),
             .ground = kBlack,
             .clouds = Color::Hex(0x39456E, 0.4f),
             .stars = 1};
  auto& lamp = scene.AddObject("Lamp", {-3, 2, -3}, Euler(25, 40, 0)).Add<Light>();
  lamp.kind = Light::Kind::Spot;
  lamp.intensity = 2;
}

}  // namespace

void AddMaterialSheets(std::vector<Sheet>& sheets) {
  sheets.push_back({"materials", 1, {1100, 560}, {{AddSamples, 1}, {AddSamplesAtNight, 1}}});
}

}  // namespace palun
