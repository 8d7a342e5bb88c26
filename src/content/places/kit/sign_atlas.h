#pragma once

#include <map>
#include <string>

#include "engine/modelling/shape.h"
#include "engine/render/image.h"

namespace palun {

class App;

struct SignDesign {
  std::string title;
  std::string subtitle;  // may be empty
  Color ground;
  Color ink;
};

// Letters all the signs of a place on one texture, so that they are drawn together.
class SignAtlas {
 public:
  SignAtlas(App& app, int width, int height);

  // An upright board for Fabric::Sign, centred on the origin and read from -z. A design is painted once,
  // in the proportions of its first board. When the texture is full, or was drawn already and so let its
  // pixels go, boards come out blank and an error is logged.
  Shape Board(const SignDesign& design, Vec2 size, int pixelHeight = 64);
  // Makes any shape fit for Fabric::Sign, shining in one colour at night: a bulb or a light box.
  Shape Lit(Shape shape, Color color) const;

  const TexturePtr& GetTexture() const { return texture_; }

 private:
  struct Cell {
    Vec2 corner;  // pixels
    Vec2 size;
  };

  Cell Paint(const SignDesign& design, glm::ivec2 size);

  App& app_;
  TexturePtr texture_;
  std::map<std::string, Cell> cells_;
  glm::ivec2 cursor_;
  int rowHeight_;
};

}  // namespace palun
