/*
 * Wraps the POSIX file calls: reading returns the whole content or a failure, and writing goes
 * through a draft that is renamed over the target. Descriptors close through a scope guard, so
 * early returns need no cleanup; the folder lock takes its descriptor out of that guard to keep it
 * open. Failures carry the text of errno, except that a temporary folder that cannot be made
 * throws.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <utility>

namespace palun {
namespace {

namespace fs = std::filesystem;

struct Descriptor {
  Descriptor(const fs::path& file, int flags) : id(open(file.c_str(), flags | O_CLOEXEC, 0644)) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (id >= 0) close(id);
  }

  int id;
};

// Reads errno, so call it before anything that could change errno.
Failure SystemFailure(std::string_view action, const fs::path& file) {
  return {fmt::format("Cannot {} {}: {}", action, file.string(), std::strerror(errno))};
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    // One write may take only part of the bytes, so the loop goes on with the rest. An interrupted
    // call returns -1, which counts as zero here and is tried again.
    bytes.remove_prefix(std::max<ssize_t>(written, 0));
  }
  return true;
}

}  // namespace

Result<std::string> ReadFile(const fs::path& file, size_t maxBytes) {
  const Descriptor source(file, O_RDONLY | O_NONBLOCK);  // opening a pipe must not hang the game
  struct stat facts {};
  if (source.id < 0 || fstat(source.id, &facts) != 0) return SystemFailure("read", file);
  if (!S_ISREG(facts.st_mode)) return Failure{fmt::format("{} is not a file", file.string())};
  if (static_cast<size_t>(facts.st_size) > maxBytes)
    return Failure{fmt::format("{} is too large", file.string())};

  std::string bytes(facts.st_size, '\0');
  for (size_t filled = 0; filled < bytes.size();) {
    const ssize_t count = read(source.id, bytes.data() + filled, bytes.size() - filled);
    if (count < 0 && errno != EINTR) return SystemFailure("read", file);
    // The file shrank after fstat: cutting the string to what was read also ends the loop.
    if (count == 0) bytes.resize(filled);
    filled += std::max<ssize_t>(count, 0);
  }
  return bytes;
}

Result<> WriteFile(const fs::path& file, std::string_view bytes) {
  // The draft lies beside the target because rename works only within one file system. The process
  // id keeps two processes from sharing a draft.
  const fs::path draft = fmt::format("{}.{}.tmp", file.string(), getpid());
  const Descriptor target(draft, O_WRONLY | O_CREAT | O_TRUNC);
  // The order matters: the bytes are flushed before the rename, so the final name does not point
  // at half-written data after a crash.
  if (target.id < 0 || !WriteAll(target.id, bytes) || fsync(target.id) != 0 ||
      rename(draft.c_str(), file.c_str()) != 0) {
    // Built before unlink, which could replace errno.
    const Failure failure = SystemFailure("write", file);
    unlink(draft.c_str());
    return failure;
  }
  // Makes the rename itself survive a power cut.
  const Descriptor folder(file.has_parent_path() ? file.parent_path() : ".", O_RDONLY);
  if (folder.id >= 0) fsync(folder.id);
  return {};
}

fs::path DefaultDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A relative path is passed over, and HOME decides instead.
  if (dataHome && *dataHome == '/') return fs::path(dataHome) / "palunsim";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/palunsim";
}

Result<std::unique_ptr<DataFolderLock>> DataFolderLock::Acquire(const fs::path& folder) {
  std::error_code ignored;  // opening the lock file reports it
  fs::create_directories(folder, ignored);
  Descriptor lock(folder / "game.lock", O_RDWR | O_CREAT);
  // The lock file may open although the folder takes no new files, so the folder is tested as
  // well.
  if (lock.id < 0 || access(folder.c_str(), W_OK) != 0) {
    return Failure{SystemFailure("write to the data folder", folder).message +
                   ". Name another with --data-dir."};
  }
  if (flock(lock.id, LOCK_EX | LOCK_NB) != 0) {
    return Failure{fmt::format(
        "Another game is using {}. Close it, or give this one its own with --data-dir.", folder.string())};
  }
  // Leaves -1 behind, so the guard does not close the descriptor. Closing it would give up the
  // lock.
  return std::unique_ptr<DataFolderLock>(new DataFolderLock(std::exchange(lock.id, -1)));
}

// Closing releases the flock. The lock file itself stays in the folder.
DataFolderLock::~DataFolderLock() { close(descriptor_); }

TemporaryFolder::TemporaryFolder() {
  // mkdtemp writes the chosen name over the X's, so it needs a string it can change.
  std::string pattern = fs::temp_directory_path() / "palunsim-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error(SystemFailure("create", pattern).message);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace palun
