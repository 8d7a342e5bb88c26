#pragma once

#include "engine/modelling/shape.h"
#include "engine/render/image.h"

namespace palun {

struct JacketCloth {
  enum class Pattern { Track, Stitched, Flannel, Batik, Racing };

  Pattern pattern;
  Color main, trim;
};

// The picture on a jacket.
Image PaintFabric(const JacketCloth& fabric);
// The trunk and the right sleeve, with the UVs of that picture.
Shape JacketTrunk();
Shape JacketSleeve();

}  // namespace palun
