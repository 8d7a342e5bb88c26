#pragma once

namespace palun {

class Object;
class Scene;

inline constexpr float kTurntableRadius = 1.4f;

// The workshop with its lights and Environment. The floor is at y = 0, with a collider, and nothing stands
// within 5 m of the origin. Returns the turntable, flush with the floor at the origin, which may be turned.
Object& BuildGarageRoom(Scene& scene);

// Keeps a turntable going round, slowly, for a bike on show.
void TurnSlowly(Object& turntable);

}  // namespace palun
