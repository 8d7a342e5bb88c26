// "RankedScene", where the player asks for a ranked race, and "TemporaryRoom", where the two riders wait
// for each other.
#include "content/online/rank_badges.h"
#include "content/places/race_strip.h"
#include "content/scenes/scenes.h"
#include "engine/app.h"
#include "engine/render/camera.h"
#include "engine/ui/screen_kit.h"
#include "modes/online/ranked/matchmaking_manager.h"
#include "modes/online/ranked/ranked_manager.h"
#include "modes/online/ranked/room_temporary_manager.h"

namespace palun {
namespace {

using namespace theme;

// The bar's buttons plus a margin above and below them. Both scenes offset their centred panel by
// it, the ranked scene by the whole height and the waiting room by a quarter.
constexpr float kBarHeight = kTouchSize + 2 * kMargin;
constexpr Vec2 kSlotSize{140, 236};  // the slots stand 150 apart

// The strip that the race will be on, from behind the start line.
void AddBackdrop(Scene& scene) {
  // Building the strip also puts it into the scene. Just its start pose is needed here, to place
  // the camera.
  const Pose start = BuildRaceStrip(scene).start;
  // The offset is turned with the start pose, so the view keeps its place relative to the line
  // whichever way the strip points.
  const Vec3 eye = start.position + start.rotation * Vec3(0, 1.4f, 5);
  scene.AddObject("Main Camera", eye, start.rotation * Euler(-12, 0, 0)).Add<Camera>().fieldOfView = 58;
}

// The top bar: the way home, the title, and a chip on the right.
Widget AddTopBar(ScreenKit& ui, std::string_view title, const std::function<void(Widget)>& bindHome) {
  // The caller gets the finished home button through bindHome and attaches its own way of leaving,
  // since the two scenes leave differently. The spacer takes up the rest of the row, which keeps
  // the button and title together at the left.
  const Widget bar = ui.Row("TopBar", [&] {
    bindHome(ui.Button("Garage", Icon::Home, "Garasi"));
    ui.Title(title).Shadowed();
    ui.Spacer();
  });
  return bar.Spacing(14).Along(Anchor::Top, kTouchSize, kMargin, kMargin);
}

// Shared so that the button looks the same in both scenes. It does nothing until the caller adds a
// click handler to the returned widget.
Widget AddReadyButton(ScreenKit& ui, std::string_view text) {
  return ui.Button("Ready", Icon::Flag, text).Accent().Size(0, 68);
}

// Fills the root of one player slot. It runs as the builder of the room manager's slot template,
// so it must not depend on anything but the root it is given. The three labels start empty and are
// found by their names later, if at all, so a new slot shows no text of its own.
void BuildSlot(Object& root) {
  ScreenKit ui(root);
  const Widget slot = ui.RootAs(Layout::Flow::Column);
  slot.Backed(kPanel.WithAlpha(0.86f), 20).Padding(10, 16).Spacing(8).Aligned(Align::Centre, Align::Centre);
  auto& rect = slot.As<RectTransform>();
  // Both anchors and the pivot share the middle of the container's left edge, so a slot's position
  // is measured from there and sizeDelta is its full size.
  rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0.5f};
  rect.sizeDelta = kSlotSize;
  AddRankBadges(ui, "RankImages", 96);
  ui.Label("Nickname", "").Style(Font::Display, 22);
  ui.Label("Status", "").Style(Font::Bold, 14, kAccent);
  ui.Label("Exp", "").Style(Font::Regular, 15, kFaintText);
}

}  // namespace

