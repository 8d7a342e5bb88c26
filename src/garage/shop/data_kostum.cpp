/*
 * Dresses a scene's rider from the saved costume choices and runs the buttons that take the helmet
 * off and on. The helmet goes on at creation; the start step then shows the passenger, puts on
 * every saved kind and binds the buttons. TryOn is the shared path for wearing an entry, and keeps
 * HelmDipakai pointing at the helmet that the buttons switch.
 */
#include "garage/shop/data_kostum.h"

#include "catalogue/keys.h"
#include "engine/app.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace palun {

void DataKostum::OnCreate() {
  PanggilHelmDipakai();
  GetScene().SetInstance(this);
}

void DataKostum::OnStart() {
  using enum CostumeKind;
  ShowSavedPassenger();
  // This must precede the helmet buttons, whose first label is read from HelmDipakai.
  for (CostumeKind kind : {Helm, Jacket, Hoodie, Ransel, Sepatu, Celana, Rambut}) WearSaved(kind);
  if (!HelmDipakai) GetLog().Info("Gapake Helm");
  BindHelmetButton(HelmLepasPasangButton, HelmLepasPasangButtonText, "HelmLepasPasangButton");
  BindHelmetButton(HelmLepasPasangButton2, HelmLepasPasangButtonText2, "HelmLepasPasangButton2");
}

void DataKostum::WearSaved(CostumeKind kind) {
  const int index = Store().GetInt(keys::CostumeSelected(kind));
  if (InRange(index, Items(kind))) return TryOn(kind, index);
  // A jacket is only a change of materials, so an unknown one leaves the rider as dressed; the
  // other kinds would show nothing at all, and wear their first entry instead.
  if (kind == CostumeKind::Jacket) {
    // The unknown index is still kept: a saved 7 in a list of three gives 7 here, so check the
    // range before indexing with it.
    currentjacketIndex = index;
    return;
  }
  TryOn(kind, 0);
}

void DataKostum::TryOn(CostumeKind kind, int index) {
  Wear(kind, index);
  if (kind == CostumeKind::Jacket) currentjacketIndex = index;
  if (kind == CostumeKind::Helm && InRange(index, ListHelmItem)) HelmDipakai = ListHelmItem[index].HelmItem;
}

void DataKostum::ShowSavedPassenger() {
  const int index = Store().GetInt(keys::CostumeSelected(CostumeKind::Boncengan));
  const Object* bike = GetScene().FindWithTag("Motor");
  // Index 0 means that nobody rides along, so the first name is never looked up.
  if (!bike || index == 0 || !InRange(index, kPassengerNames)) return;
  Object* passenger = bike->FindDescendant(kPassengerNames[index]);
  if (!passenger || passenger->IsActiveSelf()) return;
  passenger->SetActive(true);
  GetLog().Info("Spion {} aktif", index == 1 ? "Mirta" : "Dolen");
}

void DataKostum::BindHelmetButton(Button* button, Text* label, std::string_view field) {
  // Only a missing button is reported, and only where one is expected; a missing label just leaves
  // the button unbound.
  if (!button && expectsHelmetButtons) GetLog().Error("{} is not assigned!", field);
  if (!button || !label) return;
  button->onClick.Add(*this, [this, label] { ToggleHelm(*label); });
  ShowHelmetLabel(*label);
}

void DataKostum::ToggleHelm(Text& label) {
  HelmDipakai && HelmDipakai->IsActiveSelf() ? LepasHelmDipakai() : PasangHelmDipakai();
  ShowHelmetLabel(label);
}

void DataKostum::ShowHelmetLabel(Text& label) const {
  // The label names what the next tap will do, not the present state.
  label.SetText(HelmDipakai && HelmDipakai->IsActiveSelf() ? "Lepas Helm" : "Pasang Helm");
}

}  // namespace palun
