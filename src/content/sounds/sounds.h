// The game's sounds, synthesised on first use and kept in the App's assets.
#pragma once

#include "engine/audio/audio_clip.h"

namespace palun {

class App;

enum class EngineKind { TwoStroke, FourStroke, Scooter };

// A loop that idles at pitch 0.5 and screams at pitch 2.
AudioClipPtr EngineSound(App& app, EngineKind kind);
AudioClipPtr GearShiftSound(App& app);
// A loop.
AudioClipPtr SkidSound(App& app);
// One blip of the throttle, from idle and back.
AudioClipPtr RevSound(App& app);
AudioClipPtr PurchaseSound(App& app);

}  // namespace palun
