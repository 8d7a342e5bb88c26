#include "appearance/pictures/picture_file.h"

#include "engine/storage/files.h"

namespace palun {

Result<TexturePtr> LoadPictureFile(const std::filesystem::path& file) {
  constexpr int kLongestSide = 1024;
  const Result<std::string> bytes = ReadFile(file);
  const Result<Image> image = bytes ? DecodeImage(*bytes) : Failure{bytes.Error()};
  if (!image) return Failure{image.Error()};
  return std::make_shared<Texture>(Texture{.name = file.stem(),
                                           .image = ShrinkToFit(*image, kLongestSide),
                                           .filter = TextureFilter::Trilinear,
                                           .anisotropy = 9});
}

}  // namespace palun
