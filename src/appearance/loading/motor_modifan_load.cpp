/*
 * Puts a player's saved choices onto a bike. The settings store says what was chosen, the bike's
 * record lists the parts of each slot, and their objects are then found on the bike by name. Parts
 * are shown only when ActivateModificationsForMotor is called, whereas rim colours are loaded at
 * start and saved again each time a new one is set. A separate component at the end passes the
 * colour of a body mesh to a light.
 */
#include "appearance/loading/motor_modifan_load.h"

#include "catalogue/keys.h"
#include "engine/render/renderers.h"
#include "engine/storage/settings_store.h"

namespace palun {
namespace {

// A text of blanks alone comes out empty: the first search gives npos, which min cuts to the full
// length, and the last search then gives npos too, whose + 1 wraps to 0.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

void ShowOn(Object& bike, const PartEntry& part, bool shown) {
  for (const Object* object : part.objects)
    SetActive(object ? FindChildObject(&bike, object->Name()) : nullptr, shown);
}

}  // namespace

Object* FindChildObject(Object* parent, std::string_view childName) {
  return !parent || parent->Name() == childName ? parent : parent->FindDescendant(childName);
}

Object* FindDeepChild(const Object& parent, std::string_view name) {
  // Takes unsigned char because std::tolower is undefined for negative values, which a plain char
  // may hold.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  for (Object* child : parent.Children()) {
    if (std::ranges::equal(Trimmed(child->Name()), Trimmed(name), {}, lower, lower)) return child;
    if (Object* found = FindDeepChild(*child, name)) return found;
  }
  return nullptr;
}

void MotorModifanLoad::OnStart() {
  LoadColor();
  LoadColorRear();
}

void MotorModifanLoad::ActivateModificationsForMotor(Object& instantiatedMotor, Motor& motorComponent) const {
  for (BikeSlot slot : kBikeSlots) {
    const std::vector<PartEntry> parts = motorComponent.Parts(slot);
    const int selected = FittedPart(Store(), slot, motorComponent.IDMotor, parts.size());
    for (const PartEntry& part : parts) {
      // Add-ons have a switch each in the store, so several can show at once. Other slots show the
      // part whose id was chosen, and decals all come out hidden here.
      const bool fitted = slot == BikeSlot::Parts ? Store().GetInt(keys::AddOnShown(part.motor, part.id)) == 1
                                                  : slot != BikeSlot::Decal && part.id == selected;
      ShowOn(instantiatedMotor, part, fitted);
    }
    // Has to follow the loop, which would otherwise hide the chosen decal again.
    if (slot == BikeSlot::Decal) ShowDecal(instantiatedMotor, parts, selected);
  }
}

void MotorModifanLoad::ShowDecal(Object& bike, const std::vector<PartEntry>& decals, int index) const {
  // The caller has already hidden all decals, so a bad index leaves the bike with none.
  if (!InRange(index, decals)) return GetLog().Error("Indeks Decal yang dipilih tidak valid!");
  const PartEntry& decal = decals[index];
  GetLog().Info("Selected Decal Index: {}", index);
  GetLog().Info("Selected Decal: {}", decal.name);
  if (decal.objects.empty()) GetLog().Error("Decal {} tidak memiliki objek.", decal.name);
  for (const Object* object : decal.objects) {
    if (!object) continue;
    Object* onBike = FindChildObject(&bike, object->Name());
    onBike ? GetLog().Info("Activating Decal: {}", object->Name())
           : GetLog().Error("Decal {} tidak ditemukan.", object->Name());
    SetActive(onBike, true);
  }
}

std::optional<PartEntry> MotorModifanLoad::SelectedRim(BikeSlot rim) {
  const std::vector<PartEntry> rims = motor.Parts(rim);
  const int index = FittedPart(Store(), rim, motor.IDMotor, rims.size());
  // Returns a copy, because the list is local and gone after the return.
  return InRange(index, rims) ? std::optional(rims[index]) : std::nullopt;
}

void MotorModifanLoad::LoadRimColor(BikeSlot rim) {
  const std::optional<PartEntry> selected = SelectedRim(rim);
  const int color = Store().GetInt(keys::RimColor(rim));
  if (!selected) return GetLog().Error("Velg yang dipilih tidak valid!");
  // The colour is saved per rim slot, not per rim, so it may not exist on the rim now fitted: a
  // saved 5 on a rim with four colours is logged and nothing is painted.
  if (!InRange(color, selected->colors)) return GetLog().Error("Indeks warna tidak valid: {}", color);
  selected->SetColor(color, GetLog());
}

void MotorModifanLoad::SetRimColor(BikeSlot rim, int colorIndex) {
  const std::optional<PartEntry> selected = SelectedRim(rim);
  if (!selected || !InRange(colorIndex, selected->colors)) return;
  const auto* renderer = selected->FirstObject() ? selected->FirstObject()->Get<MeshRenderer>() : nullptr;
  if (rim == BikeSlot::VelgFront && renderer && renderer->SharedMaterial()) {
    GetLog().Info("Applying color: {}", selected->colors[colorIndex]->name);
    // Must be read before SetColor, while the renderer still has the old material.
    GetLog().Info("Previous material: {}", renderer->SharedMaterial()->name);
  }
  selected->SetColor(colorIndex, GetLog());
  Store().SetInt(keys::RimColor(rim), colorIndex);
  Store().Save();
}

void LightColorChanger::OnStart() {
  if (!areaLight || !bodyMesh)
    return GetLog().Error("Referensi belum lengkap! Pastikan Light dan BodyMesh sudah diatur.");
  auto* renderer = bodyMesh->Get<MeshRenderer>();
  if (!renderer) return GetLog().Error("BodyMesh tidak memiliki komponen Renderer!");
  bodyMeshMaterial = renderer->OwnMaterial();
  if (bodyMeshMaterial) areaLight->color = bodyMeshMaterial->color;
}

}  // namespace palun
