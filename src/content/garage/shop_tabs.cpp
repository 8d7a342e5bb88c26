// The tab bar, and each tab's side panel and camera.
#include "content/garage/garage.h"
#include "content/garage/list_entries.h"
#include "content/garage/own_look_panels.h"
#include "content/garage/tab_camera.h"
#include "content/garage/tuning_panel.h"
#include "garage/panels/costume_panels.h"
#include "garage/panels/part_panels.h"
#include "shell/rewards/ads_manager.h"

namespace palun {
namespace {

// The camera's look, in degrees from the way that the bike or the rider faces.
struct View {
  // Yaw is added to the heading of the bike or rider, a positive pitch looks down, and the
  // distance is from the subject back to the camera.
  float yaw, pitch, distance;
};

struct PartTab {
  BikeSlot slot;
  const char* title;
  Vec3 (*subject)(const BikeLayout&);
  View view;
};

struct CostumeTab {
  CostumeKind kind;
  const char* title;
  Vec3 subject;  // from the rider's feet, in the world's axes
  View view;
};

// The order here is the order in the tab bar. The exhaust view, for example, aims six tenths of
// the way from the engine to the exhaust tip.
constexpr PartTab kPartTabs[] = {
    {BikeSlot::Knalpot,
     "Knalpot",
     [](const BikeLayout& b) { return Lerp(b.engine, b.exhaustTip, 0.6f); },
     {-62, 10, 2.2f}},
    {BikeSlot::VelgFront, "Velg Depan", [](const BikeLayout& b) { return b.FrontAxle(); }, {-105, 6, 1.75f}},
    {BikeSlot::VelgRear, "Velg Belakang", [](const BikeLayout& b) { return b.RearAxle(); }, {78, 6, 1.75f}},
    {BikeSlot::Decal, "Striping", [](const BikeLayout&) { return Vec3(0, 0.62f, 0); }, {-92, 10, 3.2f}},
    {BikeSlot::Jok,
     "Jok",
     [](const BikeLayout& b) { return Lerp(b.seatNose, b.seatEnd, 0.5f); },
     {-70, 28, 2}},
    {BikeSlot::Biled, "Lampu", [](const BikeLayout& b) { return b.lamp; }, {-160, 8, 1.5f}},
    {BikeSlot::Shock,
     "Shock",
     [](const BikeLayout& b) { return Lerp(b.shockTop, b.shockBottom, 0.5f); },
     {75, 6, 1.4f}},
    {BikeSlot::Piringan, "Cakram", [](const BikeLayout& b) { return b.FrontAxle(); }, {-100, 6, 1.2f}},
    {BikeSlot::Kaliper,
     "Kaliper",
     [](const BikeLayout& b) { return b.FrontAxle() - kForward * 0.06f; },
     {-72, 8, 0.95f}},
    {BikeSlot::Arm,
     "Arm",
     [](const BikeLayout& b) { return Lerp(b.armPivot, b.RearAxle(), 0.6f); },
     {85, 8, 1.6f}},
    {BikeSlot::Box, "Box", [](const BikeLayout& b) { return b.seatEnd + kUp * 0.05f; }, {-55, 14, 2.5f}},
    {BikeSlot::Parts, "Aksesori", [](const BikeLayout&) { return Vec3(0, 0.65f, 0); }, {-122, 14, 3.5f}},
};

// Helm has to stay the first row, as `AddCostumeTab` gives the helmet icon to whichever row is at
// the start of the array.
constexpr CostumeTab kCostumeTabs[] = {
    {CostumeKind::Helm, "Helm", {0, 1.58f, 0}, {200, 4, 1.25f}},
    {CostumeKind::Rambut, "Rambut", {0, 1.55f, 0}, {228, 8, 1.25f}},
    {CostumeKind::Jacket, "Jaket", {0, 1.25f, 0}, {190, 6, 2.2f}},
    {CostumeKind::Hoodie, "Hoodie", {0, 1.25f, 0}, {205, 6, 2.2f}},
    {CostumeKind::Celana, "Celana", {0, 0.6f, 0}, {222, 12, 2.4f}},
    {CostumeKind::Sepatu, "Sepatu", {0, 0.17f, 0}, {225, 18, 1.25f}},
    {CostumeKind::Ransel, "Ransel", {0, 1.25f, 0}, {-38, 8, 2}},
    {CostumeKind::Boncengan, "Boncengan", {0.4f, 0.92f, 0}, {205, 6, 3.7f}},
};

// Works out the camera pose from the subject backwards: turn to the wanted heading, then step away
// from the subject against the direction of view. With the object heading 90 degrees and a view
// yaw of -62, the camera heads 28. Only the heading is taken from the object, so its tilt does not
// tip the camera.
Pose Looking(Vec3 subject, const Object& facing, View view) {
  const Quat rotation = Euler(view.pitch, ToEuler(facing.Rotation()).y + view.yaw, 0);
  return {subject - rotation * kForward * view.distance, rotation};
}

// Opens the first tab, and afterwards remembers the view for the next tab's camera to start from.
class TabDirector : public Component {
 public:
  // Waits for the start, when `Finish` has given the tabs their IDs and bound `onTabChosen`, so
  // that the first choice also marks its button.
  void OnStart() override { tabs->PilihIDTombolModif(DaftarTombolModif::kBikeTab); }
  void OnUpdate(float /*dt*/) override {
    // Kept up to date each frame because the old camera is no longer current once the new tab's
    // camera takes over. If no camera is current, the last pose stays.
    if (const Camera* camera = Camera::Current(GetScene())) lastView = camera->Self().WorldPose();
  }

