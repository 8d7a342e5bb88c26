/*
 * Keeps settings in a map in memory and mirrors them to an SQLite table. Opening loads the whole
 * table, and the getters then read the map alone. Setters and deletion alter the map and note the
 * key in a set of changes; saving walks that set in one transaction, writing the keys that still
 * have a value and deleting the rows of the others. Without a database the same paths work, and
 * saving just forgets the changes.
 */
#include "engine/storage/settings_store.h"

#include <sqlite3.h>

#include <cmath>
#include <map>
#include <set>
#include <variant>

#include "engine/core/log.h"

namespace palun {
namespace {

namespace fs = std::filesystem;

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;
using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Yields a null statement when SQLite rejects the SQL, so callers test it before stepping.
Statement Prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  return {statement, sqlite3_finalize};
}

int Execute(sqlite3* database, const char* sql) {
  return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  // Taking the length from SQLite keeps text with zero bytes whole. A NULL column reads as empty.
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

// Returns SQLite's result code.
int Load(sqlite3* database, Values& values) {
  // The value column has no type, so each value keeps the one it was written with.
  const int created = Execute(database, "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value)");
  if (created != SQLITE_OK) return created;
  // SQLite opens files lazily, so damage shows here or in the statement above, not in
  // sqlite3_open. A sound database answers with a single row, "ok".
  const Statement check = Prepare(database, "PRAGMA integrity_check");
  if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(database);
  if (TextAt(check.get(), 0) != "ok") return SQLITE_CORRUPT;

  const Statement rows = Prepare(database, "SELECT key, value FROM settings");
  if (!rows) return sqlite3_errcode(database);
  sqlite3_stmt* row = rows.get();
  int result = sqlite3_step(row);
  for (; result == SQLITE_ROW; result = sqlite3_step(row)) {
    switch (sqlite3_column_type(row, 1)) {
      case SQLITE_INTEGER:
        // SQLite integers have 64 bits: a stored 3000000000 is read as 2147483647 instead of
        // wrapping round.
        values[TextAt(row, 0)] = int(std::clamp<int64_t>(sqlite3_column_int64(row, 1), INT32_MIN, INT32_MAX));
        break;
      case SQLITE_FLOAT: values[TextAt(row, 0)] = static_cast<float>(sqlite3_column_double(row, 1)); break;
      case SQLITE_TEXT: values[TextAt(row, 0)] = TextAt(row, 1); break;
      // NULLs and blobs are skipped, so their keys read as missing.
      default: break;
    }
  }
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

// A null value deletes the row. The std::get_if calls below then yield null too, so nothing is
// bound to a second parameter that the DELETE does not have.
bool WriteRow(sqlite3* database, const std::string& key, const Value* value) {
  const Statement statement = Prepare(database, value ? "INSERT OR REPLACE INTO settings VALUES (?, ?)"
                                                      : "DELETE FROM settings WHERE key = ?");
  sqlite3_stmt* row = statement.get();
  if (!row) return false;
  // SQLITE_STATIC makes no copy: key and value must stay unchanged until the step is done.
  sqlite3_bind_text64(row, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  if (const auto* number = std::get_if<int>(value)) sqlite3_bind_int(row, 2, *number);
  if (const auto* number = std::get_if<float>(value)) sqlite3_bind_double(row, 2, *number);
  if (const auto* text = std::get_if<std::string>(value)) {
    sqlite3_bind_text64(row, 2, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  return sqlite3_step(row) == SQLITE_DONE;
}

Result<fs::path> MoveAside(const fs::path& file) {
  std::error_code error;
  fs::path aside;
  // Takes the first free number: if ".damaged-1" exists, the file becomes ".damaged-2", and
  // earlier copies are kept.
  for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  }
  fs::rename(file, aside, error);
  if (error)
    return Failure{fmt::format("Cannot move the damaged {} aside: {}", file.string(), error.message())};
  // The journal has to go along, or SQLite could apply it to the new database that gets the old
  // name.
  fs::rename(file.string() + "-journal", aside.string() + "-journal", error);  // if there is one
  return aside;
}

}  // namespace

struct SettingsStore::State {
  int Connect(const fs::path& file) {
    sqlite3* connection = nullptr;
    // A load that failed half way may have left values, and Connect can run twice on one State.
    values.clear();
    const int opened = sqlite3_open(file.c_str(), &connection);
    // Owned before the result is checked, because sqlite3_open usually hands out a connection that
    // must be closed even when it fails.
    database.reset(connection);
    return opened == SQLITE_OK ? Load(connection, values) : opened;
  }
  const Value* Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
  }
  void Set(std::string_view key, Value value) {
    // Setting an equal value causes no write. The type counts as well: replacing int 1 with float
    // 1 is a change.
    if (const Value* old = Find(key); old && *old == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed.emplace(key);
  }

  Log& log;
  Database database{nullptr, sqlite3_close};
  Values values;
  // Holds keys only; Save looks up the current value, so a key set ten times is written once.
  std::set<std::string> changed;
  bool behind = false;
};

SettingsStore::SettingsStore(Log& log) : state_(new State{log}) {}
SettingsStore::~SettingsStore() = default;

Result<std::unique_ptr<SettingsStore>> SettingsStore::Open(const fs::path& file, Log& log) {
  auto store = std::make_unique<SettingsStore>(log);
  State& state = *store->state_;
  int result = state.Connect(file);
  // Only these codes move the file aside. Others, such as a full disk or a locked database, say
  // nothing about its content, so it stays in place and opening fails.
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
    // The connection must let go of the file before it is renamed and opened anew.
    state.database.reset();
    const Result<fs::path> aside = MoveAside(file);
    if (!aside) return Failure{aside.Error()};
    log.Error("The saved settings were damaged. They are kept as {}.", aside->string());
    result = state.Connect(file);
  }
  if (result != SQLITE_OK) {
    return Failure{
        fmt::format("Cannot open {}: {}. Make room on the disk, or name another folder with --data-dir.",
                    file.string(), sqlite3_errstr(result))};
  }
  return store;
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
  // Find gives null for a missing key, and std::get_if gives null for that as well as for another
  // type. One test thus covers both: a key stored with SetFloat yields the fallback here.
  const auto* value = std::get_if<int>(state_->Find(key));
  return value ? *value : fallback;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
  const auto* value = std::get_if<float>(state_->Find(key));
  // An infinity or NaN in the store also gives way to the fallback.
  return value && std::isfinite(*value) ? *value : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = std::get_if<std::string>(state_->Find(key));
  return value ? *value : std::string(fallback);
}

void SettingsStore::SetInt(std::string_view key, int value) { state_->Set(key, value); }
void SettingsStore::SetFloat(std::string_view key, float value) { state_->Set(key, value); }
void SettingsStore::SetString(std::string_view key, std::string_view value) {
  state_->Set(key, std::string(value));
}

bool SettingsStore::HasKey(std::string_view key) const { return state_->Find(key) != nullptr; }

void SettingsStore::DeleteKey(std::string_view key) {
  // The key is noted after its value is gone, which is how Save knows to delete the row. Deleting
  // an unknown key changes nothing.
  if (state_->values.erase(std::string(key)) > 0) state_->changed.emplace(key);
}

// The keys come as copies in sorted order, so the caller may delete while walking them.
std::vector<std::string> SettingsStore::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : state_->values) keys.push_back(key);
  return keys;
}

bool SettingsStore::Save() {
  State& state = *state_;
  sqlite3* database = state.database.get();
  if (database && !state.changed.empty()) {
    const auto write = [&](const std::string& key) { return WriteRow(database, key, state.Find(key)); };
    // Stops at the first step that fails, so COMMIT runs only after every row was written.
    if (Execute(database, "BEGIN") != SQLITE_OK || !std::ranges::all_of(state.changed, write) ||
        Execute(database, "COMMIT") != SQLITE_OK) {
      // The message is fetched before ROLLBACK, which would replace it.
      state.log.Error("The settings could not be saved: {}", sqlite3_errmsg(database));
      Execute(database, "ROLLBACK");
      // The set of changes is left as it is, so the next save tries all of them again.
      return state.behind = true, false;
    }
  }
  state.changed.clear();
  state.behind = false;
  return true;
}

bool SettingsStore::IsBehind() const { return state_->behind; }

}  // namespace palun
