/*
 * Loads, applies and saves where the player has put the on-screen controls. On creation the file
 * is parsed into editedButtonStates, which are then applied to the scene's controls by name and
 * listed in placed_. Each late update looks for listed controls that are showing but not yet
 * checked against the present screen size, and moves them inside it. Saving goes the other way:
 * controls are noted in editedButtonStates, and the whole list is written with the app version. A
 * reset uses a separate list of defaults, which GenerateDefaults must have filled beforehand.
 */
#include "shell/layout/button_defaults_manager.h"

#include <nlohmann/json.hpp>

#include "engine/app.h"
#include "engine/storage/files.h"
#include "engine/ui/ui_system.h"

namespace palun {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(Vec2 v) { return {{"x", v.x}, {"y", v.y}}; }

// How far to move a rectangle to bring it inside the screen; one too large for it keeps to its start.
Vec2 ShiftInside(const Rect& rect, Vec2 screen) {
  // Worked out for each axis, in pixels. On a screen 1920 wide, a rectangle from 1900 to 2000 gets
  // -80, and one from -30 to 70 gets +30. The start is tested first, so a rectangle that is too
  // wide ends up with its start at 0.
  Vec2 shift(0);
  for (int axis = 0; axis < 2; ++axis) {
    if (rect.min[axis] < 0 || rect.Size()[axis] > screen[axis]) {
      shift[axis] = -rect.min[axis];
    } else if (rect.max[axis] > screen[axis]) {
      shift[axis] = screen[axis] - rect.max[axis];
    }
  }
  return shift;
}

// A missing member or coordinate counts as 0. One of the wrong type throws a Json exception, which
// LoadEditedButtonStates catches.
Vec3 VectorOf(const Json& entry, const char* member) {
  constexpr float kLargest = 1e5f;  // keeps a damaged number finite
  if (!entry.contains(member)) return kZero;
  const Json& v = entry[member];
  return glm::clamp(Vec3(v.value("x", 0.0f), v.value("y", 0.0f), v.value("z", 0.0f)), -kLargest, kLargest);
}

}  // namespace

ButtonDefaultsManager::EditedButtonState ButtonDefaultsManager::EditedButtonState::Of(const Control& button) {
  const RectTransform& rect = *button.Self().Get<RectTransform>();
  return {button.Self().Name(), rect.anchoredPosition, rect.sizeDelta, button.Self().LocalScale()};
}

void ButtonDefaultsManager::EditedButtonState::ApplyTo(const Control& button) const {
  RectTransform& rect = *button.Self().SetLocalScale(editedScale).Get<RectTransform>();
  rect.anchoredPosition = editedPosition;
  // The cap holds for each axis by itself, and for the size before scaling.
  rect.sizeDelta = glm::min(editedSize, Canvas::kReferenceSize);
}

void ButtonDefaultsManager::OnCreate() {
  // The path must be set before loading. Without a data folder it stays empty, and SaveToFile then
  // does nothing.
  if (!GetApp().DataFolder().empty()) savePath = GetApp().DataFolder() / "editedButtonStates.json";
  LoadEditedButtonStates();
}

void ButtonDefaultsManager::LoadEditedButtonStates() {
  constexpr size_t kLargestFile = 64 << 10;
  const Result<std::string> text = ReadFile(savePath, kLargestFile);
  if (!text) return;
  try {
    ButtonStateCollection file = ButtonStateCollection::Parse(*text);
    // A layout of another version is deleted, not converted, so a change of currentAppVersion
    // drops what players have saved.
    if (file.appVersion != currentAppVersion) return ForgetLayout();
    // Taken over only once the whole file has parsed, so a file damaged halfway leaves no half
    // list.
    editedButtonStates = std::move(file.editedButtonStates);
  } catch (const Json::exception&) {
    return;  // a damaged file leaves the scene's own layout
  }
  ApplyEditedButtonStates();
}

ButtonDefaultsManager::ButtonStateCollection ButtonDefaultsManager::ButtonStateCollection::Parse(
    const std::string& text) {
  const Json file = Json::parse(text);
  // Anything but an object with a text for its version counts as a file of another version.
  const auto version = file.find("appVersion");  // the end for a root that is not an object
  ButtonStateCollection collection{
      .appVersion = version != file.end() && version->is_string() ? version->get<std::string>() : ""};
  if (const auto list = file.find("editedButtonStates"); list != file.end()) {
    for (const Json& entry : *list) {
      // The file's positions and sizes have no z; VectorOf fills in 0 and Vec2 drops it again.
      collection.editedButtonStates.push_back(
          {entry.value("buttonName", ""), Vec2(VectorOf(entry, "editedPosition")),
           Vec2(VectorOf(entry, "editedSize")), VectorOf(entry, "editedScale")});
    }
  }
  return collection;
}

std::string ButtonDefaultsManager::ButtonStateCollection::Write() const {
  Json list = Json::array();
  // The names bind by position to the fields of EditedButtonState, so a change of their order
  // there must be followed here.
  for (const auto& [name, position, size, scale] : editedButtonStates) {
    list.push_back({{"buttonName", name},
                    {"editedPosition", ToJson(position)},
                    {"editedSize", ToJson(size)},
                    {"editedScale", {{"x", scale.x}, {"y", scale.y}, {"z", scale.z}}}});
  }
  return Json{{"editedButtonStates", list}, {"appVersion", appVersion}}.dump(4);
}

