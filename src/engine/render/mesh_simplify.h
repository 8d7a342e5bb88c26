// Fewer triangles for the same picture: edge collapses ordered by quadric error.
#pragma once

#include "engine/render/mesh.h"

namespace palun {

// A copy of `mesh` with fewer triangles: every corner of the original, and the middle of each of its
// edges and triangles, lies within `maxError` of the copy, in the mesh's units, and the copy about as
// near the original. Vertices are only taken away, never moved. Where vertices of different normal, uv
// or colour meet (a seam), they go together, each along its own side. Vertices on an open edge, where
// sections meet, or beside a vertex of another colour or skin stay, so hard edges, paint and closed
// surfaces stay as they are. What the triangles left give a removed vertex must be its own normal and
// uv, near enough. Triangles whose indices repeat or lie outside the vertices go; sections keep their
// order.
Mesh Simplify(const Mesh& mesh, float maxError);

}  // namespace palun
