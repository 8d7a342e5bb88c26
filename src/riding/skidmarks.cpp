/*
 * Draws tyre marks as one mesh whose slots are reused in a ring. A wheel hands in the index it got
 * last time; if that section is near enough, a quad joins the two, and the new index goes back to
 * the caller. Changes gather during the frame and are announced once in the late update.
 */
#include "riding/skidmarks.h"

#include "engine/render/renderers.h"
#include "engine/scene/object.h"

namespace palun {
namespace {

// Compared with squared lengths, so the longest joint is about 3.2 times the least distance, not
// ten times.
constexpr float kLongestJointSquare = SkidmarkController::MinDistanceSquare * 10;
constexpr float kBoundsHalfSize = 5000;  // everywhere, so that they never have to be worked out

}  // namespace

void SkidmarkController::OnCreate() {
  // Vertices are written in world coordinates, so an object away from the origin would shift every
  // mark.
  if (Self().Position() != kZero) Self().SetWorldPose({});
}

void SkidmarkController::OnStart() {
  skidmarks_.resize(MaxSkidMarks);
  marksMesh = std::make_shared<Mesh>();
  marksMesh->vertices.resize(size_t{MaxSkidMarks} * 4);
  marksMesh->indices.resize(size_t{MaxSkidMarks} * 6);
  marksMesh->sections = {{0, 0}};  // grows with the ring: slots not yet used are not drawn
  marksMesh->bounds = {Vec3(-kBoundsHalfSize), Vec3(kBoundsHalfSize)};

  auto& renderer = Self().GetOrAdd<MeshRenderer>();
  renderer.mesh = marksMesh;
  renderer.SetMaterial(SkidmarkMaterial);
  renderer.castsShadows = renderer.receivesShadows = false;
}

int SkidmarkController::AddSkidMark(Vec3 position, Vec3 normal, float opacity, int lastIndex) {
  // Written as a negation so that a NaN is turned away along with negative values.
  if (!(opacity >= 0)) return -1;
  // The cast rounds down: an opacity below 1/255 becomes alpha 0, for which the other overload
  // returns -1 and ends the strip.
  const auto alpha = static_cast<uint8_t>(std::min(opacity, MaxOpacity) * 255);
  return AddSkidMark(position, normal, Color32(0, 0, 0, alpha), lastIndex);
}

int SkidmarkController::AddSkidMark(Vec3 position, Vec3 normal, Color32 colour, int lastIndex) {
  if (colour.a == 0 || skidmarks_.empty()) return -1;
  SkidMarkSection section{
      .Pos = position + normal * contact_Offset, .Normal = normal, .Colour = colour, .LastIndex = -1};
  if (InRange(lastIndex, skidmarks_)) {
    SkidMarkSection& previous = skidmarks_[lastIndex];
    const Vec3 joint = section.Pos - previous.Pos;
    // Too short a joint uses no slot; the caller keeps its old index and the distance goes on
    // growing from there.
    if (LengthSquared(joint) < MinDistanceSquare) return lastIndex;
    // Beyond this length the section is stored unlinked and starts a new strip.
    if (LengthSquared(joint) <= kLongestJointSquare) {
      const Vec3 left = Normalize(Cross(joint, normal)) * (SkidmarkWidth / 2);
      section.Posl = section.Pos + left;
      section.Posr = section.Pos - left;
      section.LastIndex = lastIndex;
      if (previous.LastIndex == -1) {  // a strip's first section had no direction to find its edges by
        previous.Posl = section.Posl;
        previous.Posr = section.Posr;
      }
      WriteQuad(previous, section);
    }
  }
  skidmarks_[markIndex] = section;
  // Returns the slot just filled and moves on; after the last one comes 0, which overwrites the
  // oldest section.
  return std::exchange(markIndex, (markIndex + 1) % MaxSkidMarks);
}

void SkidmarkController::WriteQuad(const SkidMarkSection& from, const SkidMarkSection& to) {
  // Slot 2 owns vertices 8 to 11 and indices 12 to 17, so this must run before markIndex moves on.
  const auto slot = static_cast<uint32_t>(markIndex);
  const uint32_t first = slot * 4;
  Vertex* corners = &marksMesh->vertices[first];
  corners[0] = {from.Posl, from.Normal, {0, 0}, from.Colour};
  corners[1] = {from.Posr, from.Normal, {1, 0}, from.Colour};
  corners[2] = {to.Posl, to.Normal, {0, 1}, to.Colour};
  corners[3] = {to.Posr, to.Normal, {1, 1}, to.Colour};
  std::ranges::copy(std::array{first, first + 2, first + 1, first + 2, first + 3, first + 1},
                    &marksMesh->indices[size_t{slot} * 6]);
  marksMesh->sections[0].count = std::max(marksMesh->sections[0].count, (slot + 1) * 6);
  meshUpdated = true;
}

void SkidmarkController::OnLateUpdate(float /*dt*/) {
  // Raises the revision once per frame, however many quads were written.
  if (std::exchange(meshUpdated, false)) ++marksMesh->revision;
}

}  // namespace palun
