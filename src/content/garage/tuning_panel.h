#pragma once

#include "content/garage/garage.h"

namespace palun {

// The engine mix: its options, the mechanic's notes, the engine with the fitted parts, and its effects.
void BuildTuningPanel(Garage& garage, Object& panel);

// The shown bike's kind, gearbox and tuned performance.
void AddBikeFacts(ScreenKit& ui, ShopManager& shop);

}  // namespace palun
