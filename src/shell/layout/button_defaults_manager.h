#pragma once

#include <filesystem>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace palun {

// The player's layout of the on-screen controls: its file, and the defaults that a reset goes back to.
// Controls are matched by name.
class ButtonDefaultsManager : public Component {
 public:
  struct ButtonState {
    Handle<RectTransform> rectTransform;
    Vec2 defaultPosition, defaultSize;
  };
  struct EditedButtonState {
    static EditedButtonState Of(const Control& button);
    void ApplyTo(const Control& button) const;

    std::string buttonName;
    Vec2 editedPosition, editedSize;
    Vec3 editedScale;
  };
  // What the layout file holds, in its order.
  struct ButtonStateCollection {
    // Throws on a file that is not one.
    static ButtonStateCollection Parse(const std::string& text);
    std::string Write() const;

    std::vector<EditedButtonState> editedButtonStates;
    std::string appVersion;
  };

  void LoadEditedButtonStates();
  void ApplyEditedButtonStates();
  // Notes the control's place and writes the file.
  void SaveEditedButtonState(const Control& button);
  // Only notes it: for many controls and one SaveToFile.
  void NoteEditedButtonState(const Control& button);
  void SaveToFile() const;
  void RestoreDefaults();
  void RestoreSingleButtonDefault(const Control& button) const;
  void GenerateDefaults();
  void SaveDefaults() { GenerateDefaults(); }

  void OnCreate() override;
  void OnLateUpdate(float dt) override;
  // Moves each control of the player's layout inside the screen, whatever the file said and whatever
  // screen it was made on.
  void KeepOnScreen();

  std::vector<ButtonState> buttonStates;
  std::vector<EditedButtonState> editedButtonStates;
  std::filesystem::path savePath;  // empty in a game without a data folder
  std::string currentAppVersion = "1.1.0";

 private:
  void ForgetLayout();

  struct Placed {
    Handle<RectTransform> rect;
    bool kept = false;  // on this screen; a hidden one is kept there once it shows
  };

  std::vector<Placed> placed_;  // the controls the layout has moved
  Vec2 laidOutFor_{0};          // the screen's size when they were last kept on it
};

}  // namespace palun