  Handle<DaftarTombolModif> tabs;
  Pose lastView;
};

// Builds the tabs one after another and exists only during `AddShopTabs`. Callbacks that live on
// must therefore capture handles, copies or the garage's own objects, never `this`.
class TabBuilder {
 public:
  explicit TabBuilder(Garage& garage)
      : garage_(garage), ui_(garage.ui), director_(garage.tabs.Self().Add<TabDirector>()) {
    director_.tabs = garage.tabs;
    garage.tabs.KameraDefault = garage.mainCamera.Self();
    const Widget bar = ui_.Group("TabBar", [&] {
      bar_ = ui_.List("Tabs", {}, Layout::Flow::Row).Fill(6, 0, 6, 0).As<ScrollView>().content->Self();
    });
    bar.Backed(theme::kPanel, 18)
        .Along(Anchor::Bottom, 68, theme::kMargin, theme::kMargin)
        .As<RectTransform>()
        .anchoredPosition.y = 10;
    Widget(*bar_).Spacing(6);
  }

  void AddBikeTab();
  void AddTuningTab();
  void AddOwnLookTabs();
  void AddPartTab(const PartTab& tab);
  void AddCostumeTab(const CostumeTab& tab);
  // Puts the bike tab where its ID has to be, and binds every tab's button.
  void Finish();

 private:
  // Adds the tab's button, and returns its hidden panel. Without a goal it uses the main camera.
  Widget AddTab(std::string_view word, Icon icon, std::string_view title, std::function<Pose()> goal);
  std::function<Pose()> OnBike(Vec3 (*subject)(const BikeLayout&), View view) const;
  std::vector<Handle<Button>> AddRimPalette();

