#include "content/online/name_tag.h"

#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/scene/scene.h"
#include "modes/online/room/player_presence.h"

namespace palun {
namespace {

// Turns the tag to the camera. The local player's own tag would hang in the middle of their view, so only
// the others see it.
class FaceCamera : public Component {
 public:
  void OnLateUpdate(float /*dt*/) override {
    // The text makes its renderer when it is first set.
    if (!Self().IsRemote()) {
      if (auto* renderer = Self().Get<MeshRenderer>()) renderer->SetEnabled(false);
      return;
    }
    if (const Camera* camera = Camera::Current(GetScene())) Self().SetRotation(camera->Self().Rotation());
  }
};

}  // namespace

Object& AddNameTag(Object& root, float height) {
  Object& tag = root.AddChild("NameTag", {0, height, 0});
  tag.Add<FaceCamera>();
  auto& text = tag.Add<WorldText>();
  text.height = 0.26f;
  text.backing = Color::Hex(0x11141C, 0.75f);
  tag.Add<NicknameMabar>().nicknameText = text;
  return tag;
}

}  // namespace palun
