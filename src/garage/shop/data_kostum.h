#pragma once

#include "catalogue/costume.h"

namespace palun {

class Button;
class Text;

// A scene's costume catalogue. It dresses that scene's rider in the saved clothes when the scene starts.
class DataKostum : public Component, public CostumeLists {
 public:
  void PanggilHelmDipakai() { Dress(CostumeKind::Helm); }
  void PanggilJaketDipakai() { Dress(CostumeKind::Jacket); }
  void PanggilHoodieDipakai() { Dress(CostumeKind::Hoodie); }
  void PanggilRanselDipakai() { Dress(CostumeKind::Ransel); }
  void PanggilSepatuDipakai() { Dress(CostumeKind::Sepatu); }
  void PanggilCelanaDipakai() { Dress(CostumeKind::Celana); }
  void PanggilRambutDipakai() { Dress(CostumeKind::Rambut); }
  // Shows an entry on the rider without selecting it.
  void TryOn(CostumeKind kind, int index);

  void ToggleHelm(Text& label);
  void LepasHelmDipakai() { SetActive(HelmDipakai, false); }
  void PasangHelmDipakai() { SetActive(HelmDipakai, true); }

  void OnCreate() override;
  void OnStart() override;

  int currentjacketIndex = 0;
  Handle<Object> HelmDipakai;
  Handle<Button> HelmLepasPasangButton, HelmLepasPasangButton2;
  Handle<Text> HelmLepasPasangButtonText, HelmLepasPasangButtonText2;
  bool expectsHelmetButtons = true;  // the garage has both; a riding screen need not

 protected:
  // Puts on the one item of that kind that this rider is meant to wear: here the saved one.
  virtual void Dress(CostumeKind kind) { WearSaved(kind); }
  void WearSaved(CostumeKind kind);

 private:
  void ShowSavedPassenger();
  void BindHelmetButton(Button* button, Text* label, std::string_view field);
  void ShowHelmetLabel(Text& label) const;
};

}  // namespace palun
