// The player's pictures: reading, choosing and writing them.
#pragma once

#include <filesystem>
#include <functional>

#include "engine/core/log.h"
#include "engine/render/material.h"

namespace palun {

class App;
class Component;
class UiImage;

// Width over height of the picture that decals, seats, plates and boards are mapped for.
inline constexpr float kPictureShape = 1.5f;

// A picture of another shape is cropped about its middle, never stretched.
void ShowPicture(Material& material, TexturePtr picture);
// Shows the whole picture, or nothing, in a parent of kPictureShape. The link may be empty.
void ShowPreview(UiImage* preview, TexturePtr picture);

// One of the player's pictures as a smoothly filtered texture, named after the file.
Result<TexturePtr> LoadPictureFile(const std::filesystem::path& file);

// What a caller logs about a load. In the patterns {0} is the path, {1} the picture's name or the reason
// of a failure, and {2} and {3} the picture's size.
struct PictureLines {
  std::string prefix = "LoadTextureFromFile: ";
  std::string_view missing = "Texture file does not exist at {0}.";
  std::string_view undecodable = "Failed to load image data from bytes for path {0}.";
  std::string_view loaded = "Texture loaded successfully from {0}";
  std::string_view empty = undecodable;
};

using PictureReport = std::function<void(LogLevel, const std::string&)>;
PictureReport ReportTo(Log& log);

// LoadPictureFile, with the outcome reported. Null on failure.
TexturePtr LoadUserPicture(const std::string& path, const PictureLines& lines, const PictureReport& report);

Result<> WritePictureFile(const std::filesystem::path& file, const Texture& picture);

bool PathExists(const std::string& path);
// The full path of a file in the data folder; empty in a game that has none.
std::string DataFilePath(const App& app, std::string_view name);
// Whether there was such a file. Stored paths may come from an imported save, so a file outside the data
// folder, or one that is no PNG, is left alone.
Result<bool> DeleteDataFile(const App& app, const std::filesystem::path& picture);

// Opens the gallery; false when it is busy. `picked` gets an empty path when the player cancels, and a
// null picture also when the file cannot be loaded, which is logged.
bool PickPicture(const Component& owner, std::string title, std::string namePrefix,
                 std::function<void(const std::string& path, TexturePtr picture)> picked);

}  // namespace palun
