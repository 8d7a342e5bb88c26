// The two paint pickers whose save costs money in place of an ad.
#pragma once

#include "catalogue/keys.h"
#include "engine/net/network_view.h"
#include "engine/render/material.h"

namespace palun {

class ColorPicker;
class MotorModifanLoadMabar;

// In the garage they charge the shop and paint the bike it shows. A room has no shop: there they charge
// the stored money and paint the local player's own bike.
class PaidPaintPicker : public Component {
 public:
  static constexpr int kPrice = 1000;

  Handle<ColorPicker> fcp;
  std::string colorKey = keys::kPaint;

 protected:
  std::optional<Color> LoadColor() const;
  int Money() const;
  // Tells the player, and logs the complaint, when the money is short.
  bool CanPay(std::string_view complaint) const;
  // Charges the price and stores the picker's colour.
  bool Buy(const std::string& stem);
  // The shown bike's paint of that slot; in a room, the main paint of the player's own bike.
  MaterialPtr ShownPaint(int slot) const;
  // The local player's bike, in a scene without a shop; otherwise null.
  MotorModifanLoadMabar* RoomBike() const;
  void LogColor(std::string_view heading, Color color) const;
};

// Of the bike's second paint.
class FCP_ExampleScript2 : public PaidPaintPicker {
 public:
  void OnChangeColor(Color co);
  void SaveColorToPlayerPrefs(const MaterialPtr& material, const std::string& stem);

  void OnCreate() override;

  bool isSaved = false;
};

// Of the paint that the bike wears online.
class FCP_ExampleScriptPhoton : public PaidPaintPicker, public Networked {
 public:
  void OnChangeColor(Color co);
  void SaveColorToPlayerPrefss();
  void SyncMotorBodyColor(float r, float g, float b, float a);

  void OnCreate() override;
  void DeclareCalls(NetworkView& view) override;

 private:
  void Apply(Color color) const;
  void Send(Color color) const;
};

}  // namespace palun
