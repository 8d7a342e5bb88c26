#include "content/online/room_wardrobe.h"

#include "appearance/costume/data_kostum_photon.h"
#include "appearance/loading/motor_modifan_load_mabar.h"
#include "catalogue/keys.h"
#include "engine/net/net_client.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/text.h"

namespace palun {
namespace {

struct Shelf {
  CostumeKind kind;
  const char* title;
  void (DataKostumPhoton::*change)(int);
};

// In the order the clothes are sent, under the garage's names for them.
constexpr std::array kShelves{Shelf{CostumeKind::Helm, "Helm", &DataKostumPhoton::ChangeHelm},
                              Shelf{CostumeKind::Jacket, "Jaket", &DataKostumPhoton::ChangeJacket},
                              Shelf{CostumeKind::Ransel, "Ransel", &DataKostumPhoton::ChangeRansel},
                              Shelf{CostumeKind::Sepatu, "Sepatu", &DataKostumPhoton::ChangeSepatu},
                              Shelf{CostumeKind::Rambut, "Rambut", &DataKostumPhoton::ChangeRambut},
                              Shelf{CostumeKind::Celana, "Celana", &DataKostumPhoton::ChangeCelana},
                              Shelf{CostumeKind::Hoodie, "Hoodie", &DataKostumPhoton::ChangeHoodie}};

// Over the top of the rider, whose head stays in sight below it, and clear of the room's list and chat.
constexpr float kPanelTop = 68, kPanelWidth = 560;

// Steps one kind at a time through what the player owns. The rider wears each step at once, keeps it and
// shows it to the room.
class RoomWardrobe : public Component {
 public:
  void Open() {
    SetActive(drawer, false);
    // Closing the paint panel takes off a colour tried and not paid for.
    if (paint.panel && paint.panel->IsActiveSelf() && paint.close) paint.close->onClick.Raise();
    SetActive(panel, true);
    Choose(shelf_);
  }
  void Close() { SetActive(panel, false); }
  void Choose(size_t shelf) {
    shelf_ = shelf;
    for (size_t i = 0; i < kinds.size(); ++i) {
      if (kinds[i]) Widget(kinds[i]->Self()).Accent(i == shelf_);
    }
    ShowWorn();
  }
  void Step(int direction) {
    DataKostumPhoton* rider = Rider();
    const std::vector<int> owned = rider ? Owned(*rider) : std::vector<int>{};
    if (owned.empty()) return;
    const auto at = std::ranges::find(owned, Store().GetInt(SelectedKey()));
    const int here = at == owned.end() ? 0 : static_cast<int>(at - owned.begin());
    const int count = static_cast<int>(owned.size());
    (rider->*kShelves[shelf_].change)(
        owned[static_cast<size_t>(((here + direction) % count + count) % count)]);
    ShowWorn();
  }

  Handle<Object> panel, drawer;
  RoomPaint paint;
  std::array<Handle<Button>, kShelves.size()> kinds;
  std::array<Handle<Button>, 2> arrows;
  Handle<Text> worn;
  Handle<Object> onlyOne;

 private:
  // The local player's rider, whom the other players' copies follow.
  DataKostumPhoton* Rider() const {
    auto* bike = MotorModifanLoadMabar::OfPlayer(GetScene(), Net(*this).LocalPlayer().actor);
    return bike ? bike->Self().Get<DataKostumPhoton>() : nullptr;
  }
  std::string SelectedKey() const { return keys::CostumeSelected(kShelves[shelf_].kind); }
  std::vector<int> Owned(DataKostumPhoton& rider) const {
    const CostumeKind kind = kShelves[shelf_].kind;
    std::vector<int> owned;
    for (const CostumeEntry& entry : rider.Items(kind)) {
      if (entry.isUnlocked || Store().GetInt(keys::CostumeOwned(kind, entry.id)) == 1)
        owned.push_back(entry.id);
    }
    return owned;
  }
  void ShowWorn() {
    if (!worn) return;
    DataKostumPhoton* rider = Rider();
    // With one thing of a kind there is nothing to step to: the garage sells the rest.
    const bool choice = rider && Owned(*rider).size() > 1;
    for (const Handle<Button>& arrow : arrows) {
      if (arrow) arrow->interactable = choice;
    }
    SetActive(onlyOne, !choice);
    const int selected = Store().GetInt(SelectedKey());
    std::string name = "-";
    for (const CostumeEntry& entry :
         rider ? rider->Items(kShelves[shelf_].kind) : std::vector<CostumeEntry>{}) {
      if (entry.id == selected) name = entry.name;
    }
    worn->SetText(name);
  }

  size_t shelf_ = 0;
};

void AddShelves(ScreenKit& ui, RoomWardrobe& wardrobe) {
  ui.Row("JenisBaju", [&] {
      for (size_t shelf = 0; shelf < kShelves.size(); ++shelf) {
        const Shelf& kind = kShelves[shelf];
        wardrobe.kinds[shelf] =
            ui.Button(fmt::format("Baju{}", CostumeWord(kind.kind)), Icon::None, kind.title)
                .Flex()
                .OnClick(wardrobe, [&wardrobe, shelf] { wardrobe.Choose(shelf); });
      }
    }).Spacing(4);
  ui.Row("PilihBaju", [&] {
    wardrobe.arrows[0] =
        ui.Button("BajuKiri", Icon::Left).OnClick(wardrobe, [&wardrobe] { wardrobe.Step(-1); });
    wardrobe.worn = ui.Label("BajuDipakai", "").Style(Font::Bold, 22).Flex();
    wardrobe.arrows[1] =
        ui.Button("BajuKanan", Icon::Right).OnClick(wardrobe, [&wardrobe] { wardrobe.Step(1); });
  });
  wardrobe.onlyOne = ui.Note("Baru punya satu. Yang lain bisa dibeli di garasi.").Hidden();
}

}  // namespace

void AddRoomWardrobe(Scene& scene, const RidingScreen& riding, const RoomPaint& paint) {
  auto& wardrobe = scene.AddObject("LemariBaju").Add<RoomWardrobe>();
  wardrobe.drawer = riding.drawer;
  wardrobe.paint = paint;
  // The drawer would cover its right-hand end.
  riding.menu->onClick.Add(wardrobe, &RoomWardrobe::Close);
  paint.open->onClick.Add(wardrobe, &RoomWardrobe::Close);
  ScreenKit ui(*riding.canvas);
  const Widget panel = ui.Panel("PanelBaju", [&] {
    ui.Row("Kepala", [&] {
      ui.Title("Ganti Baju").Left().Flex();
      ui.Button("TutupBaju", Icon::Close, "Tutup").OnClick(wardrobe, &RoomWardrobe::Close);
    });
    AddShelves(ui, wardrobe);
  });
  wardrobe.panel = panel.Size(kPanelWidth, 0).At(Anchor::Top, {0, kPanelTop}).Hidden();
  ScreenKit(*riding.drawer).Button("BukaBaju", Icon::Clothes, "Baju").OnClick(wardrobe, &RoomWardrobe::Open);
}

}  // namespace palun
