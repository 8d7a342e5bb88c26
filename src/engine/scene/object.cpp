/*
 * Keeps a tree of objects consistent: which are active, where they stand, and when their
 * components wake. A change of activity runs down the children first and refreshes the components
 * after. A change of pose only marks world transforms stale, and they are worked out again on the
 * next read, through the parents. Destroy merely sets flags for the scene.
 */
#include "engine/scene/object.h"

#include "engine/app.h"

namespace palun {

Object::Object(Scene& scene, uint64_t serial) : scene_(scene), serial_(serial) {
  Track(scene.GetApp().Handles());
}

Object::~Object() = default;

App& Object::GetApp() const { return scene_.GetApp(); }

Object& Object::SetName(std::string name) {
  // The index is given both the old and the new name, so this comes before name_ is overwritten.
  Scene::Reindex(scene_.byName_, *this, name_, name);
  name_ = std::move(name);
  return *this;
}

Object& Object::SetTag(std::string tag) {
  Scene::Reindex(scene_.byTag_, *this, tag_, tag);
  tag_ = std::move(tag);
  return *this;
}

Object& Object::SetActive(bool active) {
  if (active == activeSelf_) return *this;
  activeSelf_ = active;
  UpdateActive();
  return *this;
}

void Object::Destroy() { doomed_ = scene_.anyDoomed_ = true; }

void Object::UpdateActive() {
  // All flags first, so that every component wakes to a hierarchy that is already consistent.
  std::vector<Object*> changed;
  PropagateActive(changed);
  for (Object* object : changed) object->RefreshComponents();
}

void Object::PropagateActive(std::vector<Object*>& changed) {
  const bool active = activeSelf_ && (!parent_ || parent_->active_);
  // Descendants depend on this object only through active_, so where it stays the same the walk
  // can end. Activating a child of a hidden parent therefore changes nothing yet.
  if (active == active_) return;
  active_ = active;
  changed.push_back(this);
  if (!active) {
    for (const auto& component : components_) component->StopAllRoutines();
  }
  for (Object* child : children_) child->PropagateActive(changed);
}

void Object::RefreshComponents() {
  // By index, because a hook run by Refresh may attach another component and move the vector's
  // storage. Those added are reached as well, and a second Refresh without a change does nothing.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->Refresh();
}

void Object::Attach(std::unique_ptr<Component> component, uint8_t hooks) {
  Component& added = *components_.emplace_back(std::move(component));
  // Set before Refresh, which may run OnCreate at once, and that reaches the scene and the App
  // through object_.
  added.object_ = this;
  added.hooks_ = hooks;
  scene_.Register(added);
  added.Refresh();
}

Object& Object::AddChild(std::string name, Vec3 localPosition, Quat localRotation) {
  return scene_.NewObject(std::move(name), this, {localPosition, localRotation});
}

std::vector<Object*>& Object::Siblings() const { return parent_ ? parent_->children_ : scene_.roots_; }

void Object::SetParent(Object* parent, bool keepWorldPose) {
  // A parent from within this object's own subtree would close a loop that the walks up and down
  // the tree never leave.
  if (parent == parent_ || (parent && parent->IsWithin(*this))) return;
  const Pose pose = WorldPose();
  const Vec3 scale = WorldScale();
  // Siblings() goes by parent_, so the object leaves the old list before parent_ changes and joins
  // the new one after.
  std::erase(Siblings(), this);
  parent_ = parent;
  Siblings().push_back(this);
  MarkWorldStale();
  if (keepWorldPose) {
    SetWorldPose(pose);
    // World scale 2 under a parent of scale 4 becomes 0.5. A parent scaled to zero gives no finite
    // answer, and the local scale stays as it was.
    const Vec3 localScale = scale / (parent ? parent->WorldScale() : kOne);
    if (IsFinite(localScale)) SetLocalScale(localScale);
  }
  // Only now, so that components which wake find the object already in its new place.
  UpdateActive();
  for (Component* component : GetAllInChildren<Component>(Include::Hidden)) {
    if (component->created_) component->OnReparented();
  }
}

void Object::SetSiblingIndex(size_t index) {
  std::vector<Object*>& siblings = Siblings();
  std::erase(siblings, this);
  // The index counts the list without this object: moving A in A, B, C to 1 gives B, A, C. One
  // past the end puts it last.
  siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size())), this);
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

// For "arm/hand" each child named "arm" is searched for "hand", so a second "arm" is still tried
// when the first has none.
Object* Object::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Object* child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child;
    if (Object* found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// Depth first: a match deep under the first child is found before a second child of that name.
Object* Object::FindDescendant(std::string_view name) const {
  for (Object* child : children_) {
    if (child->name_ == name) return child;
    if (Object* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

Object& Object::SetLocalPose(const Pose& pose) {
  local_ = pose;
  MarkWorldStale();
  return *this;
}

Object& Object::SetLocalScale(Vec3 scale) {
  localScale_ = scale;
  MarkWorldStale();
  return *this;
}

Quat Object::Rotation() const {
  if (worldStale_) UpdateWorld();
  return worldRotation_;
}

Vec3 Object::WorldScale() const { return parent_ ? parent_->WorldScale() * localScale_ : localScale_; }

Object& Object::SetPosition(Vec3 position) {
  return SetLocalPosition(parent_ ? parent_->ToLocalPoint(position) : position);
}

Object& Object::SetRotation(Quat rotation) {
  return SetLocalRotation(glm::normalize(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation));
}

void Object::LookAt(Vec3 point, Vec3 up) {
  const Vec3 direction = Normalize(point - Position());
  if (direction != kZero) SetRotation(LookRotation(direction, up));
}

Vec3 Object::ToLocalPoint(Vec3 world) const {
  const Vec3 local = glm::inverse(Mat3(WorldMatrix())) * (world - Position());
  return IsFinite(local) ? local : kZero;  // an object scaled to nothing has no inside
}

void Object::MarkWorldStale() {
  // Below a stale object everything is stale already.
  if (std::exchange(worldStale_, true)) return;
  for (Object* child : children_) child->MarkWorldStale();
}

void Object::UpdateWorld() const {
  world_ = Compose(local_.position, local_.rotation, localScale_);
  worldRotation_ = local_.rotation;
  if (parent_) {
    // The parent's matrix is asked for first, as the next line reads its worldRotation_ directly,
    // without the stale check that Rotation() makes.
    world_ = parent_->WorldMatrix() * world_;
    worldRotation_ = parent_->worldRotation_ * worldRotation_;
  }
  worldStale_ = false;
}

}  // namespace palun
