#pragma once

#include <map>

#include "engine/net/network_view.h"
#include "engine/scene/scene.h"

namespace palun {

class NetClient;

// The objects that exist on every client of the room. Each belongs to the player who created it, and
// goes when that player destroys it, changes scene or leaves.
class NetObjects {
 public:
  explicit NetObjects(NetClient& client) : client_(client) {}

  // Makes a template known by its name, until the scene ends: call it from the scene's builder. Its root
  // must carry a NetworkView.
  void AddTemplate(Template recipe);
  // Creates it here at once, on the other clients, and for whoever joins later. Null, with the reason in
  // the log, outside a room, for an unknown template, and beyond the player's share of objects.
  Object* Instantiate(std::string_view templateName, const Pose& pose = {}, NetValues creationData = {});
  // Destroys one of the local player's objects everywhere. Another player's is refused.
  void Destroy(Object& object);

 private:
  friend class NetClient;
  friend class NetworkView;

  Object* Create(const wire::Spawn& spawn);
  void Bind(NetworkView& view, wire::ViewId id);
  void Unbind(NetworkView& view);
  NetworkView* Find(wire::ViewId id) const;
  size_t CountOwnedBy(int actor) const;

  void Apply(const wire::Spawn& spawn);
  void Apply(const wire::Despawn& despawn);
  void Apply(const wire::Call& call);
  void Apply(const wire::State& state);
  void SendStates();

  // Other players' objects are destroyed. The local player's stay, as ordinary objects.
  void Release(const std::function<bool(wire::ViewId)>& matches);

  NetClient& client_;
  std::map<std::string, Template, std::less<>> templates_;
  std::map<wire::ViewId, Handle<NetworkView>> views_;
  int lastObject_ = 0;
};

}  // namespace palun
