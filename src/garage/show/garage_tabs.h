#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace palun {

class ShopManager;

// The garage's category tabs. A tab's ID is its position.
class DaftarTombolModif : public Component {
 public:
  static constexpr int kBikeTab = 4;  // the one with the browse arrows

  struct ListTombolModif {
    int IDModif = 0;
    std::string NamaModif;
    Handle<Object> CanvasModif, KameraModif;
    Handle<Object> TombolPrev, TombolNext, StatusItem3DText;
    int harga = 0;
    bool isUnlocked = false;
  };

  void PilihIDTombolModif(int ID);

  void OnEnable() override { SetActive(KameraDefault, true); }
  void OnStart() override;

  int IDS = 0;
  Handle<Object> KameraDefault;
  std::vector<ListTombolModif> ListModifan;
  Event<int> onTabChosen;
};

// Shows the headlight and swing-arm tabs only for a bike that has such parts.
class DetektorCanvasModifBiled : public Component {
 public:
  void OnMotorChanged();

  void OnStart() override;

  Handle<Object> canvasModifBiled, canvasModifArm;
  Handle<ShopManager> shopManager;
};

}  // namespace palun
