#pragma once

namespace palun {

class Scene;

// What every scene inside a room shows: the room and its players, the chat, who comes and goes, and a lost
// connection. It leaves the top row and the thumbs' corners to the scene, and has no way home of its own.
void AddRoomScreen(Scene& scene);

}  // namespace palun
