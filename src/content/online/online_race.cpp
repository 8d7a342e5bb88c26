/*
 * Builds the race onto a riding scene and leaves the running of it to the components it adds.
 * AddOnlineRace makes the race manager first, then passes it to AddHud and AddResult, which store
 * the texts and the popup they make in its fields. The two areas are trigger boxes at the given
 * poses, each with its own handler and its markings as a child mesh. After the build,
 * BackingOfText keeps the countdown's pill in step with its text.
 */
#include "content/online/online_race.h"

#include "content/online/rank_badges.h"
#include "engine/modelling/shapes.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers.h"
#include "engine/ui/screen_kit.h"
#include "modes/online/ranked/race_areas.h"
#include "modes/online/ranked/race_manager_mabar.h"
#include "modes/online/ranked/ranked_manager.h"

namespace palun {
namespace {

using namespace theme;

// The room's screen sorts at 5, so this has to stay above that and below kResultOrder.
constexpr int kHudOrder = 6;           // over the riding controls and the room's panels
constexpr int kResultOrder = 12;       // over everything
constexpr float kPaintHeight = 0.02f;  // metres above the road, so the markings do not flicker

// A band of squares across the road: `rows` deep, as wide as the area.
Shape Chequers(float width, int rows, float square, Color a, Color b) {
  // Only whole squares are laid, centred on the area: 10 m in squares of 0.5 m gives 20 columns,
  // the first centred at -4.75 and the last at 4.75. A width that is no multiple of the square
  // leaves an equal strip bare at both ends, and one narrower than a square still gets one column.
  Shape band;
  const int columns = std::max(1, static_cast<int>(width / square));
  const float start = -square * static_cast<float>(columns) / 2 + square / 2;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // Rows are centred as well: two of 0.6 m lie at -0.3 and 0.3, a single one at 0. Raising
      // each box by half its thickness rests its underside on the road.
      band.Add(Box({square, kPaintHeight, square})
                   .Move({start + square * static_cast<float>(column), kPaintHeight / 2,
                          square * (static_cast<float>(row) - static_cast<float>(rows - 1) / 2)})
                   .Tint((row + column) % 2 ? a : b));
    }
  }
  return band;
}

// Two posts and a banner over the road.
Shape Arch(float width, Color banner) {
  constexpr float kHeight = 4.2f, kPost = 0.14f;
  const float half = width / 2;
  Shape arch = Rod({half, 0, 0}, {half, kHeight, 0}, kPost).Tint(Color::Hex(0x2B2F38));
  arch.Mirror();
  // Added after Mirror, so that the post is doubled and the banner is not. At 0.9 m high about a
  // centre of 4.0 m it leaves 3.55 m free beneath, and it reaches 0.2 m past each post's line.
  arch.Add(RoundedBox({width + 0.4f, 0.9f, 0.16f}, 0.06f).Move({0, kHeight - 0.2f, 0}).Tint(banner));
  return arch;
}

void AddMarking(Object& area, const Shape& shape) {
  area.AddChild("Marka").Add<MeshRenderer>(shape.ToMesh(), std::make_shared<Material>(materials::Matte()));
}

// The pose marks the middle of the box's floor, so a box 4 m high has its centre 2 m up. Being a
// trigger, it notices bikes without stopping them.
Object& AddArea(Scene& scene, std::string name, const Pose& pose, Vec3 size) {
  Object& area = scene.AddObject(std::move(name), pose.position, pose.rotation);
  area.layer = Layer::Zone;
  // The box stands on the road.
  area.Add<BoxCollider>(size, kUp * (size.y / 2)).isTrigger = true;
  return area;
}

void AddStart(Scene& scene, const Pose& pose, const OnlineRaceOptions& options) {
  Object& area = AddArea(scene, "StartArea", pose, options.startSize);
  auto& handler = area.Add<StartTriggerHandler>();
  // The pedals may still be hidden at this point, which a plain search could miss. The search runs
  // once, during the build.
  handler.TombolGas = options.gas ? options.gas : Handle<Object>(scene.Find("Gas", Include::Hidden));
  handler.TombolRem = options.brake ? options.brake : Handle<Object>(scene.Find("Rem", Include::Hidden));
  // The line lies on the area's +z edge, 3 m from the pose with the default size, so the box
  // stretches back from it.
  AddMarking(area, Chequers(options.startSize.x, 1, 0.5f, kWhite, Color::Hex(0x30343C))
                       .Move({0, 0, options.startSize.z / 2}));
}