// The two managers are added before the canvas because the widgets are bound to them while they
// are being built.
void BuildRankedScene(Scene& scene) {
  AddBackdrop(scene);
  auto& matchmaking = scene.AddObject("MatchmakingManager").Add<MatchmakingManager>();
  auto& rank = scene.AddObject("RankedManager").Add<RankedManager>();
  ScreenKit ui(scene, "CanvasRanked");
  ui.Box("Shade", kVeil.WithAlpha(0.3f)).Fill();
  AddTopBar(ui, "Balap Ranked", [&](Widget home) {
    // Disconnects before changing scene, so the connection is not carried into the garage. The
    // lambda holds the app and not the scene, which is about to be replaced.
    home.OnClick(matchmaking, [&app = scene.GetApp()] {
      app.Service<NetClient>().Disconnect();
      app.LoadScene("GameShop");
    });
  });
  ui.Panel("Matchmaking",
           [&] {
             ui.Row("Heading", [&] {
               ui.Symbol(Icon::Trophy, 30, kAccent);
               ui.Title("Balap Ranked 1 vs 1").Style(Font::Display, 30).Left().Flex();
             });
             ui.Note(
                 "Lawan satu pemain lain di jalur balap. Menang menambah EXP, dan lima kemenangan beruntun "
                 "melipatgandakannya.");
             AddRankCard(ui, rank, 112);
             // The row is kept in a variable so that its backing and size can be set after its
             // contents. The label inside is handed to the matchmaking manager, which can then
             // replace the opening prompt.
             const Widget status = ui.Row("StatusLine", [&] {
               ui.Symbol(Icon::Info, 24, kAccent);
               matchmaking.statusText =
                   ui.Label("Status", "Tekan Siap untuk mencari lawan.").Style(Font::Bold, 19).Left().Flex();
             });
             status.Backed(kBlack.WithAlpha(0.25f)).Padding(14, 0).Spacing(10).Size(0, kTouchSize);
             AddReadyButton(ui, "Siap, Cari Lawan")
                 .OnClick(matchmaking, &MatchmakingManager::OnReadyButtonClicked);
           })
      .Padding(26, 22)
      .Spacing(16)
      .Size(560, 0)
      .At(Anchor::Centre, {0, -kBarHeight});
}

// Unlike the ranked scene, leaving goes through the room manager here, which handles both the room
// and the change of scene.
void BuildTemporaryRoomScene(Scene& scene) {
  AddBackdrop(scene);
  auto& room = scene.AddObject("RoomTemporaryManager").Add<RoomTemporaryManager>();
  // A template of a name and a builder; no slot exists until it is instantiated.
  room.playerSlotPrefab = {"PlayerSlot", BuildSlot};
  ScreenKit ui(scene, "CanvasTemporaryRoom");
  ui.Box("Shade", kVeil.WithAlpha(0.3f)).Fill();
  AddTopBar(ui, "Ruang Tunggu",
            [&](Widget home) { home.OnClick(room, &RoomTemporaryManager::ExitRoomAndLoadGameShop); });
  ui.Panel(
        "WaitingRoom",
        [&] {
          ui.Row("Heading", [&] {
            ui.Symbol(Icon::Group, 30, kAccent);
            ui.Title("Menunggu Lawan").Style(Font::Display, 30).Left().Flex();
          });
          ui.Row("Body", [&] {
              // One slot plus one spacing: 140 + 150 = 290 wide, enough for two slots whose left
              // edges are 150 apart, with a gap of 10 between them.
              room.playerContainer =
                  ui.Group("PlayerSlots").Size(kSlotSize.x + RoomTemporaryManager::kSlotSpacing, kSlotSize.y);
              ui.Column(
                    "Side",
                    [&] {
                      ui.Label("Caption", "Pemain").Style(Font::Regular, 16, kFaintText).Left();
                      room.statusText = ui.Label("StatusText", "").Style(Font::Bold, 19).Left().Wrapped();
                      // Pushes the note and the ready button to the bottom of the column, which is
                      // as tall as the slots beside it.
                      ui.Spacer();
                      ui.Note("Balapan dimulai begitu kedua pemain siap.");
                      AddReadyButton(ui, "Siap").OnClick(room, &RoomTemporaryManager::OnReadyButtonClicked);
                    })
                  .Backed(kCard)
                  .Padding(16, 14)
                  .Spacing(8)
                  .Size(300, kSlotSize.y);
            }).Spacing(22);
        })
      .Padding(26, 22)
      .Spacing(16)
      .At(Anchor::Centre, {0, -kBarHeight / 4});
}

}  // namespace palun
