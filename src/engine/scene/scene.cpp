/*
 * Owns a scene's objects, finds them by name, tag or component type, and runs and destroys their
 * components. Objects and components draw serials from one rising counter, which keeps the search
 * lists in creation order. Destruction works by marks: DestroyDoomed retires what is marked, then
 * frees it, so the raw pointers in the lists hold while other loops run. Loops that call component
 * code go by index, since such calls may append to the list.
 */
#include "engine/scene/scene.h"

#include "engine/app.h"
#include "engine/scene/scheduler.h"

namespace palun {
namespace {

// The span views the index's own list, so it must be used up before an object is added, renamed or
// freed.
template <class Index>
std::span<Object* const> Lookup(const Index& index, std::string_view key) {
  const auto found = index.find(key);
  return found == index.end() ? std::span<Object* const>() : found->second;
}

bool Counts(const Object& object, Include include) { return include == Include::Hidden || object.IsActive(); }

// Falls back on the first remote match only when no local one counts: with remote 4, local 7 and
// local 9 it returns 7.
Object* First(std::span<Object* const> candidates, Include include) {
  Object* remote = nullptr;
  for (Object* object : candidates) {
    if (!Counts(*object, include)) continue;
    if (!object->IsRemote()) return object;
    if (!remote) remote = object;
  }
  return remote;
}

std::vector<Object*> All(std::span<Object* const> candidates, Include include) {
  std::vector<Object*> found;
  std::ranges::copy_if(candidates, std::back_inserter(found), [&](Object* o) { return Counts(*o, include); });
  // Stable, so each group stays in creation order: remote 2, local 5, remote 6, local 8 becomes 5,
  // 8, 2, 6.
  std::stable_partition(found.begin(), found.end(), [](Object* object) { return !object->IsRemote(); });
  return found;
}

}  // namespace

Scene::Scene(App& app, std::string name)
    : app_(app), name_(std::move(name)), scheduler_(std::make_unique<Scheduler>(app.GetClock())) {}

// Defined here because destroying the unique_ptr needs the complete Scheduler, which the header
// only declares.
Scene::~Scene() = default;

Object& Scene::AddObject(std::string name, Vec3 position, Quat rotation) {
  return NewObject(std::move(name), nullptr, {position, rotation});
}

Object& Scene::NewObject(std::string name, Object* parent, const Pose& localPose) {
  Object& object = *objects_.emplace_back(new Object(*this, nextSerial_++));
  object.parent_ = parent;
  object.Siblings().push_back(&object);
  object.local_ = localPose;
  if (parent) {
    object.layer = parent->layer;
    object.active_ = parent->active_;
    // A child made under a doomed parent must go with it. The flag brings on a RetireDoomed round,
    // which marks it through the parent.
    anyDoomed_ |= parent->doomed_;
  }
  return object.SetName(std::move(name));
}

Object& Scene::Instantiate(const Template& recipe, const Pose& pose) {
  return Instantiate(recipe, nullptr, pose);
}

Object& Scene::Instantiate(const Template& recipe, Object& parent) {
  return Instantiate(recipe, &parent, {});
}

Object& Scene::Instantiate(const Template& recipe, Object* parent, const Pose& localPose) {
  Object& root = NewObject(recipe.name, parent, localPose);
  if (recipe) Build([&] { recipe.build(root); });
  return root;
}

// Builds nest, as when a recipe instantiates another template. Depth going 0, 1, 2, 1 creates
// nothing yet; the return to 0 creates everything together.
void Scene::Build(const std::function<void()>& build) {
  ++buildDepth_;
  build();
  if (--buildDepth_ == 0) CreateBuilt();
}

void Scene::CreateBuilt() {
  // An object's line of ancestors, by age, sorts it into depth-first order.
  std::map<std::vector<uint64_t>, Object*> ordered;
  for (Object* object : std::exchange(built_, {})) {
    std::vector<uint64_t> lineage;
    for (const Object* o = object; o; o = o->parent_) lineage.push_back(o->serial_);
    std::ranges::reverse(lineage);
    // Lineages compare element by element and a prefix sorts first, so {3}, {3, 5}, {3, 5, 9}, {3,
    // 8} puts parents before children and finishes one branch before the next. An object listed
    // twice keeps one entry.
    ordered.emplace(std::move(lineage), object);
  }
  for (const auto& [lineage, object] : ordered) object->RefreshComponents();
}

// The serial is issued together with the append, so components_ stays sorted by serial. The binary
// search in OfType depends on that.
void Scene::Register(Component& component) {
  component.Track(app_.Handles());
  component.serial_ = nextSerial_++;
  components_.push_back(&component);
  if (component.hooks_) hooked_.push_back(&component);
  anyDoomed_ |= component.Self().doomed_;
}

void Scene::Reindex(ObjectIndex& index, Object& object, const std::string& from, const std::string& to) {
  if (const auto old = index.find(from); old != index.end()) {
    std::erase(old->second, &object);
    if (old->second.empty()) index.erase(old);
  }
  if (to.empty()) return;
  std::vector<Object*>& list = index[to];
  // A renamed object goes in by age, not at the end: serial 5 joining 2 and 9 lands between them.
  list.insert(std::ranges::upper_bound(list, object.serial_, {}, &Object::serial_), &object);
}

Object* Scene::Find(std::string_view name, Include include) const {
  return First(Lookup(byName_, name), include);
}

Object* Scene::FindWithTag(std::string_view tag, Include include) const {
  return First(Lookup(byTag_, tag), include);
}

std::vector<Object*> Scene::FindAll(std::string_view name, Include include) const {
  return All(Lookup(byName_, name), include);
}

std::vector<Object*> Scene::FindAllWithTag(std::string_view tag, Include include) const {
  return All(Lookup(byTag_, tag), include);
}

// Keeps a list per type and tests only components added since the last call: if that call ended at
// serial 12 and the counter is now 15, the search starts at 12. A later call may grow the returned
// list, so callers that run other code while reading it must go by index.
const std::vector<Component*>& Scene::OfType(std::type_index type, bool (*matches)(Component*)) {
  TypeIndex& index = byType_[type];
  if (index.nextSerial != nextSerial_) {
    const auto unseen = std::ranges::lower_bound(components_, index.nextSerial, {}, &Component::serial_);
    std::copy_if(unseen, components_.end(), std::back_inserter(index.members), matches);
    index.nextSerial = nextSerial_;
  }
  return index.members;
}

void Scene::StartPending() {
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i];
    // The flag is set before OnStart runs, so a second entry for the same component does nothing.
    // The handle is empty if the component is gone.
    if (component && component->live_ && !std::exchange(component->started_, true)) component->OnStart();
  }
  unstarted_.clear();
}

