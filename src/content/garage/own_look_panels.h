// The tabs in which the player makes a bike their own. Each fills the side panel it is given.
#pragma once

#include "content/garage/garage.h"

namespace palun {

void BuildPaintPanel(Garage& garage, Object& panel);
void BuildPicturePanel(Garage& garage, Object& panel);
void BuildPlatePanel(Garage& garage, Object& panel);
void BuildSoundPanel(Garage& garage, Object& panel);
void BuildManipulatorPanel(Garage& garage, Object& panel);

// A column in the panel that gives way to a hint while the shown bike is not the player's.
Object& ForOwnedBike(Garage& garage, Object& panel);

}  // namespace palun
