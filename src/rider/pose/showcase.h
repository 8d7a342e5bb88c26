#pragma once

#include "engine/audio/audio_clip.h"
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

 private:
  template <class T>
  T* Named(std::string_view name) const;
  void ShowStyle(int index);

  Handle<Text> buttonText_;
  Handle<Button> animationSwitchButton_;
  Handle<AudioSource> audioSource_;
  bool isTouching_ = false;
};

}  // namespace palun
