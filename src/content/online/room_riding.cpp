#include "content/online/room_riding.h"

#include "content/online/room_screen.h"
#include "content/world/free_ride.h"
#include "content/world/walking_controls.h"
#include "engine/render/camera.h"
#include "rider/cameras/cameras_online.h"
#include "rider/player_modes/mount_online.h"
#include "rider/walker/character_controller.h"
#include "rider/walker/joystick_virtual.h"
#include "rider/walker/walker_online.h"
#include "rider/walker/walking_character.h"

namespace palun {
namespace {

// A second view of the walker: an orbit with a zoom, made each time it is chosen, because it looks for
// the local walker only when it starts, and a new walker comes with every getting off.
class FreeWalkerView : public Component {
 public:
  void Toggle() { orbit_ ? Close() : Open(); }
  void ZoomIn() {
    if (orbit_) orbit_->ZoomIn();
  }
  void ZoomOut() {
    if (orbit_) orbit_->ZoomOut();
  }

  void OnDisable() override { Close(); }  // the walking screen goes when the player gets on

  Handle<Camera> follow;  // the usual one, which this stands in for
  Handle<Object> zoom;    // its buttons

 private:
  void Open() {
    Object& view = GetScene().Instantiate({"Kamera Orbit", [](Object& root) {
                                             root.Add<Camera>().nearPlane = 0.1f;
                                             root.Add<ThirdPersonCameraPhoton>();
                                           }});
    orbit_ = view.Get<ThirdPersonCameraPhoton>();
    if (follow) follow->SetEnabled(false);
    if (zoom) zoom->SetActive(true);
  }
  void Close() {
    if (orbit_) orbit_->Self().Destroy();
    orbit_ = nullptr;
    if (follow) follow->SetEnabled(true);
    if (zoom) zoom->SetActive(false);
  }

  Handle<ThirdPersonCameraPhoton> orbit_;
};

// The walker is made when the player gets off, and brings its own dancing: the button is all it needs.
Object& AddWalking(Scene& scene, RoomRiding& room) {
  // These three are shown only while the player walks.
  scene.AddObject("Game Manager").SetActive(false).Add<JUGameManager>();
  Object& view = scene.AddObject("Camera Controller").SetActive(false);
  view.Add<Camera>().nearPlane = 0.1f;
  auto& camera = view.Add<ThirdPersonCameraWalkPhoton>();
  camera.distance = 6;         // it looks at the feet, so the whole walker stands in the upper half
  camera.RotateCamera(0, 17);  // from looking down at 45 degrees to 28
  auto& input = scene.AddObject("JU Input Manager").SetActive(false).Add<WalkerInput>();

  ScreenKit ui(scene, "KOVAR Default User Interface");
  ui.Root().SetActive(false);
  // The walker's own controller moves it.
  AddDragArea<CameraTouchControlPhoton>(ui, "AreaJalan", camera).moveSpeed = 0;
  JoystickVirtual& joystick = AddJoystick(ui);
  input.joystick = joystick;
  // Walking off ends the dance, on the other players' screens too.
  joystick.onPressed.Add(joystick, [&scene] {
    if (Object* walker = scene.FindWithTag("PlayerWalk")) {
      if (auto* emote = walker->Get<AnimationEmotPhoton>(); emote && !walker->IsRemote())
        emote->StopAnimationsOnJoystickMove();
    }
  });
  AddMoves(ui, input);
  auto& bike = ui.Root().Add<DetectorScriptPhoton>();
  ui.Row("Naik", [&] {
      ui.Button("Enter The Vehicle Button (1)", Icon::Bike, "Naik Motor")
          .Accent()
          .Hidden()
          .OnClick(bike, [&bike] {
            // The local player's walker is the first one found.
            if (Object* walker = bike.GetScene().FindWithTag("PlayerWalk")) {
              if (auto* offer = walker->Get<NaikMotorPlayerPhoton>()) offer->NaikKeMotor();
            }
            bike.NaikMotor();
          });
    }).At(Anchor::Bottom, {0, 28});
  auto& freeView = ui.Root().Add<FreeWalkerView>();
  freeView.follow = view.Get<Camera>();
  ui.Row("TombolSine", [&] {
      ui.Button("KameraBebas", Icon::CameraSwitch, "Kamera").OnClick(freeView, &FreeWalkerView::Toggle);
      ui.Button("TombolEmot", Icon::Music, "Joget");
    }).At(Anchor::TopRight, {theme::kMargin, 128});  // under the clock
  freeView.zoom =
      ui.Column("ZoomKamera",
                [&] {
                  ui.Button("ZoomMasuk", Icon::ZoomIn).OnClick(freeView, &FreeWalkerView::ZoomIn);
                  ui.Button("ZoomKeluar", Icon::ZoomOut).OnClick(freeView, &FreeWalkerView::ZoomOut);
                })
          .At(Anchor::Right, {theme::kMargin, 0})
          .Hidden();
  room.waysHome.push_back(ui.Button("Garage", Icon::Home, "Garasi").At(Anchor::TopLeft));
  return ui.Root();
}

}  // namespace

RoomRiding AddRoomRiding(Scene& scene, const RoomRidingKind& kind) {
  RoomRiding room{.riding = BuildRidingScreen(scene, {.canvas = "CanvasUIMobile", .inRoom = true})};
  room.waysHome.push_back(room.riding.garage);
  AddParkingControls(room.riding);
  if (kind.canGetOff) room.walking = AddWalking(scene, room);
  AddRoomScreen(scene);
  return room;
}

}  // namespace palun
