#pragma once

#include "engine/net/network_view.h"
#include "engine/scene/scene.h"

namespace palun {

// In a room every player's walker is in the scene: the local player's is the one whose view is ours.
inline Object* FindLocalWalker(const Scene& scene) {
  for (Object* walker : scene.FindAllWithTag("PlayerWalk")) {
    const auto* view = walker->Get<NetworkView>();
    if (view && view->IsMine()) return walker;
  }
  return nullptr;
}

}  // namespace palun
