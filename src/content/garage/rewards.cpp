// The garage's rewards panel with its spin wheel, and the page about the game.
#include "content/garage/garage.h"
#include "engine/app.h"
#include "engine/modelling/painter.h"
#include "shell/notifications.h"
#include "shell/rewards/ads_manager.h"
#include "shell/rewards/gacha_coin.h"

namespace palun {
namespace {

// A spin moves the arrow on by the segment drawn, so the weights favour steps and not prizes: the
// prizes themselves have to be modest.
constexpr std::array kPrizes{200, 500, 100, 1000, 300, 750, 150, 2000};
constexpr float kWheelSize = 340;
// Used for both the note's text and the payout, so the two cannot drift apart.
constexpr int kBonusCoins = 50;

// Draws the wheel with one equal slice for each prize, in the order of `kPrizes`. Eight prizes
// make 45 degrees each, and slice 0 is centred on the top.
TexturePtr WheelPicture(App& app) {
  return app.Assets().Get<Texture>("spin wheel", [] {
    constexpr int kSize = 512;
    constexpr std::array kColors{0x2F6FE0, 0x17A58A, 0x8B4FD8, 0xE2483C};
    constexpr Vec2 kCentre(kSize / 2.0f);
    const float step = 360.0f / kPrizes.size();
    // Zero degrees is the top and angles grow anticlockwise, so 90 gives the left edge. The minus
    // signs allow for an image's y running downwards, and the labels in `AddWheel` turn the same
    // way.
    const auto rim = [&](float degrees) {
      return kCentre + Vec2(-SinDeg(degrees), -CosDeg(degrees)) * 246.0f;
    };
    Image image(kSize, kSize, theme::kAccent.WithAlpha(0));
    Painter paint(image);
    for (size_t i = 0; i < kPrizes.size(); ++i) {
      Path2 slice{kCentre};
      // Nine points, from half a step before the middle to half a step after it, round off the
      // slice; slice 1 runs from 22.5 to 67.5 degrees. The increment 0.125 is exact in binary, so
      // the end point 0.5 is not missed.
      for (float part = -0.5f; part <= 0.5f; part += 0.125f) slice.push_back(rim((float(i) + part) * step));
      paint.Polygon(slice, Color::Hex(kColors[i % kColors.size()]));
    }
    // A pass of its own, or the next slice would cover half of a line already drawn.
    for (size_t i = 0; i < kPrizes.size(); ++i)
      paint.Line(kCentre, rim((float(i) + 0.5f) * step), 4, theme::kSolidPanel);
    paint.Ring(kCentre, 246, 16, theme::kAccent);
    return Texture{.image = image, .filter = TextureFilter::Linear, .repeat = false};
  });
}

// The hub's centre, at 48 across and 128 down, is the middle of the image, so turning the picture
// about its centre leaves the hub in place. `AddWheel` shows it at 69 by 184, which keeps the 3 to
// 8 shape.
TexturePtr ArrowPicture(App& app) {
  return app.Assets().Get<Texture>("spin arrow", [] {
    Image image(96, 256, kWhite.WithAlpha(0));
    Painter(image)
        .Polygon({{48, 4}, {72, 124}, {24, 124}}, kWhite)
        .Circle({48, 128}, 38, kWhite)
        .Circle({48, 128}, 24, theme::kAccentDeep);
    return Texture{.image = image, .filter = TextureFilter::Linear, .repeat = false};
  });
}

void AddWheel(ScreenKit& ui, GachaCoin& wheel) {
  App& app = wheel.GetApp();
  wheel.coinRewards.assign(kPrizes.begin(), kPrizes.end());
  // One weight for each prize, all alike, so no step is favoured.
  wheel.rewardWeights.assign(kPrizes.size(), 1);
  ui.Inside(ui.Picture("Roda", WheelPicture(app), Vec2(kWheelSize)).Self(), [&] {
    for (size_t i = 0; i < kPrizes.size(); ++i) {
      // Label 2, the 100, is turned by 90 degrees and so lies 119 units to the left of the centre,
      // in the middle of slice 2.
      const Vec3 outwards = Euler(0, 0, 360.0f * float(i) / kPrizes.size()) * kUp;
      ui.Label(fmt::format("Hadiah{}", i), std::to_string(kPrizes[i]))
          .Style(Font::Display, 24)
          .Shadowed()
          .At(Anchor::Centre, Vec2(outwards) * kWheelSize * 0.35f);
    }
    wheel.arrow = ui.Picture("Panah", ArrowPicture(app), {69, 184});
  });
}

// Only makes the widgets and hands them to the wheel; the limit and connection notices start
// hidden.
void AddSpinControls(ScreenKit& ui, GachaCoin& wheel) {
  wheel.rewardText =
      ui.Label("HasilSpin", "Lima putaran tiap jam").Style(Font::Bold, 20, theme::kAccent).Wrapped();
  wheel.limitText = ui.Note("").Hidden();
  wheel.spinButton = ui.Button("Spin", Icon::Dice, "Putar!").Accent();
  wheel.connectionImage = ui.Symbol(Icon::NoNetwork, 48, theme::kBad).Hidden();
  wheel.connectionText = ui.Label("TanpaKoneksi", "Tidak ada koneksi internet.").Wrapped().Hidden();
}

void AddBonus(ScreenKit& ui, AdsManager& ads) {
  ui.Note(fmt::format("Tonton dua iklan untuk membuka Tambang Koin selama dua menit: {} koin tiap ketukan.",
                      kBonusCoins));
  ads.mainButton =
      ui.Button("BukaTambang", Icon::Lock, "Buka Tambang Koin").OnClick(ads, &AdsManager::CheckAndEnterScene);
  // Two handlers are on this button, so each tap pays the bonus and also calls
  // `Klick7xmunculiklan`.
  ads.newButton = ui.Button("Tambang", Icon::Coin, "Tambang Koin")
                      .Accent()
                      .OnClick(ads, [&ads] { ads.Rewards(kBonusCoins); })
                      .OnClick(ads, &AdsManager::Klick7xmunculiklan);
  ads.timerText = ui.Label("SisaWaktu", "").Style(Font::Display, 26);
}

void AddOffer(ScreenKit& ui, AdsManager& ads) {
  ads.notificationPanel = ui.Dialog("Tawaran", "Tonton iklan?", 460, "", [&] {
    ui.Note("Dua iklan yang ditonton sampai habis membuka Tambang Koin.");
    ui.Row("Pilihan", [&] {
      ads.dontWatchAdButton = ui.Button("NantiSaja", Icon::Close, "Nanti saja")
                                  .Flex()
                                  .OnClick(ads, &AdsManager::OnDontWatchAdButtonClicked);
      ads.watchAdButton = ui.Button("Tonton", Icon::Video, "Tonton")
                              .Accent()
                              .Flex()
                              .OnClick(ads, &AdsManager::OnWatchAdButtonClicked);
    });
  });
}

// The bikes that the garage does not sell: the one on sprung wheels, alone and in a room of its own, and
// three of the usual ones to switch between.
void AddTestGrounds(ScreenKit& ui, AdsManager& ads) {
  constexpr std::array<std::array<const char*, 3>, 3> kGrounds{
      {{"UjiPegas", "Motor Pegas", "TestTrack"},
       {"UjiPegasOnline", "Pegas Online", "TestTrackMabar"},
       {"UjiGanti", "Tiga Motor", "TestSwitcher"}}};
  ui.Title("Lintasan Uji").Left();
  ui.Row("LintasanUji", [&] {
    for (const auto& [name, label, scene] : kGrounds) {
      // `scene = scene` copies the pointer into the handler, which runs long after the loop's
      // binding is gone; the string it points to is a literal and lives on.
      ui.Button(name, Icon::Flag, label).Flex().OnClick(ads, [&app = ads.GetApp(), scene = scene] {
        app.LoadScene(scene);
      });
    }
  });
}

void AddAbout(ScreenKit& ui, AdsManager& ads) {
  constexpr std::pair<const char*, void (AdsManager::*)()> kLinks[] = {
      {"Panduan", &AdsManager::LinkTree}, {"Main Bersama", &AdsManager::SaluranWA}};
  ads.notifdev = ui.Dialog("Tentang", "PalunSim " PALUN_VERSION, 640, "", [&] {
    ui.Note("Rakit motormu, keliling kota, lalu buktikan di lintasan. Terima kasih sudah bermain!");
    ui.Row("Tautan", [&] {
      for (const auto& [name, open] : kLinks) ui.Button(name, Icon::Link, name).Flex().OnClick(ads, open);
    });
    AddTestGrounds(ui, ads);
    ui.Row("Pilihan", [&] {
      ui.Button("Keluar", Icon::Exit, "Keluar Game").Flex().OnClick(ads, &AdsManager::KeluarGame);
      ui.Button("LihatTips", Icon::Light, "Tips").Flex().OnClick(ads, &AdsManager::RequestAd);
      ui.Button("TutupInfo", Icon::Check, "Tutup")
          .Accent()
          .Flex()
          .OnClick(ads, &AdsManager::HodeNotificationDev);
    });
  });
}

}  // namespace

// Puts the wheel and the three dialogs together, then adds two tiles to `Alat`, which must already
// exist. It must run before `PopTheRewardsPanel`, which finds the panel, the tile and the close
// button by the names given here.
void AddRewards(Garage& garage) {
  ScreenKit& ui = garage.dialogs;
  // Not on the dialog: closing that must not stop a spin before it has paid.
  auto& wheel = garage.ads.Self().Add<GachaCoin>();
  Object& dialog = ui.Dialog("PanelHadiah", "Hadiah", 780, "TutupHadiah", [&] {
                       ui.Row("Isi", [&] {
                           AddWheel(ui, wheel);
                           ui.Column("Tombol",
                                     [&] {
                                       AddSpinControls(ui, wheel);
                                       ui.Box("Garis", theme::kEdge).Size(0, 1);
                                       AddBonus(ui, garage.ads);
                                     })
                               .Spacing(12)
                               .Flex();
                         }).Spacing(28);
                     }).Self();
  AddOffer(ui, garage.ads);
  AddAbout(ui, garage.ads);
  garage.ui.Inside(*garage.ui.Root().FindChild("Alat"), [&] {
    garage.ui.Tile("Hadiah", Icon::Gift, "Hadiah").Toggles(dialog);
    garage.ui.Tile("Info", Icon::Info, "Info").OnClick(garage.ads, &AdsManager::ShowNotificationDev);
  });
}

// Hands the rewards panel over to the notification service, so that opening and closing go through
// `PopupCostum`.
void PopTheRewardsPanel(Garage& garage, Tamro_CanvasNotif& notifications) {
  Object& panel = *garage.dialogs.Root().FindChild("PanelHadiah");
  // The list must reach the panel's index, and an index n needs n + 1 entries. A longer list is
  // cut to that length, so entries beyond this one have to be added after this call.
  notifications.ObjNotif.resize(notice::kRewardsPanel + 1);
  notifications.ObjNotif[notice::kRewardsPanel] = panel;
  // The tile and the close button share the service's one open flag, so they must be its only way in and out.
  for (Object* control : {garage.ui.Root().FindDescendant("Hadiah"), panel.FindDescendant("TutupHadiah")}) {
    Button& button = *control->Get<Button>();
    // The handlers set when the tile and the dialog were made have to go, or one tap would switch
    // the panel twice and leave it as it was.
    button.onClick.Clear();
    button.onClick.Add(notifications, [&notifications] { notifications.PopupCostum(notice::kRewardsPanel); });
  }
}

}  // namespace palun
