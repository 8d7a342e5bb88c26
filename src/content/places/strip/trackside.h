// What stands at the race strip. Gantries span a strip that runs along z; the rest is seen from -z.
#pragma once

#include "content/places/kit/prefab.h"
#include "content/places/kit/sign_atlas.h"
#include "engine/math/random.h"

namespace palun::strip {

inline constexpr Color kRed = Color::Hex(0xDA2C2C);
inline constexpr Color kChalk = Color::Hex(0xF2F0EA);
inline constexpr Color kCharcoal = Color::Hex(0x262A32);
inline constexpr Color kAmber = Color::Hex(0xFFAE1F);

inline constexpr float kStandLength = 20;
inline constexpr int kStandRows = 5;
// Where a spectator stands in a grandstand.
inline Vec3 StandSeat(float x, int row) { return {x, 0.9f + 0.6f * float(row), 0.6f + float(row)}; }

// First, second and third.
inline constexpr std::array<Vec3, 3> kPodiumTops{{{0, 1.1f, 0}, {-1.9f, 0.8f, 0}, {1.9f, 0.55f, 0}}};

// The numbers wrap round.
SignDesign Sponsor(int number);

Prefab Gantry(SignAtlas& signs, const SignDesign& design);
Prefab FinishGantry(SignAtlas& signs);
Prefab StartGantry(SignAtlas& signs);
// The lenses of one of the start gantry's four lights.
Shape StartLight(int index);

Prefab Grandstand(Color color);
Prefab Tent(Color color);
Prefab DistanceBoard(SignAtlas& signs, int metres);
// A lamp post on the origin whose head hangs `reach` along +x, over the strip. What it lights is
// FloodlightBeam, which is only shown at night.
inline constexpr float kFloodlightHeight = 8.6f;
Prefab Floodlight(float reach);
// The lens and glare of a floodlight's head, then the pool it throws on the road, in the same frame.
Shape FloodlightLens(float reach);
Shape FloodlightBeam(float reach);
// A tall cloth on a bamboo pole.
Prefab Pennant(Color color);
Prefab Podium(SignAtlas& signs);

// Black and white squares, seen from -z.
Shape Chequers(Vec2 min, float side, int columns, int rows);

}  // namespace palun::strip
