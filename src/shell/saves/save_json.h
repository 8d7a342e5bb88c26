// The portable copy of the player's progress: {"Data": [{"Key": ..., "Value": ...}, ...]}, ints only.
#pragma once

#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "engine/core/result.h"
#include "engine/scene/component.h"

namespace palun {

inline constexpr const char* kCloudSaveName = "PalunSimSave";
inline constexpr const char* kLocalSaveFile = "simulated_save.json";

struct SerializableKeyValue {
  std::string Key;
  int Value = 0;
};

struct SerializationWrapper {
  std::vector<SerializableKeyValue> Data;
};

std::string WriteSaveJson(const SerializationWrapper& save);
// All of it or nothing. A root that is not an object, or whose "Data" is missing or not a list,
// holds no entries.
Result<SerializationWrapper> ParseSaveJson(std::string_view json);
// Parses, and logs a failure.
std::optional<SerializationWrapper> ParseSaveJsonOrLog(std::string_view json, Log& log);
// Sets the entries that a copy of `catalogue` can hold, as the ints they are, and saves the store. Any
// other key, such as one that the store holds as a text, is left alone, and so are keys that the copy
// does not list.
void ApplySave(const SerializationWrapper& save, const ShopCatalogue& catalogue, SettingsStore& store,
               Log& log);

// A store remembers the copies that it has written or applied. It is at least as new as those, so
// applying one again could only undo progress. `listKey` names the cloud's or the local file's list.
bool IsKnownCopy(const SettingsStore& store, std::string_view json);
void RememberCopy(SettingsStore& store, const char* listKey, std::string_view json);

class PlayerPrefsToJson : public Component {
 public:
  // The save copy's records, by the names each user of them gives them.
  using SerializationWrapper = palun::SerializationWrapper;
  using SerializableKeyValue = palun::SerializableKeyValue;

  // The money, the selections and what is owned of `catalogue`.
  std::string ConvertAllPlayerPrefsToJson();

  // All of it, whichever scene saves: a missing part would be missing from the copy, and lost to a
  // game that applies it.
  ShopCatalogue catalogue;
};

// Marks the scene's save objects; it has no behaviour.
class SavePlayerPrefsToFile : public Component {};

}  // namespace palun
