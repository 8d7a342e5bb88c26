/*
 * Lets the player turn the shown bike by dragging and take it apart by tapping. Both components
 * work from the first touch and a ray through the current camera, but on opposite layers: turning
 * ignores the Prop layer, and dismantling hits nothing else. A tapped body piece is hidden and
 * gets a button that brings it back. The engine is moved to a marked place instead, with its old
 * position kept for the reset button.
 */
#include "garage/show/bike_handling.h"

#include "engine/app.h"
#include "engine/physics/physics.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace palun {
namespace {

constexpr float kReach = 50;  // metres

const Touch* FirstTouch(App& app) {
  const std::vector<Touch>& touches = app.GetInput().Touches();
  // A touch over the interface counts as none, so using a button does not also turn the bike.
  // Further fingers are ignored.
  return touches.empty() || touches.front().overUi ? nullptr : &touches.front();
}

// What the first finger points at, through whichever camera the player sees.
Object* TouchedObject(App& app, LayerMask layers) {
  const Camera* camera = Camera::Current(app.GetScene());
  const Touch* touch = FirstTouch(app);
  if (!camera || !touch) return nullptr;
  const auto hit =
      app.Service<Physics>().Raycast(camera->ScreenPointToRay(touch->position), kReach, {.layers = layers});
  return hit ? &hit->collider->Self() : nullptr;
}

}  // namespace

void RotateWithRaycast::OnUpdate(float /*dt*/) {
  const Touch* touch = FirstTouch(GetApp());
  // The object is chosen only as the finger lands, so a drag goes on turning it after the finger
  // has slid off.
  if (touch && touch->phase == TouchPhase::Began) SelectObjectForRotation();
  isRotating = touch && touch->phase != TouchPhase::Ended;
  if (isRotating && selectedObject) RotateObject(*selectedObject, touch->delta.x);
}

void RotateWithRaycast::SelectObjectForRotation() {
  Object* touched = TouchedObject(GetApp(), ~MaskOf(Layer::Prop));
  // A ray that hits nothing keeps the last choice, so a drag begun beside the bike still turns it.
  // Hitting an object with another tag clears the choice.
  if (touched)
    selectedObject = touched->Tag() == "Player" || touched->Tag() == "PlayerMotor" ? touched : nullptr;
}

void RotateWithRaycast::RotateObject(Object& obj, float delta) const {
  obj.RotateWorld(kUp, rotationSpeed * delta * GetClock().frameTime);
}

void BodyMotorClickHandler::OnStart() {
  // Only the object is found here; its home position stays unset until LiftEngine, and until then
  // a reset just logs.
  bodyMesin = GetScene().FindWithTag("BodyMesin");
  PositionLepasMesin = GetScene().FindWithTag("PosMesin");
  if (PositionLepasMesin) {
    GetLog().Info("PosMesin ditemukan dan siap digunakan.");
  } else {
    GetLog().Error("PosMesin tidak ditemukan! Pastikan objek dengan tag 'PosMesin' ada dalam scene.");
  }
  ShowMode();
  toggleListrondolButton->onClick.Add(*this, &BodyMotorClickHandler::ToggleListrondol);
  SetActive(resetPosisiBodyMesinButton, false);
  resetPosisiBodyMesinButton->onClick.Add(*this, &BodyMotorClickHandler::ResetBodyMesinPosition);
}

void BodyMotorClickHandler::ToggleListrondol() {
  // Without the listrondol object the mode cannot be switched at all.
  if (!listrondol) return;
  isListrondolActive = !isListrondolActive;
  ShowMode();
  GetLog().Info("Mode Trondol {}", isListrondolActive ? "diaktifkan" : "dinonaktifkan");
}

void BodyMotorClickHandler::ShowMode() {
  SetActive(listrondol, isListrondolActive);
  toggleListrondolButton->label->SetText(isListrondolActive ? "Nonaktifkan Mode Trondol"
                                                            : "Aktifkan Mode Trondol");
}

void BodyMotorClickHandler::OnUpdate(float /*dt*/) {
  const Touch* touch = FirstTouch(GetApp());
  // Acting only on the first frame of a touch makes one tap take off one piece, however long the
  // finger stays down.
  if (!isListrondolActive || !touch || touch->phase != TouchPhase::Began) return;
  // The loose pieces only: the hull that a drag turns the bike by lies all round them.
  Object* part = TouchedObject(GetApp(), MaskOf(Layer::Prop));
  if (!part) return;
  if (part->Tag() == targetTag) {
    part->SetActive(false);
    GetLog().Info("Bagian {} dinonaktifkan.", part->Name());
    AddRestoreButton(*part);
  } else if (part->Tag() == "BodyMesin") {
    LiftEngine(*part);
  }
}

void BodyMotorClickHandler::LiftEngine(Object& engine) {
  if (!PositionLepasMesin) return;
  // The player may have browsed to another bike since the last engine came out.
  if (initialPositionBodyMesin) ResetBodyMesinPosition();
  bodyMesin = engine;
  // Kept relative to the parent, so it still fits after the bike has been turned; the marker's
  // position is a world one.
  initialPositionBodyMesin = engine.LocalPosition();
  engine.SetPosition(PositionLepasMesin->Position());
  SetActive(resetPosisiBodyMesinButton, true);
}

void BodyMotorClickHandler::ResetBodyMesinPosition() {
  // The home position is not cleared by a reset, so resetting twice just sets the same place
  // again.
  if (!bodyMesin || !initialPositionBodyMesin) return GetLog().Info("Posisi awal BodyMesin belum disimpan.");
  const Vec3 home = *initialPositionBodyMesin;
  bodyMesin->SetLocalPosition(home);
  GetLog().Info("Posisi {} dikembalikan ke posisi awal: ({:.2f}, {:.2f}, {:.2f})", bodyMesin->Name(), home.x,
                home.y, home.z);
  SetActive(resetPosisiBodyMesinButton, false);
}

void BodyMotorClickHandler::AddRestoreButton(Object& bodyPart) {
  // The lookup creates an empty entry for a new piece; a filled one means that its button exists,
  // so no piece gets two.
  Handle<Object>& entry = buttonMapping[&bodyPart];
  if (entry) return;
  entry = GetScene().Instantiate(buttonPrefab, *buttonParent);
  Button& button = *entry->GetInChildren<Button>(Include::Hidden);
  button.label->SetText("Aktifkan " + bodyPart.Name());
  // The subscription is tied to the piece and not to this component, so the component is held by a
  // handle and checked before use.
  button.onClick.Add(bodyPart, [handler = Handle(this), &bodyPart] {
    if (handler) handler->RestoreBody(bodyPart);
  });
}

void BodyMotorClickHandler::RestoreBody(Object& bodyPart) {
  bodyPart.SetActive(true);
  GetLog().Info("Bagian {} diaktifkan kembali.", bodyPart.Name());
  // The entry leaves the map before its button is destroyed, so the piece gets a new button when
  // it is next taken off.
  const auto entry = buttonMapping.extract(&bodyPart);
  if (entry && entry.mapped()) entry.mapped()->Destroy();
}

}  // namespace palun
