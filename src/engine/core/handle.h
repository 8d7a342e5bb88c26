#pragma once

#include <concepts>
#include <cstdint>
#include <deque>
#include <vector>

namespace palun {

// Generation counters for everything a Handle can point at. One per App; handles must not outlive it.
class HandleTable {
 public:
  uint32_t* Acquire() {
    if (free_.empty()) return &generations_.emplace_back(0);
    uint32_t* slot = free_.back();
    free_.pop_back();
    return slot;
  }
  void Release(uint32_t* slot) {
    ++*slot;
    free_.push_back(slot);
  }

 private:
  std::deque<uint32_t> generations_;  // a deque never moves its elements
  std::vector<uint32_t*> free_;
};

// Base of whatever a Handle can point at: objects, components and systems.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  Tracked() = default;
  ~Tracked() { Untrack(); }

  void Track(HandleTable& table) {
    table_ = &table;
    slot_ = table.Acquire();
  }
  // Every handle to this reads as empty from now on.
  void Untrack() {
    if (slot_) table_->Release(slot_);
    slot_ = nullptr;
  }

 private:
  template <class>
  friend class Handle;

  HandleTable* table_ = nullptr;
  uint32_t* slot_ = nullptr;
};

// A link that reads as null once its target is destroyed. Use it like a pointer; keep one in any
// field, capture or routine that outlasts the current call.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) {
    if (!target) return;
    target_ = target;
    slot_ = static_cast<const Tracked*>(target)->slot_;
    if (slot_) generation_ = *slot_;
  }
  Handle(T& target) : Handle(&target) {}
  template <class U>
  requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

  T* Get() const { return slot_ && *slot_ == generation_ ? target_ : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

 private:
  T* target_ = nullptr;
  const uint32_t* slot_ = nullptr;
  uint32_t generation_ = 0;
};

}  // namespace palun
