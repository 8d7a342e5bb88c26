#pragma once

#include <tuple>

#include "engine/net/net_types.h"

namespace palun {

// Values in an agreed order: one component's state, or the arguments of a call. Beside the types of
// NetValue it takes a Pose, and vectors of any of these, whose length both sides must know.
class NetStream {
 public:
  NetValues values;

  template <class... Fields>
  void Write(const Fields&... fields) {
    (Put(fields), ...);
  }
  // Fills all the fields when the values are exactly these, and otherwise none.
  template <class... Fields>
  bool Read(Fields&... fields) const {
    std::tuple<Fields...> read(fields...);
    size_t next = 0;
    const bool fits = std::apply([&](auto&... field) { return (Take(next, field) && ...); }, read);
    if (!fits || next != values.size()) return false;
    std::tie(fields...) = std::move(read);
    return true;
  }

 private:
  void Put(const NetValue& value) { values.push_back(value); }
  void Put(const Pose& pose) { Write(pose.position, pose.rotation); }
  template <class T>
  void Put(const std::vector<T>& list) {
    for (const T& item : list) Put(item);
  }

  template <class T>
  bool Take(size_t& next, T& field) const {
    const T* value = next < values.size() ? std::get_if<T>(&values[next++]) : nullptr;
    if (value) field = *value;
    return value != nullptr;
  }
  bool Take(size_t& next, Pose& pose) const { return Take(next, pose.position) && Take(next, pose.rotation); }
  template <class T>
  bool Take(size_t& next, std::vector<T>& list) const {
    return std::ranges::all_of(list, [&](T& item) { return Take(next, item); });
  }
};

}  // namespace palun
