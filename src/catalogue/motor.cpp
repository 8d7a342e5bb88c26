/*
 * Lets the rest of the program treat the twelve typed part lists of a bike alike, and works out
 * which bike and part the settings select. Parts and AddPart both reach a list through VisitList;
 * Parts returns entries that refer to the records, through which callers show a part or colour a
 * rim. The two lookups at the end read the store and change nothing.
 */
#include "catalogue/motor.h"

#include "catalogue/keys.h"
#include "engine/render/renderers.h"
#include "engine/storage/settings_store.h"

namespace palun {
namespace {

// The one place that maps a slot to its list. The visitor is compiled for each record type, so it
// must be generic or branch on kSlot with if constexpr.
template <class Visit>
void VisitList(Motor& motor, BikeSlot slot, Visit visit) {
  switch (slot) {
    case BikeSlot::Box: return visit(motor.ModifanBoxes);
    case BikeSlot::Parts: return visit(motor.PartModifan);
    case BikeSlot::VelgFront: return visit(motor.ModifanVelgsFront);
    case BikeSlot::VelgRear: return visit(motor.ModifanVelgsRear);
    case BikeSlot::Knalpot: return visit(motor.ModifanKnalpots);
    case BikeSlot::Biled: return visit(motor.ModifanBileds);
    case BikeSlot::Shock: return visit(motor.ModifanShocks);
    case BikeSlot::Piringan: return visit(motor.ModifanPiringan);
    case BikeSlot::Kaliper: return visit(motor.ModifanKaliper);
    case BikeSlot::Arm: return visit(motor.ModifanArms);
    case BikeSlot::Decal: return visit(motor.ModifanDecals);
    case BikeSlot::Jok: return visit(motor.ModifanJoks);
  }
}

}  // namespace

std::vector<PartEntry> Motor::Parts(BikeSlot slot) {
  std::vector<PartEntry> entries;
  VisitList(*this, slot, [&](auto& records) {
    for (auto& record : records) entries.push_back(EntryOf(record));
  });
  return entries;
}

void Motor::AddPart(BikeSlot slot, PartListing part) {
  VisitList(*this, slot, [&]<class Record>(std::vector<Record>& records) {
    // Taken before the append, which keeps the ID equal to the position: a list of three gives the
    // new record ID 3.
    const int id = static_cast<int>(records.size());
    // Slots other than the decal keep just this first object, or a null handle when the listing
    // has none; a decal takes the whole list below.
    const Handle<Object> object = part.objects.empty() ? nullptr : part.objects.front();
    if constexpr (Record::kSlot == BikeSlot::VelgFront || Record::kSlot == BikeSlot::VelgRear) {
      records.push_back(
          {IDMotor, id, std::move(part.name), part.price, false, object, std::move(part.colors)});
    } else if constexpr (Record::kSlot == BikeSlot::Decal) {
      records.push_back({IDMotor, id, std::move(part.name), part.price, false, std::move(part.objects)});
    } else {
      records.push_back({IDMotor, id, std::move(part.name), part.price, false, object});
    }
  });
}

void PartEntry::Show(bool shown) const {
  for (Object* object : objects) SetActive(object, shown);
}

bool PartEntry::SetColor(int colorIndex, Log& log) const {
  // Both checks must come before the object is used and the colour indexed; a part that is not a
  // rim has no colours and so ends here.
  if (!FirstObject() || !InRange(colorIndex, colors)) {
    log.Error("Material atau {} tidak ditemukan!", ObjectFieldName(slot));
    return false;
  }
  auto* renderer = FirstObject()->Get<MeshRenderer>();
  if (!renderer) return true;  // nothing to paint, but the colour is still the rim's
  if (const MaterialPtr old = renderer->SharedMaterial()) log.Info("Material sebelumnya: {}", old->name);
  renderer->SetMaterial(colors[colorIndex]);
  log.Info("Material baru: {}", colors[colorIndex]->name);
  return true;
}

// The result is dropped in these two, so a refused colour shows in the log alone.
void ModifanVelgFront::SetColor(int colorIndex, Log& log) { EntryOf(*this).SetColor(colorIndex, log); }
void ModifanVelgRear::SetColorRear(int colorIndex, Log& log) { EntryOf(*this).SetColor(colorIndex, log); }

// The slots named here have fields that do not follow the pattern; the others do, as Box gives
// GameObjectBox.
std::string ObjectFieldName(BikeSlot slot) {
  switch (slot) {
    case BikeSlot::Parts: return "GameObjectModifan";
    case BikeSlot::VelgFront: return "GameObjectVelgDepan";
    case BikeSlot::VelgRear: return "GameObjectVelgBelakang";
    default: return fmt::format("GameObject{}", SlotWord(slot));
  }
}

int SelectedMotorIndex(const SettingsStore& store, size_t bikeCount) {
  const int index = store.GetInt(keys::kSelectedMotor);
  // With no bikes the result is still 0, so a caller must check for an empty list before indexing.
  return index >= 0 && static_cast<size_t>(index) < bikeCount ? index : 0;
}

int FittedPart(const SettingsStore& store, BikeSlot slot, int bike, size_t count) {
  const int chosen = store.GetInt(keys::PartSelected(slot));
  const bool isEntry = chosen >= 0 && static_cast<size_t>(chosen) < count;
  // With 8 entries and a stored choice of 5, bike 2 wears 5 if its flag for part 5 is 1, and
  // otherwise 0. A choice of 9 is returned as 9, and entry 0 needs no flag.
  return !isEntry || chosen == 0 || store.GetInt(keys::PartOwned(slot, bike, chosen)) == 1 ? chosen : 0;
}

}  // namespace palun
