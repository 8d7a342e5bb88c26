/*
 * Gives each bike its measurements by starting from its family's row and shifting a few points by
 * the numbers in its design. Wheels, fork, grips, the rider's seat, engine and exhaust are the
 * family's own, so bikes of one family differ here only in the tail, the rear half of the seat
 * and, on maxi scooters, the windscreen. In these coordinates +y is up and +z is forward, so
 * points behind the middle have a negative z. A field that a row leaves out keeps its default,
 * such as a zero screenTop or a lamp that does not steer.
 */
#include "content/bikes/bike_layout.h"

#include "content/bikes/bike_designs.h"

namespace palun {
namespace {

// clang-format off
// In the order of BikeFamily.
const BikeLayout kFamilyLayouts[kBikeFamilyCount] = {
    {  // Street
        .wheelbase = 1.30f, .frontRadius = 0.32f, .rearRadius = 0.32f, .frontWidth = 0.105f, .rearWidth = 0.135f,
        .sidewall = 0.085f, .rake = 26, .forkLength = 0.69f,
        .seat = {0, 0.78, -0.27}, .grip = {0.31, 1.02, 0.21}, .peg = {0.23, 0.32, -0.08},
        .pillionSeat = {0, 0.80, -0.62}, .pillionPeg = {0.24, 0.44, -0.42}, .torsoLean = 18,
        .forkTubeLength = 0.69f, .seatNose = {0, 0.80, -0.08}, .seatEnd = {0, 0.81, -0.78}, .seatWidth = 0.28f,
        .tail = {0, 0.76, -0.93}, .lamp = {0, 0.86, 0.57}, .lampSteers = true,
        .engine = {0, 0.36, 0.06}, .cylinderLean = 14, .armPivot = {0.105, 0.36, -0.20},
        .shockTop = {0.145, 0.68, -0.49}, .shockBottom = {0.125, 0.35, -0.60},
        .header = {{0.03, 0.58, 0.17}, {0.09, 0.55, 0.32}, {0.13, 0.21, 0.23}, {0.16, 0.21, -0.18}, {0.185, 0.25, -0.36}},
        .exhaustTip = {0.21, 0.39, -0.90}, .guard = {0.07, 0.42, 0.26}, .radiator = {0.13, 0.62, 0.27}},
    {  // Underbone
        .wheelbase = 1.24f, .frontRadius = 0.30f, .rearRadius = 0.30f, .frontWidth = 0.085f, .rearWidth = 0.105f,
        .sidewall = 0.07f, .rake = 26, .forkLength = 0.74f,
        .seat = {0, 0.76, -0.26}, .grip = {0.30, 1.00, 0.21}, .peg = {0.22, 0.30, -0.03},
        .pillionSeat = {0, 0.80, -0.58}, .pillionPeg = {0.23, 0.41, -0.40}, .torsoLean = 14,
        .forkTubeLength = 0.44f, .seatNose = {0, 0.76, -0.02}, .seatEnd = {0, 0.82, -0.74}, .seatWidth = 0.27f,
        .tail = {0, 0.77, -0.92}, .lamp = {0, 0.99, 0.42}, .lampSteers = true,
        .engine = {0, 0.32, -0.02}, .cylinderLean = 78, .armPivot = {0.095, 0.33, -0.22},
        .shockTop = {0.12, 0.63, -0.47}, .shockBottom = {0.115, 0.33, -0.58},
        .header = {{0.02, 0.33, 0.20}, {0.05, 0.20, 0.19}, {0.13, 0.18, -0.14}, {0.17, 0.23, -0.34}},
        .exhaustTip = {0.19, 0.37, -0.85}, .guard = {0.15, 0.42, 0.24}, .radiator = {0.17, 0.47, 0.06}},
    {  // Sport
        .wheelbase = 1.35f, .frontRadius = 0.31f, .rearRadius = 0.31f, .frontWidth = 0.115f, .rearWidth = 0.165f,
        .sidewall = 0.075f, .rake = 24, .forkLength = 0.66f,
        .seat = {0, 0.81, -0.26}, .grip = {0.28, 0.91, 0.33}, .peg = {0.22, 0.38, -0.24},
        .pillionSeat = {0, 0.90, -0.60}, .pillionPeg = {0.22, 0.56, -0.48}, .torsoLean = 42,
        .forkTubeLength = 0.66f, .seatNose = {0, 0.83, -0.10}, .seatEnd = {0, 0.92, -0.72}, .seatWidth = 0.26f,
        .tail = {0, 0.92, -0.95}, .screenTop = {0, 1.06, 0.47}, .lamp = {0, 0.80, 0.80},
        .engine = {0, 0.38, 0.04}, .cylinderLean = 24, .armPivot = {0.12, 0.40, -0.18},
        .shockTop = {0.075, 0.72, -0.27}, .shockBottom = {0.10, 0.39, -0.33},
        .header = {{0.03, 0.56, 0.20}, {0.05, 0.50, 0.30}, {0.06, 0.22, 0.22}, {0.12, 0.21, -0.24}, {0.19, 0.30, -0.42}},
        .exhaustTip = {0.22, 0.53, -0.85}, .guard = {0.18, 0.44, 0.22}, .radiator = {0.19, 0.47, -0.03}},
    {  // Trail
        .wheelbase = 1.38f, .frontRadius = 0.35f, .rearRadius = 0.335f, .frontWidth = 0.09f, .rearWidth = 0.12f,
        .sidewall = 0.08f, .rake = 27, .forkLength = 0.80f,
        .seat = {0, 0.87, -0.22}, .grip = {0.35, 1.14, 0.22}, .peg = {0.22, 0.39, -0.08},
        .pillionSeat = {0, 0.90, -0.56}, .pillionPeg = {0.22, 0.50, -0.40}, .torsoLean = 14,
        .forkTubeLength = 0.80f, .seatNose = {0, 0.94, 0.10}, .seatEnd = {0, 0.91, -0.68}, .seatWidth = 0.20f,
        .tail = {0, 0.91, -0.98}, .lamp = {0, 0.97, 0.52}, .lampSteers = true,
        .engine = {0, 0.43, 0.05}, .cylinderLean = 10, .armPivot = {0.10, 0.43, -0.19},
        .shockTop = {0.075, 0.71, -0.25}, .shockBottom = {0.08, 0.42, -0.31},
        .header = {{0.03, 0.65, 0.15}, {0.10, 0.62, 0.29}, {0.17, 0.55, 0.14}, {0.16, 0.58, -0.20}, {0.165, 0.66, -0.42}},
        .exhaustTip = {0.17, 0.78, -0.88}, .guard = {0.07, 0.48, 0.25}, .radiator = {0.13, 0.68, 0.24}},
    {  // CityScooter
        .wheelbase = 1.26f, .frontRadius = 0.26f, .rearRadius = 0.26f, .frontWidth = 0.095f, .rearWidth = 0.115f,
        .sidewall = 0.075f, .rake = 26, .forkLength = 0.80f,
        .seat = {0, 0.75, -0.26}, .grip = {0.30, 1.01, 0.19}, .peg = {0.12, 0.30, 0.13},
        .pillionSeat = {0, 0.80, -0.58}, .pillionPeg = {0.24, 0.39, -0.34}, .torsoLean = 8,
        .forkTubeLength = 0.38f, .seatNose = {0, 0.75, -0.03}, .seatEnd = {0, 0.81, -0.75}, .seatWidth = 0.30f,
        .tail = {0, 0.75, -0.93}, .lamp = {0, 0.68, 0.68},
        .engine = {0, 0.27, -0.27}, .cylinderLean = 80, .armPivot = {0.10, 0.27, -0.26},
        .shockTop = {0.125, 0.62, -0.58}, .shockBottom = {0.12, 0.30, -0.68},
        .header = {{0.03, 0.26, -0.06}, {0.07, 0.15, -0.12}, {0.16, 0.16, -0.30}, {0.19, 0.22, -0.42}},
        .exhaustTip = {0.21, 0.36, -0.88}, .guard = {0.18, 0.40, 0.33}, .radiator = {0.16, 0.31, -0.30}},
    {  // MaxiScooter
        .wheelbase = 1.35f, .frontRadius = 0.27f, .rearRadius = 0.27f, .frontWidth = 0.115f, .rearWidth = 0.145f,
        .sidewall = 0.085f, .rake = 26, .forkLength = 0.78f,
        .seat = {0, 0.77, -0.27}, .grip = {0.32, 1.04, 0.19}, .peg = {0.19, 0.31, 0.14},
        .pillionSeat = {0, 0.86, -0.62}, .pillionPeg = {0.28, 0.41, -0.36}, .torsoLean = 4,
        .forkTubeLength = 0.40f, .seatNose = {0, 0.77, 0.00}, .seatEnd = {0, 0.87, -0.81}, .seatWidth = 0.35f,
        .tail = {0, 0.78, -1.00}, .screenTop = {0, 1.22, 0.43}, .lamp = {0, 0.72, 0.80},
        .engine = {0, 0.28, -0.30}, .cylinderLean = 80, .armPivot = {0.115, 0.28, -0.29},
        .shockTop = {0.14, 0.64, -0.62}, .shockBottom = {0.135, 0.31, -0.73},
        .header = {{0.03, 0.27, -0.09}, {0.07, 0.15, -0.15}, {0.18, 0.16, -0.33}, {0.21, 0.22, -0.45}},
        .exhaustTip = {0.23, 0.38, -0.94}, .guard = {0.23, 0.42, 0.34}, .radiator = {0.18, 0.31, -0.35}},
    {  // RetroScooter
        .wheelbase = 1.28f, .frontRadius = 0.24f, .rearRadius = 0.24f, .frontWidth = 0.105f, .rearWidth = 0.115f,
        .sidewall = 0.08f, .rake = 24, .forkLength = 0.83f,
        .seat = {0, 0.78, -0.27}, .grip = {0.30, 1.03, 0.22}, .peg = {0.13, 0.28, 0.14},
        .pillionSeat = {0, 0.80, -0.56}, .pillionPeg = {0.25, 0.31, -0.22}, .torsoLean = 5,
        .forkTubeLength = 0.25f, .seatNose = {0, 0.78, -0.06}, .seatEnd = {0, 0.80, -0.73}, .seatWidth = 0.30f,
        .tail = {0, 0.62, -0.92}, .lamp = {0, 1.03, 0.42}, .lampSteers = true,
        .engine = {0, 0.26, -0.29}, .cylinderLean = 80, .armPivot = {0.10, 0.25, -0.28},
        .shockTop = {0.135, 0.50, -0.72}, .shockBottom = {0.135, 0.22, -0.77},
        .header = {{0.03, 0.25, -0.08}, {0.07, 0.14, -0.14}, {0.16, 0.15, -0.32}, {0.19, 0.18, -0.44}},
        .exhaustTip = {0.22, 0.22, -0.88}, .guard = {0.19, 0.42, 0.34}, .radiator = {0.17, 0.27, -0.33}},
};
// clang-format on

}  // namespace

// Makes a new copy on each call, header corners included, so a caller may alter its result. The
// family table holds vectors and is therefore filled at start-up, not at compile time; a static
// initialiser in another file must not call this, as the table may not be filled by then.
BikeLayout LayoutOfBike(int bike) {
  // The number indexes the span directly, so it has to lie between 0 and one below the span's
  // size.
  const BikeDesign& design = BikeDesigns()[bike];
  // A family's number is its row, so the rows and the enum must change together. The copy matters:
  // the lines below add to it, and added to a shared row the shifts would pile up from call to
  // call.
  BikeLayout layout = kFamilyLayouts[int(design.family)];
  // A wider maxi scooter gets a taller screen, 0.8 cm for each hundredth of bulk: 1.10 gives 1.22
  // + 0.08 = 1.30 m, 0.94 gives 1.172 m, and 1 keeps the family's height. The test on the family
  // also keeps screenTop at zero on bikes without a windscreen, where another value would count as
  // having one. Sport bikes have a screen too, but it keeps its height whatever their bulk.
  if (design.family == BikeFamily::MaxiScooter) layout.screenTop.y += (design.bulk - 1) * 0.8f;
  // The reach is subtracted because the tail points to -z, so a negative reach draws the tip in.
  // Half of the seat step goes into the tail, so that the bodywork follows a raised seat part of
  // the way. Petir 250, with rise 0.04, step 0.04 and reach -0.06, moves the sport tail from y
  // 0.92, z -0.95 to y 0.98, z -0.89.
  layout.tail += Vec3(0, design.tailRise + design.seatStep * 0.5f, -design.tailReach);
  // The tail's rise fades towards the front: it counts in full at the tip, 0.6 at the end of the
  // seat, 0.4 under the pillion and not at all at the rider's seat or the seat's nose. The step
  // counts in full on the pillion's part. The seat of Petir 250 ends at 0.92 + 0.024 + 0.04 =
  // 0.984 m.
  layout.seatEnd.y += design.tailRise * 0.6f + design.seatStep;
  // For Petir 250 this gives 0.90 + 0.016 + 0.04 = 0.956 m. The pillion's peg is not moved, so a
  // raised seat also leaves more room for the legs.
  layout.pillionSeat.y += design.tailRise * 0.4f + design.seatStep;
  return layout;
}

}  // namespace palun
