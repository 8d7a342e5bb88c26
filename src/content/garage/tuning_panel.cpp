/*
 * Builds the engine mix screen and the fact card of the shown bike, and keeps both in step with
 * the selection. The widgets are made once for all bikes; Readout callbacks look up the current
 * index and the saved speed, so switching bikes needs no rebuilding. The tuning component holds
 * the shared state: its list of motors is filled first, because the sockets are sized from it, and
 * then it is handed the widgets and effects to work with.
 */
#include "content/garage/tuning_panel.h"

#include "catalogue/keys.h"
#include "content/garage/engine_parts.h"
#include "content/garage/list_entries.h"
#include "content/garage/readout.h"
#include "engine/app.h"
#include "engine/render/particles.h"
#include "riding/arcade/arcade_bike.h"

namespace palun {
namespace {

constexpr float kStockTopSpeed = 100, kBestTopSpeed = 450;

// The callback outlives this call, so `text` may hold on only to things that last as long as the
// label, such as scene components, and not to a caller's local value.
void Show(Widget label, std::function<std::string()> text) {
  label.Self().Add<Readout>([label, text = std::move(text)] { label.As<Text>().SetText(text()); });
}

// A bike without a saved speed counts as stock, 100. Saved values are held between 0 and 450, so a
// saved 600 reads as 450 in the texts and on the bar alike.
float SavedTopSpeed(const Component& reader, int bike) {
  return std::clamp(reader.Store().GetFloat(keys::MotorSpeed(bike), kStockTopSpeed), 0.0f, kBestTopSpeed);
}

// One socket per category, in which the fitted option's picture shows. All bikes share them.
void AddSockets(ScreenKit& ui, MotorCustomization& tuning) {
  for (const EngineCategory& category : kEngineCategories) {
    const Widget socket = ui.Group(std::string(category.name), [&] {
      // The first bike stands for all: its options give the count and the pictures, so `motors`
      // must not be empty and every bike needs at least as many options in each category.
      const size_t count = (tuning.motors.front().*category.options).size();
      for (size_t i = 0; i < count; ++i) {
        const Widget fitted =
            ui.Picture("Terpasang", (tuning.motors.front().*category.options)[i].partImage, {40, 40})
                .Hidden();
        // Option i of every bike points at the same picture, so whichever bike is shown switches
        // the same widget.
        for (RacikanMotor& motor : tuning.motors) (motor.*category.options)[i].partImageDisplay = fitted;
      }
    });
    socket.Backed(theme::kCard, 10).Size(48, 48);
    if (!category.automaticOnly) continue;
    // Sits on the parent, because the socket is what gets switched off; on the socket itself it
    // would be switched off too and could not bring it back.
    socket.Self().Parent()->Add<Readout>(
        [socket, &tuning] { socket.Self().SetActive(tuning.IsAutomatic(tuning.currentMotorIndex)); });
  }
}

Object& AddGlow(Scene& scene, std::string name, const ParticleSystem::Settings& settings, Vec3 position) {
  return scene.AddObject(std::move(name), position).Add<ParticleSystem>(settings).Self();
}

// The perfect mix's sparkles and flame belong to the tuning tab: they die down while another is open, and
// burn again on coming back, if the mix is still perfect.
class EffectsOfTheTab : public Component {
 public:
  void OnLateUpdate(float /*dt*/) override {
    const bool open = panel && panel->IsActive();
    for (ParticleSystem* effect : effects) {
      if (!effect) continue;
      if (!open) {
        // Stopping leaves the effect's object active, and that is how the branch below knows, once
        // the tab is open again, that the mix is still perfect. An inactive effect is left alone,
        // and one already playing isn't started again.
        effect->Stop();
      } else if (effect->Self().IsActive() && !effect->IsPlaying()) {
        effect->Play();
      }
    }
  }

