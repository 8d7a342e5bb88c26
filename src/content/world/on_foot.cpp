/*
 * Builds the screen for going on foot: a walking camera, a joystick, offers to mount a vehicle,
 * and two modes that replace the usual controls, one for pushing the bike and one for photos. Each
 * mode is a component on a hidden group that takes over in OnEnable and hands back in OnDisable,
 * so showing and hiding the group drives the mode. AddOnFoot creates both groups first, then the
 * controls whose buttons lead to them, and fills the groups last.
 */
#include "content/world/free_ride.h"
#include "content/world/walking_controls.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "rider/cameras/camera_touch_control.h"
#include "rider/cameras/walk_camera.h"
#include "rider/player_modes/mount.h"
#include "rider/player_modes/naik_mobil.h"
#include "rider/walker/character_controller.h"
#include "rider/walker/joystick_virtual.h"
#include "riding/riding_hud.h"

namespace palun {
namespace {

using WalkCamera = ThirdPersonCameraWalk;

// While it is shown the joystick moves the parked bike, and the walker goes along beside it.
class PushingTheBike : public Component {
 public:
  void OnEnable() override {
    Object& bike = *GetScene().FindWithTag("PlayerMotor");
    // It is steered by its root now, so that is where its heading has to be.
    Object& frame = *bike.Get<ArcadeBike>()->bikeReferences.Rotator;
    // The order matters: the frame's heading moves to the root before the frame is cleared. With
    // the root at 0 and the frame at 90 degrees, the root turns to 90 and the bike still faces the
    // same way, while any tilt is dropped.
    bike.SetRotation(Euler(0, ToEuler(frame.Rotation()).y, 0));
    frame.SetLocalRotation(kIdentity);
    // The walker has to be a child of the bike by now. It is set 0.6 to the right in the bike's
    // space, and so goes along as the bike moves.
    walker_ = bike.GetInChildren<JUCharacterController>();
    walker_->Self().SetLocalPose({{0.6f, 0, 0}});
    Hold(true);
  }
  void OnUpdate(float /*dt*/) override { walker_->VelocityMultiplier = joystick->Intensity * 2; }
  void OnDisable() override {
    if (walker_) Hold(false);
  }

  Handle<JoystickVirtual> joystick;
  Handle<Object> usualControls;

 private:
  void Hold(bool held) {
    // One value for both: the walker's own moves are switched off and its body is no longer driven
    // by forces, which would pull it from the bike's side.
    walker_->DisableAllMove = walker_->rb->isKinematic = held;
    SetActive(usualControls, !held);
  }

  Handle<JUCharacterController> walker_;
};

// While it is shown its camera, a long lens on a tripod, stands in for the walker's.
class TakingPhotos : public Component {
 public:
  void OnEnable() override {
    const Object& view = walkCamera->Self();
    const Object* walker = GetScene().FindWithTag("PlayerWalk");
    const Vec3 subject = walker ? walker->Position() : view.Position();
    // The tripod stands at the walker and takes just the heading from the camera, so it stays
    // upright whatever the camera's pitch.
    tripod->SetWorldPose({subject, Euler(0, ToEuler(view.Rotation()).y, 0)}).SetActive(true);
    Swap(true);
  }
  void OnDisable() override {
    SetActive(tripod, false);
    if (walkCamera && usualControls) Swap(false);
  }

  Handle<Camera> walkCamera;
  Handle<Object> tripod, usualControls;

