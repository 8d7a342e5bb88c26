#pragma once

#include "engine/scene/object.h"
#include "shell/saves/save_json.h"

namespace palun {

class Text;

// The first scene: signs in, restores the saved progress, and opens the garage behind an ad.
class SplashScreenManager : public Component {
 public:
  // The save copy's records, by the names each user of them gives them.
  using SerializationWrapper = palun::SerializationWrapper;
  using SerializableKeyValue = palun::SerializableKeyValue;

  static constexpr float AD_TIMEOUT = 5;     // seconds after which the garage no longer waits for the ad
  static constexpr float MIN_LOAD_TIME = 1;  // seconds before which it never appears

  void StartGame();

  void OnStart() override;

  Handle<Text> loadingText;
  // Everything on sale: what a saved copy may hold.
  ShopCatalogue catalogue;
  Handle<Object> startButton;

  bool isTransitioning = false;
  bool _adCompleted = false;  // the start ad has been closed

 private:
  void LoadCloudCopy();
  void LoadLocalCopy();
  // False, and logged, when the text is not a save copy.
  bool Restore(std::string_view json, const char* listKey);
  void Finish();
  Routine EnterGarage();
};

}  // namespace palun
