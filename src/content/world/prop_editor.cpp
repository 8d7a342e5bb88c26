/*
 * Sets out three props in the town and the edit mode in which a player moves them. AddProp gives
 * each one the tag, layer and collider it is picked by, and AddPropEditor arranges them and both
 * viewpoints round a single spot, so they all move with it. The button in the walking menu and the
 * one on the editor's own screen call the same toggle.
 */
#include "content/world/free_ride.h"
#include "engine/modelling/shapes.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "modes/edit/edit_mode.h"
#include "modes/edit/scene_editor.h"

namespace palun {
namespace {

Shape TrafficCone() {
  Shape cone = Cone(0.24f, 0.04f, 0.85f).Move(kUp * 0.45f);
  // The band is cut from a copy of the cone, between 0.42 and 0.6, and swollen slightly so that it
  // does not flicker against the surface beneath. It is added after the tint, which would
  // otherwise colour it too.
  const Shape band = cone.Copy().Clip(kUp * 0.42f, kUp).Clip(kUp * 0.6f, -kUp).Inflate(0.004f);
  return cone.Add(Box({0.6f, 0.05f, 0.6f}).Move(kUp * 0.025f)).Tint(Color::Hex(0xFF6A1A)).Add(band);
}

Shape OilDrum() {
  return Cylinder(0.33f, 0.95f, 16)
      .Move(kUp * 0.475f)
      .Add(Torus(0.33f, 0.02f).Move(kUp * 0.03f).RepeatAlong(kUp * 0.3f, 4))
      .Tint(Color::Hex(0x2474C8));
}

Shape TyreStack() {
  // The tyres are 0.24 thick but 0.23 apart, so they overlap a little and show no gap.
  return Torus(0.3f, 0.12f).Move(kUp * 0.12f).RepeatAlong(kUp * 0.23f, 3).Tint(Color::Hex(0x35363B));
}

void AddProp(Scene& scene, std::string name, const Shape& shape, Vec3 position) {
  Object& prop = scene.AddObject(std::move(name), position).SetTag("SelectableObject");
  prop.layer = Layer::Editable;
  prop.Add<MeshRenderer>(shape.ToMesh(), std::make_shared<Material>(materials::Matte()));
  // The shapes stand on their origin, so the box needs the centre of the bounds as well as their
  // size.
  prop.Add<BoxCollider>(shape.GetBounds().Size(), shape.GetBounds().Centre()).moves = true;
}

}  // namespace

void AddPropEditor(Scene& scene, const TownLayout& town, const OnFoot& onFoot) {
  const Object& spot = scene.AddObject("Tempat Properti", town.propsSpot.position, town.propsSpot.rotation);
  AddProp(scene, "Drum", OilDrum(), spot.Position());
  AddProp(scene, "Kerucut", TrafficCone(), spot.ToWorldPoint({-1.8f, 0, -1}));
  AddProp(scene, "Ban Bekas", TyreStack(), spot.ToWorldPoint({1.8f, 0, 0.5f}));

  Object& root = scene.AddObject("Editor");
  Object& view = root.AddChild("KameraEditor");
  view.Add<Camera>().fieldOfView = 50;
  view.Add<RuntimeObjectSelector>().lineLength = 1.6f;
  view.Get<RuntimeObjectSelector>()->lineWidth = 0.05f;
  root.Add<RTE>();
  root.Add<RTESceneWindow>();

  // A prop is dragged across the view: from above that slides it, and from the front it lifts it.
  auto& mode = root.Add<EditMode>();
  const auto viewpoint = [&](const char* name, Vec3 offset, float pitch) {
    // The editor's root stands at the scene's origin, so world positions serve as local ones;
    // moving or turning it would shift the viewpoints.
    return Handle(root.AddChild(name, spot.ToWorldPoint(offset), spot.Rotation() * Euler(pitch, 0, 0)));
  };
  mode.posisikameraA = viewpoint("PosisiKameraA", kUp * 9.0f, 89.9f);
  mode.posisikameraB = viewpoint("PosisiKameraB", {0, 1.6f, -7}, 0);
  mode.editmode = view;
  mode.kamerabawaan = onFoot.camera;
  mode.CanvasTurunMotor = onFoot.canvas;
  // The walking screen must already have its "MenuJalan", since the result of the search is used
  // unchecked.
  ScreenKit(*onFoot.canvas->FindDescendant("MenuJalan"))
      .Button("ModeEdit", Icon::Edit, "Edit")
      .OnClick(mode, &EditMode::AktifNonaktifModeEdit);

  ScreenKit ui(scene, "CanvasEditor");
  mode.CanvasEditor = ui.Root();
  ui.Row("MenuEditor", [&] {
      ui.Button("GantiPosisi", Icon::CameraSwitch, "Sudut").OnClick(mode, &EditMode::GantiPosisiKamera);
      ui.Button("SelesaiEdit", Icon::Check, "Selesai")
          .Accent()
          .OnClick(mode, &EditMode::AktifNonaktifModeEdit);
    }).At(Anchor::TopRight);
  ui.Row("Petunjuk", [&] { ui.Label("Teks", "Ketuk benda untuk memilih, lalu seret."); })
      .Backed()
      .Padding(20, 12)
      .At(Anchor::Bottom);
}

}  // namespace palun
