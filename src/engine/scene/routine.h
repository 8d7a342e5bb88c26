// Timed sequences as coroutines:
//
//   Routine Door::Slam() {
//     co_await Seconds(0.3f);
//     co_await Creak();  // another Routine, run to its end
//   }
//   StartRoutine(Slam());
//
// A routine's arguments must be values or handles. It must not be a capturing lambda: the captures
// die at the first wait.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace palun {

// What a routine waits for. Make one with the functions below.
struct Wait {
  enum class Kind { Frame, GameTime, EndOfFrame, PhysicsStep };

  Kind kind = Kind::Frame;
  float seconds = 0;
};

inline Wait NextFrame() { return {Wait::Kind::Frame}; }
// Game seconds: these stand still while the time scale is 0.
inline Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
inline Wait AfterPhysicsStep() { return {Wait::Kind::PhysicsStep}; }

// Names a started routine; 0 is none.
using RoutineId = uint64_t;

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Wait wait;
    Routine* inner = nullptr;  // the routine being awaited, owned by this one's frame

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
    std::suspend_always await_transform(Routine&& routine) {
      inner = &routine;
      return {};
    }
  };

  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(coroutine_, other.coroutine_);
    return *this;
  }
  ~Routine() {
    if (coroutine_) coroutine_.destroy();
  }

  // Runs until the next wait and returns it; null when the routine has ended.
  const Wait* Resume();

 private:
  using Coroutine = std::coroutine_handle<promise_type>;

  explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

  Coroutine coroutine_;
};

}  // namespace palun
