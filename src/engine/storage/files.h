#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace palun {

// The bytes of a regular file. Fails on anything else, and on a file larger than maxBytes.
Result<std::string> ReadFile(const std::filesystem::path& file, size_t maxBytes = 64 << 20);

// Replaces the file whole or not at all: written to a temporary name, flushed, and renamed.
Result<> WriteFile(const std::filesystem::path& file, std::string_view bytes);

// $XDG_DATA_HOME/palunsim, or ~/.local/share/palunsim.
std::filesystem::path DefaultDataFolder();

// One game's exclusive claim on its data folder, released when destroyed or when the process dies.
class DataFolderLock {
 public:
  // Creates the folder if needed. Fails when it cannot be written or another game holds it.
  static Result<std::unique_ptr<DataFolderLock>> Acquire(const std::filesystem::path& folder);
  DataFolderLock(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  explicit DataFolderLock(int descriptor) : descriptor_(descriptor) {}

  int descriptor_;
};

// A fresh folder that is removed with everything in it.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace palun
