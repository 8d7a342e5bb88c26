/*
 * Keeps the bike's main paint, the colour picker and the store in step. OnUpdate previews the
 * picker's colour on currentMaterial, and a timer brings savedColor back unless a save comes
 * first. A save parks its target in pendingMaterial and pendingColorKey, since an ad may run
 * between the request and SavePending, which writes the store and publishes the colour when
 * connected. Peers' colours come in through SyncMotorBodyColor and touch none of this state.
 */
#include "appearance/paint/main_paint_picker.h"

#include "appearance/loading/motor_modifan_load_mabar.h"
#include "appearance/paint/stored_color.h"
#include "engine/app.h"
#include "engine/net/net_client.h"
#include "engine/ui/color_picker.h"
#include "services/ads.h"
#include "services/device.h"

namespace palun {

void FCP_ExampleScript::OnCreate() {
  GetScene().SetInstance<PaintPicker>(this);
  GetScene().SetInstance(this);
  // A room's picker has no controls of its own: it only answers newcomers and takes the others' colours.
  if (saveButton) saveButton->onClick.Add(*this, &FCP_ExampleScript::SaveCurrentColor);
  if (fakeSaveButton) {
    fakeSaveButton->onClick.Add(*this, [this] { ShowNotice("Harap nyalakan internet untuk menyimpan", 3); });
  }
  SetActive(fakeSaveButton, false);
  SetActive(connectionStatusPanel, false);
  // The newcomer alone is sent the colour under the bare colorKey, the stem KeyStem also gives
  // where there is no shop. With nothing stored, nothing is sent.
  Net(*this).playerEntered.Add(*this, [this](const NetPlayer& player) {
    const std::optional<Color> c = ReadStoredColor(Store(), colorKey);
    if (c && View()) View()->Call("SyncMotorBodyColor", player, c->r, c->g, c->b, c->a);
  });
  savedColor = ReadStoredColor(Store(), KeyStem()).value_or(kWhite);
  UpdateCurrentMaterial();
}

void FCP_ExampleScript::DeclareCalls(NetworkView& view) {
  view.OnCall("SyncMotorBodyColor", *this, &FCP_ExampleScript::SyncMotorBodyColor, Callers::Anyone);
}

void FCP_ExampleScript::OnUpdate(float /*dt*/) {
  if (currentMaterial) Preview();
  const bool online = IsOnline();
  SetActive(saveButton, online);
  SetActive(fakeSaveButton, !online);
  // A running notice keeps the panel open even online, and the offline text waits for it to end so
  // as not to overwrite it.
  SetActive(connectionStatusPanel, !online || IsRunning(notice_));
  if (!online && !IsRunning(notice_) && connectionStatusText)
    connectionStatusText->SetText("Koneksi offline");
}

std::string FCP_ExampleScript::KeyStem() const {
  const auto* shop = GetScene().Instance<ShopManager>();
  return shop ? keys::PaintStem(colorKey, shop->currentMotorIndex) : colorKey;
}

bool FCP_ExampleScript::IsOnline() const { return GetApp().Service<Reachability>().IsReachable(); }

// The store is read again only when the shop hands over another material; a repeated call for the
// same bike keeps savedColor and puts it back on bike and picker.
void FCP_ExampleScript::UpdateCurrentMaterial() {
  const auto* shop = GetScene().Instance<ShopManager>();
  if (!shop) return;
  const MaterialPtr before = currentMaterial;
  ApplySavedColor();  // an unsaved preview does not stay on the bike that is left
  currentMaterial = shop->GetCurrentMotorMaterial();
  // A bike that was never painted takes over the colour of the one before it.
  if (currentMaterial && currentMaterial != before)
    savedColor = ReadStoredColor(Store(), KeyStem()).value_or(savedColor);
  ApplySavedColor();
}

void FCP_ExampleScript::ApplySavedColor() {
  if (fcp) fcp->SetColor(savedColor);
  if (currentMaterial) currentMaterial->color = savedColor;
}

void FCP_ExampleScript::Preview() {
  const Color c = fcp->GetColor();
  const Vec4 change(c.r - previewColor.r, c.g - previewColor.g, c.b - previewColor.b, c.a - previewColor.a);
  // A squared distance, so 1e-10 stands for a change of 0.00001 in one channel. It is measured
  // from the last colour shown, so an idle picker returns here and the timer runs on.
  if (glm::dot(change, change) < 1e-10f) return;
  currentMaterial->color = previewColor = c;
  // Each change restarts the wait: a drag that ends at second 3 is taken back at second 8.
  StopRoutine(resetCoroutine_);
  // With nothing to take back, no timer must paint over another picker's preview.
  if (c != savedColor) resetCoroutine_ = StartRoutine(RevertLater());
}

Routine FCP_ExampleScript::RevertLater() {
  co_await Seconds(resetDelay);
  // Moved along with the picker, so that the next Preview finds no change to show.
  previewColor = savedColor;
  ApplySavedColor();
}

void FCP_ExampleScript::ShowNotice(std::string message, float seconds) {
  StopRoutine(notice_);
  notice_ = StartRoutine(Notice(std::move(message), seconds));
}

Routine FCP_ExampleScript::Notice(std::string message, float seconds) {
  if (connectionStatusText) connectionStatusText->SetText(message);
  SetActive(connectionStatusPanel, true);
  // Nothing follows the wait: the routine's running state is what OnUpdate checks to keep the
  // panel open.
  co_await Seconds(seconds);
}

void FCP_ExampleScript::SaveCurrentColor() { SaveColorToPlayerPrefs(currentMaterial, KeyStem()); }

void FCP_ExampleScript::SaveColorToPlayerPrefs(MaterialPtr material, const std::string& key) {
  if (!fcp) return GetLog().Error("Tidak ada pemilih warna untuk disimpan.");
  pendingMaterial = std::move(material);
  pendingColorKey = key;
  // savedColor takes the picked colour before the save is certain; the old one is kept for
  // PutBackColor.
  colorBeforeSave_ = std::exchange(savedColor, fcp->GetColor());
  StopRoutine(resetCoroutine_);
  if (!IsOnline()) return SavePending("Warna tidak disimpan (offline mode)");
  auto& ads = GetApp().Service<Ads>();
  if (!ads.IsRewardedInterstitialReady()) return SavePending("Ganti Warna setelah menonton iklan");
  ads.ShowRewardedInterstitial(*this, [this](bool watched) {
    if (watched) return SavePending("Ganti Warna setelah menonton iklan, disimpan!");
    PutBackColor();
    ShowNotice("Penyimpanan dibatalkan");
  });
}

void FCP_ExampleScript::SavePending(std::string notice) {
  if (!pendingMaterial || pendingColorKey.empty()) return PutBackColor();
  // Store and target must get savedColor before PutBackColor replaces it with the main paint's
  // colour.
  SaveStoredColor(Store(), pendingColorKey, savedColor);
  pendingMaterial->color = savedColor;
  if (pendingMaterial != currentMaterial) PutBackColor();  // it was only tried out on the main paint
  UpdateCurrentMaterial();
  if (Net(*this).IsConnected()) {
    Net(*this).SetPlayerProperties({{"BodyColorR", savedColor.r},
                                    {"BodyColorG", savedColor.g},
                                    {"BodyColorB", savedColor.b},
                                    {"BodyColorA", savedColor.a}});
  }
  ShowNotice(std::move(notice));
}

void FCP_ExampleScript::PutBackColor() {
  savedColor = colorBeforeSave_;
  ApplySavedColor();
}

void FCP_ExampleScript::SendMotorBodyColorToOthers(Color c) {
  if (View() && Net(*this).InRoom())
    View()->Call("SyncMotorBodyColor", Receivers::OthersBuffered, c.r, c.g, c.b, c.a);
}

// A peer's colour goes on that peer's bike alone: this player's picker, garage bike and catalogue keep
// their own.
void FCP_ExampleScript::SyncMotorBodyColor(float r, float g, float b, float a) {
  const NetPlayer* sender = View() ? View()->Sender() : nullptr;
  if (auto* bike = sender ? MotorModifanLoadMabar::OfPlayer(GetScene(), sender->actor) : nullptr) {
    // Channels are brought within range first: 1.7 becomes 1, and a negative value or NaN becomes
    // 0.
    bike->SetBodyColor(SoundColor(r, g, b, a));
  }
}

}  // namespace palun
