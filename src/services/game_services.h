#pragma once

#include <functional>
#include <optional>
#include <string>

namespace palun {

class Component;

struct SavedGame {
  std::string name;
  std::string description;
  double playtime = 0;  // seconds
};

// Sign-in and cloud saves. Every handler is called in a later frame, unless its owner is gone by then.
class GameServices {
 public:
  virtual ~GameServices() = default;

  virtual void Activate() = 0;
  virtual void Authenticate(const Component& owner, std::function<void(bool succeeded)> handler) = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual std::string UserDisplayName() const = 0;

  // Of conflicting copies the one played longest wins. A game that was never saved opens as empty.
  virtual void Open(const Component& owner, const std::string& name,
                    std::function<void(std::optional<SavedGame>)> handler) = 0;
  virtual void Read(const Component& owner, const SavedGame& game,
                    std::function<void(std::optional<std::string> bytes)> handler) = 0;
  virtual void Commit(const Component& owner, const SavedGame& game, std::string description,
                      std::string bytes, std::function<void(bool succeeded)> handler) = 0;
};

}  // namespace palun
