/*
 * Takes a sound file from the picker, keeps a copy for the selected bike and loads that copy back
 * as a clip. A pick is first decoded as a test, then copied to the data folder, and its path is
 * stored under the bike's key. The coroutine then reads that key, so the final status text reports
 * on the stored copy and not on the picked file.
 */
#include "appearance/sound/motor_sound_manager.h"

#include "appearance/pictures/picture_file.h"
#include "catalogue/keys.h"
#include "engine/app.h"
#include "engine/storage/files.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/file_picker.h"

namespace palun {

void MotorSoundManager::OnCreate() {
  // The first instance in the scene stays; a later one removes itself before it can replace it.
  if (GetScene().Instance<EngineClipSource>()) return Self().Destroy();
  GetScene().SetInstance<EngineClipSource>(this);
  currentMotorID = Store().GetInt(keys::kSelectedMotor);
}

void MotorSoundManager::OnStart() {
  if (uploadButton) uploadButton->onClick.Add(*this, &MotorSoundManager::OnUploadButtonClicked);
  UpdateStatusText(fmt::format("Motor ID aktif: {}", currentMotorID));
}

void MotorSoundManager::OnLateUpdate(float /*dt*/) { currentMotorID = Store().GetInt(keys::kSelectedMotor); }

void MotorSoundManager::UpdateStatusText(const std::string& message) const {
  if (statusText) statusText->SetText(message);
  GetLog().Write(LogLevel::Info, message);
}

void MotorSoundManager::PickAudioFileOnMobile() {
  GetApp().Service<FilePicker>().Pick(
      *this, FileKind::Sound, "Pilih suara mesin", [this](const FilePicker::Choice& file) {
        file ? SaveAndLoadMotorSound(*file) : UpdateStatusText("⚠️ Pemilihan file dibatalkan.");
      });
}

void MotorSoundManager::SaveAndLoadMotorSound(const std::filesystem::path& path) {
  // A file that does not play must not take the place of one that does.
  if (!Decode(path)) return ShowOutcome(nullptr);
  if (!SaveMotorSound(currentMotorID, path)) return;
  StartRoutine(
      LoadMotorSoundCoroutine(currentMotorID, std::bind_front(&MotorSoundManager::ShowOutcome, this)));
}

void MotorSoundManager::ShowOutcome(const AudioClipPtr& clip) const {
  UpdateStatusText(clip ? "✅ Suara motor berhasil dimuat!" : "❌ Gagal memuat suara motor.");
}

bool MotorSoundManager::SaveMotorSound(int motorID, const std::filesystem::path& sourceFilePath) {
  // The extension keeps its dot: bike 2 with horn.mp3 gives MotorSounds/motor_2_sound.mp3. A later
  // pick of the same type overwrites that file, while another type gets its own file and the
  // stored path moves to it.
  const std::filesystem::path target = DataFilePath(
      GetApp(), fmt::format("MotorSounds/motor_{}_sound{}", motorID, sourceFilePath.extension().string()));
  std::error_code ignored;  // writing the file reports it
  std::filesystem::create_directories(target.parent_path(), ignored);
  const Result<std::string> bytes = ReadFile(sourceFilePath);
  if (const Result<> copied = bytes ? WriteFile(target, *bytes) : Failure{bytes.Error()}; !copied) {
    GetLog().Error("Gagal menyalin suara: {}", copied.Error());
    return false;
  }
  // Stored after the copy has succeeded, so a failed read or write leaves the key as it was.
  Store().SetString(keys::EngineSoundPath(motorID), target.string());
  Store().Save();
  UpdateStatusText("💾 Suara disimpan ke: " + target.string());
  return true;
}

AudioClipPtr MotorSoundManager::Decode(const std::filesystem::path& file) const {
  const Result<AudioClipPtr> clip = LoadAudioClip(file);
  if (clip) return *clip;
  GetLog().Error("Error load audio: {}", clip.Error());
  UpdateStatusText("❌ Gagal load audio: " + clip.Error());
  return nullptr;
}

// The arguments are taken by value so that they live in the coroutine's frame across the wait. The
// callback gets null when there is no file or it does not decode.
Routine MotorSoundManager::LoadMotorSoundCoroutine(int motorID, std::function<void(AudioClipPtr)> onLoaded) {
  const std::string path = Store().GetString(keys::EngineSoundPath(motorID));
  AudioClipPtr clip;
  if (PathExists(path)) {
    co_await NextFrame();
    clip = Decode(path);
  } else {
    UpdateStatusText("⚠️ Tidak ada path tersimpan atau file tidak ditemukan.");
  }
  if (clip) clip->name = fmt::format("motor_{}_sound", motorID);
  if (onLoaded) onLoaded(clip);
}

}  // namespace palun