void ButtonDefaultsManager::ApplyEditedButtonStates() {
  // Starting the list afresh marks each control as not yet kept on screen, so the next late update
  // checks them again.
  placed_.clear();
  for (EditedButtonState& state : editedButtonStates) {
    // A scale shorter than 0.00001, such as the zero read for a missing entry, would make the
    // control vanish. It becomes 1 in the list too, and so in the next save.
    if (glm::dot(state.editedScale, state.editedScale) < 1e-10f) state.editedScale = kOne;
    // Hidden ones too: a race shows its controls only after the countdown.
    for (const Object* object : GetScene().FindAll(state.buttonName, Include::Hidden)) {
      const auto* button = object->Get<Control>();
      if (!button) continue;
      state.ApplyTo(*button);
      placed_.push_back({button->Self().Get<RectTransform>()});
      // The first object of that name with a Control gets the layout; others of the same name stay
      // where they are.
      break;
    }
  }
}

void ButtonDefaultsManager::OnLateUpdate(float /*dt*/) {
  // Destroyed controls go first, because the test below follows the handles without checking them.
  std::erase_if(placed_, [](const Placed& placed) { return !placed.rect; });
  if (GetApp().screenSize != laidOutFor_) {
    // After a change of screen size, a place that was inside before may be outside now.
    for (Placed& placed : placed_) placed.kept = false;
  }
  laidOutFor_ = GetApp().screenSize;
  const auto waiting = [](const Placed& placed) { return !placed.kept && placed.rect->Self().IsActive(); };
  // The layout pass is run only when a control waits for it, not on each frame. A hidden control
  // starts to count as soon as it is active.
  if (std::ranges::any_of(placed_, waiting)) KeepOnScreen();
}

void ButtonDefaultsManager::KeepOnScreen() {
  const Vec2 screen = GetApp().screenSize;
  // The layout pass comes before the loop because the shifts are worked out from the controls'
  // rectangles on the screen.
  GetApp().Service<UiSystem>().LayOut();
  for (auto& [rect, kept] : placed_) {
    if (!rect || !rect->Self().IsActive()) continue;
    // The shift is in pixels and the position in canvas units: at a canvas scale of 2, a shift of
    // -80 moves the control by -40. The noted states are not touched, so the file keeps the
    // player's own place.
    rect->anchoredPosition += ShiftInside(rect->ScreenRect(), screen) / CanvasScale(screen);
    kept = true;
  }
}

void ButtonDefaultsManager::NoteEditedButtonState(const Control& button) {
  // There is one entry for each name. Noting a control again replaces its entry, and of two
  // controls with the same name the later one wins.
  const auto found =
      std::ranges::find(editedButtonStates, button.Self().Name(), &EditedButtonState::buttonName);
  (found == editedButtonStates.end() ? editedButtonStates.emplace_back() : *found) =
      EditedButtonState::Of(button);
}

void ButtonDefaultsManager::SaveEditedButtonState(const Control& button) {
  NoteEditedButtonState(button);
  SaveToFile();
}

void ButtonDefaultsManager::SaveToFile() const {
  if (savePath.empty()) return;
  const ButtonStateCollection file{editedButtonStates, currentAppVersion};
  if (const Result<> written = WriteFile(savePath, file.Write()); !written)
    GetLog().Error("The control layout was not saved: {}", written.Error());
}

void ButtonDefaultsManager::ForgetLayout() {
  editedButtonStates.clear();
  // The error code keeps remove from throwing, so a file that can't be deleted does not stop the
  // reset.
  std::error_code ignored;
  std::filesystem::remove(savePath, ignored);
}

void ButtonDefaultsManager::GenerateDefaults() {
  buttonStates.clear();
  for (const Control* button : GetScene().FindAllOfType<Control>()) {
    // The scale is not recorded, as the reset puts it back to 1. Controls without a rectangle are
    // left out.
    if (auto* rect = button->Self().Get<RectTransform>())
      buttonStates.push_back({rect, rect->anchoredPosition, rect->sizeDelta});
  }
}

void ButtonDefaultsManager::RestoreDefaults() {
  for (const ButtonState& state : buttonStates) {
    // A control may have been destroyed since the defaults were noted, so its handle is tested
    // first.
    if (state.rectTransform)
      RestoreSingleButtonDefault(*state.rectTransform->Self().SetLocalScale(kOne).Get<Control>());
  }
  // The noted edits and the file go as well, or the old layout would come back at the next start.
  ForgetLayout();
}

void ButtonDefaultsManager::RestoreSingleButtonDefault(const Control& button) const {
  for (const auto& [rect, position, size] : buttonStates) {
    // Matched by the object itself and not by its name, so controls that share a name each get
    // back their own place.
    if (!rect || &rect->Self() != &button.Self()) continue;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return;
  }
}

}  // namespace palun
