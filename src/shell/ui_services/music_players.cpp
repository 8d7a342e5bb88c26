/*
 * Drives one audio source from buttons on two panels, one given a typed path and one a picked
 * file. In both, loading is a routine that lets a frame pass and then hands the path to a shared
 * helper, which swaps the clip only on success. The source is added in OnStart, so nothing else
 * here can run before that.
 */
#include "shell/ui_services/music_players.h"

#include "engine/app.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "services/file_picker.h"

namespace palun {
namespace {

// On a failure, which is logged, the source keeps what it has.
Result<> LoadInto(AudioSource& source, const std::string& path) {
  const Result<AudioClipPtr> clip = LoadAudioClip(path);
  if (!clip) {
    source.GetLog().Write(LogLevel::Error, clip.Error());
    return Failure{clip.Error()};
  }
  source.clip = *clip;
  // Play followed by Stop leaves the new clip silent and at its start, so a later Resume begins at
  // the top.
  source.Play();  // rewinds
  source.Stop();
  return {};
}

}  // namespace

void MusicPlayerUI::OnStart() {
  audioSource = Self().Add<AudioSource>();
  playButton->onClick.Add(*this, &MusicPlayerUI::PlayMusic);
  pauseButton->onClick.Add(*this, &MusicPlayerUI::PauseMusic);
  // The path is read at the click and passed by value, so typing during the wait does not change
  // what is loaded.
  loadButton->onClick.Add(*this, [this] { StartRoutine(LoadMusic(filePathInput->GetText())); });
}

Routine MusicPlayerUI::LoadMusic(std::string filePath) {
  co_await NextFrame();
  static_cast<void>(LoadInto(*audioSource, filePath));
}

void MusicPlayerWithFileBrowser::OnStart() {
  audioSource = Self().Add<AudioSource>();
  audioSource->loop = true;
  playPauseButton->onClick.Add(*this, &MusicPlayerWithFileBrowser::PlayPauseMusic);
  loadButton->onClick.Add(*this, &MusicPlayerWithFileBrowser::OpenFileBrowser);
  SetActive(filePathText, false);
  ShowIcons();
}

void MusicPlayerWithFileBrowser::OpenFileBrowser() {
  GetApp().Service<FilePicker>().Pick(*this, FileKind::Sound, "Pilih musik",
                                      [this](const FilePicker::Choice& file) {
                                        // An empty choice starts no routine, so the clip and the
                                        // label stay as they were.
                                        if (file) StartRoutine(LoadMusic(*file));
                                      });
}

Routine MusicPlayerWithFileBrowser::LoadMusic(std::string path) {
  filePath = path;
  SetActive(filePathText, false);
  GetLog().Info("Loading music from path: {}", path);
  co_await NextFrame();
  const Result<> loaded = LoadInto(*audioSource, path);
  filePathText->SetText(loaded ? "Loaded: " + std::filesystem::path(path).filename().string()
                               : "Error loading: " + loaded.Error());
  SetActive(filePathText, true);
  // A successful load has stopped the source, a failed one leaves it as it was, so the icons are
  // read from it again either way.
  ShowIcons();
  if (loaded) GetLog().Info("Music loaded successfully: {}", filePathText->GetText());
}

void MusicPlayerWithFileBrowser::PlayPauseMusic() const {
  audioSource->IsPlaying() ? audioSource->Stop() : audioSource->Resume();
  ShowIcons();
}

void MusicPlayerWithFileBrowser::ShowIcons() const {
  SetActive(playIconObject, !audioSource->IsPlaying());
  SetActive(pauseIconObject, audioSource->IsPlaying());
}

}  // namespace palun
