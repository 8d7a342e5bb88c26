/*
 * Puts the true pose back on the object before a physics step, and afterwards shows one between
 * the last two steps.
 */
#include "engine/scene/interpolation.h"

#include "engine/scene/object.h"

namespace palun {

void Interpolation::ReadTruePose() {
  const Pose& pose = Self().LocalPose();
  if (!showing_ || !known_) {
    current_ = pose;
    return;
  }
  // A pose that differs from shown_ was set since Show. It goes into both ends, so the object
  // jumps there in place of gliding.
  if (pose.position != shown_.position) previous_.position = current_.position = pose.position;
  if (pose.rotation != shown_.rotation) previous_.rotation = current_.rotation = pose.rotation;
}

void Interpolation::BeforeStep() {
  ReadTruePose();
  Self().SetLocalPose(current_);
  previous_ = current_;
  known_ = true;
  showing_ = false;
}

void Interpolation::Show(float fractionOfStep) {
  if (!known_) return;
  ReadTruePose();
  shown_ = {Lerp(previous_.position, current_.position, fractionOfStep),
            Slerp(previous_.rotation, current_.rotation, fractionOfStep)};
  Self().SetLocalPose(shown_);
  showing_ = true;
}

}  // namespace palun
