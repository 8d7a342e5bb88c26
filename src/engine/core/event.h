#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/handle.h"

namespace palun {

// A list of listeners, called in the order added. A listener ends with its owner.
template <class... Args>
class Event {
 public:
  // `listener` is a member function of the owner, or any callable.
  template <class Owner, class Listener>
  void Add(Owner& owner, Listener listener) {
    if constexpr (std::is_member_function_pointer_v<Listener>) {
      Add(owner, [&owner, listener](Args... args) { (owner.*listener)(args...); });
    } else {
      std::erase_if(listeners_, [](const Entry& entry) { return !entry.owner; });
      listeners_.push_back({static_cast<const Tracked*>(&owner), std::move(listener)});
    }
  }

  void Remove(const Tracked& owner) {
    std::erase_if(listeners_, [&](const Entry& entry) { return entry.owner.Get() == &owner; });
  }
  void Clear() { listeners_.clear(); }
  bool IsEmpty() const { return listeners_.empty(); }

  void Raise(Args... args) const {
    // A copy, because a listener may add or remove listeners.
    for (const Entry& entry : std::vector<Entry>(listeners_)) {
      if (entry.owner) entry.call(args...);
    }
  }

 private:
  struct Entry {
    Handle<const Tracked> owner;
    std::function<void(Args...)> call;
  };

  std::vector<Entry> listeners_;
};

}  // namespace palun
