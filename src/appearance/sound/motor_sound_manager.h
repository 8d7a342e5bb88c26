#pragma once

#include <filesystem>

#include "engine/audio/audio_clip.h"
#include "riding/ports.h"

namespace palun {

class Button;
class Text;

// Keeps a copy of the sound that the player picked for each bike. A riding scene has one without links.
class MotorSoundManager : public EngineClipSource {
 public:
  void OnUploadButtonClicked() { PickAudioFileOnMobile(); }
  void PickAudioFileOnMobile();
  void SaveAndLoadMotorSound(const std::filesystem::path& path);
  // Leaves the stored sound as it was when it fails.
  bool SaveMotorSound(int motorID, const std::filesystem::path& sourceFilePath);
  Routine LoadMotorSoundCoroutine(int motorID, std::function<void(AudioClipPtr)> onLoaded) override;
  void UpdateStatusText(const std::string& message) const;

  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate(float dt) override;

  Handle<Button> uploadButton;
  Handle<Text> statusText;
  int currentMotorID = 0;

 private:
  AudioClipPtr Decode(const std::filesystem::path& file) const;
  void ShowOutcome(const AudioClipPtr& clip) const;
};

}  // namespace palun
