/*
 * Joins the design tables with a built model, where there is one, into Motor records. Parts are
 * handed over slot by slot in table order, so entry i of PartDesigns is matched with entry i of
 * the model's slot.
 */
#include "content/bikes/bike_catalogue.h"

namespace palun {
namespace {

// With the model's objects where there is a model.
void AddParts(Motor& motor, const BikeModel* model) {
  // Fetched once, since the rims of both wheels offer one colour list; without a model it stays
  // empty.
  const std::vector<MaterialPtr> rimColors =
      model ? RimMaterials(model->root->GetApp()) : std::vector<MaterialPtr>();
  for (BikeSlot slot : kBikeSlots) {
    const bool isRim = slot == BikeSlot::VelgFront || slot == BikeSlot::VelgRear;
    for (size_t i = 0; i < PartDesigns(slot).size(); ++i) {
      const auto& [name, price] = PartDesigns(slot)[i];
      motor.AddPart(
          slot, {std::string(name), price, model ? model->Entries(slot)[i] : std::vector<Handle<Object>>(),
                 isRim ? rimColors : std::vector<MaterialPtr>()});
    }
  }
}

}  // namespace

Motor MotorRecord(int bike) {
  const BikeDesign& design = BikeDesigns()[bike];
  return {.IDMotor = bike, .NamaMotor = std::string(design.name), .Harga = design.price};
}

Motor MotorRecord(int bike, const BikeModel& model) {
  Motor motor = MotorRecord(bike);
  motor.GameObjekMotor = model.root;
  motor.ModifanWarnas = {{bike, 0, model.paint[0], "warnaMotor"}, {bike, 1, model.paint[1], "warnaBody"}};
  AddParts(motor, &model);
  return motor;
}

std::vector<Motor> MotorRecordsWithoutModels() {
  std::vector<Motor> motors;
  // Each record gets its parts before the next emplace_back, which may move the vector's contents
  // and leave the returned reference dangling.
  for (int bike = 0; bike < std::ssize(BikeDesigns()); ++bike)
    AddParts(motors.emplace_back(MotorRecord(bike)), nullptr);
  return motors;
}

}  // namespace palun
