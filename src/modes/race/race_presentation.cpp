// What the player sees of the race: the place badge, and everything after the finish.
#include "engine/app.h"
#include "engine/render/particles.h"
#include "engine/scene/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modes/race/race_manager.h"
#include "services/ads.h"

namespace palun {
namespace {

constexpr int kPodiumPlaces = 3;
constexpr float kPopSeconds = 0.5f;
constexpr float kBadgeSeconds = 0.3f, kBadgeSwell = 1.5f;
constexpr float kAdDelay = 3;

// Scaled to nothing before it is shown, so it does not flash at full size; OutBack then overshoots
// full size a little and settles.
void PopIn(Object& object) {
  TweenScale(object.SetLocalScale(kZero).SetActive(true), kOne, kPopSeconds, Ease::OutBack);
}

// Starts from the alpha of the moment. The tween keeps a reference to color, which must live as
// long as the tween runs; callers pass the colour of a component on owner.
void FadeTo(Object& owner, Color& color, float alpha, float seconds) {
  Tween(owner, seconds, Ease::OutQuad,
        [&color, from = color.a, alpha](float t) { color.a = Lerp(from, alpha, t); });
}

}  // namespace

void RaceManager::HideResults() {
  for (ParticleSystem* effect : particlePodium) effect->Stop();
  for (Object* object : {Stage, PopupFinish, canvasMobile[1]}) SetActive(object, false);
  SetActive(finishText, false);
}

void RaceManager::UpdatePositionUI(int newPosition) {
  // The ranking calls this every physics step; without this test the badge would restart its swell
  // each time.
  if (std::exchange(lastPlayerPosition, newPosition) == newPosition) return;
  for (Object* badge : positionSpriteImages) badge->SetActive(false);
  // The list runs from last place to first: with six badges, place 1 gives index 5 and place 6
  // index 0. Place 7 gives -1 and shows none.
  const int index = static_cast<int>(positionSpriteImages.size()) - newPosition;
  if (!InRange(index, positionSpriteImages)) return;
  Object& badge = positionSpriteImages[index]->SetActive(true);
  TweenScale(badge, Vec3(kBadgeSwell), kBadgeSeconds, Ease::OutBack,
             [&badge] { TweenScale(badge, kOne, kBadgeSeconds, Ease::InBack); });
}

void RaceManager::PresentPlayerFinish() {
  PopFinishPanel();
  if (finishText) {
    PopFinishText(false);
    StartRoutine(ShowFinishAd());
  }
  StartRoutine(FinishSequence(playerFinalPosition <= kPodiumPlaces));
  ShowFinalResult();
}

void RaceManager::PresentRivalFinish(const Object& rival) {
  ShowFinalResult();
  SetActive(canvasMobile[0], false);
  GetLog().Info("{} (AI) selesai di posisi {}", rival.Name(), finishOrder++);
  PopFinishPanel();
  PopFinishText(true);
  SetActive(canvasMobile[1], true);
}

void RaceManager::PopFinishPanel() { PopIn(*PopupFinish); }

void RaceManager::PopFinishText(bool announce) {
  if (!finishText) return GetLog().Error("finishText tidak diatur di Inspector!");
  if (announce)
    GetLog().Info("Setting finish text to: FINISH! Kamu berada di posisi {}.", playerFinalPosition);
  finishText->SetText(fmt::format("FINISH! Kamu berada di posisi {} dan mendapatkan uang {}.",
                                  playerFinalPosition, RewardFor(playerFinalPosition)));
  PopIn(finishText->Self());
  FadeTo(finishText->Self(), finishText->color, 1, kPopSeconds);
}

void RaceManager::ShowFinalResult() {
  // Cleared first because this runs twice when the player finishes on the podium, from
  // PresentPlayerFinish and again from FinishSequence.
  DeactivateAllRewards();
  DeactivateAllPodium();
  const int place = playerFinalPosition;
  // Places 1 to 3 map to sets 0 to 2. Fifth place gives min(5, 3) - 1 = 2, so lower places borrow
  // the third set and its trophy, with a single star; place 0 gives -1 and shows none.
  const int set = std::min(place, kPodiumPlaces) - 1;
  if (InRange(set, juaraRewards)) {
    const int stars = place == 1 ? 4 : place <= kPodiumPlaces ? 3 : 1;
    ActivateRewards(juaraRewards[set].bintang, juaraRewards[set].piala, stars);
  }
  place >= 1 && place <= kPodiumPlaces ? ActivatePodium(place)
                                       : GetLog().Info("Player tidak berada di 3 besar.");
}

void RaceManager::ActivateRewards(const std::vector<Handle<Object>>& stars, Object* trophy, int count) {
  GetLog().Info("Mengaktifkan {} bintang dan piala", count);
  // An unset star still uses up its turn, so fewer than count may light.
  for (int i = 0; i < count && InRange(i, stars); ++i) {
    if (!stars[i]) continue;
    stars[i]->SetActive(true);
    GetLog().Info("Bintang {} diaktifkan", i);
  }
  SetActive(trophy, true);
  if (trophy) GetLog().Info("Piala diaktifkan");
}

void RaceManager::ActivatePodium(int place) {
  if (!InRange(place - 1, juaraRewards)) return;
  const JuaraRewards& set = juaraRewards[place - 1];
  if (set.orangPodium && set.posisiPodium) set.orangPodium->SetWorldPose(set.posisiPodium->WorldPose());
  SetActive(set.orangPodium, true);
}

void RaceManager::DeactivateAllRewards() {
  for (const JuaraRewards& set : juaraRewards) {
    for (Object* star : set.bintang) SetActive(star, false);
    SetActive(set.piala, false);
  }
}

void RaceManager::DeactivateAllPodium() {
  for (const JuaraRewards& set : juaraRewards) SetActive(set.orangPodium, false);
}

void RaceManager::Fade(float alpha, float seconds) {
  // Fading to 0 leaves the image active, so FinishSequence turns it off itself.
  if (fadeInImage) FadeTo(fadeInImage->Self().SetActive(true), fadeInImage->color, alpha, seconds);
}

void RaceManager::PlayPodiumEffect(int index) {
  if (InRange(index, particlePodium)) particlePodium[index]->Play();
}

// Off the podium this only hides the race canvas and ends a second later. On it, the cameras
// change behind the faded image, and the after-race canvas follows after about ten seconds in all.
Routine RaceManager::FinishSequence(bool useFinishCamera) {
  SetActive(canvasMobile[0], false);
  co_await Seconds(1);
  if (!useFinishCamera) co_return;

  SetActive(finishText, false);
  Fade(1, 1);
  // Moves on a fifth of a second before the fade ends; by then OutQuad has covered 1 - 0.2 * 0.2 =
  // 0.96 of the way.
  co_await Seconds(0.8f);
  ShowFinalResult();
  if (activeCamera && finishCamera) {
    activeCamera->SetActive(false);
    finishCamera->SetActive(true);
    co_await MoveCamera(finishCamera, kPodiumCameraPosition, Euler(kPodiumCameraAngles), 1);
    SetActive(Stage, true);
    PlayPodiumEffect(0);
    PlayPodiumEffect(1);
    SetActive(PopupFinish, false);
  }
  co_await Seconds(1);
  Fade(0, 1.5f);
  co_await Seconds(1);
  PlayPodiumEffect(2);
  SetActive(fadeInImage, false);
  co_await Seconds(5);
  SetActive(canvasMobile[1], true);
  PopFinishText(true);
  PopFinishPanel();
}

Routine RaceManager::MoveCamera(Handle<Object> camera, Vec3 targetPosition, Quat targetRotation,
                                float duration) {
  const Pose start = camera->WorldPose();
  // A duration of 0 skips the loop and jumps to the target. Otherwise the last t in the loop falls
  // short of 1, so the exact pose is set after it.
  for (float elapsed = 0; elapsed < duration; elapsed += GetClock().frameTime) {
    const float t = elapsed / duration;
    camera->SetWorldPose({Lerp(start.position, targetPosition, t), Slerp(start.rotation, targetRotation, t)});
    co_await NextFrame();
  }
  camera->SetWorldPose({targetPosition, targetRotation});
}

Routine RaceManager::ShowFinishAd() {
  co_await Seconds(kAdDelay);
  const double cooldown = minTimeBetweenAds - (GetClock().time - lastAdShowTime);
  if (cooldown > 0) co_return GetLog().Info("Iklan terlalu cepat, cooldown: {:.0f} detik lagi", cooldown);
  Ads& ads = GetApp().Service<Ads>();
  if (!ads.IsInterstitialReady()) co_return GetLog().Info("Iklan tidak tersedia, skip tampilkan");
  // Marked only when an ad is about to be shown, so one that was not ready does not start the
  // cooldown.
  lastAdShowTime = GetClock().time;
  ads.ShowInterstitial(*this, [this] { GetLog().Info("Iklan finish race selesai"); });
}

}  // namespace palun
