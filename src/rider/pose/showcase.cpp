/*
 * Runs the offline showcase, where buttons choose a style or one of two postures and holding
 * another button revs the engine. Each choice hides what was showing, stops the sound and brings
 * up the animation set with the matching id. The online showcase builds on the same lookup and
 * hiding helpers.
 */
#include "rider/pose/showcase.h"

#include "engine/audio/audio_source.h"
#include "engine/net/net_client.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"

namespace palun {

// Searches hidden objects too, since a button may be switched off when the scene starts. Only a
// missing object is logged, and callers must expect null.
template <class T>
T* ToggleAndSwitchObjects::Named(std::string_view name, std::string_view prefix) const {
  const Object* object = GetScene().Find(name, Include::Hidden);
  if (!object) GetLog().Error("{}{} tidak ditemukan!", prefix, name);
  return object ? object->Get<T>() : nullptr;
}

// The template's body is in this file, so another file can use Named only for the types listed
// here; a new type needs its own line.
template Button* ToggleAndSwitchObjects::Named<Button>(std::string_view, std::string_view) const;
template Text* ToggleAndSwitchObjects::Named<Text>(std::string_view, std::string_view) const;

void ToggleAndSwitchObjects::OnStart() {
  animationSwitchButton = Named<Button>("Geber");
  buttonText = Named<Text>("TextPosDuduk");
  audioSource = Self().Add<AudioSource>();
  audioSource->clip = switchSound;
  audioSource->loop = true;
  ActivateObjectsByID(0);
  ShowStyle(-1);
  SetActive(Posisi2, false);
  if (auto* style = Named<Button>("Gaya1")) style->onClick.Add(*this, [this] { ActivateObject(0); });
  if (auto* posture = Named<Button>("switch_posduduk"))
    posture->onClick.Add(*this, &ToggleAndSwitchObjects::SwitchObjectsAndText);
  SetupAnimationSwitchButton();
}

void ToggleAndSwitchObjects::SetupAnimationSwitchButton() {
  if (!animationSwitchButton) return;
  // Old click, press and release handlers are dropped before the hold is registered, so they
  // cannot act beside it.
  animationSwitchButton->onClick.Clear();
  auto& pointer = animationSwitchButton->Self().GetOrAdd<PointerEvents>();
  pointer.onDown.Clear();
  pointer.onUp.Clear();
  pointer.WhileHeld(*this, [this](bool held) { held ? OnButtonPointerDown() : OnButtonPointerUp(); });
}

void ToggleAndSwitchObjects::SwitchObjectsAndText() {
  StopAnimationSwitch();
  // Flipped first, so the lines below read the new posture: from true, Posisi2 and set 1 come up
  // and the rev button goes away.
  isPosisi1Active = !isPosisi1Active;
  SetActive(Posisi1, isPosisi1Active);
  SetActive(Posisi2, !isPosisi1Active);
  if (buttonText) buttonText->SetText(isPosisi1Active ? "Pos Balap" : "Pos Duduk");
  ActivateObjectsByID(isPosisi1Active ? 0 : 1);
  SetActive(animationSwitchButton, isPosisi1Active);
  ShowStyle(-1);
}

void ToggleAndSwitchObjects::ActivateObject(int index) {
  SetActive(Posisi1, false);
  SetActive(Posisi2, false);
  StopAnimationSwitch();
  ShowStyle(index);
  // An index outside the list shows no style and leaves the button as it was, but the postures are
  // hidden all the same.
  if (InRange(index, objectsToToggle)) SetActive(animationSwitchButton, false);
  currentAnimationIndex = 0;
  ActivateObjectsByID(0);
}

// Shows at most one style; -1 matches none and hides them all.
void ToggleAndSwitchObjects::ShowStyle(int index) {
  for (int i = 0; i < std::ssize(objectsToToggle); ++i) SetActive(objectsToToggle[i], i == index);
}

void ToggleAndSwitchObjects::OnButtonPointerDown() {
  // A second press before a release does nothing, and neither does a release without a press, so
  // sound and set change once per hold.
  if (std::exchange(isTouching_, true)) return;
  ActivateObjectsByID(1);
  StartAnimationSwitch();
}

void ToggleAndSwitchObjects::OnButtonPointerUp() {
  if (!std::exchange(isTouching_, false)) return;
  StopAnimationSwitch();
  ActivateObjectsByID(0);
}

void ToggleAndSwitchObjects::StartAnimationSwitch() {
  // The clip loops, so one start lasts until StopAnimationSwitch.
  if (audioSource && !audioSource->IsPlaying()) audioSource->Play();
}

void ToggleAndSwitchObjects::StopAnimationSwitch() {
  if (audioSource) audioSource->Stop();
}

void ToggleAndSwitchObjects::HideAllAnimationObjects() {
  for (const AnimationInfo& set : animations) {
    for (Object* object : set.animationObjects) SetActive(object, false);
  }
}

// Matches the id field, not the place in the list: sets sharing an id are all shown, and an
// unknown id shows none. Hiding comes first, so that an object in two sets ends up visible.
void ToggleAndSwitchObjects::ActivateObjectsByID(int id) {
  HideAllAnimationObjects();
  for (const AnimationInfo& set : animations) {
    if (set.id != id) continue;
    for (Object* object : set.animationObjects) SetActive(object, true);
  }
}

void ToggleAndSwitchObjects::SwitchAnimationObjects() {
  if (!InRange(currentAnimationIndex, animations)) return;
  for (Object* object : animations[currentAnimationIndex].animationObjects) SetActive(object, true);
}

}  // namespace palun
