#include "content/online/room_paint.h"

#include "appearance/loading/motor_modifan_load_mabar.h"
#include "appearance/paint/main_paint_picker.h"
#include "appearance/paint/paid_paint_pickers.h"
#include "appearance/paint/stored_color.h"
#include "engine/net/net_client.h"
#include "engine/ui/color_picker.h"
#include "shell/notifications.h"

namespace palun {
namespace {

constexpr int kPaintViewId = 2;  // the clock's is 1
// In the middle of the top: under the room's toasts, between the room's list on the left and the drawer on
// the right, and above the bike.
constexpr float kPanelTop = 134, kPanelWidth = 460, kPanelHeight = 194;

// Opens the panel on the colour the player's bike wears, and takes off on closing what was not paid for.
class RoomPaintPanel : public Component {
 public:
  void Open() {
    SetActive(drawer, false);
    if (panel->IsActiveSelf()) return;  // it keeps the colour it was opened on
    panel->SetActive(true);
    const MaterialPtr paint = WornPaint();
    worn_ = paint ? std::optional(paint->color) : std::nullopt;
    if (worn_) picker->fcp->SetColor(*worn_);
  }
  // The others saw every colour tried, so they see it come off too.
  void Close() {
    SetActive(panel, false);
    const MaterialPtr paint = WornPaint();
    std::optional<Color> kept = ReadStoredColor(Store(), picker->colorKey);
    if (!kept) kept = worn_;
    if (!paint || !kept || paint->color == *kept) return;
    picker->fcp->SetColor(*kept);
    picker->OnChangeColor(*kept);
  }

  Handle<FCP_ExampleScriptPhoton> picker;
  Handle<Object> panel, drawer;
  Handle<Button> close;

 private:
  MaterialPtr WornPaint() const {
    const auto* bike = MotorModifanLoadMabar::OfPlayer(GetScene(), Net(*this).LocalPlayer().actor);
    return bike ? bike->GetCurrentMotorMaterial() : nullptr;
  }

  std::optional<Color> worn_;
};

void AddActions(ScreenKit& ui, RoomPaintPanel& owner, FCP_ExampleScriptPhoton& picker) {
  const Widget actions = ui.Column("Aksi").Size(180, 0);
  ui.Inside(actions.Self(), [&] {
    ui.Title("Cat Motor");
    ui.Button("SimpanCatMotor", Icon::Coin, "Simpan 1000")
        .Accent()
        .OnClick(picker, &FCP_ExampleScriptPhoton::SaveColorToPlayerPrefss);
    owner.close = ui.Button("TutupCat", Icon::Close, "Tutup").OnClick(owner, &RoomPaintPanel::Close);
  });
}

Object& AddPanel(ScreenKit& ui, RoomPaintPanel& owner, FCP_ExampleScriptPhoton& picker) {
  const Widget panel = ui.Panel("PanelCat");
  ui.Inside(panel.Self(), [&] {
    const Widget row = ui.Row("Isi").Aligned(Align::Start, Align::Stretch).Flex();
    ui.Inside(row.Self(), [&] {
      picker.fcp = AddColorPicker(ui, "PickerCat").As<ColorPicker>();
      AddActions(ui, owner, picker);
    });
  });
  return panel.Size(kPanelWidth, kPanelHeight).At(Anchor::Top, {0, kPanelTop}).Hidden().Self();
}

}  // namespace

RoomPaint AddRoomPaint(Scene& scene, const RidingScreen& riding) {
  // Both pickers listen on one view of the scene's: the online one paints and sends, and the main one
  // tells a newcomer the colour that is saved.
  Object& pickers = scene.AddObject("CatMotor");
  pickers.Add<NetworkView>().sceneId = kPaintViewId;
  pickers.Add<FCP_ExampleScript>();
  auto& picker = pickers.Add<FCP_ExampleScriptPhoton>();
  auto& panel = pickers.Add<RoomPaintPanel>();
  panel.picker = picker;
  panel.drawer = riding.drawer;

  ScreenKit ui(*riding.canvas);
  panel.panel = AddPanel(ui, panel, picker);
  picker.fcp->onColorChange.Add(picker, &FCP_ExampleScriptPhoton::OnChangeColor);
  const Widget open =
      ScreenKit(*riding.drawer).Button("BukaCat", Icon::Palette, "Cat").OnClick(panel, &RoomPaintPanel::Open);

  auto& notifications = scene.AddObject("Notifikasi").Add<Tamro_CanvasNotif>();
  notifications.ObjNotif = {ui.Toast("NotifUang", Icon::Coin, "Uangmu belum cukup", theme::kBad)
                                .At(Anchor::Top, {0, kPanelTop + kPanelHeight + 12})};
  return {.panel = panel.panel, .open = open, .close = panel.close};
}

}  // namespace palun
