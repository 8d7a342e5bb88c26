// The costume catalogue's records. Every ID equals the record's position in its list; `isUnlocked` is
// set for what is free. Code that serves all eight kinds goes through CostumeEntry.
#pragma once

#include <string>
#include <vector>

#include "catalogue/costume_kind.h"
#include "engine/render/renderers.h"
#include "engine/scene/object.h"

namespace palun {

struct ListHelm {
  static constexpr CostumeKind kKind = CostumeKind::Helm;
  int IDHelm = 0;
  std::string NamaHelm;
  Handle<Object> HelmItem;
  int harga = 0;
  bool isUnlocked = false;
};

// Worn by swapping two materials.
struct ListJacket {
  static constexpr CostumeKind kKind = CostumeKind::Jacket;
  int IDJacket = 0;
  std::string NamaJacket;
  MaterialPtr SkinJacket, SkinCelana;
  Handle<MeshRenderer> Body, Celana;
  int harga = 0;
  bool isUnlocked = false;

  void ChangeBodyMaterial(MaterialPtr material) const;
  void ChangeCelanaMaterial(MaterialPtr material) const;
};

struct ListBoncengan {
  static constexpr CostumeKind kKind = CostumeKind::Boncengan;
  int IDBoncengan = 0;
  std::string NamaBoncengan;
  Handle<Object> BoncenganItem;
  int harga = 0;
  bool isUnlocked = false;
};

struct ListRansel {
  static constexpr CostumeKind kKind = CostumeKind::Ransel;
  int IDRansel = 0;
  std::string NamaRansel;
  Handle<Object> RanselItem;
  int harga = 0;
  bool isUnlocked = false;
};

struct ListHoodie {
  static constexpr CostumeKind kKind = CostumeKind::Hoodie;
  int IDHoodie = 0;
  std::string NamaHoodie;
  Handle<Object> HoodieItem;
  int harga = 0;
  bool isUnlocked = false;
};

struct ListCelana {
  static constexpr CostumeKind kKind = CostumeKind::Celana;
  int IDCelana = 0;
  std::string NamaCelana;
  Handle<Object> CelanaItem;
  int harga = 0;
  bool isUnlocked = false;
};

struct ListRambut {
  static constexpr CostumeKind kKind = CostumeKind::Rambut;
  int IDRambut = 0;
  std::string NamaRambut;
  Handle<Object> RambutItem;
  int harga = 0;
  bool isUnlocked = false;
};

struct ListSepatu {
  static constexpr CostumeKind kKind = CostumeKind::Sepatu;
  int IDSepatu = 0;
  std::string NamaSepatu;
  Handle<Object> SepatuItemKiri, SepatuItemKanan;
  int harga = 0;
  bool isUnlocked = false;
};

// Any costume record. It refers to the record, and is good while the record's list is not changed.
struct CostumeEntry {
  CostumeKind kind;
  int id;
  const std::string& name;
  int price;
  bool& isUnlocked;
  std::array<Handle<Object>, 2> objects;  // the second is the right shoe
  const ListJacket* jacket = nullptr;
};

template <class T>
concept CostumeRecord = std::is_enum_v<decltype(T::kKind)>;

template <CostumeRecord Record>
CostumeEntry CostumeEntryOf(Record& record) {
  if constexpr (Record::kKind == CostumeKind::Jacket) {
    return {Record::kKind, record.IDJacket, record.NamaJacket, record.harga, record.isUnlocked, {}, &record};
  } else if constexpr (Record::kKind == CostumeKind::Sepatu) {
    auto& [id, name, left, right, price, isUnlocked] = record;
    return {Record::kKind, id, name, price, isUnlocked, {left, right}};
  } else {
    auto& [id, name, object, price, isUnlocked] = record;
    return {Record::kKind, id, name, price, isUnlocked, {object}};
  }
}

// The passengers' objects on a bike, by ID. 0 is none.
inline constexpr std::array kPassengerNames{"", "BoncengMirta", "BoncengDolen", "BoncengSari"};

// Everything that one person can wear.
struct CostumeLists {
  // The records, also under the names of the lists' holder, as in `DataKostum::ListHelm`.
  using ListHelm = palun::ListHelm;
  using ListJacket = palun::ListJacket;
  using ListBoncengan = palun::ListBoncengan;
  using ListRansel = palun::ListRansel;
  using ListHoodie = palun::ListHoodie;
  using ListCelana = palun::ListCelana;
  using ListRambut = palun::ListRambut;
  using ListSepatu = palun::ListSepatu;

  std::vector<CostumeEntry> Items(CostumeKind kind);
  // Puts one entry on and the others of its kind away. An index outside the list wears nothing new.
  void Wear(CostumeKind kind, int index);

  std::vector<ListHelm> ListHelmItem;
  std::vector<ListJacket> ListJacketItem;
  std::vector<ListBoncengan> ListBoncenganItem;
  std::vector<ListRansel> ListRanselItem;
  std::vector<ListHoodie> ListHoodieItem;
  std::vector<ListCelana> ListCelanaItem;
  std::vector<ListRambut> ListRambutItem;
  std::vector<ListSepatu> ListSepatuItem;
};

}  // namespace palun
