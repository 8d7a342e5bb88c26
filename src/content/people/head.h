// Hair and helmets, modelled about the head's joint and coloured by vertex.
#pragma once

#include "engine/modelling/shape.h"

namespace palun::anatomy {

enum class HelmetCut { OpenFace, Retro, FullFace, Trail };
enum class HairCut { Fringe, Spiky, Ponytail, Long, Mohawk, Curly, Hijab };

Shape HelmetShape(HelmetCut cut, Color main, Color trim);
// Under a helmet, hair is pressed flat.
Shape HairShape(HairCut cut, Color color, bool underHelmet);

}  // namespace palun::anatomy
