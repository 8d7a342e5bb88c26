/*
 * Creates and removes the objects that players share, and keeps a map from view ids to their
 * NetworkViews. Instantiate sends a Spawn and builds its object from that same message; a received
 * Spawn is checked in Apply and ends in the same Create, so both sides number the parts by one
 * rule. Bind, Unbind and Release change the map and a view's id_ together. SendStates writes out
 * this client's views, and the State messages of others are read back into theirs. Everything is
 * sent by SendToRoom, which sends nothing outside a room.
 */
#include "engine/net/net_objects.h"

#include "engine/app.h"
#include "engine/net/net_client.h"

namespace palun {
namespace {

// Values other than vectors pass. A NaN coordinate fails the comparison and counts as outside.
bool IsInWorld(const NetValue& value) {
  const Vec3* vector = std::get_if<Vec3>(&value);
  return !vector || glm::all(glm::lessThanEqual(glm::abs(*vector), Vec3(wire::kWorldExtent)));
}

bool IsInWorld(const NetValues& values) {
  return std::ranges::all_of(values, [](const NetValue& value) { return IsInWorld(value); });
}

}  // namespace

void NetObjects::AddTemplate(Template recipe) {
  // Copied first, because the recipe is moved on the next line. A template of the same name is
  // replaced.
  const std::string name = recipe.name;
  templates_[name] = std::move(recipe);
}

Object* NetObjects::Instantiate(std::string_view templateName, const Pose& pose, NetValues creationData) {
  const int actor = client_.LocalPlayer().actor;
  // The first obstacle that applies is the one reported.
  const char* obstacle = !client_.InRoom()                                   ? "not in a room"
                         : !templates_.contains(templateName)                ? "no such template"
                         : CountOwnedBy(actor) >= wire::kMaxObjectsPerPlayer ? "too many objects"
                                                                             : nullptr;
  if (obstacle) {
    client_.GetApp().GetLog().Error("Cannot create the networked '{}': {}.", templateName, obstacle);
    return nullptr;
  }
  const wire::Spawn spawn{actor, ++lastObject_, std::string(templateName), pose, std::move(creationData)};
  // Sent first, because its components may make calls as they are created.
  return client_.SendToRoom(spawn) ? Create(spawn) : nullptr;
}

void NetObjects::Destroy(Object& object) {
  if (object.IsRemote()) {
    client_.GetApp().GetLog().Error("Cannot destroy '{}': it belongs to another player.", object.Name());
    return;
  }
  // Unbinding comes before the destruction, while the views can still be asked whose they are.
  // Views without an id are passed over, since Unbind needs one.
  for (NetworkView* view : object.GetAllInChildren<NetworkView>(Include::Hidden)) {
    if (view->id_) Unbind(*view);
  }
  object.Destroy();
}

// The template must exist: both callers check that, and the lookup here is not checked again.
Object* NetObjects::Create(const wire::Spawn& spawn) {
  Scene& scene = client_.GetApp().GetScene();
  Object* root = nullptr;
  // The components know their owner from their first call on.
  scene.Build([&] {
    root = &scene.Instantiate(templates_.find(spawn.templateName)->second, spawn.pose);
    root->SetRemote(spawn.sender != client_.LocalPlayer().actor);
    // Guarantees at least one view, so that there is a part 0. With two views, object 7 of actor 3
    // gets the ids {3, 7, 0} and {3, 7, 1}.
    root->GetOrAdd<NetworkView>();
    int part = 0;
    for (NetworkView* view : root->GetAllInChildren<NetworkView>(Include::Hidden)) {
      view->creationData_ = spawn.data;
      Bind(*view, {spawn.sender, spawn.object, part++});
      view->GatherParts();
    }
  });
  return root;
}

void NetObjects::Bind(NetworkView& view, wire::ViewId id) {
  view.id_ = id;
  views_[id] = view;
}

void NetObjects::Unbind(NetworkView& view) {
  const wire::ViewId id = *std::exchange(view.id_, std::nullopt);
  views_.erase(id);
  // Only part 0 speaks for the object, so an object with several views sends a single Despawn.
  if (id.owner != wire::kSceneOwner && id.part == 0 && view.IsMine()) {
    client_.SendToRoom(wire::Despawn{.object = id.object});
  }
}

// An entry can outlast its view, so a null result means either an unknown id or a view that is
// gone.
NetworkView* NetObjects::Find(wire::ViewId id) const {
  const auto found = views_.find(id);
  return found == views_.end() ? nullptr : found->second.Get();
}

size_t NetObjects::CountOwnedBy(int actor) const {
  return std::ranges::count_if(
      views_, [&](const auto& entry) { return entry.first.owner == actor && entry.first.part == 0; });
}

void NetObjects::Apply(const wire::Spawn& spawn) {
  if (!IsInWorld(spawn.pose.position) || !IsInWorld(spawn.data)) {
    client_.GetApp().GetLog().Warning("Dropped an object from outside the world from actor {}.",
                                      spawn.sender);
  } else if (!templates_.contains(spawn.templateName)) {
    client_.GetApp().GetLog().Warning("Dropped an object of an unknown template from actor {}.",
                                      spawn.sender);
  } else if (!Find({spawn.sender, spawn.object}) && CountOwnedBy(spawn.sender) < wire::kMaxObjectsPerPlayer) {
    Create(spawn);
  }
}

void NetObjects::Apply(const wire::Despawn& despawn) {
  // The sender is matched as the owner, so players can remove only objects of their own.
  Release([&](wire::ViewId id) { return id.owner == despawn.sender && id.object == despawn.object; });
}

void NetObjects::Apply(const wire::Call& call) {
  NetworkView* view = Find(call.view);
  if (view && !IsInWorld(call.arguments)) {
    client_.GetApp().GetLog().Warning("Dropped a call to '{}' from outside the world from actor {}.",
                                      call.method, call.sender);
  } else if (view) {
    view->Deliver(call, *client_.FindPlayer(call.sender));
  }
}

void NetObjects::Apply(const wire::State& state) {
  NetworkView* view = Find(state.view);
  const NetPlayer* owner = view ? view->Owner() : nullptr;
  // A state counts only when it comes from the view's present owner; others are dropped without a
  // word in the log.
  if (!owner || owner->actor != state.sender) return;
  if (!std::ranges::all_of(state.streams, [](const NetValues& stream) { return IsInWorld(stream); })) {
    return client_.GetApp().GetLog().Warning("Dropped a state from outside the world from actor {}.",
                                             state.sender);
  }
  view->ReadStreams(state.streams, state.time);
}

void NetObjects::SendStates() {
  // A copy, because a component may do anything while it writes.
  for (const auto& [id, view] : std::map(views_)) {
    // Checked for each view in turn, as writing an earlier one may have destroyed it.
    if (!view || !view->IsLive() || !view->IsMine()) continue;
    wire::State state{.view = id,
                      .streams = view->WriteStreams(),
                      .time = static_cast<float>(client_.GetApp().GetClock().realTime)};
    // A view with nothing to write sends nothing. If one stream has values, the empty ones go
    // along, so each keeps its place.
    if (!std::ranges::all_of(state.streams, &NetValues::empty)) client_.SendToRoom(std::move(state));
  }
}

void NetObjects::Release(const std::function<bool(wire::ViewId)>& matches) {
  std::erase_if(views_, [&](const auto& entry) {
    const auto& [id, view] = entry;
    if (id.owner == wire::kSceneOwner || !matches(id)) return false;
    if (!view) return true;
    // Without an id, Destroy passes over the view. Unbind would erase from views_ in the middle of
    // this walk.
    view->id_.reset();
    // Other players' objects go from the scene; the player's own stay there and merely lose their
    // ids.
    if (id.part == 0 && !view->IsMine()) view->Self().Destroy();
    return true;
  });
}

}  // namespace palun
