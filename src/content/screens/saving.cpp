/*
 * Puts the cloud save on a canvas object of its own, next to the parts that turn preferences into
 * JSON and write them to a file. The JSON part gets the bike and costume records without their
 * models, so saving doesn't require building those.
 */
#include "content/screens/saving.h"

#include "content/bikes/bike_catalogue.h"
#include "content/people/person.h"

namespace palun {

PlayGamesManager& AddCloudSave(Scene& scene) {
  ScreenKit ui(scene, "CanvasSimpan", 50);
  ui.Root().Add<PlayerPrefsToJson>().catalogue = {MotorRecordsWithoutModels(),
                                                  CostumeRecordsWithoutObjects()};
  ui.Root().Add<SavePlayerPrefsToFile>();
  auto& cloud = ui.Root().Add<PlayGamesManager>();
  cloud.TextLoading =
      ui.Toast("Menyimpan", Icon::CloudUpload, "Menyimpan...", theme::kGood).At(Anchor::Bottom, {0, 96});
  return cloud;
}

}  // namespace palun
