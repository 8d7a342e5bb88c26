/*
 * Drives a scene's routines and tweens by the clock. Start runs a routine at once to its first
 * wait, and Resume continues those whose wait is due; both go through Run, which records the next
 * wait. Stopping or cancelling only marks an entry, and marked entries are erased later, so
 * callbacks may do either while the lists are being walked.
 */
#include "engine/scene/scheduler.h"

namespace palun {
namespace {

// Frame lengths are rounded; without slack a one-second wait could take a frame too many.
constexpr double kTimeSlack = 1e-5;

}  // namespace

const Wait* Routine::Resume() {
  promise_type& promise = coroutine_.promise();
  while (true) {
    if (promise.inner) {
      if (const Wait* wait = promise.inner->Resume()) return wait;
      // The outer routine continues in this same call, so the end of an inner one costs no extra
      // frame.
      promise.inner = nullptr;
    }
    coroutine_.resume();
    if (coroutine_.done()) return nullptr;
    if (!promise.inner) return &promise.wait;
  }
}

RoutineId Scheduler::Start(const Component& owner, Routine routine) {
  const RoutineId id = ++lastId_;
  Run(*routines_.emplace_back(new RunningRoutine{id, &owner, std::move(routine)}));
  return id;
}

void Scheduler::Stop(RoutineId id) {
  for (const auto& running : routines_) running->ended |= running->id == id;
}

void Scheduler::StopAll(const Component& owner) {
  for (const auto& running : routines_) running->ended |= running->owner == &owner;
}

bool Scheduler::IsRunning(RoutineId id) const {
  return std::ranges::any_of(routines_, [id](const auto& r) { return r->id == id && !r->ended; });
}

void Scheduler::Resume(Moment moment) {
  // The count is fixed first: routines started during the loop have already run to their first
  // wait.
  for (size_t i = 0, count = routines_.size(); i < count; ++i) {
    if (!routines_[i]->ended && IsDue(*routines_[i], moment)) Run(*routines_[i]);
  }
  Sweep();
}

void Scheduler::Sweep() {
  std::erase_if(routines_, [](const auto& running) { return running->ended; });
}

bool Scheduler::IsDue(const RunningRoutine& running, Moment moment) const {
  // A wait begun in frame 7 ends in frame 8 at the earliest, so even Seconds(0) takes a frame.
  const bool laterFrame = moment == Moment::AfterUpdate && clock_.frame > running.sinceFrame;
  switch (running.waitsFor) {
    case Wait::Kind::Frame: return laterFrame;
    case Wait::Kind::GameTime: return laterFrame && clock_.time + kTimeSlack >= running.wakeTime;
    case Wait::Kind::EndOfFrame: return moment == Moment::EndOfFrame;
    case Wait::Kind::PhysicsStep: return moment == Moment::AfterPhysicsStep;
  }
  return false;
}

void Scheduler::Run(RunningRoutine& running) {
  const Wait* wait = running.routine.Resume();
  if (!wait) {
    running.ended = true;
    return;
  }
  running.waitsFor = wait->kind;
  running.sinceFrame = clock_.frame;
  running.wakeTime = clock_.time + wait->seconds;
}

void Scheduler::AddTween(RunningTween tween) {
  tweens_.push_back(std::make_unique<RunningTween>(std::move(tween)));
}

void Scheduler::CancelTweens(const Object& owner) {
  for (const auto& tween : tweens_) {
    if (tween->owner.Get() == &owner) tween->owner = nullptr;
  }
}

void Scheduler::AdvanceTweens(float dt) {
  // Tweens added by a callback first advance in the next call.
  for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
    RunningTween& tween = *tweens_[i];
    if (!tween.owner) continue;
    tween.elapsed += dt;
    const bool finished = tween.elapsed + kTimeSlack >= tween.seconds;
    // Passing 1 outright makes the end exact, and a tween of zero seconds finishes here without
    // dividing by zero.
    tween.apply(finished ? 1 : Eased(tween.ease, tween.elapsed / tween.seconds));
    if (!finished) continue;
    tween.owner = nullptr;
    if (tween.done) tween.done();
  }
  std::erase_if(tweens_, [](const auto& tween) { return !tween->owner; });
}

}  // namespace palun
