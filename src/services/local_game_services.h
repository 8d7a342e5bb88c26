#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/system.h"
#include "services/game_services.h"

namespace palun {

// Signs in as the computer's user, and keeps each saved game as "<name>.save" in a folder that the
// player may sync between machines. Further files "<name>*.save", as sync tools leave them, are
// conflicting copies. A file holds a header line, the playtime, the size, the description and the data.
class LocalGameServices : public GameServices, public System {
 public:
  // With an empty path there is nowhere to save, and signing in fails.
  LocalGameServices(App& app, std::filesystem::path folder) : System(app), folder_(std::move(folder)) {}

  void Activate() override { active_ = true; }
  void Authenticate(const Component& owner, std::function<void(bool)> handler) override;
  bool IsAuthenticated() const override { return signedIn_; }
  std::string UserDisplayName() const override;
  void Open(const Component& owner, const std::string& name,
            std::function<void(std::optional<SavedGame>)> handler) override;
  void Read(const Component& owner, const SavedGame& game,
            std::function<void(std::optional<std::string>)> handler) override;
  void Commit(const Component& owner, const SavedGame& game, std::string description, std::string bytes,
              std::function<void(bool)> handler) override;

  void OnReceive() override;

 private:
  struct Copy {
    SavedGame game;
    std::string bytes;
  };

  // An empty copy when there is no file at all; nothing when there are only damaged ones.
  std::optional<Copy> LongestPlayed(const std::string& name) const;
  static std::optional<Copy> Parse(std::string_view text);

  std::filesystem::path folder_;
  bool active_ = false;
  bool signedIn_ = false;
  double lastCommitTime_ = 0;
  std::vector<std::pair<Handle<const Component>, std::function<void()>>> answers_;
};

}  // namespace palun
