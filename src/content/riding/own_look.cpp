/*
 * Adds the player's own choices to a riding scene through three helpers that do not depend on one
 * another. The first two just create components and, for the accessories, hand them parts of the
 * bike model. The picture board also builds its meshes, trigger and pop-up, and wires them all
 * into one ImageUploader.
 */
#include "content/riding/own_look.h"

#include "appearance/accessories/accessory_toggles.h"
#include "appearance/pictures/image_uploader.h"
#include "appearance/pictures/picture_file.h"
#include "appearance/plates/number_plates.h"
#include "appearance/sound/motor_sound_manager.h"
#include "content/screens/picture_form.h"
#include "engine/modelling/shapes.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers.h"
#include "engine/ui/world_text.h"

namespace palun {

void AddPlatesAndEngineSound(Scene& scene) {
  scene.AddObject("MuatPlat").Add<PlatNomerLoad>();
  scene.AddObject("SuaraMotor").Add<MotorSoundManager>();
}

void AddStoredAccessories(Object& root, const BikeModel& model) {
  root.Add<ActivatorSpakbor>().gameObjekSpakbor = model.fenders;
  auto& lights = root.Add<BiledColorActivator>();
  lights.lightBiledDekat = model.nearLight;
  lights.lightBiledJauh = model.farLight;
}

void AddPictureBoard(Scene& scene, const Pose& front) {
  constexpr Vec2 kSize{3 * kPictureShape, 3};
  // The picture spans 1.9 to 4.9 and its frame 1.75 to 5.05, so the posts, which end at 2, reach
  // into the frame. Move the middle and the posts must change too.
  constexpr float kMiddle = 3.4f;  // above the ground
  Object& board = scene.AddObject("PapanFoto", front.position, front.rotation);
  const auto addPiece = [&](std::string name, Vec3 position, const Shape& shape, Color color) -> Object& {
    Object& piece = board.AddChild(std::move(name), position);
    // Each piece has a material of its own, which lets the picture be made unlit below without
    // changing the frame or the posts.
    piece.Add<MeshRenderer>(shape.ToMesh(), std::make_shared<Material>(materials::Matte(color)));
    return piece;
  };
  addPiece("Bingkai", kUp * kMiddle, Box({kSize + 0.3f, 0.12f}), Color::Hex(0x22304A));
  for (const float side : {-1.6f, 1.6f})
    addPiece("Tiang", {side, 1, 0}, Cylinder(0.09f, 2), Color::Hex(0x8A9099))
        .Add<BoxCollider>(Vec3(0.2f, 2, 0.2f));
  auto& invitation = board.AddChild("Ajakan", {0, kMiddle, -0.09f}).Add<WorldText>();
  invitation.height = 0.6f;
  invitation.color = theme::kAccent;
  invitation.SetText("Pasang fotomu!");

  auto& uploader = board.Add<ImageUploader>();
  // The trigger reaches from 6.5 in front of the board to 2.5 behind it, and blocks nothing.
  board.Add<SphereCollider>(4.5f, Vec3(0, 1, -2)).isTrigger = true;
  // Towards the viewer come the frame's face at -0.06, the invitation at -0.09 and the picture at
  // -0.12, so a visible picture covers the invitation.
  uploader.Objectnya = addPiece("Gambar", {0, kMiddle, -0.12f}, Quad(kSize), kWhite);
  uploader.Objectnya->Get<MeshRenderer>()->SharedMaterial()->unlit = true;  // as if floodlit
  ScreenKit ui(scene, "CanvasPapanFoto", 2);
  uploader.PopupImage = ui.Panel("PopupPapan",
                                 [&] {
                                   const PictureForm form = AddPictureForm(ui, "FotoPapan", 110);
                                   uploader.imagePreview = form.preview;
                                   uploader.LoadButton = form.load;
                                   uploader.SaveButton = form.save;
                                 })
                            .Size(360, 0)
                            .At(Anchor::Bottom, {0, 24})
                            .Hidden();
}

}  // namespace palun
