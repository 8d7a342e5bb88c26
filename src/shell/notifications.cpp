/*
 * Shows a scene's notices by number, with routines that pop them in and hide them later. Notify
 * reaches the instance that registered itself in the scene. Each pop raises the count for its id
 * in pops_, and a hide that has waited goes ahead only if the count is still the one it knew.
 */
#include "shell/notifications.h"

#include "engine/core/result.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"

namespace palun {
namespace {

constexpr float kPopSeconds = 0.5f;
constexpr float kShownSeconds = 4;

}  // namespace

void Notify(const Scene& scene, int id) {
  // In a scene without notifications the call does nothing.
  if (auto* notifications = scene.Instance<Tamro_CanvasNotif>()) notifications->NotifCustom(id);
}

void Tamro_CanvasNotif::OnCreate() { GetScene().SetInstance(this); }

bool Tamro_CanvasNotif::Has(int id) const {
  // The routines index ObjNotif unchecked, so a number must pass here before they start.
  if (InRange(id, ObjNotif) && ObjNotif[id]) return true;
  GetLog().Error("Notifikasi {} tidak ada di scene ini.", id);
  return false;
}

void Tamro_CanvasNotif::NotifCustom(int id) {
  if (Has(id)) StartRoutine(PopThenHide(id, kShownSeconds));
}

void Tamro_CanvasNotif::NotifCustomNotif(int id) {
  if (Has(id)) StartRoutine(Pop(id));
}

void Tamro_CanvasNotif::NotifCustomTutup(int id) {
  if (Has(id)) StartRoutine(PopThenHide(id, 0));
}

void Tamro_CanvasNotif::PopupCostum(int id) {
  show = !show;
  StartRoutine(MunculPopupCostum(id, show));
}

Routine Tamro_CanvasNotif::MunculPopupCostum(int id, bool open) {
  if (!Has(id)) co_return;
  if (open) {
    co_await Pop(id);
    co_return;
  }
  // Opened again while it shrinks, it stays open: the pop has taken over from this close.
  const int pop = pops_[id];
  TweenScale(*ObjNotif[id], kZero, kPopSeconds, Ease::OutBack);
  co_await Seconds(kPopSeconds);
  if (pops_[id] == pop) ObjNotif[id]->SetActive(false);
}

Routine Tamro_CanvasNotif::Pop(int id) {
  ++pops_[id];
  // A shrink still running from an earlier close would work against the new growth.
  CancelTweens(*ObjNotif[id]);
  // It starts hidden at scale zero and is shown a frame later, so a notice that was already open
  // pops in afresh.
  ObjNotif[id]->SetActive(false).SetLocalScale(kZero);
  co_await NextFrame();
  TweenScale(ObjNotif[id]->SetActive(true), kOne, kPopSeconds, Ease::OutBack);
}

// A second notice while one shows gets its own full time, rather than the rest of the first one's.
Routine Tamro_CanvasNotif::PopThenHide(int id, float seconds) {
  // Pop will raise the count itself, hence the 1. From 3 this call expects 4; another pop makes it
  // 5, and this one then leaves the hiding to the later call.
  const int pop = pops_[id] + 1;
  co_await Pop(id);
  if (seconds > 0) co_await Seconds(seconds);
  if (pops_[id] != pop) co_return;
  if (seconds > 0) TweenScale(*ObjNotif[id], kZero, kPopSeconds, Ease::OutBack);
  ObjNotif[id]->SetActive(false);
}

}  // namespace palun
