#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/object.h"

namespace palun {

class Scheduler;

// A recipe for an object: `build` fills in a fresh root and sets the links inside it.
struct Template {
  std::string name;
  std::function<void(Object& root)> build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

// The objects that exist now. Nothing in a scene outlives it.
class Scene {
 public:
  Scene(App& app, std::string name);
  ~Scene();

  App& GetApp() const { return app_; }
  const std::string& Name() const { return name_; }
  size_t ObjectCount() const { return objects_.size(); }

  Object& AddObject(std::string name, Vec3 position = kZero, Quat rotation = kIdentity);
  // The root is named after the template and has its world pose before the template runs.
  Object& Instantiate(const Template& recipe, const Pose& pose = {});
  // As a child, at the parent's origin.
  Object& Instantiate(const Template& recipe, Object& parent);
  // Runs `build`, then creates the components that it added, in the order of their objects in the
  // hierarchy. Wrap an Instantiate in it to adjust the copy before any of its components run.
  void Build(const std::function<void()>& build);

  // Searches return active objects in creation order, other players' copies last.

  Object* Find(std::string_view name, Include include = Include::Active) const;
  Object* FindWithTag(std::string_view tag, Include include = Include::Active) const;
  std::vector<Object*> FindAll(std::string_view name, Include include = Include::Active) const;
  std::vector<Object*> FindAllWithTag(std::string_view tag, Include include = Include::Active) const;
  template <class T>
  std::vector<T*> FindAllOfType(Include include = Include::Active) {
    std::vector<T*> local, remote;
    for (Component* component : OfType<T>()) {
      if (include == Include::Active && !component->Self().IsActive()) continue;
      (component->Self().IsRemote() ? remote : local).push_back(dynamic_cast<T*>(component));
    }
    local.insert(local.end(), remote.begin(), remote.end());
    return local;
  }
  template <class T>
  T* FindOfType(Include include = Include::Active) {
    const std::vector<T*> all = FindAllOfType<T>(include);
    return all.empty() ? nullptr : all.front();
  }
  // Visits every live T in creation order without allocating: how systems find their components.
  template <class T, class Visit>
  void ForEachLive(Visit&& visit) {
    const std::vector<Component*>& list = OfType<T>();
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i]->IsLive()) visit(static_cast<T&>(*list[i]));
    }
  }

  // The scene's one T, as registered by that component itself; null if there is none.
  template <class T>
  T* Instance() const {
    const auto found = instances_.find(typeid(T));
    return found == instances_.end() ? nullptr : static_cast<T*>(found->second.Get());
  }
  template <class T>
  void SetInstance(T* component) {
    instances_[typeid(T)] = component;
  }

  // Routines and tweens.
  Scheduler& GetScheduler() const { return *scheduler_; }

 private:
  friend class App;
  friend class Component;
  friend class Object;

  using ObjectIndex = std::map<std::string, std::vector<Object*>, std::less<>>;
  struct TypeIndex {
    std::vector<Component*> members;
    uint64_t nextSerial = 0;  // components from this one on have not been looked at
  };

  template <class T>
  const std::vector<Component*>& OfType() {
    return OfType(typeid(T), [](Component* c) { return dynamic_cast<T*>(c) != nullptr; });
  }
  const std::vector<Component*>& OfType(std::type_index type, bool (*matches)(Component*));

  Object& NewObject(std::string name, Object* parent, const Pose& localPose);
  Object& Instantiate(const Template& recipe, Object* parent, const Pose& localPose);
  void Register(Component& component);
  static void Reindex(ObjectIndex& index, Object& object, const std::string& from, const std::string& to);
  void CreateBuilt();

  // The steps of a frame, called by the App.
  void StartPending();
  void RunHook(Component::Hook hook, void (Component::*call)(float), float dt);
  void StepComponents(float dt) { RunHook(Component::kPhysicsHook, &Component::OnPhysicsStep, dt); }
  void Update(float dt) { RunHook(Component::kUpdateHook, &Component::OnUpdate, dt); }
  void Animate(float dt) { RunHook(Component::kAnimateHook, &Component::OnAnimate, dt); }
  void LateUpdate(float dt) { RunHook(Component::kLateHook, &Component::OnLateUpdate, dt); }
  void Broadcast(const std::function<void(Component&)>& call);
  void DestroyDoomed();
  void DestroyAll();
  void RetireDoomed();
  void FreeDoomed();

  App& app_;
  std::string name_;
  std::unique_ptr<Scheduler> scheduler_;
  uint64_t nextSerial_ = 0;

  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Object*> roots_;
  std::vector<Component*> components_;
  std::vector<Component*> hooked_;
  std::vector<Handle<Component>> unstarted_;
  ObjectIndex byName_, byTag_;
  std::unordered_map<std::type_index, TypeIndex> byType_;
  std::unordered_map<std::type_index, Handle<Component>> instances_;

  int buildDepth_ = 0;
  std::vector<Object*> built_;  // objects whose components wait for the end of the build
  bool anyDoomed_ = false;
};

}  // namespace palun
