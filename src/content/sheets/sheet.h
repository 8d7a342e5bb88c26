// Contact sheets: grids of small scenes, rendered by palunsim-sheets to judge models by eye.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace palun {

class Camera;
class Scene;

struct Sheet {
  struct Cell {
    std::function<void(Scene&)> build;
    float seconds = 0;  // of game time to run before the picture is taken
  };

  std::string name;
  int columns = 3;
  glm::ivec2 cellSize{640, 400};
  std::vector<Cell> cells;
};

std::vector<Sheet> AllSheets();

// A neutral floor at y = 0 under the default sky, with a sun and shadows fit for something bike-sized.
void AddStudio(Scene& scene);
Camera& AddCamera(Scene& scene, Vec3 position, Vec3 lookAt, float fieldOfView = 30);

}  // namespace palun
