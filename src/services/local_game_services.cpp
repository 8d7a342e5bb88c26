/*
 * Keeps saved games as files in one folder behind the GameServices interface. The file work is
 * done during the call itself, but the result is bound to the handler and queued in answers_, and
 * OnReceive delivers it later. A file holds a header, the playtime, the byte count and the
 * description, a line each, followed by the raw bytes. Open and Read both choose among the copies
 * through LongestPlayed, while Commit writes to the game's own name.
 */
#include "services/local_game_services.h"

#include <charconv>

#include "engine/app.h"
#include "engine/storage/files.h"

namespace palun {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHeader = "PalunSim saved game";
constexpr const char* kExtension = ".save";
constexpr size_t kLargestSave = 4 << 20;

std::string_view TakeLine(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find('\n'));
  // The last line may lack its newline, so the step past it is capped at what is left.
  text.remove_prefix(std::min(line.size() + 1, text.size()));
  return line;
}

template <class Number>
bool TakeNumber(std::string_view& text, Number& number) {
  const std::string_view line = TakeLine(text);
  const auto [end, error] = std::from_chars(line.begin(), line.end(), number);
  // The whole line must be the number: "12x" is refused, and so is an empty line.
  return error == std::errc() && end == line.end();
}

}  // namespace

void LocalGameServices::OnReceive() {
  // Empties the queue first, so a handler that makes a new request adds to a fresh list, not the
  // one being walked. That answer waits for the next call.
  for (const auto& [owner, answer] : std::exchange(answers_, {})) {
    if (owner) answer();
  }
}

void LocalGameServices::Authenticate(const Component& owner, std::function<void(bool)> handler) {
  std::error_code error;
  if (!folder_.empty()) fs::create_directories(folder_, error);
  // The folder's existence decides, whatever create_directories reported. An empty path is no
  // directory, so it fails the sign-in.
  signedIn_ = active_ && fs::is_directory(folder_, error);
  answers_.emplace_back(owner, std::bind(handler, signedIn_));
}

std::string LocalGameServices::UserDisplayName() const {
  const char* user = std::getenv("USER");
  return user && *user ? user : "Pemain";
}

std::optional<LocalGameServices::Copy> LocalGameServices::Parse(std::string_view text) {
  Copy copy;
  size_t size = 0;
  if (TakeLine(text) != kHeader || !TakeNumber(text, copy.game.playtime) || !TakeNumber(text, size))
    return {};
  copy.game.description = TakeLine(text);
  // The size check catches a file cut short or extended. from_chars also accepts "inf" and "nan",
  // which would upset the comparison of playtimes.
  if (text.size() != size || !std::isfinite(copy.game.playtime)) return {};
  copy.bytes = text;
  return copy;
}

// Has three outcomes: the readable copy played longest, an empty copy if no file matches, or
// nothing if there are files but none can be parsed. On equal playtimes the one found first stays.
std::optional<LocalGameServices::Copy> LocalGameServices::LongestPlayed(const std::string& name) const {
  std::optional<Copy> best;
  bool anyFile = false;
  std::error_code error;
  for (fs::directory_iterator file(folder_, error), end; !error && file != end; file.increment(error)) {
    if (!file->path().filename().string().starts_with(name) || file->path().extension() != kExtension)
      continue;
    anyFile = true;
    const Result<std::string> text = ReadFile(file->path(), kLargestSave);
    std::optional<Copy> copy = text ? Parse(*text) : std::nullopt;
    if (copy && (!best || copy->game.playtime > best->game.playtime)) best = std::move(copy);
  }
  return anyFile ? best : Copy{};
}

void LocalGameServices::Open(const Component& owner, const std::string& name,
                             std::function<void(std::optional<SavedGame>)> handler) {
  // A damaged game still opens, so that it can be saved anew. It is reading it that fails.
  SavedGame game = LongestPlayed(name).value_or(Copy{}).game;
  game.name = name;
  answers_.emplace_back(owner, std::bind(handler, signedIn_ ? std::optional(game) : std::nullopt));
}

void LocalGameServices::Read(const Component& owner, const SavedGame& game,
                             std::function<void(std::optional<std::string>)> handler) {
  const std::optional<Copy> copy = LongestPlayed(game.name);
  answers_.emplace_back(owner, std::bind(handler, copy ? std::optional(copy->bytes) : std::nullopt));
}

void LocalGameServices::Commit(const Component& owner, const SavedGame& game, std::string description,
                               std::string bytes, std::function<void(bool)> handler) {
  const fs::path file = folder_ / (game.name + kExtension);
  // A file that reads but does not parse is moved aside before the write below replaces it. Its
  // extension is then ".damaged", so LongestPlayed passes over it.
  if (const Result<std::string> old = ReadFile(file, kLargestSave); old && !Parse(*old)) {
    std::error_code ignored;  // keeping the remains is a courtesy
    fs::rename(file, file.string() + ".damaged", ignored);
  }
  // At least a second more, so that this copy wins against the one it was opened from.
  const double now = GetApp().GetClock().realTime;
  // A game at 100 seconds, committed 30 seconds after the previous commit, is stored with 130;
  // after 0.2 seconds it would get 101.
  const double playtime = game.playtime + std::max(now - std::exchange(lastCommitTime_, now), 1.0);
  // A newline here would end the description early and push its rest into the bytes, and Parse
  // would then refuse the file for its size.
  std::ranges::replace(description, '\n', ' ');
  const Result<> written =
      WriteFile(file, fmt::format("{}\n{}\n{}\n{}\n{}", kHeader, playtime, bytes.size(), description, bytes));
  if (!written) GetApp().GetLog().Error("{}", written.Error());
  answers_.emplace_back(owner, std::bind(handler, static_cast<bool>(written)));
}

}  // namespace palun
