// The town's everyday buildings. The origin of each is the middle of the front of its lot.
#pragma once

#include "content/places/kit/prefab.h"
#include "content/places/kit/sign_atlas.h"
#include "engine/math/random.h"

namespace palun::town {

inline constexpr Color kPlaster = Color::Hex(0xF4EFE2);
inline constexpr Color kTimber = Color::Hex(0x7A4B2A);
inline constexpr Color kTerracotta = Color::Hex(0xD9663A);
inline constexpr Color kIron = Color::Hex(0x33373E);
inline constexpr Color kConcrete = Color::Hex(0xC4C0B6);
inline constexpr Color kLamplight = Color::Hex(0xFFD98C);
inline constexpr Color kLampPool = Color::Hex(0x7E5E2C);

inline constexpr Vec2 kHouseLot{12, 14};
inline constexpr Vec2 kShophouseLot{6, 13};
inline constexpr Vec2 kStallLot{5, 4};

// A tiled roof over a rectangle, from its eaves at `min.y` to its ridge, along x, at `max.y`. The ridge
// is shorter than the eaves by `hip` at each end.
void AddRoof(Prefab& building, Vec3 min, Vec3 max, float hip, Color color);
// A framed window on a wall at depth z.
void AddWindow(Prefab& building, Vec2 min, Vec2 max, float z, Color light);

Prefab House(Random& random);
// A plain house for behind the streets, centred on the origin.
Prefab Cottage(Random& random);
// Each number has its own trade, until the trades run out.
Prefab Shophouse(SignAtlas& signs, Random& random, int number);
Prefab FoodStall(SignAtlas& signs, int number);
// Its head hangs `reach` in front of its post.
Prefab StreetLamp(const SignAtlas& signs, float reach);
Prefab FieldHut();

}  // namespace palun::town
