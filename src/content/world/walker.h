// The player on foot, offline inside the bike's hierarchy and online a template of its own.
#pragma once

#include "content/people/person.h"

namespace palun {

class JUCharacterController;

// Makes the controller's object, which is named and tagged "PlayerWalk", a person who walks, with a
// trigger round it that meets the bike. The controller is on it already.
Person BuildWalker(JUCharacterController& controller);

}  // namespace palun
