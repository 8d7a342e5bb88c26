#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/net/network_view.h"
#include "engine/scene/object.h"

namespace palun {

class AudioSource;
class Button;
class Text;

// Shows the rider off: a racing or an upright posture, a style pose, and revving while a button is held.
// Its controls are found by name: "switch_posduduk", "TextPosDuduk", "Gaya1" and "Geber".
class ToggleAndSwitchObjects : public Component {
 public:
  struct AnimationInfo {
    int id = 0;
    std::vector<Handle<Object>> animationObjects;
  };

  void SwitchObjectsAndText();
  void ActivateObject(int index);
  void OnButtonPointerDown();
  void OnButtonPointerUp();
  void StartAnimationSwitch();
  void StopAnimationSwitch();
  void HideAllAnimationObjects();
  void ActivateObjectsByID(int id);
  void SwitchAnimationObjects();
  void SetupAnimationSwitchButton();

  void OnStart() override;

  std::vector<Handle<Object>> objectsToToggle;  // the style poses
  Handle<Object> Posisi1, Posisi2;              // racing, and upright
  std::vector<AnimationInfo> animations;
  AudioClipPtr switchSound;
  int currentAnimationIndex = 0;
  bool isPosisi1Active = true;

 protected:
  template <class T>
  T* Named(std::string_view name, std::string_view prefix = "") const;
  void ShowStyle(int index);

  Handle<Text> buttonText;
  Handle<Button> animationSwitchButton;
  Handle<AudioSource> audioSource;

 private:
  bool isTouching_ = false;
};

// On every online bike. The owner's showcase works the local player's controls, and its posture and rev
// sound are repeated on the other players' copies of that bike. The sets of animated objects are
// selected by their place in the list; a rev press steps to the next and leaves it shown.
class ToggleAndSwitchObjectsPhoton : public ToggleAndSwitchObjects, public Networked {
 public:
  using AnimationInfo2 = AnimationInfo;  // its id is not used

  void ActivateObject(int index);
  void SwitchObjectsAndText();
  void SwitchToPosisi1();
  void SwitchToPosisi2();
  void ResetAllObjects();
  void StartAnimationSwitch();
  void SwitchAnimationObjects();
  void PlaySound();
  void StopAnimationSwitch();
  void StopSound();
  void InitializeAnimations();
  void InitializeObjects();
  void AddEventTriggerToAnimationSwitchButton();

  void OnStart() override;
  void DeclareCalls(NetworkView& view) override;

  std::vector<Handle<Button>> toggleButtons;  // the style buttons: "Gaya1"
  bool isSoundPlaying = false;                // this copy started the rev sound and has not stopped it
  Handle<Object> bikeObject;
  Handle<NetworkView> bikePhotonView;

 private:
  bool IsOwnersShowcase() const { return bikePhotonView && bikePhotonView->IsMine(); }
  void ShowPosture(bool racing);
  void AddSoundSource();
  void RPC_UpdatePlayerPosition(int photonViewID, bool isPosisi1Active);
  void RPC_PlaySound();
  void RPC_StopSound();
};

}  // namespace palun
