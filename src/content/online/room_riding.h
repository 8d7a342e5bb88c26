// What a room's riding scenes hold besides their place: the riding screen, the room's own screen, and the
// controls of a player on foot. The components find these objects by their names.
#pragma once

#include "content/screens/riding_screen.h"
#include "engine/ui/button.h"

namespace palun {

struct RoomRiding {
  RidingScreen riding;                   // "CanvasUIMobile"
  Handle<Object> walking;                // "KOVAR Default User Interface", hidden; none where nobody walks
  std::vector<Handle<Button>> waysHome;  // "Garage", on each of the two
};

struct RoomRidingKind {
  bool canGetOff = true;
};

RoomRiding AddRoomRiding(Scene& scene, const RoomRidingKind& kind = {});

// Every "Garage" of the room's screens leaves the room that way.
template <class Owner, class Listener>
void BindWayHome(const RoomRiding& room, Owner& owner, Listener listener) {
  for (const Handle<Button>& button : room.waysHome) {
    button->onClick.Clear();
    button->onClick.Add(owner, listener);
  }
}

}  // namespace palun
