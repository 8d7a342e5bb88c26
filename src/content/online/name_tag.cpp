#include "content/online/name_tag.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "modes/online/room/player_presence.h"

namespace palun {
namespace {

class FaceCamera : public Component {
 public:
  void OnLateUpdate(float /*dt*/) override {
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
