#include "content/places/kit/contact_shadow.h"

#include "engine/app.h"
#include "engine/modelling/shapes.h"
#include "engine/physics/physics.h"
#include "engine/render/lighting.h"
#include "engine/render/renderers.h"

namespace palun {
namespace {

constexpr float kReach = 3;       // metres below the object that the ground is looked for
constexpr float kLift = 0.025f;   // above the ground, against flicker
constexpr float kFadeHeight = 2;  // metres above the ground at which it is gone

// A square of side 2 in the ground's plane, its picture a round patch whose cover falls smoothly to
// nothing at the rim. Four corners, so that a coarser copy of it far away keeps its shape.
MeshPtr BlobMesh() { return Quad(Vec2(2)).Rotate(90, 0, 0).ToMesh(); }

TexturePtr BlobTexture() {
  constexpr int kSide = 64;
  Texture texture{.name = "Contact Shadow", .repeat = false};
  texture.image = Image(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const Vec2 at = (Vec2(float(x), float(y)) + 0.5f) / (kSide / 2.0f) - 1.0f;
      const float fall = std::max(0.0f, 1 - glm::dot(at, at));
      texture.image.At(x, y) = kWhite.WithAlpha(fall * fall);
    }
  }
  return std::make_shared<Texture>(std::move(texture));
}

// How dark the night is, from none by day and at dusk to 1.
float Night(Scene& scene) {
  float stars = 0;
  bool found = false;
  scene.ForEachLive<Environment>([&](const Environment& air) {
    if (!std::exchange(found, true)) stars = air.indoors ? 0 : air.sky.stars;
  });
  return stars;
}

}  // namespace

void ContactShadow::OnCreate() {
  AssetCache& assets = GetApp().Assets();
  Object& patch = Self().AddChild("Bayangan");
  auto& renderer = patch.Add<MeshRenderer>(
      assets.Get<Mesh>("shadow/blob", BlobMesh),
      std::make_shared<Material>(Material{.name = "Contact Shadow",
                                          .color = kBlack,
                                          .texture = assets.Get<Texture>("shadow/blob", BlobTexture),
                                          .unlit = true,
                                          .blend = Blend::Alpha,
                                          .twoSided = true,
                                          .decalLayer = 7}));
  renderer.castsShadows = renderer.receivesShadows = false;
  patch.SetActive(false);
  patch_ = patch;
}

void ContactShadow::OnLateUpdate(float /*dt*/) {
  if (!patch_) return;
  const float night = Night(GetScene());
  const Vec3 from = Self().Position() + kUp * 0.5f;
  const auto ground =
      night > 0.02f
          ? GetApp().Service<Physics>().Raycast(
                {from, -kUp}, kReach, {.layers = MaskOf(Layer::Default, Layer::Ground), .ignore = &Self()})
          : std::nullopt;
  const float height = ground ? std::max(0.0f, ground->distance - 0.5f) : kFadeHeight;
  const float cover = darkness * night * (1 - height / kFadeHeight);
  if (cover <= 0.01f) {
    patch_->SetActive(false);
    return;
  }
  patch_->SetActive(true);
  const Vec3 along = ProjectOnPlane(Self().Forward(), ground->normal);
  const Quat lying = Length(along) > 0.01f ? LookRotation(Normalize(along), ground->normal)
                                           : FromToRotation(kUp, ground->normal);
  const float spread = 1 + 0.4f * height;
  patch_->SetPosition(ground->point + ground->normal * kLift).SetRotation(lying);
  patch_->SetLocalScale(Vec3(size.x, 1, size.y) * (0.5f * spread));
  patch_->Get<MeshRenderer>()->materials[0]->color = kBlack.WithAlpha(cover);
}

void ContactShadow::OnDisable() { SetActive(patch_.Get(), false); }

ContactShadow& AddBikeShadow(Object& bike, float wheelbase) {
  auto& shadow = bike.Add<ContactShadow>();
  shadow.size = {0.9f, wheelbase + 0.9f};
  shadow.darkness = 0.7f;
  return shadow;
}

ContactShadow& AddFootShadow(Object& person) {
  auto& shadow = person.Add<ContactShadow>();
  shadow.size = {0.75f, 0.65f};
  shadow.darkness = 0.55f;
  return shadow;
}

}  // namespace palun
