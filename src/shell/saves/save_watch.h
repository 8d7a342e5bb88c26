#pragma once

#include "engine/app.h"

namespace palun {

// While the disk refuses the player's progress, says so on every screen and keeps trying to save it, so
// that nothing bought or won is lost without the player knowing. Once a save goes through it says so.
class UnsavedProgressWatch : public System {
 public:
  static constexpr double kRetrySeconds = 2;
  static constexpr double kSavedNoticeSeconds = 3;
  static constexpr std::string_view kCannotSave =
      "Progres tidak bisa disimpan: disk penuh atau tidak bisa ditulis. Mencoba lagi...";
  static constexpr std::string_view kSavedAgain = "Progres sudah tersimpan.";

  using System::System;

  void OnPresent() override;

 private:
  void Show(std::string_view text, bool good);

  Handle<Object> notice_;
  bool wasBehind_ = false;
  double untilRetry_ = 0;
  double savedNoticeLeft_ = 0;
};

}  // namespace palun
