#pragma once

#include <algorithm>
#include <cstdint>

#include "catalogue/keys.h"
#include "engine/storage/settings_store.h"

namespace palun {

inline int GetMoney(const SettingsStore& store) { return store.GetInt(keys::kMoney); }

// Adds or, with a negative amount, takes away, stopping at the ends of an int. It does not save:
// the caller does, together with whatever the money was for.
inline void ChangeMoney(SettingsStore& store, int64_t amount) {
  store.SetInt(keys::kMoney,
               static_cast<int>(std::clamp<int64_t>(GetMoney(store) + amount, INT32_MIN, INT32_MAX)));
}

// Takes the price if the money covers it.
[[nodiscard]] inline bool TryPay(SettingsStore& store, int price) {
  if (GetMoney(store) < price) return false;
  ChangeMoney(store, -int64_t{price});
  return true;
}

}  // namespace palun
