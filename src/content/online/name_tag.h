#pragma once

namespace palun {

class Object;

// Shows the owner's nickname `height` metres above a networked object, turned to the camera, to the
// other players.
Object& AddNameTag(Object& root, float height);

}  // namespace palun
