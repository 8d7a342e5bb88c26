/*
 * Keeps the ground rules that the rest of the town is built by: which land is taken, where a road
 * runs, and what counts as a junction or as town. Land is a grid of flags that claims set and
 * nothing here clears, so whoever claims first keeps the place. A road is an evenly spaced line of
 * points, and positions on it are given as a distance along and an offset to the right. Builders
 * turn these into a pose, test it against the land and the other roads, and then claim it.
 */
#include "content/places/town/site.h"

namespace palun::town {
namespace {

constexpr float kCellSide = 2;
constexpr auto kColumns = size_t((kMapMax.x - kMapMin.x) / kCellSide);
constexpr auto kRows = size_t((kMapMax.y - kMapMin.y) / kCellSide);
// One past the last real cell. It stands for everywhere outside the map.
constexpr size_t kOffMap = kColumns * kRows;

size_t CellAt(Vec3 point) {
  const Vec2 cell = (Vec2(point.x, point.z) - kMapMin) / kCellSide;
  // Tested before the casts, as a negative number cannot be turned into a size_t.
  if (cell.x < 0 || cell.y < 0 || cell.x >= kColumns || cell.y >= kRows) return kOffMap;
  return size_t(cell.y) * kColumns + size_t(cell.x);
}

// Visits a lot's cells while `visit` returns true. Samples are closer than cells, to miss none of a turned
// lot.
template <class Visit>
bool AllCells(const Lot& lot, Visit visit) {
  const Vec2 size = lot.max - lot.min;
  // A side of 10 gets 8 steps of 1.25. At least one step is taken, so a lot of no size still has
  // its point visited and nothing is divided by zero.
  const glm::ivec2 steps = glm::max(glm::ceil(size / (kCellSide * 0.7f)), Vec2(1));
  const Vec3 corner = Within(lot.pose, {{lot.min.x, 0, lot.min.y}}).position;
  const Vec3 across = lot.pose.rotation * kRight * (size.x / float(steps.x));
  const Vec3 along = lot.pose.rotation * kForward * (size.y / float(steps.y));
  for (int z = 0; z <= steps.y; ++z) {
    for (int x = 0; x <= steps.x; ++x) {
      if (!visit(CellAt(corner + across * float(x) + along * float(z)))) return false;
    }
  }
  return true;
}

}  // namespace

// The cell for off the map is taken from the outset, so a lot that sticks out over the edge is
// never free.
LandRegister::LandRegister() : taken_(kOffMap + 1) { taken_[kOffMap] = 1; }

bool LandRegister::IsFree(const Lot& lot) const {
  return AllCells(lot, [&](size_t cell) { return !taken_[cell]; });
}

void LandRegister::Claim(const Lot& lot) {
  // The assignment yields 1, which counts as true and keeps the visit going through the whole lot.
  AllCells(lot, [&](size_t cell) { return taken_[cell] = 1; });
}

bool LandRegister::TryClaim(const Lot& lot) {
  if (!IsFree(lot)) return false;
  Claim(lot);
  return true;
}

// Rounds the number of pieces up, so they are never longer than asked and the last ends on the
// line's end: a length of 100 at 8 gives 13 pieces of 7.69. The line needs two points or more and
// some length.
Path Resampled(const Path& line, float spacing) {
  std::vector<float> marks{0};
  for (size_t i = 1; i < line.size(); ++i) marks.push_back(marks.back() + Distance(line[i - 1], line[i]));
  const int pieces = int(std::ceil(marks.back() / spacing));
  Path even;
  size_t next = 1;
  for (int i = 0; i <= pieces; ++i) {
    const float mark = marks.back() * float(i) / float(pieces);
    while (next + 1 < marks.size() && marks[next] < mark) ++next;
    even.push_back(Lerp(line[next - 1], line[next], InverseLerp(marks[next - 1], marks[next], mark)));
  }
  return even;
}

// The first gap stands for them all, so the centre line has to come evenly spaced, as from
// Resampled.
Course::Course(const TownRoad& road, Ends ends)
    : halfWidth(road.width / 2),
      isRing(ends == Ends::Closed),
      points_(road.centreLine),
      spacing_(Distance(points_[0], points_[1])) {
  if (isRing) points_.push_back(points_.front());
  for (const Vec3& point : points_) bounds_.Add(point);
}

Vec3 Course::PointAt(float distance) const {
  const float along = (isRing ? Repeat(distance, Length()) : std::clamp(distance, 0.0f, Length())) / spacing_;
  // At the very end of the line this holds i to the last piece, and the Lerp then runs to its full
  // 1.
  const size_t i = std::min(size_t(along), points_.size() - 2);
  return Lerp(points_[i], points_[i + 1], along - float(i));
}

Pose Course::At(float distance, float offset) const {
  // Looks half a gap back and half a gap ahead, so the heading turns gradually through a bend
  // instead of jumping at the points.
  const Quat heading = LookRotation(PointAt(distance + spacing_ / 2) - PointAt(distance - spacing_ / 2));
  return {PointAt(distance) + heading * kRight * offset, heading};
}

Pose Course::Beside(float distance, float side, float setback) const {
  // Turned to face away from the road, so a lot's depth runs outwards from it.
  return Within(At(distance, side * (halfWidth + setback)), Facing(kZero, side * 90));
}

Shape Course::Strip(float from, float to, float left, float right) const {
  return Quad(At(to, left).position, At(to, right).position, At(from, right).position,
              At(from, left).position);
}

// Skips pieces that cannot matter. With 10 the nearest so far, a piece 90 away and a spacing of 8,
// the next one measured is 10 further on.
float Course::DistanceTo(Vec3 point) const {
  float nearest = 1e9f;
  for (size_t i = 1; i < points_.size(); ++i) {
    const Vec3 piece = points_[i] - points_[i - 1], relative = point - points_[i - 1];
    const float distance =
        palun::Length(relative - piece * Clamp01(Dot(relative, piece) / LengthSquared(piece)));
    nearest = std::min(nearest, distance);
    // The line cannot come nearer faster than it runs.
    i += size_t(std::max((distance - nearest) / spacing_ - 1, 0.0f));
  }
  return nearest;
}

bool Course::IsWithin(Vec3 point, float reach) const {
  // The line is nowhere nearer than its bounds; the centimetre covers rounding in DistanceTo.
  return bounds_.DistanceTo(point) < reach + 0.01f && DistanceTo(point) < reach;
}

Site::Site(App& app) : scenery(app, {2048, 1024}), flora(scenery) {}

bool Site::IsAtJunction(const Course& road, Vec3 point, float margin) const {
  return std::ranges::any_of(roads, [&](const Course& other) {
    // The margin counts from the edge of the other road's asphalt, not from its centre line.
    return &other != &road && other.IsWithin(point, other.halfWidth + margin);
  });
}

bool IsBuiltUp(Vec3 point) {
  struct Settlement {
    Vec3 centre;
    float radius;
  };
  // Circles on the ground. The first makes the long straight town from about z = -240 to 360.
  static constexpr std::array<Settlement, 6> kSettlements{{{{10, 0, 60}, 300},
                                                           {{0, 0, 800}, 90},
                                                           {{560, 0, 1200}, 120},
                                                           {{1200, 0, 380}, 110},
                                                           {{340, 0, -600}, 120},
                                                           {{700, 0, 290}, 70}}};
  return std::ranges::any_of(kSettlements,
                             [&](const Settlement& s) { return Distance(point, s.centre) < s.radius; });
}

}  // namespace palun::town