// Pending starts go first so that OnStart precedes a component's first hook. One appended during
// the loop is held back by the started_ test until a later StartPending.
void Scene::RunHook(Component::Hook hook, void (Component::*call)(float), float dt) {
  StartPending();
  for (size_t i = 0; i < hooked_.size(); ++i) {
    Component& component = *hooked_[i];
    if ((component.hooks_ & hook) && component.live_ && component.started_) (component.*call)(dt);
  }
}

// Unlike RunHook, this also reaches live components that have not started.
void Scene::Broadcast(const std::function<void(Component&)>& call) {
  for (size_t i = 0; i < components_.size(); ++i) {
    if (components_[i]->live_) call(*components_[i]);
  }
}

void Scene::DestroyAll() {
  // Repeats because a component's last calls may add new roots.
  while (!roots_.empty()) {
    for (Object* root : roots_) root->Destroy();
    DestroyDoomed();
  }
}

void Scene::DestroyDoomed() {
  if (!anyDoomed_) return;
  // A component's last calls may doom others.
  while (std::exchange(anyDoomed_, false)) RetireDoomed();
  // Ended coroutines are destroyed while the objects that their locals may refer to still exist.
  scheduler_->Sweep();
  FreeDoomed();
}

void Scene::RetireDoomed() {
  for (const auto& object : objects_) {
    const bool topmost = object->doomed_ && !(object->parent_ && object->parent_->doomed_);
    // Marks must reach all descendants, hidden ones too, before the loop below, which looks only
    // at a component's own object.
    if (topmost) object->ForEach([](Object& descendant) { descendant.doomed_ = true; });
  }
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (!component.retired_ && (component.doomed_ || component.Self().doomed_)) component.Retire();
  }
}

// The lists of raw pointers are filtered first, because the tests read through those pointers. The
// owning lists come last, objects_ at the very end.
void Scene::FreeDoomed() {
  const auto retired = [](const auto& component) { return component->retired_; };
  const auto doomed = [](const auto& object) { return object->doomed_; };
  std::erase_if(components_, retired);
  std::erase_if(hooked_, retired);
  for (auto& [type, index] : byType_) std::erase_if(index.members, retired);
  for (ObjectIndex* index : {&byName_, &byTag_}) {
    for (auto& [key, list] : *index) std::erase_if(list, doomed);
    std::erase_if(*index, [](const auto& entry) { return entry.second.empty(); });
  }
  std::erase_if(roots_, doomed);
  for (const auto& object : objects_) {
    std::erase_if(object->children_, doomed);
    std::erase_if(object->components_, retired);
  }
  std::erase_if(objects_, doomed);
}

}  // namespace palun
