/*
 * Converts progress between the store and its JSON copy, and keeps track of which copies the store
 * has already seen. One key list, built from the catalogue, serves both directions: the export
 * walks it to collect values, and applying a copy uses it to decide which keys to accept. Copies
 * are recognised by a fingerprint of their exact text, so a change of layout or order makes a
 * different copy.
 */
#include "shell/saves/save_json.h"

#include <nlohmann/json.hpp>

#include <functional>

#include "catalogue/catalogue.h"
#include "catalogue/keys.h"
#include "engine/app.h"

namespace palun {
namespace {

using Json = nlohmann::ordered_json;

// Each fingerprint takes 17 characters with its separator, so a full list is 1088 characters long.
constexpr size_t kCopiesRemembered = 64;
constexpr int kDeepestNesting = 8;

// FNV-1a, in hexadecimal and closed by a separator.
std::string Fingerprint(std::string_view text) {
  uint64_t hash = 0xCBF29CE484222325;
  // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
  // change the hash.
  for (char byte : text) hash = (hash ^ static_cast<uint8_t>(byte)) * 0x100000001B3;
  return fmt::format("{:016x};", hash);
}

// The order, repeats included, is part of the format. Of the bikes, only those that `owns` are listed.
std::vector<std::string> SaveKeys(ShopCatalogue& catalogue, const std::function<bool(const Motor&)>& owns) {
  using enum BikeSlot;
  using enum CostumeKind;
  std::vector<std::string> list{keys::kMoney};
  for (BikeSlot slot : {Shock, Piringan, Kaliper, Arm, VelgFront, VelgRear, Biled, Knalpot}) {
    list.push_back(keys::PartSelected(slot));
  }
  list.insert(list.end(), {keys::CostumeSelected(Jacket), keys::CostumeSelected(Helm), keys::kSelectedMotor});

  const auto addParts = [&](Motor& motor, std::initializer_list<BikeSlot> slots) {
    for (BikeSlot slot : slots) {
      for (const PartEntry& part : motor.Parts(slot))
        list.push_back(keys::PartOwned(slot, motor.IDMotor, part.id));
    }
  };
  const auto addClothes = [&](std::initializer_list<CostumeKind> kinds) {
    for (CostumeKind kind : kinds) {
      for (const CostumeEntry& item : catalogue.costumes.Items(kind))
        list.push_back(keys::CostumeOwned(kind, item.id));
    }
  };
  // The clothes do not depend on the bike but are listed again for each one, helmets twice. With
  // two bikes a helmet's key appears four times, so readers of this list must expect repeats.
  for (Motor& motor : catalogue.motors) {
    addParts(motor, {Shock, Piringan, Kaliper, Arm, VelgFront, VelgRear});
    addClothes({Jacket, Helm});
    addParts(motor, {Biled, Knalpot});
    addClothes({Helm, Hoodie, Ransel, Sepatu, Rambut, Celana, Boncengan});
    for (const Motor& other : catalogue.motors) {
      if (owns(other)) list.push_back(other.NamaMotor);
    }
  }
  return list;
}

bool IsInt32(const Json& value) {
  // The range is tested as a double, which holds every 32-bit integer exactly. A direct conversion
  // to int could wrap, turning 4294967297 into 1.
  return value.is_number_integer() && value.get<double>() >= INT32_MIN && value.get<double>() <= INT32_MAX;
}

}  // namespace

std::string WriteSaveJson(const SerializationWrapper& save) {
  Json entries = Json::array();
  for (const auto& [key, value] : save.Data) entries.push_back({{"Key", key}, {"Value", value}});
  // Invalid UTF-8 in a key is replaced instead of throwing. The ordered JSON type keeps Key before
  // Value, so equal entries give equal text and the same fingerprint.
  return Json{{"Data", entries}}.dump(4, ' ', false, Json::error_handler_t::replace);
}

Result<SerializationWrapper> ParseSaveJson(std::string_view json) try {
  // The format needs only three levels, the object, its list and an entry. The exception leaves
  // the parser and becomes a Failure below, as do syntax errors and missing or mistyped fields.
  const auto limitDepth = [](int depth, Json::parse_event_t, const Json&) {
    if (depth > kDeepestNesting) throw std::runtime_error("nested too deeply");
    return true;
  };
  const Json root = Json::parse(json, limitDepth);
  SerializationWrapper save;
  // Reading a member of a non-object would throw, so this test is what makes such a root an empty
  // save and not a failure.
  if (!root.is_object()) return save;
  const Json entries = root.value("Data", Json::array());
  if (!entries.is_array()) return save;
  for (const Json& entry : entries) {
    if (!IsInt32(entry.at("Value"))) return Failure{"a Value is not a 32-bit integer"};
    save.Data.push_back({entry.at("Key").get<std::string>(), entry.at("Value").get<int>()});
  }
  return save;
} catch (const std::exception& error) {
  return Failure{error.what()};
}

std::optional<SerializationWrapper> ParseSaveJsonOrLog(std::string_view json, Log& log) {
  Result<SerializationWrapper> save = ParseSaveJson(json);
  if (save) return std::move(*save);
  log.Error("❌ Error saat memuat JSON ke PlayerPrefs: {}", save.Error());
  return {};
}

void ApplySave(const SerializationWrapper& save, const ShopCatalogue& catalogue, SettingsStore& store,
               Log& log) {
  ShopCatalogue records = catalogue;  // its lists are built as they are read
  // Every bike counts as owned here, because the copy may name bikes that this store does not own
  // yet.
  const std::vector<std::string> listed = SaveKeys(records, [](const Motor&) { return true; });
  // The views point into the list above, which must stay alive and unchanged while the set is
  // used.
  const std::set<std::string_view> known(listed.begin(), listed.end());
  for (const auto& [key, value] : save.Data) {
    if (!known.contains(key)) {
      log.Warning("⚠ Key {} bukan bagian dari simpanan, tidak diterapkan.", key);
      continue;
    }
    store.SetInt(key, value);
    log.Info("✔ Data diterapkan: {} -> {}", key, value);
  }
  store.Save();
}

bool IsKnownCopy(const SettingsStore& store, std::string_view json) {
  const std::string known =
      store.GetString(keys::kKnownCloudCopies) + store.GetString(keys::kKnownLocalCopies);
  return known.find(Fingerprint(json)) != std::string::npos;
}

// Moves the copy to the front and drops the oldest beyond the limit: remembering B in "A;B;C;"
// gives "B;A;C;". The store is not saved here, so that is up to the caller.
void RememberCopy(SettingsStore& store, const char* listKey, std::string_view json) {
  const std::string newest = Fingerprint(json);
  std::string older = store.GetString(listKey);
  if (const size_t at = older.find(newest); at != std::string::npos) older.erase(at, newest.size());
  store.SetString(listKey, newest + older.substr(0, newest.size() * (kCopiesRemembered - 1)));
}

std::string PlayerPrefsToJson::ConvertAllPlayerPrefsToJson() {
  SerializationWrapper save;
  std::set<std::string> listed;
  const auto owned = [this](const Motor& motor) { return Store().GetInt(motor.NamaMotor) == 1; };
  for (const std::string& key : SaveKeys(catalogue, owned)) {
    // A key that was never set is left out and not written as 0, so applying the copy leaves that
    // key alone.
    if (!Store().HasKey(key)) {
      GetLog().Warning("⚠ Key {} tidak ditemukan di PlayerPrefs, tidak disimpan.", key);
      continue;
    }
    // The set drops the list's repeats, so a key enters the copy once, at its first position.
    if (listed.insert(key).second) save.Data.push_back({key, Store().GetInt(key)});
    GetLog().Info("✔ Menyimpan ke JSON: {} -> {}", key, Store().GetInt(key));
  }
  std::string json = WriteSaveJson(save);
  GetLog().Info("✅ JSON yang dihasilkan: {}", json);
  return json;
}

}  // namespace palun
