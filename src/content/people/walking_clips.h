#pragma once

namespace palun {

class Animator;

// The player's walker: standing, walking and running by "pace", the low stances, the jump, the roll and
// the two dances, with the transitions that its controller's parameters drive.
void AddWalkerClips(Animator& animator);
// A passenger on foot, by "Speed".
void AddFollowerClips(Animator& animator);
// In a car's seat, with the hips at their standing height.
void AddSeatedClip(Animator& animator);

}  // namespace palun
