/*
 * Adds what a race needs on top of the riding screen and stores the handles in the RaceManager,
 * which works them from then on. Place badges and the countdown go on the riding canvas, so they
 * vanish with it. The result pop-up and the button home get canvases of their own and can be shown
 * once the riding canvas is hidden. Pieces that belong to a later moment start hidden or with
 * empty text.
 */
#include "content/screens/race_screen.h"

#include "riding/riding_hud.h"

namespace palun {
namespace {

// Ordered from first place to third. Badges index it by place minus one and result sets by their
// own number, so there can't be more result sets than colours.
constexpr std::array kMedals{Color::Hex(0xFFC63A), Color::Hex(0xD5DBE6), Color::Hex(0xDB8A4C)};
constexpr int kStars = 4;

void AddBadges(ScreenKit& ui, RaceManager& race, int bikeCount) {
  // Counts down, so the last place is stored first. With four bikes, index 0 holds place 4 and
  // index 3 holds place 1; a place is found at bikeCount - place.
  for (int place = bikeCount; place >= 1; --place) {
    const bool medal = place <= std::ssize(kMedals);
    const Widget badge = ui.Group(fmt::format("Posisi{}", place), [&] {
      ui.Label("Angka", std::to_string(place))
          .Style(Font::Display, 54, medal ? theme::kOnAccent : theme::kText);
    });
    badge.Backed(medal ? kMedals[place - 1] : theme::kPanel, UiImage::kRound)
        .Size(88, 88)
        .At(Anchor::TopLeft, {84, 146});
    // With the pivot in the middle, scaling or turning a badge happens about its centre and not
    // about a corner.
    badge.As<RectTransform>().pivot = Vec2(0.5f);
    race.positionSpriteImages.push_back(badge.Hidden());
  }
}

// The stars of all sets lie over one row of dim ones, and so do the trophies.
void AddResultSets(ScreenKit& ui, RaceManager& race) {
  // Stars stand 56 apart after the trophy, at 104, 160, 216 and 272. The last one ends at 328,
  // which is the width given to the group below. Dim and lit stars use the same function, so they
  // line up exactly.
  const auto star = [&](int index, Color color) {
    return ui.Symbol(Icon::Star, 56, color).At(Anchor::Left, {104 + 56 * index, 0});
  };
  ui.Group("Hasil", [&] {
      for (int i = 0; i < kStars; ++i) star(i, theme::kEdge);
      for (size_t set = 0; set < race.juaraRewards.size(); ++set) {
        RaceManager::JuaraRewards& rewards = race.juaraRewards[set];
        rewards.piala = ui.Symbol(Icon::Trophy, 88, kMedals[set]).At(Anchor::Left, Vec2(0)).Hidden();
        // Stars are appended to the set, so this must run once per race on sets whose lists are
        // still empty.
        for (int i = 0; i < kStars; ++i) rewards.bintang.push_back(star(i, theme::kAccent).Hidden());
      }
    }).Size(104 + 56 * kStars, 92);
}

}  // namespace

// The riding screen must be complete, since its canvas, throttle and relay are all used here.
void BuildRaceScreen(Scene& scene, const RidingScreen& riding, RaceManager& race, int bikeCount) {
  ScreenKit during(*riding.canvas);
  AddBadges(during, race, bikeCount);
  race.countdownText = during.Label("Hitungan", "")
                           .Style(Font::Display, 150, theme::kAccent)
                           .Shadowed()
                           .At(Anchor::Top, {0, 110});
  race.tombolGas = riding.gas;

  ScreenKit result(scene, "CanvasHasil", 10);
  race.PopupFinish = result
                         .Panel("PopupFinish",
                                [&] {
                                  AddResultSets(result, race);
                                  race.finishText =
                                      result.Label("FinishText", "").Style(Font::Bold, 24).Wrapped();
                                })
                         .Padding(26, 20)
                         .Size(400, 0)
                         .At(Anchor::Left, {32, 30});
  race.fadeInImage = result.Box("Tirai", kClear).Fill().Hidden();
  // The curtain fills the screen over the pop-up, so if it took touches it would swallow presses
  // meant for what lies beneath.
  race.fadeInImage->blocksTouches = false;

  ScreenKit after(scene, "CanvasSelesai", 11);
  // The riding screen's own way home disappears with its canvas, so this one replaces it. It can
  // still call the relay, which lives on a separate object.
  after.Button("Garage", Icon::Home, "Kembali ke Garasi")
      .Accent()
      .Size(400, 68)
      .At(Anchor::Left, {32, -126})
      .OnClick(*riding.hud, &FungsiMobileMotor::GameShop);
  // The order matters to code that picks a canvas by index: the riding canvas comes first, the one
  // with the button home second.
  race.canvasMobile = {riding.canvas, after.Root()};
}

}  // namespace palun
