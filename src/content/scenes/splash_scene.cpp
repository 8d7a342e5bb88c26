/*
 * Builds the opening screen: a bike on a slowly turning garage turntable, with a title panel whose
 * start button calls the splash manager. The manager sits on the canvas root and is given the
 * button and loading label as the panel is built.
 */
#include "content/bikes/bike_catalogue.h"
#include "content/bikes/bike_model.h"
#include "content/people/person.h"
#include "content/places/garage_room.h"
#include "content/scenes/scenes.h"
#include "engine/render/camera.h"
#include "engine/ui/screen_kit.h"
#include "shell/startup/splash_screen_manager.h"

namespace palun {
void BuildSplashScene(Scene& scene) {
  Object& turntable = BuildGarageRoom(scene).SetRotation(Euler(0, -55, 0));
  TurnSlowly(turntable);
  // The bike is built under the turntable, so it turns along with it.
  BuildBikeModel(turntable, 0);
  // Stands 3.9 m in front of the turntable and is turned by 180 degrees to look back at it.
  auto& camera = scene.AddObject("Kamera", {0, 0.95f, 3.9f}, Euler(5, 180, 0)).Add<Camera>();
  camera.fieldOfView = 36;
  // Draws the bike off centre, clear of the panel at the left edge.
  camera.lensShift = {0.36f, 0};

  ScreenKit ui(scene, "CanvasSplash");
  auto& splash = ui.Root().Add<SplashScreenManager>();
  splash.catalogue = {MotorRecordsWithoutModels(), CostumeRecordsWithoutObjects()};
  ui.Panel("Judul",
           [&] {
             ui.Row("Logo",
                    [&] {
                      ui.Title("Palun").Style(Font::Display, 76);
                      ui.Title("Sim").Style(Font::Display, 76, theme::kAccent);
                    })
                 .Spacing(0)
                 .Aligned(Align::Centre, Align::Centre);
             ui.Label("Slogan", "Rakit. Gas. Juara.").Style(Font::Bold, 24, theme::kFaintText);
             splash.startButton = ui.Button("StartButton", Icon::Play, "Mulai")
                                      .Accent()
                                      .Size(0, 72)
                                      .OnClick(splash, &SplashScreenManager::StartGame);
             // Empty at first, so only the button shows.
             splash.loadingText = ui.Label("LoadingText", "").Style(Font::Regular, 18, theme::kFaintText);
           })
      .Padding(30, 34)
      .Spacing(18)
      .Size(430, 0)
      .At(Anchor::Left, {40, 0});
}

}  // namespace palun
