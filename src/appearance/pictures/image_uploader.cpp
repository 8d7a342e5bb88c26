/*
 * Lets a player who enters the trigger pick a picture, see it in the pop-up and put it on the
 * board's material.
 */
#include "appearance/pictures/image_uploader.h"

#include "appearance/pictures/picture_file.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers.h"
#include "engine/ui/button.h"

namespace palun {

void ImageUploader::OnStart() {
  SetActive(Objectnya, false);
  SetActive(PopupImage, false);
  objectMaterial = Objectnya->Get<MeshRenderer>()->OwnMaterial();
  LoadButton->onClick.Add(*this, &ImageUploader::UploadImage);
  SaveButton->onClick.Add(*this, &ImageUploader::SaveMaterial);
}

void ImageUploader::OfferTo(const Collider& visitor, bool offered) const {
  const std::string& tag = visitor.Self().Tag();
  // Other colliders neither open nor close the pop-up.
  if (tag == "PlayerMotor" || tag == "PlayerWalk" || tag == "PlayerMobil") SetActive(PopupImage, offered);
}

void ImageUploader::UploadImage() {
  PickPicture(*this, "Select an image", "", [this](const std::string& path, const TexturePtr& picture) {
    // An empty path keeps the earlier pick. A path whose picture fails to load replaces that pick
    // with null, so a later save finds nothing to show.
    if (path.empty()) return;
    ShowPreview(imagePreview, uploadedTexture = picture);
    if (!picture) GetLog().Error("Failed to load texture from {}", path);
  });
}

void ImageUploader::SaveMaterial() {
  if (uploadedTexture) {
    ShowPicture(*objectMaterial, uploadedTexture);
    GetLog().Info("Material updated with uploaded image.");
  } else {
    GetLog().Warning("No image uploaded to save!");
  }
  // The board appears and the pop-up closes even when no picture was picked.
  SetActive(Objectnya, true);
  SetActive(PopupImage, false);
}

}  // namespace palun
