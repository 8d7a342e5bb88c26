// The engine-tuning puzzle's content.
#pragma once

#include "garage/tuning/motor_customization.h"

namespace palun {

// Every engine has a character in each category, and each option says which character it suits.
RacikanMotor EngineOptions(App& app, int bike);
// The mechanic's notes on that bike's engine, from which the right options follow.
std::string EngineNotes(int bike);

}  // namespace palun
