#include "content/bikes/bike_catalogue.h"

namespace palun {

Motor MotorRecord(int bike) {
  const BikeDesign& design = BikeDesigns()[bike];
  return {.IDMotor = bike, .NamaMotor = std::string(design.name), .Harga = design.price};
}

Motor MotorRecord(int bike, const BikeModel& model) {
  Motor motor = MotorRecord(bike);
  motor.GameObjekMotor = model.root;
  motor.ModifanWarnas = {{bike, 0, model.paint[0], "warnaMotor"}, {bike, 1, model.paint[1], "warnaBody"}};
  const std::vector<MaterialPtr> rimColors = RimMaterials(model.root->GetApp());
  for (BikeSlot slot : kBikeSlots) {
    const bool isRim = slot == BikeSlot::VelgFront || slot == BikeSlot::VelgRear;
    for (size_t i = 0; i < PartDesigns(slot).size(); ++i) {
      const auto& [name, price] = PartDesigns(slot)[i];
      motor.AddPart(slot, {std::string(name), price, model.Entries(slot)[i],
                           isRim ? rimColors : std::vector<MaterialPtr>()});
    }
  }
  return motor;
}

}  // namespace palun
