#include "engine/audio/audio_source.h"

#include "engine/core/clock.h"
#include "engine/math/math.h"

namespace palun {

void AudioSource::OnUpdate(float /*dt*/) {
  if (!playing_) return;
  const float length = clip ? clip->Seconds() : 0;
  position_ += GetClock().realFrameTime * pitch;  // sound goes on while the game is paused
  if (position_ < length) return;
  playing_ = loop && length > 0;
  if (playing_) position_ = Repeat(position_, length);
}

}  // namespace palun
