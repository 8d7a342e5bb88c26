#pragma once

#include "engine/scene/object.h"
#include "services/game_services.h"
#include "shell/saves/save_json.h"

namespace palun {

class Text;

// Signs in and writes the cloud save. It also fetches the stored copy, but only logs it: by now the
// store is newer, and restoring is the start-up's job.
class PlayGamesManager : public Component {
 public:
  // The save copy's records, by the names each user of them gives them.
  using SerializationWrapper = palun::SerializationWrapper;
  using SerializableKeyValue = palun::SerializableKeyValue;

  void SaveGame() { StartRoutine(SaveGameRoutine()); }
  Routine SaveGameRoutine();
  void SignIn();
  void LoadSavedGame();
  void ProcessAuthentication(bool succeeded);
  static void ApplyJsonToPlayerPrefs(App& app, const ShopCatalogue& catalogue, std::string_view json);

  void OnCreate() override;

  Handle<Text> DetailsText;
  Handle<Object> TextLoading;
  std::string saveFileName = kCloudSaveName;
  std::string cachedJsonData;

 private:
  GameServices& Services() const;
  void LoadLocalFile();
  void Commit(const std::optional<SavedGame>& game);
};

}  // namespace palun
