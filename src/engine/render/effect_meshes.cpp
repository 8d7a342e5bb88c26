/*
 * Appends quads for particles and ribbons for lines to a mesh, and paints the puff and cloud
 * textures. The append functions keep what the mesh already holds, so a caller that wants a fresh
 * one clears it first. Vertices go in by pairs, and CloseQuad joins the latest two pairs.
 */
#include "engine/render/effect_meshes.h"

#include "engine/scene/object.h"

namespace palun {
namespace {

// Joins the last four vertices, given as two pairs.
void CloseQuad(Mesh& mesh) {
  // Corners 0 and 1 are the older pair, 2 and 3 the newer. With fewer than four vertices the
  // subtraction would wrap.
  const auto first = static_cast<uint32_t>(mesh.vertices.size() - 4);
  for (uint32_t corner : {0, 2, 1, 2, 3, 1}) mesh.indices.push_back(first + corner);
}

template <class Shade>
TexturePtr MakeTexture(int size, Shade shade) {
  auto texture =
      std::make_shared<Texture>(Texture{.image = Image(size, size), .filter = TextureFilter::Linear});
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) texture->image.At(x, y) = shade((Vec2(x, y) + 0.5f) / float(size));
  }
  return texture;
}

float CloudDensity(Vec2 uv) {
  float density = 0, weight = 0.52f;
  // Periods 6, 12, 24 and 48 get the weights 0.52, 0.26, 0.13 and 0.065, which add up to 0.975.
  for (int period = 6; period <= 48; period *= 2, weight /= 2)
    density += weight * Noise(uv * float(period), period);
  return density;
}

}  // namespace

void AppendParticles(const ParticleSystem& system, const Pose& camera, Mesh& mesh) {
  const ParticleSystem::Settings& settings = system.settings;
  for (auto [position, velocity, age] : system.Particles()) {
    if (settings.followsObject) {
      position = system.Self().ToWorldPoint(position);
      velocity = system.Self().ToWorldDirection(velocity);
    }
    const float life = age / settings.lifetime;
    const float radius = Lerp(settings.startSize, settings.endSize, life) / 2;
    // A puff at the lens would hide the game, and cost a whole screen of blending.
    const float clearance = InverseLerp(1.5f, 4, Distance(position, camera.position) / radius);
    if (clearance <= 0) continue;
    Color color = Lerp(settings.startColor, settings.endColor, life);
    // The second factor fades a particle in over the first eighth of its life: at 0.05 it is 0.4.
    color.a *= clearance * Clamp01(life * 8);

    Vec3 across = camera.rotation * kRight * radius, along = camera.rotation * kUp * radius;
    if (settings.streak > 0) {
      // Half the streak each way: speed 10 with a streak of 0.1 makes a quad 1 long. Its width is
      // then set square to both the motion and the line of sight.
      along = velocity * (settings.streak / 2);
      across = Normalize(Cross(along, position - camera.position)) * radius;
    }
    for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
      mesh.vertices.push_back(
          {position + across * corner.x + along * corner.y, kUp, corner / 2.0f + 0.5f, color});
    }
    CloseQuad(mesh);
  }
}

void AppendLine(const LineRenderer& line, Vec3 eye, Mesh& mesh) {
  const std::vector<Vec3>& points = line.points;
  for (size_t i = 0; i < points.size(); ++i) {
    // From the previous point to the next, so a joint splits the bend; the ends use their one
    // neighbour. A lone point would give no direction.
    const Vec3 direction = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
    const Vec3 across = Normalize(Cross(direction, line.flat ? kUp : eye - points[i])) * (line.width / 2);
    mesh.vertices.push_back({.position = points[i] - across, .color = line.color});
    mesh.vertices.push_back({.position = points[i] + across, .color = line.color});
    if (i > 0) CloseQuad(mesh);
  }
}

TexturePtr MakePuffTexture() {
  return MakeTexture(64, [](Vec2 uv) {
    // Falls to zero 0.488 from the centre, inside the texture's edge at 0.5, so the quad's border
    // does not show.
    const float falloff = SmoothStep(1 - Distance(uv, Vec2(0.5f)) * 2.05f);
    return kWhite.WithAlpha(falloff * Lerp(0.55f, 1, Noise(uv * 6.0f)));
  });
}

TexturePtr MakeCloudTexture() {
  return MakeTexture(256, [](Vec2 uv) {
    const float density = CloudDensity(uv);
    // Green compares the density with that a small diagonal step away: equal gives 0.6, 0.05 more
    // than there gives 0.8.
    return Color{density, Clamp01(0.6f + (density - CloudDensity(uv + 0.014f)) * 4), 0};
  });
}

}  // namespace palun
