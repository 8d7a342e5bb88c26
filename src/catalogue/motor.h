// The bike catalogue's records, shared by the shop and the build loaders.
//
// Every ID equals the record's position in its list, and IDMotor its bike's position. The twelve part
// records have one shape under different names: code that serves them all goes through PartEntry.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "catalogue/bike_slot.h"
#include "engine/render/material.h"
#include "engine/scene/scene.h"

namespace palun {

struct ModifanBox {
  static constexpr BikeSlot kSlot = BikeSlot::Box;
  int IDMotor = 0, IDBox = 0;
  std::string NamaBox;
  int Harga = 0;
  bool IsUnlocked = false;
  Handle<Object> GameObjectBox;
};

struct PartModifan {
  static constexpr BikeSlot kSlot = BikeSlot::Parts;
  int IDMotor = 0, IDModifan = 0;
  std::string NamaModifan;
  int Harga = 0;
  bool IsUnlocked = false;
  Handle<Object> GameObjectModifan;
};

struct ModifanVelgFront {
  static constexpr BikeSlot kSlot = BikeSlot::VelgFront;
  int IDMotor = 0, IDVelgFront = 0;
  std::string NamaVelgFront;
  int Harga = 0;
  bool IsUnlocked = false;
  Handle<Object> GameObjectVelgDepan;
  std::vector<MaterialPtr> VelgColors;

  void SetColor(int colorIndex, Log& log);
};

struct ModifanVelgRear {
  static constexpr BikeSlot kSlot = BikeSlot::VelgRear;
  int IDMotor = 0, IDVelgRear = 0;
  std::string NamaVelgRear;
  int Harga = 0;
  bool IsUnlocked = false;
  Handle<Object> GameObjectVelgBelakang;
  std::vector<MaterialPtr> VelgColorsRear;

  void SetColorRear(int colorIndex, Log& log);
};

struct ModifanKnalpot {
  static constexpr BikeSlot kSlot = BikeSlot::Knalpot;
  int IDMotor = 0, IDKnalpot = 0;
  std::string NamaKnalpot;
  int Harga = 0;
  bool IsUnlocked = false;
  Handle<Object> GameObjectKnalpot;
};

struct ModifanBiled {
  static constexpr BikeSlot kSlot = BikeSlot::Biled;
  int IDMotor = 0, IDBiled = 0;
  std::string NamaBiled;
  int Harga = 0;
  bool IsUnlocked = false;
  Handle<Object> GameObjectBiled;
};

struct ModifanShock {
  static constexpr BikeSlot kSlot = BikeSlot::Shock;
  int IDMotor = 0, IDShock = 0;
  std::string NamaShock;
  int Harga = 0;
  bool IsUnlocked = false;
  Handle<Object> GameObjectShock;
};

struct ModifanPiringan {
  static constexpr BikeSlot kSlot = BikeSlot::Piringan;
  int IDMotor = 0, IDPiringan = 0;
  std::string NamaPiringan;
  int Harga = 0;
  bool IsUnlocked = false;
  Handle<Object> GameObjectPiringan;
};

struct ModifanKaliper {
  static constexpr BikeSlot kSlot = BikeSlot::Kaliper;
  int IDMotor = 0, IDKaliper = 0;
  std::string NamaKaliper;
  int Harga = 0;
  bool IsUnlocked = false;
  Handle<Object> GameObjectKaliper;
};

struct ModifanArm {
  static constexpr BikeSlot kSlot = BikeSlot::Arm;
  int IDMotor = 0, IDArm = 0;
  std::string NamaArm;
  int Harga = 0;
  bool IsUnlocked = false;
  Handle<Object> GameObjectArm;
};

struct ModifanDecal {
  static constexpr BikeSlot kSlot = BikeSlot::Decal;
  int IDMotor = 0, IDDecal = 0;
  std::string NamaDecal;
  int Harga = 0;
  bool IsUnlocked = false;
  std::vector<Handle<Object>> GameObjectDecal;
};

struct ModifanJok {
  static constexpr BikeSlot kSlot = BikeSlot::Jok;
  int IDMotor = 0, IDJok = 0;
  std::string NamaJok;
  int Harga = 0;
  bool IsUnlocked = false;
  Handle<Object> GameObjectJok;
};

// A paint slot. Recolouring its material recolours every model of the bike.
struct ModifanWarna {
  int IDMotor = 0, IDCat = 0;
  MaterialPtr material;
  std::string colorKey;
};

// Any part record. It refers to the record, and is good while the record's list is not changed.
struct PartEntry {
  BikeSlot slot;
  int motor;
  int id;
  const std::string& name;
  int price;
  bool& isUnlocked;
  std::span<const Handle<Object>> objects;  // several only for a decal
  std::span<const MaterialPtr> colors;      // rims only

