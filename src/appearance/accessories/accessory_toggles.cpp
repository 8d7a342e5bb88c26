/*
 * Each component here brings its part into a starting state in OnStart, and those with a button
 * hook their handler up there too. The two fender components share one stored number, read through
 * FendersFitted, so a choice made with the button holds the next time either starts. The seat and
 * the radiator keep their state in a member flag that begins again with the component. Handles to
 * parts, buttons and labels are mostly tested before use, so a bike may lack some of them.
 */
#include "appearance/accessories/accessory_toggles.h"

#include "appearance/loading/motor_modifan_load.h"
#include "catalogue/keys.h"
#include "engine/app.h"
#include "engine/render/lighting.h"
#include "engine/render/renderers.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace palun {
namespace {

// With nothing stored the fallback of 1 applies, so fenders are on until the button first takes
// them off.
bool FendersFitted(const SettingsStore& store) { return store.GetInt(keys::kFendersFitted, 1) == 1; }

}  // namespace

void ActivatorSpakbor::OnStart() {
  for (Object* fender : gameObjekSpakbor) SetActive(fender, FendersFitted(Store()));
}

void SpakborController::OnStart() {
  isActive = FendersFitted(Store());
  Show();
  if (!tombolSpakbor) return;
  tombolSpakbor->onClick.Add(*this, [this] {
    // The flag flips inside the call, so the stored number and what Show then displays come from
    // the same new value.
    Store().SetInt(keys::kFendersFitted, isActive = !isActive);
    Show();
  });
}

void SpakborController::Show() const {
  for (Object* fender : spakborMotorArray) SetActive(fender, isActive);
  if (tombolLabel) tombolLabel->SetText(isActive ? "Nonaktifkan Spakbor" : "Aktifkan Spakbor");
}

// In the colour of the headlight that the bike wears.
void BiledColorActivator::OnStart() {
  // On a bike with a fitter the headlight is looked up for that motor and its number of parts,
  // otherwise the stored selection is taken as it is.
  auto* fitter = Self().Get<MotorModifanLoad>();
  const int headlight = fitter ? FittedPart(Store(), BikeSlot::Biled, fitter->motor.IDMotor,
                                            fitter->motor.Parts(BikeSlot::Biled).size())
                               : Store().GetInt(keys::PartSelected(BikeSlot::Biled));
  // 1 gives blue, 3 gives red, and 0 or 6 falls through to white.
  const Color color = Color::Hex(headlight == 1                     ? 0x0018DB
                                 : headlight >= 2 && headlight <= 5 ? 0xFF0000
                                                                    : 0xFFFFFF);
  for (Light* light : {lightBiledDekat, lightBiledJauh, lightBiledSenja}) {
    if (light) light->color = color;
  }
}

void ToggleJok::OnStart() {
  SetActive(toggleButton, true);
  // The pose the seat has at the start counts as closed, and Swing returns to it.
  if (jok) closedRotation = ToEuler(jok->LocalRotation());
  if (toggleButton) toggleButton->onClick.Add(*this, &ToggleJok::Swing);
  if (buttonText) buttonText->SetText("Buka Jok");
}

void ToggleJok::Swing() {
  if (!jok) return;
  // The flag and the label change at once, before the seat has finished moving.
  isJokOpen = !isJokOpen;
  const Vec3 angles = isJokOpen ? openRotation : closedRotation;
  StartRoutine(RotateTo(Euler(angles.x, angles.y, angles.z)));
  if (buttonText) buttonText->SetText(isJokOpen ? "Tutup Jok" : "Buka Jok");
  GetLog().Info("Jok {}", isJokOpen ? "dibuka" : "ditutup");
}

Routine ToggleJok::RotateTo(Quat end) {
  const Quat start = jok->LocalRotation();
  // A quaternion and its negative are the same rotation, but blending between two with a negative
  // dot product would turn the seat the long way.
  if (glm::dot(start, end) < 0) end = -end;  // the short way round
  // With a speed of 2, t reaches 1 after half a second. The handle is tested on every pass because
  // the seat may be gone after a wait.
  for (float t = 0; t < 1 && jok; t += GetClock().frameTime * animationSpeed) {
    jok->SetLocalRotation(glm::normalize(start * (1 - t) + end * t));
    co_await NextFrame();
  }
  // The last blend stops short of t = 1, so the exact end pose is set here.
  if (jok) jok->SetLocalRotation(end);
}

void ToggleRadiator::OnStart() {
  Log& log = GetLog();
  SetActive(toggleButton, true);
  toggleButton ? toggleButton->onClick.Add(*this, &ToggleRadiator::Switch)
               : log.Error("ToggleButton tidak ditemukan!");
  // Hidden to match isRadiatorActive, which starts false.
  radiator ? SetActive(radiator, false) : log.Error("Radiator tidak ditemukan!");
  buttonText ? buttonText->SetText("Aktifkan Radiator") : log.Error("ButtonText tidak ditemukan!");
  if (!bodyMesh) return log.Error("BodyMesh tidak ditemukan!");
  auto* body = bodyMesh->Get<MeshRenderer>();
  if (!body) return log.Error("BodyMesh tidak memiliki komponen Renderer!");
  bodyMeshMaterial = body->OwnMaterial();
  if (!spinner) return log.Error("Spinner tidak ditemukan!");
  if (!spinner->Get<MeshRenderer>()) return log.Error("Spinner tidak memiliki komponen Renderer!");
  PaintFan();
}

void ToggleRadiator::Switch() {
  if (!radiator) return;
  radiator->SetActive(isRadiatorActive = !isRadiatorActive);
  if (buttonText) buttonText->SetText(isRadiatorActive ? "Nonaktifkan Radiator" : "Aktifkan Radiator");
  GetLog().Info("Radiator {}", isRadiatorActive ? "diaktifkan" : "dinonaktifkan");
}

// Callers must have checked bodyMesh and spinner, which are dereferenced untested. The material is
// set only when it differs, so repeated calls cost little.
void ToggleRadiator::PaintFan() {
  auto *body = bodyMesh->Get<MeshRenderer>(), *fan = spinner->Get<MeshRenderer>();
  if (!body || !fan) return GetLog().Warning("BodyMesh atau Spinner tidak memiliki komponen Renderer!");
  if (fan->SharedMaterial() != body->SharedMaterial()) fan->SetMaterial(body->SharedMaterial());
}

void ToggleRadiator::OnLateUpdate(float /*dt*/) {
  constexpr float kDegreesPerFrame = 0.5f;
  if (!spinner) return;
  // Repeated here so that the fan follows a body material changed after the start.
  if (bodyMesh) PaintFan();
  // Half a degree a call makes a full turn in 720 calls. Normalizing keeps rounding errors from
  // building up in the rotation.
  spinner->SetLocalRotation(glm::normalize(spinner->LocalRotation() * AngleAxis(kDegreesPerFrame, kRight)));
}

}  // namespace palun