  Garage& garage_;
  ScreenKit& ui_;
  TabDirector& director_;
  Handle<Object> bar_;
  std::vector<Widget> buttons_;
};

// Adds one entry each to `buttons_` and `ListModifan`, which must stay in step because `Finish`
// pairs them by index. `word` names the button, the panel and the camera, so it must differ from
// tab to tab.
Widget TabBuilder::AddTab(std::string_view word, Icon icon, std::string_view title,
                          std::function<Pose()> goal) {
  ui_.Inside(*bar_, [&] { buttons_.push_back(ui_.Button(fmt::format("Tab{}", word), icon, title)); });
  const Widget panel = ui_.Panel(fmt::format("Canvas{}", word))
                           .Along(Anchor::Right, Garage::kPanelWidth, Garage::kTopBar, Garage::kTabBar);
  Object* camera = &garage_.mainCamera.Self();
  if (goal) {
    camera = &garage_.scene.AddObject(fmt::format("Kamera{}", word));
    camera->Add<TabCamera>().goal = std::move(goal);
  }
  garage_.tabs.ListModifan.push_back(
      {.NamaModif = std::string(title), .CanvasModif = panel.Hidden(), .KameraModif = camera});
  return panel;
}

std::function<Pose()> TabBuilder::OnBike(Vec3 (*subject)(const BikeLayout&), View view) const {
  // The goal is worked out anew on each call, so it follows the turntable as it turns and the bike
  // as it is changed. `subject` gives a point in the bike's space, which the turntable carries
  // into the world.
  return [shop = Handle(garage_.shop), turntable = garage_.floor.turntable, subject, view] {
    return Looking(turntable->ToWorldPoint(subject(LayoutOfBike(shop->currentMotorIndex))), *turntable, view);
  };
}

void TabBuilder::AddBikeTab() {
  ShopManager& shop = garage_.shop;
  const Widget panel = AddTab("Motor", Icon::Bike, "Motor", {});
  // This reference points into the vector, so no other tab may be added while it is in use.
  DaftarTombolModif::ListTombolModif& tab = garage_.tabs.ListModifan.back();
  ui_.Inside(panel.Self(), [&] {
    shop.NamaMotor = ui_.Title("").Style(Font::Display, 38).Size(0, 60);
    AddBikeFacts(ui_, shop);
    shop.StatusItem3DText = ui_.Label("Status", "").Style(Font::Bold, 20);
    tab.StatusItem3DText = shop.StatusItem3DText->Self();
    ui_.Row("Pilih", [&] {
      tab.TombolPrev =
          ui_.Button("PrevMotor", Icon::Left).Size(72, 64).OnClick(shop, &ShopManager::ChangePrevious);
      shop.buyButton = ui_.Button("BuyMotor", Icon::Coin, "0")
                           .Accent()
                           .Size(0, 64)
                           .Flex()
                           .OnClick(shop, &ShopManager::unlockMotor);
      shop.playButton = ui_.Button("Play", Icon::Play, "Gas!")
                            .Accent()
                            .Size(0, 64)
                            .Flex()
                            .OnClick(shop, &ShopManager::MabarGas);
      tab.TombolNext =
          ui_.Button("NextMotor", Icon::Right).Size(72, 64).OnClick(shop, &ShopManager::ChangeNext);
    });
    ui_.Spacer();
    ui_.Note(fmt::format("Batas kecepatan: geser untuk memilih. {} koin menaikkan batasnya {:.0f} km/h.",
                         ShopManager::upgradeCost, ShopManager::speedUpgradeAmount));
    ui_.Row("Kecepatan", [&] {
      shop.speedText = ui_.Label("SpeedText", "").Style(Font::Regular, 17, theme::kFaintText).Left().Flex();
      shop.upgradeSpeedButton = ui_.Button("UpgradeSpeed", Icon::Coin, "300");
    });
    shop.speedSlider = ui_.Slider("SpeedSlider");
  });
}

void TabBuilder::AddTuningTab() {
  // Scaled axis by axis: the aim goes down to seven tenths of the engine's height, and to the
  // middle of the bike's length as z becomes 0.
  const auto engine = [](const BikeLayout& bike) { return bike.engine * Vec3(1, 0.7f, 0); };
  BuildTuningPanel(garage_, AddTab("Racikan", Icon::Tune, "Racikan", OnBike(engine, {-95, 8, 3.7f})).Self());
}

void TabBuilder::AddOwnLookTabs() {
  const auto whole = [](const BikeLayout&) { return Vec3(0, 0.62f, 0); };
  const auto tail = [](const BikeLayout& bike) { return Lerp(bike.seatEnd, bike.RearAxle(), 0.4f); };
  // These hold a few buttons each, so their cards end under the last one rather than at the tab bar.
  const auto hug = [](Widget panel) -> Object& {
    return panel.At(Anchor::TopRight, {theme::kMargin, Garage::kTopBar}).Size(Garage::kPanelWidth, 0).Self();
  };
  BuildPaintPanel(garage_, AddTab("Cat", Icon::Palette, "Cat", OnBike(whole, {-115, 12, 3.3f})).Self());
  BuildPicturePanel(garage_, hug(AddTab("Foto", Icon::Photo, "Foto", OnBike(whole, {-88, 24, 3.1f}))));
  BuildPlatePanel(garage_, hug(AddTab("Plat", Icon::None, "Plat", OnBike(tail, {-22, 10, 1.9f}))));
  BuildManipulatorPanel(garage_, hug(AddTab("Geser", Icon::None, "Geser", OnBike(whole, {-90, 10, 3.2f}))));
  BuildSoundPanel(garage_, hug(AddTab("Suara", Icon::Music, "Suara", OnBike(whole, {-55, 8, 3.1f}))));
}

std::vector<Handle<Button>> TabBuilder::AddRimPalette() {
  std::vector<Handle<Button>> palette;
  const auto addSwatches = [&] {
    for (const RimColor& color : RimColors()) {
      // The name is made before the button is added, so the first swatch is `Warna0` and the
      // handles stand in the order of `RimColors`.
      const Widget swatch =
          ui_.Group(fmt::format("Warna{}", palette.size())).Backed(color.color, UiImage::kRound);
      palette.emplace_back(swatch.Size(theme::kTouchSize, theme::kTouchSize).Self().Add<Button>());
    }
  };
  ui_.List("Warna", addSwatches, Layout::Flow::Row).Size(0, theme::kTouchSize);
  return palette;
}

void TabBuilder::AddPartTab(const PartTab& tab) {
  Object& panel = AddTab(SlotWord(tab.slot), Icon::None, tab.title, OnBike(tab.subject, tab.view)).Self();
  auto& list = panel.Add<PartListPanel>(tab.slot);
  list.shopMotorSC = garage_.shop;
  ui_.Inside(panel, [&] {
    ui_.Title(tab.title).Left();
    list.itemListParent = ui_.List("Daftar").Flex().As<ScrollView>().content->Self();
    const bool isRim = tab.slot == BikeSlot::VelgFront || tab.slot == BikeSlot::VelgRear;
    // Rims alone get colour buttons. The palette has to be built here, inside the panel and after
    // the list, so that it lands under the list.
    list.itemPrefab = isRim ? PartEntryTemplate(AddRimPalette()) : PartEntryTemplate();
  });
}

void TabBuilder::AddCostumeTab(const CostumeTab& tab) {
  const auto goal = [rider = garage_.floor.rider.root, tab] {
    // The offset is added unturned, so the subject stays above or beside the feet however the
    // rider stands, while the view's yaw does follow the rider.
    return Looking(rider->Position() + tab.subject, *rider, tab.view);
  };
  // This compares addresses and not contents, which works because `tab` refers to the row itself;
  // a copy would never match.
  const Icon icon = &tab == kCostumeTabs ? Icon::Helmet : Icon::None;
  Object& panel = AddTab(CostumeWord(tab.kind), icon, tab.title, goal).Self();
  auto& list = panel.Add<CostumeListPanel>(tab.kind);
  list.itemPrefab = CostumeEntryTemplate();
  DataKostum& costumes = garage_.costumes;
  ui_.Inside(panel, [&] {
    ui_.Title(tab.title).Left();
    list.itemListParent = ui_.List("Daftar").Flex().As<ScrollView>().content->Self();
    if (tab.kind != CostumeKind::Helm && tab.kind != CostumeKind::Rambut) return;
    const Handle<Button> toggle = ui_.Button("LepasHelm", Icon::Helmet, "Lepas Helm");
    // The toggle stands in two tabs, so `DataKostum` has a button and a text field for each: the
    // helmet tab fills the first pair, the hair tab the second. The conditional picks the field to
    // assign to.
    const bool first = tab.kind == CostumeKind::Helm;
    (first ? costumes.HelmLepasPasangButton : costumes.HelmLepasPasangButton2) = toggle;
    (first ? costumes.HelmLepasPasangButtonText : costumes.HelmLepasPasangButtonText2) = toggle->label;
  });
}

void TabBuilder::Finish() {
  DaftarTombolModif& tabs = garage_.tabs;
  // The bike tab was added first and so is at index 0 here; it changes places with whichever tab
  // is at `kBikeTab`. If that were 3, tabs 0 and 3 would swap and the rest stay. Both lists need
  // the same swap, before the IDs below are given out. The buttons' places in the bar do not
  // change.
  std::swap(tabs.ListModifan.front(), tabs.ListModifan[DaftarTombolModif::kBikeTab]);
  std::swap(buttons_.front(), buttons_[DaftarTombolModif::kBikeTab]);
  for (int id = 0; id < std::ssize(buttons_); ++id) {
    tabs.ListModifan[id].IDModif = id;
    buttons_[id]
        .OnClick(tabs, [&tabs, id] { tabs.PilihIDTombolModif(id); })
        .OnClick(garage_.ads, &AdsManager::Klick7xmunculiklan);
  }
  // `buttons_` is copied because the builder is gone by the time a tab is tapped. A tab on the
  // main camera has no `TabCamera`, so nothing glides there; the others start from the view last
  // recorded.
  tabs.onTabChosen.Add(director_, [&tabs, &director = director_, buttons = buttons_](int chosen) {
    for (int id = 0; id < std::ssize(buttons); ++id) buttons[id].Accent(id == chosen);
    if (auto* camera = tabs.ListModifan[chosen].KameraModif->Get<TabCamera>())
      camera->GlideFrom(director.lastView);
  });

  auto& detector = tabs.Self().Add<DetektorCanvasModifBiled>();
  detector.shopManager = garage_.shop;
  // Found by name, so these must match what `AddTab` made from `SlotWord` for the lamp and arm
  // slots.
  detector.canvasModifBiled = bar_->FindChild("TabBiled");
  detector.canvasModifArm = bar_->FindChild("TabArm");
  garage_.shop.onMotorShown.Add(detector, [&detector](int) { detector.OnMotorChanged(); });
}

}  // namespace

// The bike tab has to come first, since `Finish` takes it from the front, and `Finish` has to come
// last, when all the tabs exist.
void AddShopTabs(Garage& garage) {
  TabBuilder builder(garage);
  builder.AddBikeTab();
  builder.AddTuningTab();
  builder.AddOwnLookTabs();
  for (const PartTab& tab : kPartTabs) builder.AddPartTab(tab);
  for (const CostumeTab& tab : kCostumeTabs) builder.AddCostumeTab(tab);
  builder.Finish();
}

}  // namespace palun
