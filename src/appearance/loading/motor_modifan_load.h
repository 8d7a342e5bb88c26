#pragma once

#include "catalogue/motor.h"
#include "engine/render/lighting.h"

namespace palun {

// The first object of exactly that name, depth first from `parent` itself. Hidden ones count.
Object* FindChildObject(Object* parent, std::string_view childName);
// The same among the descendants only, whatever the letter case and the blanks around the names.
Object* FindDeepChild(const Object& parent, std::string_view name);

// Inside a bike to be ridden: fits the saved parts on request, and colours the rims when it starts.
class MotorModifanLoad : public Component, public BikeRecordNames {
 public:
  // The record's part objects are looked up on the bike by their names.
  void ActivateModificationsForMotor(Object& instantiatedMotor, Motor& motorComponent) const;
  void LoadColor() { LoadRimColor(BikeSlot::VelgFront); }
  void LoadColorRear() { LoadRimColor(BikeSlot::VelgRear); }
  void SetColor(int colorIndex) { SetRimColor(BikeSlot::VelgFront, colorIndex); }
  void SetColorRear(int colorIndex) { SetRimColor(BikeSlot::VelgRear, colorIndex); }

  void OnStart() override;

  // This bike's record, whose part objects are this very bike's.
  Motor motor;

 private:
  std::optional<PartEntry> SelectedRim(BikeSlot rim);
  void LoadRimColor(BikeSlot rim);
  void SetRimColor(BikeSlot rim, int colorIndex);
  void ShowDecal(Object& bike, const std::vector<PartEntry>& decals, int index) const;
};

// Tints a light, once, with the colour of the bike's body.
class LightColorChanger : public Component {
 public:
  void OnStart() override;

  Handle<Light> areaLight;
  Handle<Object> bodyMesh;
  MaterialPtr bodyMeshMaterial;
};

}  // namespace palun
