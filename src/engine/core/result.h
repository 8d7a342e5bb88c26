#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace palun {

// Why something could not be done, in words fit for the log or the player.
struct Failure {
  std::string message;
};

// A value, or the reason there is none. `Result<>` reports only success or failure.
template <class T = std::monostate>
class [[nodiscard]] Result {
 public:
  Result() : value_(T{}) {}
  Result(T value) : value_(std::move(value)) {}
  Result(Failure failure) : error_(std::move(failure.message)) {}

  explicit operator bool() const { return value_.has_value(); }
  T& operator*() { return *value_; }
  const T& operator*() const { return *value_; }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }
  const std::string& Error() const { return error_; }

 private:
  std::optional<T> value_;
  std::string error_;
};

// Whether an index from the store, a file or a peer is a position in `list`.
template <class List>
constexpr bool InRange(int index, const List& list) {
  return index >= 0 && static_cast<size_t>(index) < std::size(list);
}

}  // namespace palun
