#pragma once

#include "content/bikes/workshop.h"
#include "engine/render/material.h"

namespace palun {
class App;
}

namespace palun::bikes {

// One material per Surface.
std::vector<MaterialPtr> SurfaceMaterials(App& app, MaterialPtr main, MaterialPtr secondPaint);

// These are white with their look in the texture, so a photo put in its place keeps its colours. Each
// call makes a new material.
MaterialPtr SeatCover(App& app, Color color);
MaterialPtr DecalPicture(App& app);
MaterialPtr PlatePicture(App& app);

}  // namespace palun::bikes
