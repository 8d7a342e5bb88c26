#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/scene/scene.h"

namespace palun {

enum class FileKind { Picture, Sound };

// Lets the player choose one of their files. A desktop needs no permission for it.
class FilePicker {
 public:
  using Choice = std::optional<std::filesystem::path>;  // empty: cancelled
  using Picked = std::function<void(const Choice&)>;

  virtual ~FilePicker() = default;

  virtual bool IsBusy() const = 0;
  // Dropped while busy. Otherwise `picked` is called once, later, unless its owner is gone by then.
  virtual void Pick(const Component& owner, FileKind kind, std::string title, Picked picked) = 0;
  // Ends the open request as if the player had.
  virtual void Answer(const Choice& choice) = 0;
};

// A browser on a screen of its own, over the scene. It opens in the Pictures or the Music folder.
class FileBrowser : public FilePicker {
 public:
  explicit FileBrowser(std::filesystem::path home) : home_(std::move(home)) {}

  bool IsBusy() const override { return static_cast<bool>(screen_); }
  void Pick(const Component& owner, FileKind kind, std::string title, Picked picked) override;
  void Answer(const Choice& choice) override;

 private:
  std::filesystem::path home_;
  Handle<Object> screen_;
  Handle<const Component> owner_;
  Picked picked_;
};

std::filesystem::path UserHomeFolder();

}  // namespace palun
