// The commands that use fingers and keys.
#include "engine/ui/screen_kit.h"
#include "playthrough/playthrough.h"
#include "playthrough/screen_probe.h"

namespace palun {

// The finger stays down when this returns; the caller must pass it to Lift. The frame in between
// lets the game see the touch before anything else happens to it.
Touch Playthrough::PutFingerOn(const std::string& control) {
  const Result<Vec2> point = ReachControl(FindObject(control));
  if (!point) throw PlayError(fmt::format("{} {}", control, point.Error()));
  Touch finger{.id = nextFinger_++, .position = *point};
  Game().GetInput().ReportTouchDown(finger.id, finger.position);
  Advance(1);
  return finger;
}

// The finger rises at the position it carries, so a caller can move it by changing that position
// first, as Slide does.
void Playthrough::Lift(const Touch& finger) {
  Game().GetInput().ReportTouchUp(finger.id, finger.position);
  Advance(2);  // the second lets what the tap began show
}

void Playthrough::Tap(ScriptLine& line) { Lift(PutFingerOn(line.Word())); }

void Playthrough::Press(ScriptLine& line) {
  const std::string control = line.Word();
  // A second press would overwrite the first finger's entry, and that finger could then no longer
  // be lifted.
  if (Current().held.contains(control)) throw PlayError("it is held already");
  // The right side of an assignment is evaluated first, so a control that cannot be reached throws
  // before an entry is made for it.
  Current().held[control] = PutFingerOn(control);
}

void Playthrough::Release(ScriptLine& line) {
  // Taking the entry out frees the control for another Press. The finger lifts where it went down,
  // even if the control has since moved or been covered.
  const auto held = Current().held.extract(line.Word());
  if (!held) throw PlayError("it is not held");
  Lift(held.mapped());
}

void Playthrough::Slide(ScriptLine& line) {
  const std::string control = line.Word();
  const auto* slider = FindObject(control).Get<Slider>();
  if (!slider) throw PlayError("it is not a slider");
  // Taken before PutFingerOn runs a frame; after that the slider pointer is not used again.
  const Handle<RectTransform> track = slider->track;
  Touch finger = PutFingerOn(control);
  // The number is a fraction of the track's width, at half its height: 0.25 on a track of 200 by
  // 20 gives (50, 10).
  if (track) finger.position = track->ToScreen(track->Size() * Vec2(line.Float(), 0.5f));
  Lift(finger);
}

void Playthrough::Type(ScriptLine& line) {
  const std::string control = line.Word();
  FillIn(control, line.Word());
}

// The first word of a label, such as a room's code.
void Playthrough::Copy(ScriptLine& line) {
  const auto* label = FindObject(line.Word()).Get<Text>();
  if (!label) throw PlayError("it is not a label");
  // Without a space, find gives npos and substr keeps the whole text.
  clipboard = label->GetText().substr(0, label->GetText().find(' '));
}

void Playthrough::Paste(ScriptLine& line) { FillIn(line.Word(), clipboard); }

void Playthrough::FillIn(const std::string& control, const std::string& text) {
  const auto* field = FindObject(control).Get<TextField>();
  if (!field) throw PlayError("it is not a text field");
  // Measured before the tap, which runs frames. It counts bytes, so a letter of several bytes gets
  // more than one backspace.
  const size_t oldLength = field->GetText().size();
  Lift(PutFingerOn(control));
  Input& input = Game().GetInput();
  // Each report of the key going down deletes once, so a single release after the loop is enough.
  for (size_t i = 0; i < oldLength; ++i) input.ReportKey(Key::Backspace, true);
  input.ReportKey(Key::Backspace, false);
  input.ReportText(text);
  Advance(1);
}

void Playthrough::PressKey(ScriptLine& line) {
  const Key key = KeyFromName(line.Word());
  if (key == Key::None) throw PlayError("there is no such key");
  // A key put down stays down until a later line reports it up.
  Game().GetInput().ReportKey(key, line.Either("down", "up"));
  Advance(1);
}

// One finger along each path, all at once.
void Playthrough::Swipe(const std::vector<std::pair<Vec2, Vec2>>& paths, float seconds) {
  // Reserves one number for each path: with the next finger at 5 and two paths, they get 5 and 6,
  // and 7 is next.
  const int first = std::exchange(nextFinger_, nextFinger_ + static_cast<int>(paths.size()));
  const auto report = [&](void (Input::*call)(int, Vec2), float t) {
    for (int i = 0; i < std::ssize(paths); ++i)
      (Game().GetInput().*call)(first + i, Lerp(paths[i].first, paths[i].second, t));
    Advance(1);
  };
  report(&Input::ReportTouchDown, 0);
  // At 60 frames a second, 0.3 s makes 18 moves, plus a frame each for down and up. At least one
  // move is made, so a swipe of 0 s still gets to its end.
  const float frames = std::max(std::round(seconds * 60), 1.0f);
  for (int frame = 1; frame <= static_cast<int>(frames); ++frame)
    report(&Input::ReportTouchMove, float(frame) / frames);
  report(&Input::ReportTouchUp, 1);
}

void Playthrough::Drag(ScriptLine& line) {
  const auto point = [&] {
    const Vec2 fraction{line.Float(), line.Float()};
    // The script measures from the top and the screen from the bottom: "0.25 0.1" on 1000 by 500
    // becomes (250, 450).
    return Vec2(fraction.x, 1 - fraction.y) * Game().screenSize;
  };
  const Vec2 from = point(), to = point();
  Swipe({{from, to}}, line.Float());
}

void Playthrough::Pinch(ScriptLine& line) {
  const Vec2 middle = Game().screenSize / 2.0f;
  // The script gives the distance between the fingers, and each takes half: "200 600" moves them
  // from 100 to 300 on either side of the middle.
  const Vec2 from(line.Float() / 2, 0), to(line.Float() / 2, 0);
  Swipe({{middle - from, middle - to}, {middle + from, middle + to}}, line.Float());
}

void Playthrough::ListControls(ScriptLine&) {
  for (Object* control : ReachableControls(Game())) {
    std::string label;
    for (const Text* text : control->GetAllInChildren<Text>())
      label += text->font == Font::Icons ? "" : " " + text->GetText();
    // The part before the colon can be used as the name of the control in a command such as tap.
    fmt::print("{}/{}:{}\n", control->Parent()->Name(), control->Name(), label);
  }
}

}  // namespace palun
