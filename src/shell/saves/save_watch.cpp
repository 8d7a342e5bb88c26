/*
 * Watches on each present whether the store is behind the disk, retries the save at intervals and
 * shows a notice that turns from a warning into a short confirmation. The flag from the previous
 * frame tells a new failure from a lasting one, and a recovery from normal running.
 */
#include "shell/saves/save_watch.h"

#include "engine/ui/screen_kit.h"

namespace palun {
namespace {

constexpr int kAboveEverything = 1000;  // the canvas's sort order

}  // namespace

void UnsavedProgressWatch::OnPresent() {
  SettingsStore& store = GetApp().Store();
  const double seconds = GetApp().GetClock().realFrameTime;
  if (store.IsBehind() && !wasBehind_) {
    // A new failure waits the full interval before its first retry.
    untilRetry_ = kRetrySeconds;
  } else if (store.IsBehind() && (untilRetry_ -= seconds) <= 0) {
    untilRetry_ = kRetrySeconds;
    store.Save();
  }
  // Read again because the retry above may just have succeeded, which then shows in this same
  // frame.
  const bool behind = store.IsBehind();
  if (behind) {
    Show(kCannotSave, false);
  } else if (wasBehind_) {
    savedNoticeLeft_ = kSavedNoticeSeconds;
    Show(kSavedAgain, true);
  } else if (savedNoticeLeft_ > 0 && (savedNoticeLeft_ -= seconds) <= 0 && notice_) {
    notice_->SetActive(false);
  }
  wasBehind_ = behind;
}

// The notice belongs to the scene, so a new scene gets a new one.
void UnsavedProgressWatch::Show(std::string_view text, bool good) {
  const Color tint = good ? theme::kGood : theme::kBad;
  if (!notice_) {
    ScreenKit ui(GetApp().GetScene(), "UnsavedProgressCanvas", kAboveEverything);
    notice_ = &ui.Toast("UnsavedProgress", Icon::Save, text, tint).Self();
  }
  // A reused notice may be hidden or still carry the other message and colour, so all of them are
  // set again.
  notice_->SetActive(true);
  notice_->FindChild("Message")->Get<Text>()->SetText(text);
  notice_->FindChild("Icon")->Get<Text>()->color = tint;
  notice_->Get<UiImage>()->borderColor = tint;
}

}  // namespace palun
