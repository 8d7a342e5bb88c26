// The money, the ways out of the garage, and the graphics panel.
#include "content/garage/garage.h"
#include "content/screens/saving.h"
#include "engine/app.h"
#include "engine/modelling/painter.h"
#include "shell/graphics_quality.h"
#include "shell/rewards/ads_manager.h"
#include "shell/startup/scene_loader.h"

namespace palun {
namespace {

TexturePtr SpinnerPicture(App& app) {
  return app.Assets().Get<Texture>("spinner", [] {
    constexpr Vec2 kHub(96);
    // Clear, but in the accent colour, so that linear filtering at the edges blends towards it and
    // not towards black.
    Image image(192, 192, theme::kAccent.WithAlpha(0));
    Painter paint(image);
    paint.Ring(kHub, 82, 22, Color::Hex(0x39404F))
        .Ring(kHub, 68, 8, theme::kAccent)
        .Circle(kHub, 16, theme::kAccent);
    // Five spokes, at 0, 72, 144, 216 and 288 degrees; 360 is left out, as it would repeat the
    // first.
    for (float angle = 0; angle < 360; angle += 72)
      paint.Line(kHub, kHub + Vec2(SinDeg(angle), CosDeg(angle)) * 66.0f, 10, theme::kAccent);
    return Texture{.image = image, .filter = TextureFilter::Linear, .repeat = false};
  });
}

// Has a canvas of its own, so it doesn't depend on the garage's canvas being shown. The ScreenKit
// is only the builder: the loader left on its root is what is returned, and it keeps the widgets
// that show the progress.
SceneLoader& AddLoadingScreen(Scene& scene) {
  ScreenKit ui(scene, "CanvasLoading", 100);
  auto& loader = ui.Root().Add<SceneLoader>();
  loader.loadingScreen = ui.Box("LoadingScreen", theme::kSolidPanel).Fill().Hidden();
  ui.Inside(*loader.loadingScreen, [&] {
    ui.Column("Isi",
              [&] {
                loader.spinnerImage = ui.Picture("Spinner", SpinnerPicture(scene.GetApp()), {128, 128});
                ui.Title("Memanaskan mesin...");
                loader.progressBar = ui.ProgressBar("Progress");
                loader.progressText = ui.Label("Persen", "0%").Style(Font::Bold, 22, theme::kAccent);
              })
        .Spacing(20)
        .Size(480, 0);
  });
  return loader;
}

// Marks the quality in use, which the display may have chosen by itself.
class QualityChoice : public Component {
 public:
  // Compares places in the list with the number behind the Quality value, so the buttons have to
  // be in the order of that enum. It is polled, as a change that came from elsewhere gives no
  // click to react to.
  void OnUpdate(float /*dt*/) override {
    const auto current = static_cast<size_t>(GetApp().Service<GraphicsSettings>().Current());
    for (size_t i = 0; i < buttons.size(); ++i) buttons[i].Accent(i == current);
  }

  std::vector<Widget> buttons;
};

Widget AddGraphicsPanel(ScreenKit& ui) {
  constexpr std::pair<const char*, const char*> kLevels[] = {
      {"Rendah", "Tanpa bayangan, jarak pandang pendek."},
      {"Sedang", "Dengan bayangan."},
      {"Tinggi", "Bayangan halus dan tepi mulus."}};
  const Widget panel = ui.Panel("PanelGrafik")
                           .Size(Garage::kPanelWidth, 0)
                           .At(Anchor::TopRight, {theme::kMargin, Garage::kTopBar});
  auto& choice = panel.Self().Add<QualityChoice>();
  ui.Inside(panel.Self(), [&] {
    ui.Title("Kualitas Grafik").Left();
    for (const auto& [name, note] : kLevels) {
      // Read before the push, the size is the next button's place: 0 for Rendah, 1 for Sedang, 2
      // for Tinggi. The handler copies it, since this variable ends with its pass of the loop.
      const auto quality = static_cast<Quality>(choice.buttons.size());
      choice.buttons.push_back(ui.Button(name, Icon::None, name).OnClick(choice, [&choice, quality] {
        ChooseGraphicsQuality(choice.GetApp(), quality);
      }));
      ui.Note(note);
    }
  });
  return panel.Hidden();
}

}  // namespace

void AddTopBar(Garage& garage) {
  // Under the dialogs, and apart from the rest, which the graphics panel hides.
  ScreenKit graphics(garage.scene, "CanvasGrafik", 1);
  const Widget toggle =
      graphics.Button("Grafik", Icon::Settings, "Grafik").Size(136, theme::kTouchSize).At(Anchor::TopRight);
  auto& modes = toggle.Self().Add<CloseCanvas>();
  modes.buttonText = toggle.As<Button>().label;
  modes.canvasToToggle = AddGraphicsPanel(graphics);
  // The garage's whole canvas, with the rows built below; the toggle is on the other canvas and so
  // stays within reach.
  modes.otherImages = {garage.ui.Root()};
  modes.sceneLoader = AddLoadingScreen(garage.scene);

  ScreenKit& ui = garage.ui;
  PlayGamesManager& cloud = AddCloudSave(garage.scene);
  ui.Row("Dompet", [&] {
      garage.shop.moneyText = ui.Chip("Uang", Icon::Coin, "0");
      ui.Button("RewardAds", Icon::Video, fmt::format("+{}", AdsManager::rewardCoins))
          .OnClick(garage.ads, &AdsManager::RewardAds);
      ui.Button("Simpan", Icon::CloudUpload).OnClick(cloud, &PlayGamesManager::SaveGame);
    }).At(Anchor::TopLeft);
  // Keeps clear of the Grafik button, which is on another canvas and so not part of this layout:
  // 136 repeats that button's width, and the two have to change together.
  ui.Row("Mode", [&] {
      ui.Button("Bebas", Icon::Road, "Jalan Bebas").Accent().OnClick(modes, &CloseCanvas::Bebas);
      ui.Button("Race0", Icon::Flag, "Duel").OnClick(modes, &CloseCanvas::Race0);
      ui.Button("Race1", Icon::Finish, "Balap Ramai").OnClick(modes, &CloseCanvas::Race1);
      ui.Button("Online", Icon::Globe, "Online").OnClick(modes, &CloseCanvas::Online);
    }).At(Anchor::TopRight, {theme::kMargin + 136 + theme::kGap, theme::kMargin});
  // The cloud save's details text goes into the card of the ads' notice, so that notice and its
  // child Card have to exist before AddTopBar is called.
  ui.Inside(*garage.ads.notifdev->FindChild("Card"), [&] { cloud.DetailsText = ui.Note(""); });
}

}  // namespace palun
