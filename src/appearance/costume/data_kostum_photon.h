#pragma once

#include "engine/net/network_view.h"
#include "garage/shop/data_kostum.h"

namespace palun {

struct NetPlayer;

// Dresses a rider or walker of an online room. The owner's copy wears the saved clothes and tells the
// other copies of its character, which dress from what they are told. The seven indices always go in
// the order helm, jacket, ransel, sepatu, rambut, celana, hoodie.
class DataKostumPhoton : public DataKostum, public Networked {
 public:
  // Sends the clothes to every copy, this one included, and to whoever joins later.
  void CallSyncPlayerCustomization(int helm, int jacket, int ransel, int sepatu, int rambut, int celana,
                                   int hoodie);
  // Only the owner can make this call, so a copy never writes the local player's saved clothes.
  void SyncPlayerCustomization(int helm, int jacket, int ransel, int sepatu, int rambut, int celana,
                               int hoodie);

  void ChangeHelm(int newIndex) { Change(CostumeKind::Helm, newIndex); }
  void ChangeJacket(int newIndex) { Change(CostumeKind::Jacket, newIndex); }
  void ChangeRansel(int newIndex) { Change(CostumeKind::Ransel, newIndex); }
  void ChangeSepatu(int newIndex) { Change(CostumeKind::Sepatu, newIndex); }
  void ChangeRambut(int newIndex) { Change(CostumeKind::Rambut, newIndex); }
  void ChangeCelana(int newIndex) { Change(CostumeKind::Celana, newIndex); }
  void ChangeHoodie(int newIndex) { Change(CostumeKind::Hoodie, newIndex); }

  void SavePlayerCustomization();
  // Stores the clothes and leaves the room. The scene stays.
  void ExitRoom();

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void DeclareCalls(NetworkView& view) override;

  // Worn items, as positions in their lists.
  int currentHelmIndex = 0;
  int currentJacketIndex = 0;
  int currentRanselIndex = 0;
  int currentSepatuIndex = 0;
  int currentRambutIndex = 0;
  int currentCelanaIndex = 0;
  int currentHoodieIndex = 0;

 protected:
  // Wears the current index of that kind. Nothing is stored or sent.
  void Dress(CostumeKind kind) override;

 private:
  int& Current(CostumeKind kind);
  void ReadSaved();
  void DressAll();
  void Broadcast();
  void Answer(const NetPlayer& newcomer);
  void Change(CostumeKind kind, int newIndex);
};

}  // namespace palun
