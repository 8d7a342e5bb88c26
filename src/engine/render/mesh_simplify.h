// Fewer triangles for the same picture: edge collapses ordered by quadric error.
#pragma once

#include "engine/render/mesh.h"

namespace palun {

// A copy of `mesh` with every corner of the original, and the middle of each of its edges and triangles,
// within `maxError` of the copy's surface, in the mesh's units; the copy lies about as near the original. Vertices are only taken away, never moved, and only where one smooth surface goes on all
// round them: vertices on an open edge, on a seam (a place where vertices of different normal, uv,
// colour or skin meet) or where sections meet stay, so paint, hard edges and closed surfaces stay as they
// are. What the kept triangles give a removed vertex must be its own normal and uv, near enough, and its
// colour and skin exactly. Triangles whose indices repeat or lie outside the vertices go; sections keep
// their order.
Mesh Simplify(const Mesh& mesh, float maxError);

}  // namespace palun