  Object* FirstObject() const { return objects.empty() ? nullptr : objects.front().Get(); }
  void Show(bool shown) const;
  // Gives a rim the colour of that index, or logs why not: false when it has no object or no such
  // colour. A rim object without a renderer has nothing to paint and is left as it is.
  bool SetColor(int colorIndex, Log& log) const;
};

// A new record's values, for Motor::AddPart.
struct PartListing {
  std::string name;
  int price = 0;
  std::vector<Handle<Object>> objects;
  std::vector<MaterialPtr> colors;
};

struct Motor {
  std::vector<PartEntry> Parts(BikeSlot slot);
  // Appends a record with the next ID.
  void AddPart(BikeSlot slot, PartListing listing);

  int IDMotor = 0;
  std::string NamaMotor;          // also the key of its ownership flag
  Handle<Object> GameObjekMotor;  // the model, in the garage
  Template motorTemplate;         // the bike to ride, in the other scenes
  int Harga = 0;                  // 0: owned from the start
  bool IsUnlocked = false;
  std::vector<ModifanBox> ModifanBoxes;
  std::vector<palun::PartModifan> PartModifan;
  std::vector<ModifanVelgFront> ModifanVelgsFront;
  std::vector<ModifanVelgRear> ModifanVelgsRear;
  std::vector<ModifanKnalpot> ModifanKnalpots;
  std::vector<ModifanWarna> ModifanWarnas;  // the main paint, then the second
  std::vector<ModifanBiled> ModifanBileds;
  std::vector<ModifanShock> ModifanShocks;
  std::vector<palun::ModifanPiringan> ModifanPiringan;
  std::vector<palun::ModifanKaliper> ModifanKaliper;
  std::vector<ModifanArm> ModifanArms;
  std::vector<ModifanDecal> ModifanDecals;
  std::vector<ModifanJok> ModifanJoks;
};

// The catalogue's records under the names of the components that hold a catalogue, as in
// `ShopManager::Motor`: there is one set of them.
struct BikeRecordNames {
  using Motor = palun::Motor;
  using ModifanBox = palun::ModifanBox;
  using PartModifan = palun::PartModifan;
  using ModifanVelgFront = palun::ModifanVelgFront;
  using ModifanVelgRear = palun::ModifanVelgRear;
  using ModifanKnalpot = palun::ModifanKnalpot;
  using ModifanWarna = palun::ModifanWarna;
  using ModifanBiled = palun::ModifanBiled;
  using ModifanShock = palun::ModifanShock;
  using ModifanPiringan = palun::ModifanPiringan;
  using ModifanKaliper = palun::ModifanKaliper;
  using ModifanArm = palun::ModifanArm;
  using ModifanDecal = palun::ModifanDecal;
  using ModifanJok = palun::ModifanJok;
};

template <class T>
concept PartRecord = std::is_enum_v<decltype(T::kSlot)>;

template <PartRecord Record>
PartEntry EntryOf(Record& record) {
  if constexpr (Record::kSlot == BikeSlot::VelgFront || Record::kSlot == BikeSlot::VelgRear) {
    auto& [motor, id, name, price, isUnlocked, object, colors] = record;
    return {Record::kSlot, motor, id, name, price, isUnlocked, {&object, 1}, colors};
  } else if constexpr (Record::kSlot == BikeSlot::Decal) {
    auto& [motor, id, name, price, isUnlocked, objects] = record;
    return {Record::kSlot, motor, id, name, price, isUnlocked, objects};
  } else {
    auto& [motor, id, name, price, isUnlocked, object] = record;
    return {Record::kSlot, motor, id, name, price, isUnlocked, {&object, 1}};
  }
}

// The name of a slot's object field, as log lines give it.
std::string ObjectFieldName(BikeSlot slot);

// The stored choice of bike, or 0 when that is not a position in a list of `bikeCount`.
int SelectedMotorIndex(const SettingsStore& store, size_t bikeCount);

// The entry of a slot, other than the add-ons, that the bike with that ID wears. One choice serves all
// bikes while parts are owned bike by bike, so a bike that does not own the chosen entry wears its entry
// 0. A choice that is no entry of the slot's `count` stays as it is, for the reader to refuse.
int FittedPart(const SettingsStore& store, BikeSlot slot, int bike, size_t count);

}  // namespace palun
