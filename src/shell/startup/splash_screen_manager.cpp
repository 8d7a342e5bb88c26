/*
 * Restores saved progress at start-up, then lets the player enter the garage. Sign-in leads to the
 * cloud copy, while a failed sign-in or a missing cloud save leads to the local file; these paths
 * end in Finish, which reveals the start button. Pressing it loads the garage in the background,
 * holding it back for an interstitial or a time limit.
 */
#include "shell/startup/splash_screen_manager.h"

#include "catalogue/keys.h"
#include "engine/app.h"
#include "engine/storage/files.h"
#include "engine/ui/text.h"
#include "services/ads.h"
#include "services/game_services.h"
#include "shell/saves/save_json.h"

namespace palun {

void SplashScreenManager::OnStart() {
  SetActive(startButton, false);
  loadingText->SetText("Loading save data...");
  GetApp().Service<Ads>().Initialize();
  auto& services = GetApp().Service<GameServices>();
  services.Activate();
  services.Authenticate(*this, [this](bool succeeded) {
    if (!succeeded) {
      GetLog().Error("❌ Login Gagal! Menggunakan data lokal.");
      return LoadLocalCopy();
    }
    GetLog().Info("✅ Login Berhasil!");
    LoadCloudCopy();
  });
}

void SplashScreenManager::LoadCloudCopy() {
  auto& services = GetApp().Service<GameServices>();
  if (!services.IsAuthenticated()) {
    GetLog().Error("⚠ Tidak bisa load, user tidak login!");
    return LoadLocalCopy();
  }
  services.Open(*this, kCloudSaveName, [this, &services](const std::optional<SavedGame>& game) {
    if (!game) {
      GetLog().Warning("⚠ Tidak ada save di cloud. Menggunakan data lokal.");
      return LoadLocalCopy();
    }
    services.Read(*this, *game, [this](const std::optional<std::string>& bytes) {
      if (bytes) {
        if (Restore(*bytes, keys::kKnownCloudCopies))
          GetLog().Info("✅ Data save berhasil dimuat dari cloud.");
      } else {
        // A failed read of an existing cloud save does not fall back to the local file; the game
        // goes on with the store as it is.
        GetLog().Error("❌ Gagal load data dari cloud.");
      }
      Finish();
    });
  });
}

void SplashScreenManager::LoadLocalCopy() {
  const std::filesystem::path& folder = GetApp().DataFolder();
  // Without a data folder there is no path to read, so that case is treated like an unreadable
  // file.
  const Result<std::string> text = folder.empty() ? Failure{} : ReadFile(folder / kLocalSaveFile);
  if (!text) {
    GetLog().Warning("⚠ Tidak ada file simpanan lokal.");
  } else if (Restore(*text, keys::kKnownLocalCopies)) {
    GetLog().Info("🔄 Data simulasi dimuat dari file lokal.");
  }
  Finish();
}

bool SplashScreenManager::Restore(std::string_view json, const char* listKey) {
  if (json.empty()) return true;
  const std::optional<SerializationWrapper> save = ParseSaveJsonOrLog(json, GetLog());
  if (!save) return false;
  // This has to be asked before the copy is remembered, since afterwards it would always be known.
  // Remembering comes before applying, so the save inside ApplySave covers the list and the new
  // values together.
  const bool isNew = !IsKnownCopy(Store(), json);
  RememberCopy(Store(), listKey, json);
  if (isNew) ApplySave(*save, catalogue, Store(), GetLog());
  // A copy that was already known also counts as success, though nothing is applied.
  return true;
}

void SplashScreenManager::Finish() {
  loadingText->SetText("Load Complete!");
  SetActive(startButton, true);
}

void SplashScreenManager::StartGame() {
  // The flag is set and tested in one step, so a second press cannot start another load.
  if (std::exchange(isTransitioning, true)) return;
  SetActive(startButton, false);
  loadingText->SetText("Starting game...");
  StartRoutine(EnterGarage());
}

Routine SplashScreenManager::EnterGarage() {
  const std::shared_ptr<SceneLoad> load = GetApp().LoadSceneInBackground("GameShop");
  if (!load) co_return;
  load->allowActivation = false;
  // Both limits count from this moment. Until _adCompleted is set the wait lasts AD_TIMEOUT, and
  // after that MIN_LOAD_TIME, so an ad that ran longer than MIN_LOAD_TIME adds no further delay.
  const double pressed = GetClock().time;
  if (Ads& ads = GetApp().Service<Ads>(); ads.IsInterstitialReady()) {
    GetLog().Info("Showing interstitial ad...");
    ads.ShowInterstitial(*this, [this] {
      _adCompleted = true;
      GetLog().Info("Interstitial completed");
    });
  }
  while (GetClock().time - pressed < (_adCompleted ? MIN_LOAD_TIME : AD_TIMEOUT)) co_await NextFrame();
  load->allowActivation = true;
}

}  // namespace palun
