#pragma once

#include "content/places/kit/prefab.h"
#include "engine/render/material.h"

namespace palun {

class App;

// All are matte, and their textures nearly white: the colour is in the vertices. Fabric::Sign comes
// without its texture.
Material SceneryMaterial(App& app, Fabric fabric);

// Metres after which the texture of a fabric that is laid over the map repeats; 0 for the others.
float GroundTileSize(Fabric fabric);

}  // namespace palun
