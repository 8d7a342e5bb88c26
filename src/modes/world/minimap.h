#pragma once

#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "modes/world/road_network.h"

namespace palun {

// A round window onto a picture of the world from above, centred on the live camera and turning with
// it, with a dotted route along the roads to the destination. It sits on that picture's UiImage.
class Minimap : public Component {
 public:
  void SetDestination(Object* destination);

  void OnLateUpdate(float dt) override;

  RoadNetwork roads;
  Bounds area;        // what the picture shows, with +z at its top
  float range = 170;  // metres from the middle to the rim
  std::vector<Handle<RectTransform>> dots;
  Handle<RectTransform> flag;  // stays on the rim while the destination is further off

 private:
  Handle<Object> destinationPoint_;
};

}  // namespace palun
