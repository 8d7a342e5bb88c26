/*
 * Sells paint for the stored money or the shop's. Trying a colour only checks that the player
 * could pay, while Buy takes the price and writes the picker's colour to the store. ShownPaint and
 * RoomBike decide what gets painted: the shop's bike in the garage, the local player's own bike in
 * a room. The online picker also sends its colours to the others, whose SyncMotorBodyColor puts
 * them on the sender's bike.
 */
#include "appearance/paint/paid_paint_pickers.h"

#include "appearance/loading/motor_modifan_load_mabar.h"
#include "appearance/paint/stored_color.h"
#include "catalogue/money.h"
#include "engine/net/net_client.h"
#include "engine/ui/color_picker.h"
#include "garage/shop/shop_manager.h"
#include "shell/notifications.h"

namespace palun {

std::optional<Color> PaidPaintPicker::LoadColor() const {
  const std::optional<Color> color = ReadStoredColor(Store(), colorKey);
  if (!color) GetLog().Info("Tidak ada warna yang disimpan di PlayerPrefs.");
  return color;
}

int PaidPaintPicker::Money() const {
  const auto* shop = GetScene().Instance<ShopManager>();
  return shop ? shop->money : GetMoney(Store());
}

// Checks without charging: 1000 passes, 999 brings the notice and false.
bool PaidPaintPicker::CanPay(std::string_view complaint) const {
  if (Money() >= kPrice) return true;
  Notify(GetScene(), notice::kNotEnoughMoney);
  GetLog().Write(LogLevel::Info, complaint);
  return false;
}

bool PaidPaintPicker::Buy(const std::string& stem) {
  if (!CanPay("Uang tidak cukup untuk menyimpan warna!")) return false;
  auto* shop = GetScene().Instance<ShopManager>();
  // The payment can still fail after CanPay, so the colour is stored only once the money has been
  // taken. On false, nothing was stored and callers must not go on.
  if (!(shop ? shop->Pay(kPrice) : TryPay(Store(), kPrice))) return false;
  SaveStoredColor(Store(), stem, fcp->GetColor());
  LogColor("Warna berhasil disimpan di PlayerPrefs", fcp->GetColor());
  return true;
}

// Null when there is nothing to paint. Slot 1 exists only with a shop, so in a room the second
// paint's picker changes no material.
MaterialPtr PaidPaintPicker::ShownPaint(int slot) const {
  if (const auto* shop = GetScene().Instance<ShopManager>())
    return slot == 0 ? shop->GetCurrentMotorMaterial() : shop->GetCurrentMotorMaterial2();
  const MotorModifanLoadMabar* bike = slot == 0 ? RoomBike() : nullptr;
  return bike ? bike->GetCurrentMotorMaterial() : nullptr;
}

MotorModifanLoadMabar* PaidPaintPicker::RoomBike() const {
  if (GetScene().Instance<ShopManager>() || !Net(*this).InRoom()) return nullptr;
  return MotorModifanLoadMabar::OfPlayer(GetScene(), Net(*this).LocalPlayer().actor);
}

void PaidPaintPicker::LogColor(std::string_view heading, Color c) const {
  GetLog().Info("{}: R={}, G={}, B={}, A={}", heading, c.r, c.g, c.b, c.a);
}

void FCP_ExampleScript2::OnCreate() {
  GetScene().SetInstance(this);
  const std::optional<Color> color = LoadColor();
  if (!color) return;
  LogColor("Warna dimuat", *color);
  fcp->SetColor(*color);
  if (const MaterialPtr paint = ShownPaint(1)) LogColor("Warna material", paint->color = *color);
}

void FCP_ExampleScript2::OnChangeColor(Color co) {
  // A preview is free but needs the full price in hand; otherwise the paint stays as it is.
  if (!CanPay("Not enough money to change the color.")) return;
  if (const MaterialPtr paint = ShownPaint(1)) LogColor("Warna diubah melalui picker", paint->color = co);
}

void FCP_ExampleScript2::SaveColorToPlayerPrefs(const MaterialPtr& material, const std::string& stem) {
  if (!Buy(stem)) return;
  // A null material does not undo the purchase: the colour is already paid for and stored under
  // the stem.
  if (material) material->color = fcp->GetColor();
  isSaved = true;
}

void FCP_ExampleScriptPhoton::OnCreate() {
  GetScene().SetInstance(this);
  if (const std::optional<Color> color = LoadColor()) Apply(*color);
}

void FCP_ExampleScriptPhoton::DeclareCalls(NetworkView& view) {
  view.OnCall("SyncMotorBodyColor", *this, &FCP_ExampleScriptPhoton::SyncMotorBodyColor, Callers::Anyone);
}

void FCP_ExampleScriptPhoton::Apply(Color color) const {
  const MaterialPtr paint = ShownPaint(0);
  // Without a paint to show, the room's bike is not touched either.
  if (!paint) return;
  // A room's bike wears its paint on several materials of its own.
  if (MotorModifanLoadMabar* bike = RoomBike()) {
    bike->SetBodyColor(color);
  } else {
    paint->color = color;
  }
  LogColor("Warna diterapkan", color);
}

void FCP_ExampleScriptPhoton::Send(Color c) const {
  if (View() && Net(*this).InRoom())
    View()->Call("SyncMotorBodyColor", Receivers::OthersBuffered, c.r, c.g, c.b, c.a);
}

void FCP_ExampleScriptPhoton::OnChangeColor(Color co) {
  if (!CanPay("Uang tidak cukup untuk mengubah warna.")) return;
  Apply(co);
  Send(co);
}

void FCP_ExampleScriptPhoton::SaveColorToPlayerPrefss() {
  // Sends only after a successful purchase. The bike is not painted here, as OnChangeColor has
  // done that during the pick.
  if (Buy(colorKey)) Send(fcp->GetColor());
}

void FCP_ExampleScriptPhoton::SyncMotorBodyColor(float r, float g, float b, float a) {
  const NetPlayer* sender = View() ? View()->Sender() : nullptr;
  // Logs the values as received, before SoundColor brings them within 0..1.
  LogColor("[RPC] SyncMotorBodyColor received from " + (sender ? sender->nickname : ""), {r, g, b, a});
  // Only on the sender's own bike: the shown bike and the catalogue keep this player's paint.
  auto* bike = sender ? MotorModifanLoadMabar::OfPlayer(GetScene(), sender->actor) : nullptr;
  if (!bike) return GetLog().Error("[RPC] Motor material is null!");
  const Color color = SoundColor(r, g, b, a);
  bike->SetBodyColor(color);
  GetLog().Info("[RPC] Motor body color applied: {}", RgbaHex(color));
}

}  // namespace palun
