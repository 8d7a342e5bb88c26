#pragma once

#include <array>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace palun {

class ArcadeBikeControllerPro;
class Button;
class Slider;
class Text;

// Moves a bike's mounts and handlebar, scales its tyres and takes off its mirrors, until the scene ends.
// It finds the parts by their tags, and the scene's bike, when it is created.
class SliderPositionControl : public Component {
 public:
  void OnButtonMinusClicked() { MoveMounts(-0.02f); }
  void OnButtonPlusClicked() { MoveMounts(0.02f); }
  void OnButtonScaleUpBanClicked() { GrowTyres(kRight * scaleStep); }
  void OnButtonScaleDownBanClicked() { GrowTyres(kRight * -scaleStep); }
  void OnButtonResetBanScaleClicked();
  void OnButtonMinusPosXStangClicked() { MoveHandlebar(kForward * -0.0002f); }
  void OnButtonPlusPosXStangClicked() { MoveHandlebar(kForward * 0.0002f); }
  void OnButtonMinusPosYStangClicked() { MoveHandlebar(kUp * -0.0001f); }
  void OnButtonPlusPosYStangClicked() { MoveHandlebar(kUp * 0.0001f); }
  void AktifNonaktifSpion();
  // Eases both wheel radii of the bike to targetRadius (m) over one second, holding the body still
  // meanwhile so the springs do not kick it as the wheels grow or shrink.
  Routine AdjustHeightSmoothly(float targetRadius);

  void OnCreate() override;

  Handle<Button> buttonMinus, buttonPlus, buttonScaleUpBan, buttonScaleDownBan, buttonGedeinUpBan,
      buttonGedeinDownBan, buttonResetBanScale;
  Handle<Button> buttonMinusPosXStang, buttonPlusPosXStang, buttonMinusPosYStang, buttonPlusPosYStang;
  Handle<Button> spionAktifNonAktifButton, costumButton;
  Handle<Slider> positionSlider;
  Handle<Object> Popup;
  Handle<Text> TextStatusSpion;
  float scaleStep = 1.5f;

  Handle<Object> mounting1, mounting2, banDepan, banBelakang, Stang;
  std::array<Handle<Object>, 2> spion;
  Vec3 initialBanDepanScale = kOne, initialBanBelakangScale = kOne;
  bool slidersVisible = false;
  Handle<ArcadeBikeControllerPro> bike;

 private:
  void FindParts();
  void WireControls();
  void TogglePopup();
  void MoveMounts(float forward) const;
  void MoveHandlebar(Vec3 step) const;
  void GrowTyres(Vec3 step) const;
};

}  // namespace palun