void AddFinish(Scene& scene, const Pose& pose, const OnlineRaceOptions& options) {
  Object& area = AddArea(scene, "FinishArea", pose, options.finishSize);
  // The handler's own search gets the same size as the trigger box, so both cover the same stretch
  // of road.
  area.Add<FinishTriggerHandler>().detectionSize = options.finishSize;
  Shape marks = Chequers(options.finishSize.x, 2, 0.6f, kWhite, Color::Hex(0x15171C));
  marks.Add(Arch(options.finishSize.x, kAccentDeep));
  AddMarking(area, marks);
}

// Lets a pill behind a text come and go with it.
class BackingOfText : public Component {
 public:
  void OnLateUpdate(float /*dt*/) override {
    // Only the picture is switched, not the object: the text is a child of it and would vanish
    // too.
    if (text) Self().Get<UiImage>()->SetEnabled(text->Self().IsActiveSelf());
  }

  Handle<Text> text;
};

void AddHud(Scene& scene, RaceManagerMabar& race) {
  ScreenKit ui(scene, "CanvasBalapMabar", kHudOrder);
  // The row runs its function at once, so countdownText is already set when the pill's
  // BackingOfText takes it below.
  const Widget countdown = ui.Row("CountdownPill", [&] {
    race.countdownText = ui.Label("Countdown", "").Style(Font::Display, 50, kAccent).Shadowed();
  });
  countdown.Backed(kPanel.WithAlpha(0.78f), UiImage::kRound).Padding(30, 0).At(Anchor::Top, {0, 152});
  // This canvas lies over the riding controls, so a pill that took touches would swallow presses
  // meant for them.
  countdown.As<UiImage>().blocksTouches = false;
  countdown.Self().Add<BackingOfText>().text = race.countdownText;
  race.finishText =
      ui.Label("FinishText", "").Style(Font::Display, 84, kAccent).Shadowed().At(Anchor::Centre, {0, 90});
  const Widget rankLine = ui.Row("RankLine", [&] {
    ui.Symbol(Icon::Trophy, 22, kAccent);
    race.rankText = ui.Label("RankText", "").Style(Font::Bold, 17);
  });
  rankLine.Backed(kPanel.WithAlpha(0.72f), UiImage::kRound)
      .Padding(16, 6)
      .Spacing(8)
      .At(Anchor::Top, {0, kMargin + 6});
  rankLine.As<UiImage>().blocksTouches = false;
}

void AddResult(Scene& scene, RaceManagerMabar& race) {
  ScreenKit ui(scene, "CanvasHasilMabar", kResultOrder);
  // The veil is also the card's parent, so showing this one object brings up the whole result.
  const Widget popup = ui.Box("FinishPopup", kVeil.WithAlpha(0.55f)).Fill().Hidden();
  race.finishPopup = popup;
  // The riding screen's own way home stays in reach around the card.
  popup.As<UiImage>().blocksTouches = false;
  ui.Inside(popup.Self(), [&] {
    ui.Column("Card",
              [&] {
                ui.Symbol(Icon::Flag, 56, kAccent);
                race.popupText = ui.Label("PopupText", "").Style(Font::Display, 52, kAccent).Shadowed();
                // It starts when the card is first shown, after the reward, so it shows and sends the new
                // EXP.
                AddRankCard(ui, popup.Self().Add<RankedManager>(), 92);
                ui.Button("Garage", Icon::Home, "Kembali ke Garasi")
                    .Accent()
                    .Size(0, 64)
                    .OnClick(race, &RaceManagerMabar::ReturnToGameshop);
              })
        .Backed(kSolidPanel, 24)
        .Padding(32, 26)
        .Spacing(16)
        .Aligned(Align::Start, Align::Centre)
        .Size(460, 0);
  });
}

}  // namespace

// The manager must exist before the HUD and the result, which write into it. The scene keeps the
// returned component; the caller only borrows it.
RaceManagerMabar& AddOnlineRace(Scene& scene, const Pose& start, const Pose& finish,
                                const OnlineRaceOptions& options) {
  auto& race = scene.AddObject("RaceManagerMabar").Add<RaceManagerMabar>();
  AddHud(scene, race);
  AddResult(scene, race);
  AddStart(scene, start, options);
  AddFinish(scene, finish, options);
  return race;
}

}  // namespace palun
