/*
 * Switches the garage between its category tabs, and hides tabs that the current bike has no parts
 * for. Choosing a tab first resets the objects of every tab and then turns on those of the chosen
 * one, so the previous choice need not be known. Listeners hear of the choice last, when the
 * objects are already switched.
 */
#include "garage/show/garage_tabs.h"

#include "garage/shop/shop_manager.h"

namespace palun {

void DaftarTombolModif::OnStart() {
  GetScene().SetInstance(this);
  for (const ListTombolModif& tab : ListModifan) {
    SetActive(tab.CanvasModif, false);
    SetActive(tab.KameraModif, true);
  }
}

void DaftarTombolModif::PilihIDTombolModif(int ID) {
  if (!InRange(ID, ListModifan)) return;
  IDS = ID;
  const auto showBrowsing = [](const ListTombolModif& tab, bool shown) {
    for (Object* object : {tab.TombolPrev, tab.TombolNext, tab.StatusItem3DText}) SetActive(object, shown);
  };
  for (const ListTombolModif& tab : ListModifan) {
    SetActive(tab.CanvasModif, false);
    // Choosing the bike tab leaves the cameras of all tabs on; any other ID leaves just its own,
    // turned on after the loop.
    SetActive(tab.KameraModif, ID == kBikeTab);
    showBrowsing(tab, false);
  }
  const ListTombolModif& chosen = ListModifan[ID];
  SetActive(chosen.CanvasModif, true);
  SetActive(KameraDefault, false);
  SetActive(chosen.KameraModif, true);
  showBrowsing(chosen, ID == kBikeTab);
  onTabChosen.Raise(ID);
}

void DetektorCanvasModifBiled::OnStart() {
  if (!canvasModifBiled || !canvasModifArm)
    GetLog().Error("canvasModifBiled atau canvasModifArm belum diatur!");
  OnMotorChanged();
}

void DetektorCanvasModifBiled::OnMotorChanged() {
  if (!canvasModifBiled || !canvasModifArm) return;
  canvasModifBiled->SetActive(!shopManager->CurrentMotor().ModifanBileds.empty());
  canvasModifArm->SetActive(!shopManager->CurrentMotor().ModifanArms.empty());
}

}  // namespace palun
