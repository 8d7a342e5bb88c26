// A paved field for trying out what the player's scenes do not use.
#pragma once

namespace palun {

class Object;
class Scene;

// From the origin, facing +z: a ramp at x = -25, a slope at x = 25, and a wall across the way at z = 600.
void BuildTestGround(Scene& scene);

// Makes `root` a wheel-collider bike with its rider.
void BuildWheeledBike(Object& root, bool networked);
// The camera, the controls and the reset for the local player's wheel-collider bike.
void AddWheeledBikeScreen(Object& bike);

}  // namespace palun
