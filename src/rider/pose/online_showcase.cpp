// The online showcase, beside the offline one in showcase.cpp.
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"
#include "rider/pose/showcase.h"

namespace palun {
namespace {

constexpr float kRevHeardWithin = 2, kRevFadesUntil = 15;  // metres: full volume, and quietest

}  // namespace

void ToggleAndSwitchObjectsPhoton::OnStart() {
  if (!Posisi1) GetLog().Error("Posisi1 tidak ditemukan!");
  if (!Posisi2) GetLog().Error("Posisi2 tidak ditemukan!");
  // Every copy can play its owner's rev.
  AddSoundSource();
  bikeObject = GetScene().FindWithTag("PlayerMotor");
  bikePhotonView = bikeObject ? bikeObject->Get<NetworkView>() : nullptr;
  // Only the showcase on the local player's own bike works the controls; the one on another player's copy
  // would switch that copy's rider on this screen and speak for a bike it does not own.
  if (!IsOwnersShowcase() || bikePhotonView != View()) return;
  // Only one style has a button here, hence the fixed index 0 below. The second argument of Named
  // just lengthens its error, as in "Button Gaya1 tidak ditemukan!".
  toggleButtons = {Named<Button>("Gaya1", "Button ")};
  animationSwitchButton = Named<Button>("Geber", "Button ");
  auto* posture = Named<Button>("switch_posduduk", "Button ");
  buttonText = Named<Text>("TextPosDuduk");
  InitializeAnimations();
  InitializeObjects();
  if (toggleButtons[0]) toggleButtons[0]->onClick.Add(*this, [this] { ActivateObject(0); });
  if (posture) posture->onClick.Add(*this, &ToggleAndSwitchObjectsPhoton::SwitchObjectsAndText);
  AddEventTriggerToAnimationSwitchButton();
}

void ToggleAndSwitchObjectsPhoton::AddSoundSource() {
  audioSource = Self().Add<AudioSource>();
  audioSource->clip = switchSound;
  audioSource->loop = false;
  audioSource->spatial = true;
  audioSource->fullVolumeWithin = kRevHeardWithin;
  audioSource->fadesUntil = kRevFadesUntil;
}

// The strings are the names that Call sends, so a call renamed here must be renamed where it is
// sent too.
void ToggleAndSwitchObjectsPhoton::DeclareCalls(NetworkView& view) {
  using Me = ToggleAndSwitchObjectsPhoton;
  view.OnCall("RPC_UpdatePlayerPosition", *this, &Me::RPC_UpdatePlayerPosition);
  view.OnCall("RPC_PlaySound", *this, &Me::RPC_PlaySound);
  view.OnCall("RPC_StopSound", *this, &Me::RPC_StopSound);
}

void ToggleAndSwitchObjectsPhoton::InitializeAnimations() {
  HideAllAnimationObjects();
  if (!animations.empty() && !animations[0].animationObjects.empty())
    SetActive(animations[0].animationObjects[0], true);
}

void ToggleAndSwitchObjectsPhoton::InitializeObjects() {
  // No style has index -1, so this hides them all. Posisi1 keeps the state that the scene gave it.
  ShowStyle(-1);
  SetActive(Posisi2, false);
}

void ToggleAndSwitchObjectsPhoton::AddEventTriggerToAnimationSwitchButton() {
  if (!animationSwitchButton) return;
  auto& pointer = animationSwitchButton->Self().Add<PointerEvents>();
  // Works on press and release, not on a click: true when the hold begins, false when it ends.
  pointer.WhileHeld(*this, [this](bool held) { held ? StartAnimationSwitch() : StopAnimationSwitch(); });
}

// Leaves no style and no posture showing, so the caller has to show one afterwards.
void ToggleAndSwitchObjectsPhoton::ResetAllObjects() {
  ShowStyle(-1);
  SetActive(Posisi1, false);
  SetActive(Posisi2, false);
}

void ToggleAndSwitchObjectsPhoton::ActivateObject(int index) {
  if (!IsOwnersShowcase()) return;
  ResetAllObjects();
  StopSound();
  // Tested after the reset: an index outside the list leaves no style or posture showing and the
  // sound stopped, with the button as it was.
  if (!InRange(index, objectsToToggle)) return;
  // A style does not touch isPosisi1Active, so the posture button carries on from the last
  // posture: from Posisi1, by way of a style, to Posisi2.
  SetActive(objectsToToggle[index], true);
  SetActive(animationSwitchButton, false);
}

void ToggleAndSwitchObjectsPhoton::SwitchObjectsAndText() {
  if (!IsOwnersShowcase()) return;
  StopSound();
  ResetAllObjects();
  // The choice reads the old value and the flip follows, so the others are sent the posture now
  // shown: from true, Posisi2 comes up and false is sent.
  isPosisi1Active ? SwitchToPosisi2() : SwitchToPosisi1();
  isPosisi1Active = !isPosisi1Active;
  // A view here implies a bikePhotonView, because OnStart binds this handler only when the two are
  // equal. The posture goes to OthersBuffered, unlike the sound calls, since it is a lasting state
  // and a rev is a passing one.
  if (View())
    View()->Call("RPC_UpdatePlayerPosition", Receivers::OthersBuffered, bikePhotonView->Id(),
                 isPosisi1Active);
}

void ToggleAndSwitchObjectsPhoton::SwitchToPosisi1() { ShowPosture(true); }
void ToggleAndSwitchObjectsPhoton::SwitchToPosisi2() { ShowPosture(false); }

void ToggleAndSwitchObjectsPhoton::ShowPosture(bool racing) {
  // Tested before this method hides anything, so with either one missing it changes nothing
  // itself.
  if (!Posisi1 || !Posisi2) return GetLog().Error("Posisi1 atau Posisi2 tidak diinisialisasi.");
  ResetAllObjects();
  SetActive(Posisi1, racing);
  SetActive(Posisi2, !racing);
  if (buttonText) buttonText->SetText(racing ? "Pos Balap" : "Pos Santai");
  // The rev button belongs to the racing posture alone.
  SetActive(animationSwitchButton, racing);
}

void ToggleAndSwitchObjectsPhoton::StartAnimationSwitch() {
  if (!IsOwnersShowcase()) return;
  // Comes before PlaySound because it can stop the sound; in this order the clip is started
  // whichever set comes up.
  SwitchAnimationObjects();
  PlaySound();
}

void ToggleAndSwitchObjectsPhoton::SwitchAnimationObjects() {
  // An empty list fails InRange, so the modulo below never divides by zero.
  if (!IsOwnersShowcase() || !InRange(currentAnimationIndex, animations)) return;
  for (Object* object : animations[currentAnimationIndex].animationObjects) SetActive(object, false);
  // With two sets the index runs 0, 1, 0; with one it stays 0, and that set is hidden and shown
  // again.
  currentAnimationIndex = (currentAnimationIndex + 1) % static_cast<int>(animations.size());
  for (Object* object : animations[currentAnimationIndex].animationObjects) SetActive(object, true);
  if (currentAnimationIndex != 1) return StopSound();
  PlaySound();
  if (View()) View()->Call("RPC_PlaySound", Receivers::Others);
}

void ToggleAndSwitchObjectsPhoton::PlaySound() {
  // Asks the source, not isSoundPlaying: the clip is not looped, and once it has ended by itself the next
  // press must start it again.
  if (!audioSource || audioSource->IsPlaying()) return;
  audioSource->Play();
  isSoundPlaying = true;
  // Sent only when the clip starts here, so calling PlaySound during playback sends nothing.
  if (View()) View()->Call("RPC_PlaySound", Receivers::Others);
}

// Letting go ends the sound alone; the set that the press brought up stays until the next press.
void ToggleAndSwitchObjectsPhoton::StopAnimationSwitch() {
  if (IsOwnersShowcase()) StopSound();
}

// Callers need not ask whether anything is playing: when the source is silent, the flag is cleared
// and no call goes out.
void ToggleAndSwitchObjectsPhoton::StopSound() {
  if (!audioSource || !audioSource->IsPlaying()) {
    isSoundPlaying = false;  // it may have ended by itself
    return;
  }
  audioSource->Stop();
  isSoundPlaying = false;
  if (View()) View()->Call("RPC_StopSound", Receivers::Others);
}

// Only for the bike that the call came through: its owner speaks for no other.
void ToggleAndSwitchObjectsPhoton::RPC_UpdatePlayerPosition(int photonViewID, bool isPosisi1Active) {
  if (photonViewID != View()->Id()) {
    return GetLog().Warning("RPC_UpdatePlayerPosition untuk motor lain ditolak ({}).", photonViewID);
  }
  // The parameter hides the member of the same name, so the copy's own flag does not change.
  // SwitchObjectsAndText, which reads that flag, returns early unless this is the owner's
  // showcase.
  SetActive(Posisi1, isPosisi1Active);
  SetActive(Posisi2, !isPosisi1Active);
}

void ToggleAndSwitchObjectsPhoton::RPC_PlaySound() {
  // One press can send this call twice, from PlaySound and from SwitchAnimationObjects; the second
  // finds the clip playing and leaves it alone.
  if (audioSource && !audioSource->IsPlaying()) audioSource->Play();
  isSoundPlaying = true;
}

void ToggleAndSwitchObjectsPhoton::RPC_StopSound() {
  if (audioSource && audioSource->IsPlaying()) audioSource->Stop();
  isSoundPlaying = false;
}

}  // namespace palun