  Handle<Object> panel;
  std::vector<Handle<ParticleSystem>> effects;
};

void AddEffects(Garage& garage, Object& panel) {
  ParticleSystem::Settings glitter{.rate = 22,
                                   .lifetime = 1.6f,
                                   .area = {1, 0, 1},
                                   .velocity = kUp * 0.6f,
                                   .scatter = 0.1f,
                                   .startSize = 0.05f,
                                   .endSize = 0.02f,
                                   .startColor = Color::Hex(0xFFD873),
                                   .endColor = Color::Hex(0xFFD873, 0),
                                   .additive = true,
                                   .playOnCreate = true};
  garage.tuning.correctRacikanEffect = AddGlow(garage.scene, "EfekRacikan", glitter, kZero);

  const ParticleSystem::Settings flame{.rate = 60,
                                       .lifetime = 0.22f,
                                       .velocity = {0, 0.3f, -1.6f},
                                       .scatter = 0.12f,
                                       .startSize = 0.13f,
                                       .endSize = 0.04f,
                                       .startColor = Color::Hex(0x58A8FF),
                                       .endColor = Color::Hex(0xFF7A1A, 0.5f),
                                       .additive = true,
                                       .playOnCreate = true};
  Object& fire = AddGlow(garage.scene, "EfekApi", flame, kZero);
  // Carried by the turntable, the flame turns with the bike, while the sparkles above stay where
  // they are. exhaustTip is therefore taken as a place in the turntable's space, and it is looked
  // up by the shown bike because the tip depends on the model.
  fire.SetParent(garage.floor.turntable, false);
  fire.Add<Readout>([&fire, &shop = garage.shop] {
    fire.SetLocalPosition(LayoutOfBike(shop.currentMotorIndex).exhaustTip);
  });
  garage.tuning.correctRacikanEffectApi = fire;
  // Added to the tuning object and not to the panel it watches, so that it can still stop the
  // effects once the panel is inactive.
  auto& gate = garage.tuning.Self().Add<EffectsOfTheTab>();
  gate.panel = panel;
  gate.effects = {garage.tuning.correctRacikanEffect->Get<ParticleSystem>(), fire.Get<ParticleSystem>()};
}

}  // namespace

void BuildTuningPanel(Garage& garage, Object& panel) {
  MotorCustomization& tuning = garage.tuning;
  ScreenKit& ui = garage.ui;
  // Has to come before AddSockets, and in catalogue order: place n in `motors` is bike n.
  for (int bike = 0; bike < std::ssize(BikeDesigns()); ++bike)
    tuning.motors.push_back(EngineOptions(garage.scene.GetApp(), bike));
  tuning.itemPrefab = EnginePartEntryTemplate();
  AddEffects(garage, panel);

  ui.Inside(panel, [&] {
    Show(ui.Title("").Left(),
         [&] { return fmt::format("Racikan {}", BikeDesigns()[tuning.currentMotorIndex].name); });
    tuning.itemListParent = ui.List("Daftar").Flex().As<ScrollView>().content->Self();
    tuning.processButton = ui.Button("Process", Icon::Wrench, "Proses Racikan")
                               .Accent()
                               .OnClick(tuning, &MotorCustomization::OnProcessButtonClicked);

    // Beside the panel, under the bike.
    ui.Panel("Mesin",
             [&] {
               ui.Row("Soket", [&] {
                   // Their order fixes the places in mesinMotor: 0 is the automatic label, 1 the
                   // manual one.
                   for (const char* kind : {"Mesin Matic", "Mesin Manual"}) {
                     tuning.mesinMotor.push_back(ui.Label(kind, kind).Style(Font::Bold, 20).Left().Flex());
                   }
                   AddSockets(ui, tuning);
                   ui.Button("SegarkanRacikan", Icon::Replay)
                       .OnClick(tuning, &MotorCustomization::DisableEnableRefresh);
                 }).Spacing(6);
               Show(ui.Note("").Style(Font::Regular, 17),
                    [&] { return EngineNotes(tuning.currentMotorIndex); });
               Show(ui.Label("Hasil", "").Style(Font::Bold, 17, theme::kAccent).Left(), [&] {
                 return fmt::format("Top speed sekarang: {:.0f} km/h",
                                    SavedTopSpeed(tuning, tuning.currentMotorIndex) * kKmhPerMs);
               });
             })
        .Size(640, 0)
        .At(Anchor::BottomRight, {Garage::kPanelWidth + 12, 0})
        .Spacing(4);
  });
}

void AddBikeFacts(ScreenKit& ui, ShopManager& shop) {
  // Looked up by the number behind the family enum, so the order has to match it. It is static
  // because the callback that reads it runs after this function has returned.
  static constexpr std::array kFamilies{"Motor Jalanan", "Bebek",       "Sport",       "Trail",
                                        "Skuter Kota",   "Skuter Maxi", "Skuter Retro"};
  const auto fact = [&](const char* name, std::function<std::string()> value) {
    ui.Row(name, [&] {
      ui.Label("Nama", name).Style(Font::Regular, 18, theme::kFaintText).Left().Flex();
      Show(ui.Label("Nilai", "").Style(Font::Bold, 18), std::move(value));
    });
  };
  // Looks the bike up on each call. The callbacks copy this function and not a design, which would
  // go stale at the next bike.
  const auto design = [&shop] { return BikeDesigns()[shop.currentMotorIndex]; };
  ui.Column("Fakta",
            [&] {
              fact("Koleksi", [&shop] {
                return fmt::format("{} / {}", shop.currentMotorIndex + 1, shop.listMotors.size());
              });
              fact("Jenis", [design] { return kFamilies[static_cast<size_t>(design().family)]; });
              fact("Transmisi", [design] { return design().IsAutomatic() ? "Matic" : "Manual"; });
              fact("Top speed", [&shop] {
                return fmt::format("{:.0f} km/h", SavedTopSpeed(shop, shop.currentMotorIndex) * kKmhPerMs);
              });
              // Shows a share of the best speed: stock is 100 / 450, about 0.22, and the clamp in
              // SavedTopSpeed keeps the share between 0 and 1.
              const Widget bar = ui.ProgressBar("Tenaga");
              bar.Self().Add<Readout>([bar, &shop] {
                bar.As<Slider>().SetValue(SavedTopSpeed(shop, shop.currentMotorIndex) / kBestTopSpeed);
              });
            })
      .Backed(theme::kCard)
      .Padding(16, 14);
}

}  // namespace palun
