#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/math.h"

namespace palun {

// Keys by their place on the keyboard, numbered as USB HID usages.
// clang-format off
enum class Key {
  None = 0,
  A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
  Return, Escape, Backspace, Tab, Space,
  Home = 74, PageUp, Delete, End, PageDown, Right, Left, Down, Up,
  LeftCtrl = 224, LeftShift, LeftAlt, RightCtrl = 228, RightShift, RightAlt,
};
// clang-format on

// "W", "Space", "Left Shift". Key::None for an unknown name.
Key KeyFromName(std::string_view name);

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger; the left mouse button is one too. Pixels from the bottom left of the screen.
struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  Vec2 delta{0};        // since the previous frame
  bool overUi = false;  // it came down on a control; set by the UI before components run
};

// The state of the keyboard and the touch screen, constant during a frame.
class Input {
 public:
  static constexpr int kMouseId = -1;

  bool IsHeld(Key key) const;
  bool WentDown(Key key) const;
  // -1, 0 or 1 from A/D or the arrows, and from S/W or the arrows.
  Vec2 MoveAxes() const;

  // In the order they came down. Each spends one frame as Began and one as Ended, however brief.
  const std::vector<Touch>& Touches() const { return touches_; }
  std::vector<Touch>& Touches() { return touches_; }
  Vec2 MousePosition() const { return mousePosition_; }
  // Pixels the mouse moved since the previous frame, up and right positive.
  Vec2 MouseMotion() const { return mouseMotion_; }
  // The right button; the left one is a finger.
  bool IsRightButtonHeld() const { return rightButton_; }
  // Notches turned this frame; positive is away from the player, like spreading two fingers.
  float Wheel() const { return wheel_; }
  // The same, and nobody else sees it.
  float TakeWheel() { return std::exchange(wheel_, 0); }

  // For text fields: this frame's characters (UTF-8) and key presses, auto-repeat included.
  const std::string& TypedText() const { return typedText_; }
  const std::vector<Key>& TypedKeys() const { return typedKeys_; }
  // Set while a text field has the focus; the game then sees every key as released.
  bool keyboardCaptured = false;

  // The window or a playthrough reports here; reports take effect with the next frame.
  void ReportKey(Key key, bool down);
  void ReportTouchDown(int id, Vec2 position);
  void ReportTouchMove(int id, Vec2 position);
  void ReportTouchUp(int id, Vec2 position);
  void ReportMouse(Vec2 position) { mousePosition_ = position; }
  void ReportRightButton(bool down) { pendingRightButton_ = down; }
  void ReportWheel(float notches) { pendingWheel_ += notches; }
  void ReportText(std::string_view utf8) { pendingText_ += utf8; }
  // Lets go of every key and finger, as when the window loses the focus.
  void ReleaseAll();

  void BeginFrame();

 private:
  using KeySet = std::bitset<256>;
  struct KeyReport {
    Key key;
    bool down;
  };
  struct TouchReport {
    int id;
    TouchPhase phase;
    Vec2 position;
  };

  bool Test(const KeySet& keys, Key key) const;
  void ApplyKeys();
  void ApplyTouches();

  KeySet held_, wentDown_;
  std::vector<Touch> touches_;
  Vec2 mousePosition_{0}, lastFrameMouse_{0}, mouseMotion_{0};
  bool rightButton_ = false, pendingRightButton_ = false;
  float wheel_ = 0, pendingWheel_ = 0;
  std::string typedText_, pendingText_;
  std::vector<Key> typedKeys_;
  std::vector<KeyReport> pendingKeys_;
  std::vector<TouchReport> pendingTouches_;
};

}  // namespace palun
