#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace palun {

// Whether a search also looks at hidden objects.
enum class Include { Active, Hidden };

// A named place in the scene's hierarchy that carries components.
class Object final : public Tracked {
 public:
  ~Object();

  Scene& GetScene() const { return scene_; }
  App& GetApp() const;

  const std::string& Name() const { return name_; }
  Object& SetName(std::string name);
  const std::string& Tag() const { return tag_; }
  Object& SetTag(std::string tag);
  Layer layer = Layer::Default;  // children start on their parent's

  // Its own switch, and whether it and all its ancestors are on.
  bool IsActiveSelf() const { return activeSelf_; }
  bool IsActive() const { return active_; }
  Object& SetActive(bool active);
  // Destroys it and its descendants at the end of the frame.
  void Destroy();

  // Another player's copy, or part of one. Searches return these last.
  bool IsRemote() const { return remote_ || (parent_ && parent_->IsRemote()); }
  void SetRemote(bool remote) { remote_ = remote; }

  // Hierarchy

  Object* Parent() const { return parent_; }
  Object& Root() { return parent_ ? parent_->Root() : *this; }
  const std::vector<Object*>& Children() const { return children_; }
  Object& AddChild(std::string name, Vec3 localPosition = kZero, Quat localRotation = kIdentity);
  // Null makes it a root. Making it its own descendant is ignored.
  void SetParent(Object* parent, bool keepWorldPose = true);
  void SetSiblingIndex(size_t index);
  // True for the object itself too.
  bool IsWithin(const Object& ancestor) const;
  // A direct child, or a path of them such as "Fork/Wheel". Hidden ones count.
  Object* FindChild(std::string_view path) const;
  // The first descendant of that name, depth first. Hidden ones count.
  Object* FindDescendant(std::string_view name) const;
  // Visits this object and its descendants, depth first.
  template <class Visit>
  void ForEach(Visit&& visit, Include include = Include::Hidden) {
    if (include == Include::Active && !active_) return;
    visit(*this);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->ForEach(visit, include);
  }

  // Components

  // Inside a scene builder, a template or Scene::Build, the component is created when that ends, so
  // its fields can be set first. Anywhere else it is created at once.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), Component::HooksOf<T>());
    return added;
  }
  // T may be any base class or interface of the component.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  // These three look at the object itself first.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  template <class T>
  T* GetInChildren(Include include = Include::Active) {
    T* found = nullptr;
    ForEach([&](Object& object) { found = found ? found : object.Get<T>(); }, include);
    return found;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(Include include = Include::Active) {
    std::vector<T*> found;
    const auto collect = [&](Object& object) {
      for (const auto& component : object.components_) {
        if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
      }
    };
    ForEach(collect, include);
    return found;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Pose relative to the parent

  Vec3 LocalPosition() const { return local_.position; }
  Quat LocalRotation() const { return local_.rotation; }
  Vec3 LocalScale() const { return localScale_; }
  const Pose& LocalPose() const { return local_; }
  Object& SetLocalPosition(Vec3 position) { return SetLocalPose({position, local_.rotation}); }
  Object& SetLocalRotation(Quat rotation) { return SetLocalPose({local_.position, rotation}); }
  Object& SetLocalPose(const Pose& pose);
  Object& SetLocalScale(Vec3 scale);

  // Pose in the world

  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Quat Rotation() const;
  Pose WorldPose() const { return {Position(), Rotation()}; }
  Vec3 WorldScale() const;
  const Mat4& WorldMatrix() const {
    if (worldStale_) UpdateWorld();
    return world_;
  }
  Object& SetPosition(Vec3 position);
  Object& SetRotation(Quat rotation);
  Object& SetWorldPose(const Pose& pose) { return SetPosition(pose.position).SetRotation(pose.rotation); }

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  void LookAt(Vec3 point, Vec3 up = kUp);
  void RotateWorld(Vec3 axis, float degrees) { SetRotation(AngleAxis(degrees, axis) * Rotation()); }

  Vec3 ToWorldPoint(Vec3 local) const { return TransformPoint(WorldMatrix(), local); }
  Vec3 ToLocalPoint(Vec3 world) const;
  Vec3 ToWorldDirection(Vec3 local) const { return Rotation() * local; }
  Vec3 ToLocalDirection(Vec3 world) const { return Inverse(Rotation()) * world; }

 private:
  friend class Scene;

  Object(Scene& scene, uint64_t serial);

  void Attach(std::unique_ptr<Component> component, uint8_t hooks);
  std::vector<Object*>& Siblings() const;
  void UpdateActive();
  void PropagateActive(std::vector<Object*>& changed);
  void RefreshComponents();
  void MarkWorldStale();
  void UpdateWorld() const;

  Scene& scene_;
  uint64_t serial_;  // creation order
  std::string name_;
  std::string tag_;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Pose local_;
  Vec3 localScale_ = kOne;
  mutable Mat4 world_{1};
  mutable Quat worldRotation_ = kIdentity;
  mutable bool worldStale_ = true;

  bool activeSelf_ = true;
  bool active_ = true;
  bool remote_ = false;
  bool doomed_ = false;
};

// Shows or hides an object through a link that may be empty.
inline void SetActive(Object* object, bool active) {
  if (object) object->SetActive(active);
}

// Shows or hides the object of a component through a link that may be empty.
inline void SetActive(const Component* component, bool active) {
  if (component) component->Self().SetActive(active);
}

}  // namespace palun
