// What the steps that lay out the town share.
#pragma once

#include "content/places/kit/plants.h"
#include "content/places/town.h"

namespace palun::town {

// The corners of the map, as (x, z).
inline constexpr Vec2 kMapMin{-360, -840};
inline constexpr Vec2 kMapMax{1560, 1440};

// A rectangle on the ground, as (x, z) corners relative to a pose.
struct Lot {
  Pose pose;
  Vec2 min;
  Vec2 max;
};

// Which ground is taken, to the nearest two metres. All that is off the map is.
class LandRegister {
 public:
  LandRegister();

  bool IsFree(const Lot& lot) const;
  void Claim(const Lot& lot);
  // Claims it if it is free.
  bool TryClaim(const Lot& lot);
  bool TryClaim(Vec3 centre, float halfSide) { return TryClaim({{centre}, Vec2(-halfSide), Vec2(halfSide)}); }

 private:
  std::vector<uint8_t> taken_;  // a byte a cell: read and written far more often than bits would pay for
};

// A road, measured along its centre line.
class Course {
 public:
  Course(const TownRoad& road, Ends ends);

  float Length() const { return spacing_ * float(points_.size() - 1); }
  // `offset` is to the right. The pose faces along the road.
  Pose At(float distance, float offset = 0) const;
  // `setback` beyond the edge of the asphalt on side -1 (left) or 1, with its -z towards the road.
  Pose Beside(float distance, float side, float setback) const;
  // A level strip between two offsets, `left` the lesser.
  Shape Strip(float from, float to, float left, float right) const;
  float DistanceTo(Vec3 point) const;
  // Whether the centre line comes nearer the point than `reach`: DistanceTo(point) < reach, the quicker for
  // a point nowhere near the road.
  bool IsWithin(Vec3 point, float reach) const;

  float halfWidth;
  bool isRing;

 private:
  Vec3 PointAt(float distance) const;

  Path points_;
  float spacing_;
  Bounds bounds_;  // of the centre line
};

// The same line with its points evenly spread, at most `spacing` apart.
Path Resampled(const Path& line, float spacing);

struct Site {
  explicit Site(App& app);

  // Whether the point is on, or within `margin` of, a road other than this one.
  bool IsAtJunction(const Course& road, Vec3 point, float margin) const;

  SceneryBuilder scenery;
  Flora flora;
  LandRegister land;
  Random random{2024};
  TownLayout layout;
  std::vector<Course> roads;  // the ring first
};

// Among houses, as opposed to fields.
bool IsBuiltUp(Vec3 point);

inline constexpr float kRiverHalfWidth = 18;  // to the top of its banks
// The z of the middle of the river.
float RiverLine(float x);
MeshPtr RiverSurface();

// The steps, in the order they are taken: each builds on land that those before it left free.
void LayTerrain(Site& site);
void LayRoads(Site& site);
void PlaceLandmarks(Site& site);
void LineRoads(Site& site);
void FillCountryside(Site& site);

// The plants of one rice field, 24 by 30 metres from its front edge's middle: grown, or young in a
// flooded field. Near by and further off.
inline constexpr Vec2 kRiceField{24, 30};
PropKind RicePlants(bool young);

}  // namespace palun::town
