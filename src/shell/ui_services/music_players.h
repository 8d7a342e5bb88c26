// Two ways to ride to one's own music. Nothing is stored, and loading does not start playing.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"

namespace palun {

class TextField;

// Plays the file whose path is typed.
class MusicPlayerUI : public Component {
 public:
  void PlayMusic() const { audioSource->Resume(); }
  void PauseMusic() const { audioSource->Stop(); }
  Routine LoadMusic(std::string filePath);

  void OnStart() override;

  Handle<Button> playButton, pauseButton, loadButton;
  Handle<TextField> filePathInput;
  Handle<AudioSource> audioSource;
};

// Loops a file that is picked.
class MusicPlayerWithFileBrowser : public Component {
 public:
  void PlayPauseMusic() const;
  void OpenFileBrowser();
  Routine LoadMusic(std::string path);

  void OnStart() override;

  Handle<Button> playPauseButton, loadButton;
  Handle<Text> filePathText;
  Handle<Object> playIconObject, pauseIconObject;
  Handle<AudioSource> audioSource;
  std::string filePath;

 private:
  void ShowIcons() const;
};

}  // namespace palun
