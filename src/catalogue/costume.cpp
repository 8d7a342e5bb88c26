/*
 * Gives the eight typed costume lists one common view and puts on a chosen entry. Items turns a
 * kind's list into entries that refer to its records, and Wear works on those entries, with a
 * special step for jackets alone.
 */
#include "catalogue/costume.h"

namespace palun {
namespace {

template <class Record>
std::vector<CostumeEntry> EntriesOf(std::vector<Record>& records) {
  std::vector<CostumeEntry> entries;
  entries.reserve(records.size());
  for (Record& record : records) entries.push_back(CostumeEntryOf(record));
  return entries;
}

}  // namespace

void ListJacket::ChangeBodyMaterial(MaterialPtr material) const {
  if (Body) Body->SetMaterial(std::move(material));
}

void ListJacket::ChangeCelanaMaterial(MaterialPtr material) const {
  if (Celana) Celana->SetMaterial(std::move(material));
}

std::vector<CostumeEntry> CostumeLists::Items(CostumeKind kind) {
  switch (kind) {
    case CostumeKind::Helm: return EntriesOf(ListHelmItem);
    case CostumeKind::Jacket: return EntriesOf(ListJacketItem);
    case CostumeKind::Boncengan: return EntriesOf(ListBoncenganItem);
    case CostumeKind::Ransel: return EntriesOf(ListRanselItem);
    case CostumeKind::Hoodie: return EntriesOf(ListHoodieItem);
    case CostumeKind::Celana: return EntriesOf(ListCelanaItem);
    case CostumeKind::Rambut: return EntriesOf(ListRambutItem);
    case CostumeKind::Sepatu: return EntriesOf(ListSepatuItem);
  }
  return {};
}

void CostumeLists::Wear(CostumeKind kind, int index) {
  const std::vector<CostumeEntry> entries = Items(kind);
  for (const CostumeEntry& entry : entries) {
    // Entries not chosen are switched too: with IDs 0 to 2, index 1 gives off, on, off, and index
    // -1 turns all three off.
    for (Object* object : entry.objects) SetActive(object, entry.id == index);
    // A jacket has no objects to switch; the chosen one's materials replace the previous ones,
    // which stay when no ID matches.
    if (!entry.jacket || entry.id != index) continue;
    entry.jacket->ChangeBodyMaterial(entry.jacket->SkinJacket);
    entry.jacket->ChangeCelanaMaterial(entry.jacket->SkinCelana);
  }
}

}  // namespace palun
