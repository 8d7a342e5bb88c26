#pragma once

#include <array>
#include <vector>

#include "content/bikes/bike_designs.h"
#include "content/bikes/bike_layout.h"
#include "engine/render/lighting.h"
#include "engine/render/renderers.h"
#include "engine/scene/object.h"

namespace palun {

// The objects of one bike. Names are unique within it. Every piece has its MeshRenderer and materials
// from the start, and gets its mesh when it is first shown. Tags are given in quotes.
struct BikeModel {
  using Link = Handle<Object>;
  // The objects of one shop entry: several for a decal, otherwise one. Material 0 of each is the rim's
  // colour, the seat's cover or the decal's picture.
  using Entry = std::vector<Link>;

  const std::vector<Entry>& Entries(BikeSlot slot) const { return slots[size_t(slot)]; }
  // Shows one entry of a slot and hides the others.
  void Show(BikeSlot slot, int entry) const;

  Link root;  // on the ground midway between the axles, facing +z
  BikeLayout layout;
  std::array<std::vector<Entry>, kBikeSlotCount> slots;
  std::array<MaterialPtr, 2> paint;  // shared by every model of this bike

  // Moving parts. Fork sliders, caliper, front fender, swing-arm, chain and shocks follow the wheels.
  Link steering;          // unrotated under the raked head: turn it about its y
  Link frontWheelParent;  // under steering, at the axle, y up along the fork
  Link rearWheelParent;
  Link frontWheel, rearWheel;  // slide them along their parent's y and spin them about x
  Link leftGrip, rightGrip;    // on the handlebar, lined up with the bike

  // Strip-down mode. They have no colliders.
  Link body;                 // the first of the panels; its material 0 is paint[0]
  std::vector<Link> panels;  // "BodyPart"
  Link engine;               // "BodyMesin"

  // Accessories
  std::vector<Link> plates;  // "PlatNom": kPlateSize, read from their -z side; material 0 is the picture
  std::vector<Link> fenders;
  Link radiator;   // hidden
  Link fan;        // in the radiator; spins about its x
  Link seatHinge;  // holds the seats; a negative turn about x lifts the nose
  Link stand;      // the paddock stand, hidden

  // The tweak panel's pieces
  std::array<Link, 2> mounts;   // "mounting1" carries the rear wheel, "mounting2" the rear fender
  Link frontTyre, rearTyre;     // "bandepan", "banbelakang"
  Link handlebar;               // "stang"; a local step of 0.0002 moves it a centimetre
  std::array<Link, 2> mirrors;  // "SpionKiri", "SpionKanan"

  // Named "Biled", with the high beam on its child "LampuJauh". All three lights start disabled.
  Link lights;
  Handle<Light> nearLight, farLight, duskLight;
};

inline constexpr Vec2 kPlateSize{0.24f, 0.10f};

// Builds a bike, a position in BikeDesigns(), as a child of `parent`, with entry 0 of every slot shown.
BikeModel BuildBikeModel(Object& parent, int bike);

// Gives one model a paint of its own in place of the shared one.
void Repaint(BikeModel& model, Color color, int paintSlot = 0);

// The shared materials, for those who have no model at hand.
MaterialPtr BikePaint(App& app, int bike, int paintSlot);
// One per entry of RimColors().
std::vector<MaterialPtr> RimMaterials(App& app);

}  // namespace palun
