// What makes a family look like itself: its frame and panels.
#pragma once

#include "content/bikes/workshop.h"

namespace palun::bikes {

// A panel's right side that carries stripes or a photo, and the band of the side view that stripes fill.
struct Flank {
  Shape surface;
  Vec2 rear, front;
  float height = 0;
};

struct Bodywork {
  Piece frame;
  Piece fore, middle, aft;  // the panels that strip-down mode takes off
  Piece cowl;               // turns with the steering
  Piece frontFender;
  Flank foreFlank, aftFlank;
  Shape lens;  // the headlight's glass; of a pair, the right one
};

Bodywork StreetBodywork(const Bike& bike);
Bodywork UnderboneBodywork(const Bike& bike);
Bodywork SportBodywork(const Bike& bike);
Bodywork TrailBodywork(const Bike& bike);
Bodywork CityScooterBodywork(const Bike& bike);
Bodywork MaxiScooterBodywork(const Bike& bike);
Bodywork RetroScooterBodywork(const Bike& bike);
Bodywork BodyworkOf(const Bike& bike);

// Shared between families

// A rib of the body under the seat.
HullRib UnderSeat(const Bike& bike, float z, float bottom, float width);
// The body under the seat, from the tail's tip through these ribs, which run forwards.
Shape TailHull(const Bike& bike, std::vector<HullRib> ribs, float taper = -0.2f);
void AddTailLight(Piece& piece, const Bike& bike, const Shape& tail);
// Amber lamps on stalks.
void AddIndicators(Piece& piece, Vec3 root, float reach, float facing);
void AddFillerCap(Piece& piece, Vec3 position);
// The bike's headlamp in a housing of its own, centred on its lamp.
void AddLampBucket(Bodywork& body, const Bike& bike, Finish housing, float radius);
// The bike's headlamp let into the front of `nose`, with a dark surround, within the front view's box of
// `half` about `centre`.
void AddFlushLamp(Bodywork& body, Piece& panel, const Shape& nose, const Bike& bike, Vec2 centre, Vec2 half);
// The cover over the handlebar of a step-through; returns its shape.
Shape AddBarCowl(Piece& cowl, const Bike& bike, float reach);
// A curved screen whose middle runs from `foot` to `top`.
Shape Windscreen(Vec3 foot, Vec3 top, float width);
Piece CradleFrame(const Bike& bike);
Piece StepThroughFrame(const Bike& bike, float lowest);

}  // namespace palun::bikes
