#pragma once

#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace palun {

class Button;
class UiImage;

// A board by the road, on a trigger. It shows a picture of the player's until the scene ends.
class ImageUploader : public Component {
 public:
  void UploadImage();
  void SaveMaterial();

  void OnStart() override;
  void OnTriggerEnter(Collider& other) override { OfferTo(other, true); }
  void OnTriggerExit(Collider& other) override { OfferTo(other, false); }

  Handle<Object> Objectnya, PopupImage;
  Handle<Button> LoadButton, SaveButton;
  Handle<UiImage> imagePreview;
  MaterialPtr objectMaterial;
  TexturePtr uploadedTexture;

 private:
  void OfferTo(const Collider& visitor, bool offered) const;
};

}  // namespace palun
