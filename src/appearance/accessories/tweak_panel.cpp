/*
 * Turns button and slider events into edits of the bike parts found in the scene. OnCreate looks
 * the parts up first, because whether the mirror button is shown depends on both mirrors being
 * there. The scales recorded during that lookup are the base for the tyre limits and for the
 * reset. AdjustHeightSmoothly stands apart: it changes the wheel radii of the bike controller over
 * several frames and not the scale of the tyre objects.
 */
#include "appearance/accessories/tweak_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "riding/arcade/player_bike.h"

namespace palun {

void SliderPositionControl::OnCreate() {
  FindParts();
  bike = GetScene().FindOfType<ArcadeBikeControllerPro>();
  WireControls();
  SetActive(spionAktifNonAktifButton, spion[0] && spion[1]);
  SetActive(positionSlider, false);
  SetActive(Popup, false);
}

void SliderPositionControl::FindParts() {
  const Scene& scene = GetScene();
  spion = {scene.FindWithTag("SpionKiri"), scene.FindWithTag("SpionKanan")};
  mounting1 = scene.FindWithTag("mounting1");
  mounting2 = scene.FindWithTag("mounting2");
  banDepan = scene.FindWithTag("bandepan");
  banBelakang = scene.FindWithTag("banbelakang");
  Stang = scene.FindWithTag("stang");
  if (!mounting1 || !mounting2 || !banDepan || !banBelakang)
    GetLog().Error("Tidak ditemukan game object dengan tag yang sesuai");
  if (banDepan) initialBanDepanScale = banDepan->LocalScale();
  if (banBelakang) initialBanBelakangScale = banBelakang->LocalScale();
}

void SliderPositionControl::WireControls() {
  using Panel = SliderPositionControl;
  // A button that is not set is skipped, so a panel may carry just some of the controls.
  const auto wire = [this](Button* button, auto action) {
    if (button) button->onClick.Add(*this, action);
  };
  wire(buttonScaleUpBan, &Panel::OnButtonScaleUpBanClicked);
  wire(buttonScaleDownBan, &Panel::OnButtonScaleDownBanClicked);
  // These two step all three axes alike, while the pair above steps along kRight alone.
  wire(buttonGedeinUpBan, [this] { GrowTyres(Vec3(scaleStep)); });
  wire(buttonGedeinDownBan, [this] { GrowTyres(Vec3(-scaleStep)); });
  wire(buttonResetBanScale, &Panel::OnButtonResetBanScaleClicked);
  wire(buttonMinus, &Panel::OnButtonMinusClicked);
  wire(buttonPlus, &Panel::OnButtonPlusClicked);
  wire(spionAktifNonAktifButton, &Panel::AktifNonaktifSpion);
  wire(costumButton, &Panel::TogglePopup);
  wire(buttonMinusPosXStang, &Panel::OnButtonMinusPosXStangClicked);
  wire(buttonPlusPosXStang, &Panel::OnButtonPlusPosXStangClicked);
  wire(buttonMinusPosYStang, &Panel::OnButtonMinusPosYStangClicked);
  wire(buttonPlusPosYStang, &Panel::OnButtonPlusPosYStangClicked);
  if (positionSlider) positionSlider->onValueChanged.Add(*this, &Panel::MoveMounts);
}

Routine SliderPositionControl::AdjustHeightSmoothly(float targetRadius) {
  if (!bike) co_return;
  BikeGeometry& geometry = bike->bikeGeometry;
  // The starting radii are read once, so each frame blends from fixed values and not from the last
  // frame's result.
  const float front = geometry.FrontWheelRadius, rear = geometry.RearWheelRadius;
  const auto holdBody = [this](bool held) {
    if (RigidBody* body = bike->bikeReferences.BikeRb) body->isKinematic = held;
  };
  holdBody(true);
  constexpr float kSeconds = 1;
  for (float elapsed = 0;;) {
    elapsed += GetClock().frameTime;
    const float s = std::clamp(elapsed / kSeconds, 0.0f, 1.0f);
    // Smoothstep, slow at both ends: a quarter of the way in time gives 0.0625 * 2.5 = 0.156, so a
    // radius going from 0.3 to 0.4 stands at about 0.316.
    const float eased = s * s * (3 - 2 * s);
    geometry.FrontWheelRadius = std::lerp(front, targetRadius, eased);
    geometry.RearWheelRadius = std::lerp(rear, targetRadius, eased);
    // Tested after the radii are written: the clamp has made s exactly 1 by then, so the last pass
    // lands on the target even when a long frame overshoots the second.
    if (elapsed >= kSeconds) break;
    co_await NextFrame();
    // The bike can be destroyed during the wait, and geometry refers into it, so this check must
    // come before the next pass.
    if (!bike) co_return;
  }
  holdBody(false);
}

void SliderPositionControl::TogglePopup() {
  slidersVisible = !slidersVisible;
  mounting1&& mounting2 ? SetActive(Popup, slidersVisible) : SetActive(positionSlider, false);
}

void SliderPositionControl::MoveMounts(float forward) const {
  if (!mounting1 || !mounting2) return;
  for (Object* mount : {mounting1, mounting2})
    mount->SetLocalPosition(mount->LocalPosition() + kForward * forward);
}

void SliderPositionControl::MoveHandlebar(Vec3 step) const {
  if (Stang) Stang->SetLocalPosition(Stang->LocalPosition() + step);
}

void SliderPositionControl::GrowTyres(Vec3 step) const {
  if (!banDepan || !banBelakang) return;
  // Each axis stays between half and double its recorded scale. With a recorded 1 and a step of
  // 1.5, one step up gives 2 instead of 2.5, and one step down from there gives 0.5.
  for (const auto& [tyre, initial] :
       {std::pair{banDepan, initialBanDepanScale}, {banBelakang, initialBanBelakangScale}})
    tyre->SetLocalScale(glm::clamp(tyre->LocalScale() + step, initial / 2.0f, initial * 2.0f));
}

void SliderPositionControl::OnButtonResetBanScaleClicked() {
  if (!banDepan || !banBelakang) return;
  // Puts back x alone; y and z keep their present scale.
  for (const auto& [tyre, initial] :
       {std::pair{banDepan, initialBanDepanScale}, {banBelakang, initialBanBelakangScale}})
    tyre->SetLocalScale({initial.x, tyre->LocalScale().y, tyre->LocalScale().z});
}

void SliderPositionControl::AktifNonaktifSpion() {
  if (!spion[0] || !spion[1]) return;
  // Mirrors count as shown when both are active, so a mixed pair is switched on together.
  const bool wereShown = spion[0]->IsActiveSelf() && spion[1]->IsActiveSelf();
  for (Object* mirror : spion) mirror->SetActive(!wereShown);
  if (TextStatusSpion) TextStatusSpion->SetText(wereShown ? "Spion Aktif" : "Spion Nonaktif ");
}

}  // namespace palun
