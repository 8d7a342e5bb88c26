#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace palun {

// Sun and spot lights shine along their object's forward axis. The first live sun casts the shadows;
// each mesh is lit by the few point and spot lights that matter most to it. A sun below the horizon
// shines from the opposite point of the sky, as the moon.
class Light : public Component {
 public:
  enum class Kind { Sun, Point, Spot };

  Kind kind = Kind::Point;
  Color color = kWhite;
  float intensity = 1;
  float range = 10;      // metres
  float spotAngle = 60;  // the whole cone, degrees
};

struct Sky {
  Color zenith = Color::Hex(0x3C7FD8);
  Color horizon = Color::Hex(0xCFE3EE);      // also the colour of the fog
  Color ground = Color::Hex(0x6F6A55);       // what shiny things mirror below the horizon
  Color clouds = kWhite;                     // alpha is how much of the sky they cover
  Color skyLight = Color::Hex(0xB4C6E4);     // ambient light from above
  Color groundLight = Color::Hex(0x9A8E78);  // and from below
  float stars = 0;                           // 0..1; with stars the sun's disc is drawn as a moon
};

// The air and light of a scene. The first live one counts; without one, the defaults do.
class Environment : public Component {
 public:
  Sky sky;
  float ambientIntensity = 1;
  float exposure = 1;
  float fogDistance = 900;  // metres at which half of a surface's colour is haze
  float nightGlow = 0;      // 0..1, see Material::glowsAtNight
  float shadowRange = 45;   // metres around the view that get shadows; less is sharper
  bool indoors = false;     // shiny things mirror strip lights, and no sky is drawn
};

}  // namespace palun
