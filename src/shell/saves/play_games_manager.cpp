/*
 * Signs the player in, then reads the cloud save or, failing that, a local file, and logs what it
 * finds without touching the store. Saving goes the other way: a coroutine exports the store to
 * JSON, opens the cloud save and commits the text to it. The service answers through callbacks, so
 * cachedJsonData carries the text from the export to the commit. A separate static method applies
 * a JSON copy to a store it is given.
 */
#include "shell/saves/play_games_manager.h"

#include <fmt/chrono.h>

#include "catalogue/keys.h"
#include "engine/app.h"
#include "engine/storage/files.h"
#include "engine/ui/text.h"

namespace palun {
namespace {

constexpr float kIndicatorSeconds = 1;
constexpr const char* kNotSignedIn = "⚠ User tidak login ke layanan game.";

}  // namespace

GameServices& PlayGamesManager::Services() const { return GetApp().Service<GameServices>(); }

void PlayGamesManager::OnCreate() {
  GetScene().SetInstance(this);
  Services().Activate();
  GetLog().Info("Status login: {}", Services().IsAuthenticated() ? "True" : "False");
  Services().Authenticate(*this, [this](bool succeeded) { ProcessAuthentication(succeeded); });
  SignIn();
}

void PlayGamesManager::SignIn() {
  Services().Authenticate(*this, [this](bool succeeded) { ProcessAuthentication(succeeded); });
}

void PlayGamesManager::ProcessAuthentication(bool succeeded) {
  if (!succeeded) {
    GetLog().Error("❌ Login Gagal! Menggunakan data lokal.");
    // The label is optional; sign-in carries on without it.
    if (DetailsText) DetailsText->SetText("Sign in Failed!");
    return LoadLocalFile();
  }
  const std::string name = Services().UserDisplayName();
  GetLog().Info("✅ Login Berhasil: {}", name);
  if (DetailsText) DetailsText->SetText("Success: " + name);
  LoadSavedGame();
}

void PlayGamesManager::LoadSavedGame() {
  // This method is public and can be called without a finished sign-in, so it checks for itself
  // and falls back to the local file.
  if (!Services().IsAuthenticated()) {
    GetLog().Error(kNotSignedIn);
    return LoadLocalFile();
  }
  Services().Open(*this, saveFileName, [this](const std::optional<SavedGame>& game) {
    if (!game) {
      GetLog().Warning("⚠ Tidak ada save game di cloud. Menggunakan data lokal.");
      return LoadLocalFile();
    }
    Services().Read(*this, *game, [this](const std::optional<std::string>& bytes) {
      if (!bytes) return GetLog().Error("❌ Gagal memuat data dari cloud.");
      GetLog().Info("✅ Data berhasil dimuat dari cloud: {}", *bytes);
    });
  });
}

void PlayGamesManager::LoadLocalFile() {
  if (GetApp().DataFolder().empty()) return;
  const std::filesystem::path file = GetApp().DataFolder() / kLocalSaveFile;
  if (std::error_code ignored; !std::filesystem::exists(file, ignored)) {
    GetLog().Warning("⚠ Tidak ada file simulasi. Menyimpan data awal...");
    // An empty object parses as a save with no entries, so reading this first file back changes no
    // progress.
    if (const Result<> written = WriteFile(file, "{}"); !written) GetLog().Error("❌ {}", written.Error());
    return;
  }
  const Result<std::string> text = ReadFile(file);
  if (!text) return GetLog().Error("❌ {}", text.Error());
  GetLog().Info("🔄 Data simulasi dimuat dari file lokal: {}", *text);
}

// Nothing is written to the store unless the text parses completely and holds at least one entry.
// The lists of known copies are not consulted here, so passing an older copy puts its older values
// back.
void PlayGamesManager::ApplyJsonToPlayerPrefs(App& app, const ShopCatalogue& catalogue,
                                              std::string_view json) {
  Log& log = app.GetLog();
  if (json.empty() || json == "{}")
    return log.Error("❌ JSON kosong atau tidak valid. Tidak ada data yang dimuat.");
  log.Info("🔍 JSON sebelum parsing: {}", json);
  const std::optional<SerializationWrapper> save = ParseSaveJsonOrLog(json, log);
  if (!save) return;
  if (save->Data.empty()) return log.Error("❌ Gagal memparsing JSON. Data yang diterima null atau kosong.");
  ApplySave(*save, catalogue, app.Store(), log);
  log.Info("🎉 PlayerPrefs berhasil diperbarui dari JSON!");
}

Routine PlayGamesManager::SaveGameRoutine() {
  SetActive(TextLoading, true);
  co_await Seconds(kIndicatorSeconds);
  SetActive(TextLoading, false);  // whatever happens next
  auto* exporter = GetScene().FindOfType<PlayerPrefsToJson>();
  if (!exporter) {
    GetLog().Error("⚠ PlayerPrefsToJson tidak ditemukan di scene.");
    GetLog().Error("⚠ JSON data kosong. Tidak ada data untuk disimpan.");
    co_return;
  }
  // The export is kept before the sign-in check, so cachedJsonData is fresh even when nothing can
  // be sent.
  cachedJsonData = exporter->ConvertAllPlayerPrefsToJson();
  GetLog().Info("✅ JSON yang akan disimpan: {}", cachedJsonData);
  if (!Services().IsAuthenticated()) co_return GetLog().Error(kNotSignedIn);
  Services().Open(*this, saveFileName, [this](const std::optional<SavedGame>& game) { Commit(game); });
}

// Runs once the save has been opened. The fingerprint and the commit both take cachedJsonData
// within this one call, so the remembered copy is exactly the text that is sent, even if another
// export replaced it while the save was opening.
void PlayGamesManager::Commit(const std::optional<SavedGame>& game) {
  if (!game) return GetLog().Error("Gagal membuka file save untuk penyimpanan.");
  GetLog().Info("File save berhasil dibuka untuk penyimpanan.");
  // First, so that a game killed just after the commit does not take its own copy for a newer one.
  RememberCopy(Store(), keys::kKnownCloudCopies, cachedJsonData);
  // RememberCopy only changes the store's value; this save is what asks for it to be written out
  // before the commit starts.
  Store().Save();
  const std::tm now = fmt::localtime(std::chrono::system_clock::to_time_t(GetClock().wallTime));
  Services().Commit(*this, *game, fmt::format("Last saved: {:%d/%m/%Y %H:%M:%S}", now), cachedJsonData,
                    [this](bool succeeded) {
                      if (succeeded) return GetLog().Info("✅ Data berhasil disimpan ke cloud.");
                      GetLog().Error("❌ Gagal menyimpan data ke cloud.");
                    });
}

}  // namespace palun
