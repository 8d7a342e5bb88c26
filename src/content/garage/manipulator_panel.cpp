// The tab in which body panels are moved about.
#include "appearance/accessories/manipulator.h"
#include "content/garage/own_look_panels.h"

namespace palun {
namespace {

using Tool = UIManipulatorController;

// One cell of the step grid: the button's object name, its label and the tool's method that a tap
// calls. Holding a member pointer lets a single loop bind all rows to the same tool.
struct StepButton {
  const char *name, *text;
  void (Tool::*step)();
};

// The rows fill the grid from left to right, four to a line, so their order sets the layout: each
// move, scale and turn stands right above its opposite, as Atas over Bawah. The fifteen rows leave
// the sixteenth cell to the undo button, under Semula.
constexpr StepButton kSteps[] = {
    {"GeserAtas", "Atas", &Tool::MoveUp},
    {"GeserKiri", "Kiri", &Tool::MoveLeft},
    {"GeserMaju", "Maju", &Tool::MoveForward},
    {"Perbesar", "Besar", &Tool::ScaleUp},
    {"GeserBawah", "Bawah", &Tool::MoveDown},
    {"GeserKanan", "Kanan", &Tool::MoveRight},
    {"GeserMundur", "Mundur", &Tool::MoveBackward},
    {"Perkecil", "Kecil", &Tool::ScaleDown},
    {"PutarXPlus", "X +", &Tool::RotateX_Positive},
    {"PutarYPlus", "Y +", &Tool::RotateY_Positive},
    {"PutarZPlus", "Z +", &Tool::RotateZ_Positive},
    {"GeserAwal", "Semula", &Tool::ResetTransform},
    {"PutarXMinus", "X −", &Tool::RotateX_Negative},
    {"PutarYMinus", "Y −", &Tool::RotateY_Negative},
    {"PutarZMinus", "Z −", &Tool::RotateZ_Negative},
};

}  // namespace

void BuildManipulatorPanel(Garage& garage, Object& panel) {
  // On the panel, it takes taps only while its tab is open.
  auto& tool = panel.Add<Tool>();
  tool.pickLayers = MaskOf(Layer::Prop);  // the hull that turns the bike lies all round the parts
  tool.moveStep = 0.02f;
  tool.rotationAngle = 5;
  ScreenKit ui(panel);
  ui.Title("Geser Body").Left();
  ui.Note("Ketuk bagian body, lalu geser, putar (X, Y, Z) atau ubah ukurannya. UI Mode mengunci pilihan.");
  tool.uiModeToggleButton =
      ui.Button("ModeUI", Icon::Lock, "UI Mode (OFF)").OnClick(tool, &Tool::ToggleUIMode);
  tool.manipulationUIPanel = ui.Column("TombolGeser", [&] {
    ui.Grid("Langkah", 4, [&] {
      for (const StepButton& step : kSteps)
        tool.manipulationButtons.push_back(
            ui.Button(step.name, Icon::None, step.text).Padding(4, 0).OnClick(tool, step.step));
      tool.undoButton = ui.Button("GeserUndo", Icon::None, "Urung").Padding(4, 0);
    });
    ui.Button("GeserSelesai", Icon::Check, "Selesai").Accent().OnClick(tool, &Tool::ForceDeselect);
  });
  // The tab number is ignored, so this runs on opening this tab as well as on leaving it, and
  // neither a selection nor the lock carries over. The label is written by hand because the flag
  // is set directly and not through `ToggleUIMode`.
  garage.tabs.onTabChosen.Add(tool, [&tool](int) {
    tool.ForceDeselect();
    tool.isInteractingWithUI = false;
    tool.uiModeToggleButton->label->SetText("UI Mode (OFF)");
  });
}

}  // namespace palun
