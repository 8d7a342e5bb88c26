// What the player has made their own, as a riding scene needs it.
#pragma once

#include "content/bikes/bike_model.h"
#include "engine/scene/scene.h"

namespace palun {

// The stored number plate and engine sound, for the bikes that exist when the scene starts.
void AddPlatesAndEngineSound(Scene& scene);

// The stored fenders and headlight colour.
void AddStoredAccessories(Object& root, const BikeModel& model);

// A hoarding for a picture of the player's. It faces `front`'s -z side, where its pop-up is offered.
void AddPictureBoard(Scene& scene, const Pose& front);

}  // namespace palun
