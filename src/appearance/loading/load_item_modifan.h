#pragma once

#include "catalogue/motor.h"

namespace palun {

class MotorModifanLoad;

// Spawns the player's bike in the offline riding scenes, with the parts and pictures saved in the garage.
// It goes first in its scene, so that the bike is there when the others look for it.
class LoadItemModifan : public Component {
 public:
  // The same build, anywhere and in any scene.
  Object* SpawnMotor(Vec3 position, Quat rotation);
  // Finds the bike's own materials that take the decal and seat pictures.
  void PopulateMaterialsForInstance(Motor& selectedMotorData, const Object& motorInstance,
                                    int specificDecalIndex);
  TexturePtr LoadTextureFromFile_Static(const std::string& filePath) const;
  void ApplyCustomJokToMaterial() const;
  void ApplyCustomDecalToMaterials() const;

  void OnCreate() override;

  // The fitter of the bike made last. Each bike brings its own, with the part records of its own
  // objects, so none has to be in the scene beforehand.
  Handle<MotorModifanLoad> motorModifanLoad;
  // Only the templates are used: each bike brings its part records in its MotorModifanLoad.
  std::vector<Motor> listMotors;
  int currentMotorIndex = 0;
  int currentSelectedDecalIndex = 0;
  int currentSelectedJokIndex = 0;
  std::vector<Handle<Object>> spawnPosition;  // entry 1 serves both race modes
  std::vector<MaterialPtr> targetMaterialsForCustomDecal;
  TexturePtr loadedCustomTexture;
  MaterialPtr targetMaterialForCustomJok;
  TexturePtr loadedCustomTextureJok;

 private:
  // The scene's own build and SpawnMotor differ only in these.
  struct Wording;

  const Template* ChooseMotor(const Wording& wording);
  Object& Build(const Template& recipe, const Pose& pose, const Wording& wording);
  void FindDecalMaterials(Motor& motor, const Object& bike, int decalId);
  void FindSeatMaterial(Motor& motor, const Object& bike);
  void LoadSeatPicture(const Wording& wording);
  void LoadDecalPicture(const Wording& wording);
};

}  // namespace palun
