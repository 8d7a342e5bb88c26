/*
 * Builds the player's bike from a template and puts the saved decal and seat pictures on it.
 * OnCreate and SpawnMotor take the same path: ChooseMotor settles the motor, decal and seat
 * indices, then Build makes the copy, finds its materials, loads the pictures and lets the bike's
 * MotorModifanLoad fit the parts. The indices, materials and textures are members shared by these
 * steps, so the order matters and they describe the bike made last.
 */
#include "appearance/loading/load_item_modifan.h"

#include "appearance/loading/motor_modifan_load.h"
#include "appearance/pictures/picture_file.h"
#include "catalogue/keys.h"
#include "engine/render/renderers.h"
#include "engine/storage/settings_store.h"

namespace palun {

// Holds views, not strings, so its texts must outlive it; the literals used below do. The {0}
// marks are filled in when the message is logged.
struct LoadItemModifan::Wording {
  std::string_view nameSuffix;
  std::string_view emptyList, invalidIndex, seatFailed, decalFailed, noFitter;
  LogLevel missingSeatFile;
};

void LoadItemModifan::OnCreate() {
  static constexpr Wording kWording{" (Instance)",
                                    "listMotors is null or empty!",
                                    "Invalid SelectedMotor index: {0}. Resetting to 0.",
                                    "---> [JOK LOAD FAILED] Failed to load custom jok texture from path: ",
                                    "Failed to load custom texture from path: ",
                                    "MotorModifanLoad component not found on the instantiated motor '{0}'. "
                                    "Modification activation might be "
                                    "handled differently or skipped.",
                                    LogLevel::Warning};
  const std::string& scene = GetScene().Name();
  // In any other scene a bike comes only from a call to SpawnMotor.
  if (scene != "InGameRace" && scene != "InGameOffline") {
    return GetLog().Info("{} is not a riding scene: no motor is made.", scene);
  }
  const Template* recipe = ChooseMotor(kWording);
  if (!recipe) return;
  // Runs after the template has been found, so a failed choice leaves the scene's bikes alone.
  // IDMotor is compared with a list index, so the two must agree for the chosen entry to keep its
  // object.
  for (const Motor& other : listMotors) {
    if (other.GameObjekMotor && other.IDMotor != currentMotorIndex) other.GameObjekMotor->Destroy();
  }

  const int mode = Store().GetInt(keys::kRaceMode);
  // Modes 0 and 1 both start from entry 1; another mode, such as 2, starts from entry 0.
  const int slot = mode == 0 || mode == 1 ? 1 : 0;
  // A list that is too short and an empty entry both end as null, and the bike is then made at the
  // default pose instead of not at all.
  const Object* spawn = InRange(slot, spawnPosition) ? spawnPosition[slot].Get() : nullptr;
  if (spawn) {
    GetLog().Info("Instantiating motor '{}' at spawn point {}", recipe->name, slot);
  } else {
    GetLog().Error("Invalid or null spawn position at index {}. Using default position.", slot);
  }
  Build(*recipe, spawn ? spawn->WorldPose() : Pose{}, kWording);
}

Object* LoadItemModifan::SpawnMotor(Vec3 position, Quat rotation) {
  static constexpr Wording kWording{" (Spawned Instance)",
                                    "SpawnMotor: listMotors is null or empty",
                                    "SpawnMotor: Invalid motor index {0}, resetting to 0.",
                                    "---> [SPAWN JOK FAILED] Failed load from path: ",
                                    "SpawnMotor: Failed to load custom decal texture from path: ",
                                    "SpawnMotor: MotorModifanLoad script not found on instance '{0}'.",
                                    LogLevel::Info};
  // The recipe points into listMotors, so the list must not change before Build is done.
  const Template* recipe = ChooseMotor(kWording);
  return recipe ? &Build(*recipe, {position, rotation}, kWording) : nullptr;
}

const Template* LoadItemModifan::ChooseMotor(const Wording& wording) {
  if (listMotors.empty()) {
    GetLog().Write(LogLevel::Error, wording.emptyList);
    return nullptr;
  }
  currentMotorIndex = SelectedMotorIndex(Store(), listMotors.size());
  // A difference means that the stored index was not usable for this list. The corrected one is
  // kept in the member, and the store is not written.
  if (const int stored = Store().GetInt(keys::kSelectedMotor); stored != currentMotorIndex) {
    GetLog().Error(fmt::runtime(wording.invalidIndex), stored);
  }
  // The carrier keys contain the motor index, so they can be read only once that index is settled.
  currentSelectedDecalIndex = Store().GetInt(keys::PictureCarrier(BikeSlot::Decal, currentMotorIndex));
  currentSelectedJokIndex = Store().GetInt(keys::PictureCarrier(BikeSlot::Jok, currentMotorIndex));
  const Template& recipe = listMotors[currentMotorIndex].motorTemplate;
  // An empty template is reported and returned as null, and both callers then make no bike.
  if (!recipe) GetLog().Error("Motor {} has no template.", currentMotorIndex);
  return recipe ? &recipe : nullptr;
}

Object& LoadItemModifan::Build(const Template& recipe, const Pose& pose, const Wording& wording) {
  Object* bike = nullptr;
  // Fitted whole before any of its components runs.
  GetScene().Build([&] {
    bike = &GetScene().Instantiate(recipe, pose).SetName(recipe.name + std::string(wording.nameSuffix));
    // Hidden children are searched too, so a fitter on an inactive object is found. The member is
    // replaced even by null, so it does not go on naming the fitter of an earlier bike.
    auto* fitter = bike->GetInChildren<MotorModifanLoad>(Include::Hidden);
    motorModifanLoad = fitter;
    // The copy's own records name its own objects; a copy without a fitter still takes its pictures.
    Motor& record = fitter ? fitter->motor : listMotors[currentMotorIndex];
    // Must come before the two loads, which paint the materials collected here.
    PopulateMaterialsForInstance(record, *bike, currentSelectedDecalIndex);
    LoadSeatPicture(wording);
    LoadDecalPicture(wording);
    // Leaves the lambda only: the bike is still finished and returned, with its pictures but
    // without fitted parts.
    if (!fitter) return GetLog().Warning(fmt::runtime(wording.noFitter), bike->Name());
    fitter->ActivateModificationsForMotor(*bike, record);
  });
  // The bike pointer was set inside the lambda, which has to have run by now.
  GetLog().Info("Instantiated motor '{}' activated.", bike->Name());
  return *bike;
}

void LoadItemModifan::PopulateMaterialsForInstance(Motor& selectedMotorData, const Object& motorInstance,
                                                   int specificDecalIndex) {
  FindDecalMaterials(selectedMotorData, motorInstance, specificDecalIndex);
  GetLog().Info("---> [DECAL POPULATE] {} materials found.", targetMaterialsForCustomDecal.size());
  FindSeatMaterial(selectedMotorData, motorInstance);
}

void LoadItemModifan::FindDecalMaterials(Motor& motor, const Object& bike, int decalId) {
  Log& log = GetLog();
  // Cleared before the early returns, so a bike without a matching decal does not leave the
  // previous bike's materials to be painted.
  targetMaterialsForCustomDecal.clear();
  if (motor.ModifanDecals.empty()) {
    return log.Warning(
        "PopulateMaterialsForInstance: selectedMotorData.ModifanDecals list is null or empty.");
  }
  // The saved number is matched with IDDecal and is not a position in the list.
  const auto decal = std::ranges::find(motor.ModifanDecals, decalId, &ModifanDecal::IDDecal);
  if (decal == motor.ModifanDecals.end()) {
    return log.Warning(
        "---> [DECAL POPULATE] No Decal Info found in selectedMotorData.ModifanDecals for IDDecal: {}",
        decalId);
  }
  if (decal->GameObjectDecal.empty()) log.Warning("Decal '{}' has no objects.", decal->NamaDecal);
  for (const Object* piece : decal->GameObjectDecal) {
    // The record's piece only supplies a name; the object to paint is the one of that name under
    // this bike.
    const Object* onBike = piece ? FindDeepChild(bike, piece->Name()) : nullptr;
    auto* renderer = onBike ? onBike->Get<MeshRenderer>() : nullptr;
    if (renderer && renderer->SharedMaterial()) {
      targetMaterialsForCustomDecal.push_back(renderer->OwnMaterial());
    } else if (piece && !onBike) {
      // A named piece that the bike lacks is an error. An empty entry, or a piece without a
      // renderer or material, is a warning, and the loop goes on with the next piece in each case.
      log.Error("Decal object '{}' was not found on the motor.", piece->Name());
    } else {
      log.Warning("Decal object '{}' has no material.", piece ? piece->Name() : "");
    }
  }
}

void LoadItemModifan::FindSeatMaterial(Motor& motor, const Object& bike) {
  Log& log = GetLog();
  // Reset for the same reason as the decal list: every failure below must leave null and not the
  // last bike's seat.
  targetMaterialForCustomJok = nullptr;
  if (motor.ModifanJoks.empty()) {
    return log.Warning("PopulateMaterialsForInstance: selectedMotorData.ModifanJoks list is null or empty.");
  }
  // Takes the seat from the member, unlike the decal, whose number is passed in. A caller of
  // PopulateMaterialsForInstance must have set currentSelectedJokIndex beforehand.
  const auto seat = std::ranges::find(motor.ModifanJoks, currentSelectedJokIndex, &ModifanJok::IDJok);
  if (seat == motor.ModifanJoks.end()) {
    return log.Warning(
        "---> [JOK POPULATE] No Jok data found in selectedMotorData.ModifanJoks list for IDJok: {}",
        currentSelectedJokIndex);
  }
  if (!seat->GameObjectJok) return log.Error("Jok {} has no object.", seat->IDJok);
  const std::string& name = seat->GameObjectJok->Name();
  const Object* onBike = FindDeepChild(bike, name);
  if (!onBike) {
    return log.Error(
        "---> [JOK POPULATE FAILED] Jok Transform with name '{}' NOT FOUND in instance hierarchy using "
        "FindDeepChild!",
        name);
  }
  auto* renderer = onBike->Get<MeshRenderer>();
  if (!renderer)
    return log.Error("---> [JOK POPULATE FAILED] Jok Transform '{}' found, but it has NO Renderer component!",
                     name);
  targetMaterialForCustomJok = renderer->OwnMaterial();
  if (!targetMaterialForCustomJok)
    log.Error("---> [JOK POPULATE FAILED] Jok Renderer on '{}' has a NULL material!", name);
}

void LoadItemModifan::LoadSeatPicture(const Wording& wording) {
  const std::string path =
      Store().GetString(keys::PicturePath(BikeSlot::Jok, currentMotorIndex, currentSelectedJokIndex));
  // No path is the normal case of a seat without a picture. A path whose file has gone is logged
  // below at the level that the caller's wording asks for.
  if (path.empty()) return GetLog().Info("No custom jok path found. Using default jok texture.");
  if (!PathExists(path)) {
    return GetLog().Write(
        wording.missingSeatFile,
        fmt::format("---> [JOK CHECK] Custom jok texture path found ('{}') but file does not exist.", path));
  }
  // Stored before it is tested, so a failed load also drops the texture of an earlier bike.
  loadedCustomTextureJok = LoadTextureFromFile_Static(path);
  loadedCustomTextureJok ? ApplyCustomJokToMaterial() : GetLog().Error("{}{}", wording.seatFailed, path);
}

void LoadItemModifan::LoadDecalPicture(const Wording& wording) {
  const std::string path =
      Store().GetString(keys::PicturePath(BikeSlot::Decal, currentMotorIndex, currentSelectedDecalIndex));
  if (!PathExists(path)) {
    return GetLog().Info("No custom decal path found or file does not exist. Using default decal texture.");
  }
  // Reached only when the file exists, so a null texture here means that reading it failed.
  loadedCustomTexture = LoadTextureFromFile_Static(path);
  loadedCustomTexture ? ApplyCustomDecalToMaterials() : GetLog().Error("{}{}", wording.decalFailed, path);
}

TexturePtr LoadItemModifan::LoadTextureFromFile_Static(const std::string& filePath) const {
  return LoadUserPicture(filePath, {"LoadTextureFromFile_Static: "}, ReportTo(GetLog()));
}

void LoadItemModifan::ApplyCustomJokToMaterial() const {
  // Tested again because this method is public and can be called without a load before it.
  if (!loadedCustomTextureJok)
    return GetLog().Error("---> ApplyCustomJokToMaterial SKIPPED: loadedCustomTextureJok is NULL.");
  if (!targetMaterialForCustomJok) {
    return GetLog().Error(
        "---> ApplyCustomJokToMaterial SKIPPED: targetMaterialForCustomJok is NULL. (Did "
        "PopulateMaterialsForInstance fail to find it or its renderer/material?)");
  }
  ShowPicture(*targetMaterialForCustomJok, loadedCustomTextureJok);
}

void LoadItemModifan::ApplyCustomDecalToMaterials() const {
  if (!loadedCustomTexture)
    return GetLog().Error("ApplyCustomDecal: Cannot apply, loadedCustomTexture is null.");
  // The picture may have loaded well and still have nowhere to go, when FindDecalMaterials matched
  // nothing.
  if (targetMaterialsForCustomDecal.empty()) {
    return GetLog().Error(
        "---> ApplyCustomDecal SKIPPED: targetMaterialsForCustomDecal array is empty or null. Population "
        "likely "
        "failed (check FindDeepChild or Renderer issues).");
  }
  int applied = 0;
  for (const MaterialPtr& material : targetMaterialsForCustomDecal) {
    // An empty entry is skipped and not counted, so three entries with one of them empty are
    // logged as 2/3.
    if (!material) {
      GetLog().Warning(
          "ApplyCustomDecal: A null material was found in targetMaterialsForCustomDecal array during "
          "application.");
      continue;
    }
    ShowPicture(*material, loadedCustomTexture);
    ++applied;
  }
  GetLog().Info("---> [DECAL APPLY SUCCESS] Custom decal texture '{}' applied to {}/{} materials.",
                loadedCustomTexture->name, applied, targetMaterialsForCustomDecal.size());
}

}  // namespace palun
