// Geometry that depends on where the camera is.
#pragma once

#include "engine/render/particles.h"
#include "engine/render/renderers.h"

namespace palun {

void AppendParticles(const ParticleSystem& system, const Pose& camera, Mesh& mesh);
void AppendLine(const LineRenderer& line, Vec3 eye, Mesh& mesh);

// A white, ragged disc that fades towards its rim.
TexturePtr MakePuffTexture();
// Tiling cloud density in red, and the same lit from one side in green.
TexturePtr MakeCloudTexture();

}  // namespace palun
