/*
 * Holds, for each scene, a constant list of draw states: a pass, a set of feature flags, the
 * texture sampling and a layer. WithGroundLayers puts the ground's states first and the scene's
 * own after them, and With appends a further list, which is how the town and the race share the
 * riders. The lists are filled during static initialisation, so a static initialiser in another
 * source file must not read them. Nothing here sorts the states or removes duplicates.
 */
#include "content/scenes/first_frames.h"

#include <array>
#include <span>

namespace palun {

namespace {

// The ground's painted layers, one over another (roads, their markings, what lies on them): each drawn
// lit by `light` where lamps or the sun's shadows reach it and plain where not. `lightsTop` says whether
// the topmost, untextured layer comes lit too.
std::vector<DrawState> WithGroundLayers(uint32_t light, bool lightsTop,
                                        std::initializer_list<DrawState> rest) {
  constexpr TextureSampling kTiled{TextureFilter::Mipmapped, true, true, true};
  std::vector<DrawState> states;
  // With `lightsTop` the ground takes six states, a lit and a plain one for each of layers 4, 3
  // and 2. Without it layer 4 comes plain only, which makes five.
  if (lightsTop) states.push_back({DrawPass::Solid, light, {}, 4});
  states.push_back({DrawPass::Solid, 0, {}, 4});
  // Layer 1 is not included: a scene that draws on it lists that state itself, as the town does.
  for (const int layer : {3, 2}) {
    states.push_back({DrawPass::Solid, kTextured | light, kTiled, layer});
    states.push_back({DrawPass::Solid, kTextured, kTiled, layer});
  }
  states.insert(states.end(), rest);
  return states;
}

// Bikes and their riders after dark, each lit by up to two lamps.
const std::array<DrawState, 6> kRidersAfterDark{{
    {DrawPass::Solid, kShiny | kTwoLamps},
    {DrawPass::Solid, kTextured | kCutout | kShiny | kTwoLamps, {TextureFilter::Mipmapped, true, true, true}},
    {DrawPass::Solid, kTextured | kShiny | kTwoLamps, {TextureFilter::Mipmapped, true, true, true}},
    {DrawPass::Solid,
     kSkinned | kTextured | kShiny | kTwoLamps,
     {TextureFilter::Mipmapped, false, false, false}},
    {DrawPass::Solid, kSkinned | kTwoLamps},
    {DrawPass::Solid, kSkinned | kShiny | kTwoLamps},
}};

// Takes `states` by value, so a temporary list is moved in, extended and moved out again without
// copying its elements. The span accepts an array or a vector of any length.
std::vector<DrawState> With(std::vector<DrawState> states, std::span<const DrawState> more) {
  states.insert(states.end(), more.begin(), more.end());
  return states;
}

}  // namespace

// Six ground states, 17 of the town's own and six for the riders make 29. The layer and the
// sampling are part of a state, so equal flags can rightly appear more than once: plain Solid with
// no flags is listed both on layer 4 and without a layer.
const std::vector<DrawState> kTownFirstFrame =
    With(WithGroundLayers(
             kTwoLamps, true,
             {
                 {DrawPass::Solid, kTextured, {TextureFilter::Mipmapped, true, true, true}, 1},
                 {DrawPass::Solid, kTwoLamps},
                 {DrawPass::Solid, kTextured | kTwoLamps, {TextureFilter::Mipmapped, true, true, true}},
                 {DrawPass::Solid, 0},
                 {DrawPass::Solid, kInstanced | kTwoLamps},
                 {DrawPass::Solid, kInstanced},
                 {DrawPass::Solid, kTextured, {TextureFilter::Mipmapped, true, true, true}},
                 {DrawPass::Solid, kTextured | kShiny, {TextureFilter::Mipmapped, true, true, true}},
                 {DrawPass::Sky, kStars | kSky},
                 {DrawPass::Blended, kTextured | kAdditive, {TextureFilter::Linear, true, true, true}, 5},
                 {DrawPass::Blended,
                  kTextured | kAdditive | kTwoLamps,
                  {TextureFilter::Linear, true, true, true},
                  5},
                 {DrawPass::Blended, kTextured | kUnlit, {TextureFilter::Mipmapped, false, true, true}, 7},
                 {DrawPass::Blended, kTextured | kUnlit, {TextureFilter::Mipmapped, false, true, true}},
                 {DrawPass::Blended, kUnlit},
                 {DrawPass::Blended, kShiny | kTwoLamps},
                 {DrawPass::Overlay, kTextured | kOverlay, {TextureFilter::Linear, false, false, false}},
                 {DrawPass::Overlay, kTextured | kOverlay, {TextureFilter::Mipmapped, false, false, false}},
             }),
         kRidersAfterDark);

// The ground and much of the scenery take four lamps here, but the riders come from the shared
// list and keep two. A change to that list therefore reaches both the town and the race.
const std::vector<DrawState> kRaceFirstFrame = With(
    WithGroundLayers(
        kFourLamps, true,
        {
            {DrawPass::Solid, kShiny | kFourLamps},
            {DrawPass::Solid, kTextured | kShiny | kTwoLamps, {TextureFilter::Mipmapped, true, false, false}},
            {DrawPass::Solid, 0},
            {DrawPass::Solid, kInstanced | kTwoLamps},
            {DrawPass::Solid, kFourLamps},
            {DrawPass::Solid, kInstanced | kFourLamps},
            {DrawPass::Solid, kInstanced},
            {DrawPass::Solid, kTextured | kFourLamps, {TextureFilter::Mipmapped, true, true, false}},
            {DrawPass::Solid, kTextured, {TextureFilter::Mipmapped, true, true, false}},
            {DrawPass::Solid, kTextured, {TextureFilter::Mipmapped, true, true, true}},
            {DrawPass::Solid, kTextured | kFourLamps, {TextureFilter::Mipmapped, true, true, true}},
            {DrawPass::Solid, kUnlit},
            {DrawPass::Sky, kStars | kSky},
            {DrawPass::Blended,
             kTextured | kAdditive | kFourLamps,
             {TextureFilter::Linear, true, true, true},
             5},
            {DrawPass::Blended, kTextured | kUnlit, {TextureFilter::Mipmapped, false, true, true}, 7},
            {DrawPass::Blended, kTextured | kUnlit, {TextureFilter::Mipmapped, false, true, true}},
        }),
    kRidersAfterDark);

// Lit by a shadow-casting light instead of lamps, so the ground's flag is kShadowed and the list
// needs a ShadowMap state for drawing the casters' depth. The top ground layer comes plain only,
// and the sky is listed without kStars.
const std::vector<DrawState> kStripRoomFirstFrame = WithGroundLayers(
    kShadowed, false,
    {
        {DrawPass::ShadowMap, kInstanced | kDepthOnly},
        {DrawPass::Solid, kInstanced},
        {DrawPass::Solid, kInstanced | kShadowed},
        {DrawPass::Solid, kTextured | kShadowed, {TextureFilter::Mipmapped, true, true, false}},
        {DrawPass::Solid, 0},
        {DrawPass::Solid, kTextured, {TextureFilter::Mipmapped, true, true, false}},
        {DrawPass::Solid, kTextured, {TextureFilter::Mipmapped, true, true, true}},
        {DrawPass::Sky, kSky},
    });

// Same ground as the strip rooms. The textured, shiny and shadowed state is the very one that
// makes up the turntable's list, so a change to that kind of material touches both.
const std::vector<DrawState> kTestGroundFirstFrame = WithGroundLayers(
    kShadowed, false,
    {
        {DrawPass::ShadowMap, kInstanced | kDepthOnly},
        {DrawPass::Solid, kTextured | kShiny | kShadowed, {TextureFilter::Mipmapped, true, false, false}},
        {DrawPass::Solid, kTextured, {TextureFilter::Mipmapped, true, true, true}},
        {DrawPass::Solid, 0},
        {DrawPass::Solid, kInstanced},
        {DrawPass::Sky, kSky},
    });

// This list has no ground layers, so it is written out directly.
const std::vector<DrawState> kTurntableFirstFrame{
    {DrawPass::Solid, kTextured | kShiny | kShadowed, {TextureFilter::Mipmapped, true, false, false}},
};

}  // namespace palun
