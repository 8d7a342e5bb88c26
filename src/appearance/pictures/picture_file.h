#pragma once

#include <filesystem>

#include "engine/render/image.h"

namespace palun {

// One of the player's pictures as a smoothly filtered texture, named after the file.
Result<TexturePtr> LoadPictureFile(const std::filesystem::path& file);

}  // namespace palun