 private:
  void Swap(bool photo) {
    walkCamera->SetEnabled(!photo);
    usualControls->SetActive(!photo);
  }
};

using Hold = void (WalkCamera::*)(bool);

// Four held arrows: left, right, up and down.
void AddArrows(ScreenKit& ui, WalkCamera& camera, std::string_view verb, std::array<Hold, 4> holds) {
  constexpr std::array kArrows{std::pair{"Kiri", Icon::Left}, std::pair{"Kanan", Icon::Right},
                               std::pair{"Atas", Icon::Up}, std::pair{"Bawah", Icon::Down}};
  ui.Row(std::string(verb), [&] {
    ui.Label("Judul", verb).Size(64, 0);
    for (size_t i = 0; i < holds.size(); ++i) {
      // hold is copied since holds ends with this call, while the camera is kept by reference and
      // has to outlive the pad.
      ui.Pad(fmt::format("{}{}", verb, kArrows[i].first), kArrows[i].second, "", theme::kTouchSize)
          .Self()
          .Add<PointerEvents>()
          .WhileHeld(camera, [&camera, hold = holds[i]](bool held) { (camera.*hold)(held); });
    }
  });
}

void AddViewControls(ScreenKit& ui, WalkCamera& camera, AnimationEmot& emote, Object& photoMode) {
  // The three panels share this one spot, so two of them start hidden; the camera holds handles to
  // all three.
  const auto underTheMenu = [](Widget widget) { return widget.At(Anchor::TopRight, {theme::kMargin, 82}); };
  const auto turning = [&] {
    AddArrows(ui, camera, "Putar",
              {&WalkCamera::RotateLeftHold, &WalkCamera::RotateRightHold, &WalkCamera::RotateUpHold,
               &WalkCamera::RotateDownHold});
  };
  camera.canvasTombolSine = underTheMenu(ui.Row("TombolSine", [&] {
    emote.playPauseButton = ui.Button("TombolEmot", Icon::Music, "Joget");
    ui.Button("Foto", Icon::Photo, "Foto").Toggles(photoMode);
  }));
  camera.canvasTurunMotor =
      underTheMenu(ui.Panel("LihatMotor", [&] {
        turning();
        AddArrows(ui, camera, "Geser",
                  {&WalkCamera::PanLeftHold, &WalkCamera::PanRightHold, &WalkCamera::PanUpHold,
                   &WalkCamera::PanDownHold});
        ui.Row("Pilihan", [&] {
          ui.Button("DekatiMotor", Icon::ZoomIn).OnClick(camera, &WalkCamera::ZoomIn);
          ui.Button("JauhiMotor", Icon::ZoomOut).OnClick(camera, &WalkCamera::ZoomOut);
          ui.Button("Dorong", Icon::Bike, "Dorong").Flex().OnClick(camera, &WalkCamera::ModeEdit);
        });
      })).Hidden();
  camera.canvasHeadCameraMode = underTheMenu(ui.Panel("KameraKepala", turning)).Hidden();
}

void AddVehicleOffers(ScreenKit& ui) {
  auto& bike = ui.Root().Add<DetectorScript>();
  auto& car = ui.Root().Add<DetectorScriptMobil>();
  ui.Row("Naik", [&] {
      ui.Button("Enter The Vehicle Button (1)", Icon::Bike, "Naik Motor")
          .Accent()
          .Hidden()
          .OnClick(bike, [&bike] {
            // The walker is looked up at each press, as it may not be in the scene when the button
            // is built. The detector is told either way, after the mount.
            const Object* walker = bike.GetScene().FindWithTag("PlayerWalk");
            if (auto* mount = walker ? walker->Get<NaikMotorPlayer>() : nullptr) mount->NaikKeMotor();
            bike.NaikMotor();
          });
      ui.Button("NaikMobil", Icon::Car, "Naik Mobil")
          .Accent()
          .Hidden()
          .OnClick(car, &DetectorScriptMobil::NaikMobil);
    }).At(Anchor::Bottom, {0, 28});
}

void AddPushMode(ScreenKit& ui, WalkCamera& camera, JoystickVirtual& joystick, Object& usualControls) {
  // A child of the mode, so that it is live exactly while the mode shows.
  Object& view = ui.Root().AddChild("KameraDorong");
  view.Add<Camera>();
  auto& orbit = view.Add<ThirdPersonCameraEditMode>();
  orbit.heightOffset = 1;
  auto& mode = ui.Root().Add<PushingTheBike>();
  mode.joystick = joystick;
  mode.usualControls = usualControls;
  AddDragArea<CameraTouchControlEditMode>(ui, "AreaDorong", orbit).moveSpeed = 2;
  ui.Button("SelesaiDorong", Icon::Check, "Selesai")
      .Accent()
      .At(Anchor::TopRight)
      .OnClick(camera, &WalkCamera::ModeEditNonaktif);
}

void AddPhotoMode(ScreenKit& ui, WalkCamera& camera, Object& usualControls) {
  auto& mode = ui.Root().Add<TakingPhotos>();
  mode.walkCamera = camera.Self().Get<Camera>();
  mode.usualControls = usualControls;
  // Unlike the push camera, this one hangs outside its mode, so TakingPhotos has to switch the
  // tripod on and off itself.
  mode.tripod = ui.Root().GetScene().AddObject("Tripod").SetActive(false);
  Object& view = mode.tripod->AddChild("KameraFoto");
  // A 20 degree view takes in about 3.5 m at the distance of 10 set below. So narrow a view
  // magnifies turns, which the low touch sensitivity makes up for.
  view.Add<Camera>().fieldOfView = 20;
  auto& lens = view.Add<ThirdPersonCameraWalkMode>();
  lens.distance = 10;
  auto& area = AddDragArea<CameraTouchControlMode>(ui, "AreaFoto", lens);
  area.touchSensitivity = 0.04f;
  area.moveSpeed = 0;
  // The group is showing when this is pressed, so the toggle hides it and OnDisable brings the
  // walker's view back.
  ui.Button("SelesaiFoto", Icon::Check, "Selesai").Accent().At(Anchor::TopRight).Toggles(ui.Root());
}

}  // namespace

OnFoot AddOnFoot(Scene& scene, const RidingScreen& riding) {
  scene.AddObject("GameManager").Add<JUGameManager>();
  Object& view = scene.AddObject("KameraJalan").SetActive(false);
  view.Add<Camera>().nearPlane = 0.1f;
  auto& camera = view.Add<WalkCamera>();
  camera.distance = 4;
  camera.heightOffset = 1.2f;
  camera.smoothSpeed = 4;
  camera.RotateCamera(0, 28);

  ScreenKit ui(scene, "CanvasWalkPlayer");
  auto& input = ui.Root().SetActive(false).Add<WalkerInput>();
  auto& emote = ui.Root().Add<AnimationEmot>();
  // The walker's own controller moves it.
  AddDragArea<CameraTouchControl>(ui, "AreaJalan", camera).moveSpeed = 0;
  // Both groups are made empty before the usual controls, because the photo button toggles one of
  // them, and filled after, because each mode needs the usual controls to hide.
  ScreenKit push(ui.Group("ModeDorong").Fill().Hidden().Self());
  ScreenKit photo(ui.Group("ModeFoto").Fill().Hidden().Self());
  JoystickVirtual& joystick = AddJoystick(ui);
  input.joystick = joystick;
  joystick.onPressed.Add(emote, &AnimationEmot::StopAnimationsOnJoystickMove);
  ui.Button("Garage", Icon::Home, "Garasi")
      .At(Anchor::TopLeft)
      .OnClick(*riding.hud, &FungsiMobileMotor::GameShop);

  // The garage button, the joystick and the walking drag area lie outside this group, so a mode
  // that hides it leaves them in place.
  const Widget usual = ui.Group("KontrolJalan", [&] {
                           AddMoves(ui, input);
                           AddVehicleOffers(ui);
                           AddViewControls(ui, camera, emote, photo.Root());
                           ui.Row("MenuJalan", [&] {
                               ui.Button("KameraMotor", Icon::CameraSwitch, "Kamera")
                                   .OnClick(camera, &WalkCamera::KameraMotor);
                             }).At(Anchor::TopRight);
                         }).Fill();
  AddPushMode(push, camera, joystick, usual.Self());
  camera.canvasModeEdit = push.Root();
  AddPhotoMode(photo, camera, usual.Self());
  return {view, ui.Root()};
}

}  // namespace palun
