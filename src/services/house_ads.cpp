/*
 * Shows a riding tip as a full-screen card, one at a time, in place of an ad. The three public
 * calls all go through Show, which merely records the request in showing_. OnPresent then builds
 * the card if there is none and refreshes its caption, and Close clears the request and reports to
 * the owner. The state in showing_ is what keeps a card alive; the widgets can be rebuilt from it.
 */
#include "services/house_ads.h"

#include "engine/app.h"
#include "engine/ui/screen_kit.h"

namespace palun {
namespace {

constexpr double kRewardSeconds = 5;
constexpr int kAboveEverything = 1000;

struct Tip {
  Icon icon;
  const char* headline;
  const char* text;
};

constexpr std::array kTips{
    Tip{Icon::Trophy, "Juara itu dibayar",
        "Menang balapan memberi 3500 koin. Kalah pun kamu tetap dapat 500."},
    Tip{Icon::Tune, "Baca mesinmu",
        "Tiap motor punya satu racikan yang pas. Petunjuknya ada di keterangan tiap part."},
    Tip{Icon::Speed, "Bakar ban!", "Tahan Gas dan Mundur bersamaan, lalu belok untuk berputar di tempat."},
    Tip{Icon::Wheelie, "Angkat roda depan", "Tahan Standing sambil melaju. Lepaskan sebelum tikungan."},
    Tip{Icon::Parking, "Ngepot di tikungan", "Tekan Rem sambil belok, dan ban belakang akan meluncur."},
};

}  // namespace

void HouseAds::ShowInterstitial(const Component& owner, Closed closed) {
  // An interstitial's handler takes no argument, so the wrapper drops the earned flag that Close
  // passes.
  Show(
      owner, [closed = std::move(closed)](bool) { closed(); }, false);
}

void HouseAds::ShowRewardedVideo(const Component& owner, Completed completed) {
  Show(owner, std::move(completed), true);
}

void HouseAds::ShowRewardedInterstitial(const Component& owner, Completed completed) {
  Show(owner, std::move(completed), true);
}

void HouseAds::Show(const Component& owner, Completed completed, bool rewarded) {
  // All kinds share one slot: a request made before Initialize or while a card is open is dropped.
  if (IsInterstitialReady())
    showing_ = Showing{owner, std::move(completed), rewarded, GetApp().GetClock().realTime};
}

// Needs showing_ to be set. Rounding up keeps the countdown honest: after 1.2 seconds, 3.8 are
// left and it says 4, and it reaches 0 only when the full five have passed.
int HouseAds::SecondsToReward() const {
  return static_cast<int>(std::ceil(showing_->since + kRewardSeconds - GetApp().GetClock().realTime));
}

void HouseAds::OnPresent() {
  if (!showing_) return;
  // A card lost along with its scene is built again in the current one. The start time stays in
  // showing_, so the countdown carries on.
  if (!card_) GetApp().GetScene().Build([this] { BuildCard(); });
  const int left = SecondsToReward();
  status_->SetText(!showing_->rewarded ? "Tips berkendara"
                   : left > 0          ? fmt::format("Hadiah dalam {} detik", left)
                                       : "Hadiah siap! Tutup untuk mengambilnya.");
}

void HouseAds::BuildCard() {
  // The index moves on in Close alone, so a rebuilt card repeats its tip. After the fifth, 5 % 5
  // starts over at the first.
  const Tip& tip = kTips[tip_ % kTips.size()];
  ScreenKit ui(GetApp().GetScene(), "CanvasIklan", kAboveEverything);
  card_ = ui.Root();
  ui.Box("Backdrop", Color::Hex(0x1B2238)).Fill().As<UiImage>().bottomColor = Color::Hex(0x4A2317);
  ui.Column("Tip",
            [&] {
              ui.Group("Badge", [&] { ui.Symbol(tip.icon, 96); })
                  .Backed(kWhite, UiImage::kRound)
                  .Accent()
                  .Size(168, 168);
              ui.Title(tip.headline).Style(Font::Display, 60);
              ui.Label("Text", tip.text).Style(Font::Regular, 28, theme::kFaintText).Wrapped();
            })
      .Aligned(Align::Centre, Align::Centre)
      .Spacing(22)
      .Size(760, 0);
  // Only a reward's countdown is news; a tip's caption stays quiet, so that it does not pass for a link.
  const Color statusColor = showing_->rewarded ? theme::kAccent : theme::kFaintText;
  status_ = ui.Label("Status", "").Style(Font::Bold, 24, statusColor).At(Anchor::Bottom, {0, 48});
  ui.Button("CloseAd", Icon::Close, "Tutup").At(Anchor::TopRight).OnClick(*this, &HouseAds::Close);
}

void HouseAds::Close() {
  // Has to be read before showing_ is emptied, since SecondsToReward looks into it.
  const bool earned = SecondsToReward() <= 0;
  const Showing closed = *std::exchange(showing_, std::nullopt);
  std::exchange(card_, nullptr)->SetActive(false).Destroy();
  ++tip_;
  // By now the slot is free and the card gone, so the handler may ask for another ad straight
  // away.
  if (closed.owner) closed.completed(earned);
}

}  // namespace palun
