#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace palun {

class Log;

// The player's progress and settings: string keys with int, float or string values. Changes stay in
// memory until Save. A missing key, or one of another type, reads as the caller's default.
class SettingsStore {
 public:
  // A store that lives in memory only.
  explicit SettingsStore(Log& log);
  // Opens or creates the file. A damaged one is moved aside, never overwritten.
  static Result<std::unique_ptr<SettingsStore>> Open(const std::filesystem::path& file, Log& log);
  // Does not save.
  ~SettingsStore();

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  std::vector<std::string> Keys() const;

  // Writes all changes in one transaction. A failure is logged, and the changes wait for the next save.
  bool Save();
  // The last save failed, and what it should have written is still only in memory.
  bool IsBehind() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace palun
