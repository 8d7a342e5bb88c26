/*
 * Turns reports that arrive at any moment into input that changes once per frame. The Report
 * methods mostly queue, and BeginFrame moves the queues into the state that the getters read, so
 * it must run once per frame before anything reads them. The mouse position is the exception: it
 * changes at once, and only its motion is taken per frame.
 */
#include "engine/input/input.h"

#include <SDL_keyboard.h>

#include <utility>

namespace palun {

Key KeyFromName(std::string_view name) {
  // SDL scancodes are USB HID usages as well, so the cast needs no table, and SDL's unknown
  // scancode is 0, which is Key::None.
  return static_cast<Key>(SDL_GetScancodeFromName(std::string(name).c_str()));
}

bool Input::Test(const KeySet& keys, Key key) const {
  return !keyboardCaptured && static_cast<size_t>(key) < keys.size() && keys[static_cast<size_t>(key)];
}

bool Input::IsHeld(Key key) const { return Test(held_, key); }
bool Input::WentDown(Key key) const { return Test(wentDown_, key); }

Vec2 Input::MoveAxes() const {
  const auto either = [this](Key a, Key b) { return IsHeld(a) || IsHeld(b) ? 1.0f : 0.0f; };
  return {either(Key::D, Key::Right) - either(Key::A, Key::Left),
          either(Key::W, Key::Up) - either(Key::S, Key::Down)};
}

void Input::ReportKey(Key key, bool down) {
  // ApplyKeys indexes the bitsets unchecked, so keys outside them are dropped here.
  if (key != Key::None && static_cast<size_t>(key) < held_.size()) pendingKeys_.push_back({key, down});
}

void Input::ReportTouchDown(int id, Vec2 position) {
  pendingTouches_.push_back({id, TouchPhase::Began, position});
}

void Input::ReportTouchMove(int id, Vec2 position) {
  pendingTouches_.push_back({id, TouchPhase::Moved, position});
}

void Input::ReportTouchUp(int id, Vec2 position) {
  pendingTouches_.push_back({id, TouchPhase::Ended, position});
}

void Input::ReleaseAll() {
  for (size_t key = 0; key < held_.size(); ++key) {
    if (held_[key]) ReportKey(static_cast<Key>(key), false);
  }
  // A finger already in its Ended frame is erased before this report is applied, and the report is
  // then ignored.
  for (const Touch& touch : touches_) ReportTouchUp(touch.id, touch.position);
  ReportRightButton(false);
}

void Input::BeginFrame() {
  wheel_ = std::exchange(pendingWheel_, 0);
  typedText_ = std::exchange(pendingText_, {});
  mouseMotion_ = mousePosition_ - std::exchange(lastFrameMouse_, mousePosition_);
  rightButton_ = pendingRightButton_;
  ApplyKeys();
  ApplyTouches();
}

void Input::ApplyKeys() {
  wentDown_.reset();
  typedKeys_.clear();
  for (const auto& [key, down] : pendingKeys_) {
    const auto index = static_cast<size_t>(key);
    if (down) typedKeys_.push_back(key);
    // Auto-repeat reports a held key as down again, which counts as typed but not as going down. A
    // press and release within one frame still sets `wentDown_`.
    if (down && !held_[index]) wentDown_.set(index);
    held_[index] = down;
  }
  pendingKeys_.clear();
}

void Input::ApplyTouches() {
  std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = Vec2(0);
  }
  // The queue is emptied first, so that reports put back inside the loop wait for the next frame.
  for (const TouchReport& report : std::exchange(pendingTouches_, {})) {
    const auto touch = std::ranges::find(touches_, report.id, &Touch::id);
    if (touch == touches_.end()) {
      if (report.phase == TouchPhase::Began) touches_.push_back({report.id, report.phase, report.position});
    } else if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) {
      // A tap reported whole in one frame is thus Began in this frame, Ended in the next and gone
      // in the third.
      pendingTouches_.push_back(report);  // this frame belongs to the beginning or the end
    } else {
      touch->delta += report.position - touch->position;
      touch->position = report.position;
      touch->phase = report.phase == TouchPhase::Ended ? TouchPhase::Ended : TouchPhase::Moved;
    }
  }
}

}  // namespace palun
