/*
 * Turns picture files into textures and back, and fits textures to materials and previews. Both
 * loaders read the bytes and pass them to DecodePicture, which builds one shared Texture.
 * ShowPicture and ShowPreview measure a picture with the same Wideness, one to crop it and the
 * other to shrink it. Failures come back as results, nulls or log lines, and the path checks treat
 * a file system error as absence.
 */
#include "appearance/pictures/picture_file.h"

#include "engine/app.h"
#include "engine/storage/files.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "services/file_picker.h"

namespace palun {

namespace {

Result<TexturePtr> DecodePicture(std::string_view bytes, const std::filesystem::path& file) {
  constexpr int kLongestSide = 1024;
  Result<Image> image = DecodeImageToFit(bytes, kLongestSide);
  if (!image) return Failure{image.Error()};
  return std::make_shared<Texture>(Texture{
      .name = file.stem(), .image = std::move(*image), .filter = TextureFilter::Trilinear, .anisotropy = 9});
}

// How many times wider than kPictureShape it is.
float Wideness(const TexturePtr& picture) {
  return picture ? static_cast<float>(picture->image.width) / static_cast<float>(picture->image.height) /
                       kPictureShape
                 : 1;
}

}  // namespace

void ShowPicture(Material& material, TexturePtr picture) {
  // A 2:1 picture has a Wideness of 2 / 1.5 = 1.33, which gives a scale of (0.75, 1) and an offset
  // of (0.125, 0), so an eighth is cut from each side. A null picture counts as 1 and resets both
  // to the full range.
  material.uvScale = glm::min(Vec2(1 / Wideness(picture), Wideness(picture)), 1.0f);
  material.uvOffset = (1.0f - material.uvScale) / 2.0f;
  material.texture = std::move(picture);
}

void ShowPreview(UiImage* preview, TexturePtr picture) {
  if (!preview) return;
  // The reverse of ShowPicture's scale: a square picture has a Wideness of 0.67 and takes the full
  // height but only two thirds of the width, from 0.17 to 0.83.
  const Vec2 share = glm::min(Vec2(Wideness(picture), 1 / Wideness(picture)), 1.0f);
  auto& rect = preview->Self().GetOrAdd<RectTransform>();
  rect.anchorMin = 0.5f - share / 2.0f;
  rect.anchorMax = 0.5f + share / 2.0f;
  preview->color = picture ? kWhite : kClear;
  preview->texture = std::move(picture);
}

Result<TexturePtr> LoadPictureFile(const std::filesystem::path& file) {
  const Result<std::string> bytes = ReadFile(file);
  return bytes ? DecodePicture(*bytes, file) : Failure{bytes.Error()};
}

PictureReport ReportTo(Log& log) {
  return [&log](LogLevel level, const std::string& line) { log.Write(level, line); };
}

TexturePtr LoadUserPicture(const std::string& path, const PictureLines& lines, const PictureReport& report) {
  // Returns null so that a failing step can log and leave in one statement. Details start at {1},
  // and a pattern that names an argument it was not given makes fmt throw at run time.
  const auto say = [&](LogLevel level, std::string_view pattern, const auto&... details) {
    report(level, lines.prefix + fmt::format(fmt::runtime(pattern), path, details...));
    return nullptr;
  };
  if (!PathExists(path)) return say(LogLevel::Warning, lines.missing);
  const Result<std::string> bytes = ReadFile(path);
  if (!bytes) return say(LogLevel::Error, "Error reading file {0} - {1}", bytes.Error());
  const Result<TexturePtr> picture = DecodePicture(*bytes, path);
  if (!picture) {
    say(LogLevel::Info, "{0}: {1}", picture.Error());
    return say(LogLevel::Error, bytes->empty() ? lines.empty : lines.undecodable);
  }
  say(LogLevel::Info, lines.loaded, (*picture)->name, (*picture)->image.width, (*picture)->image.height);
  return *picture;
}

Result<> WritePictureFile(const std::filesystem::path& file, const Texture& picture) {
  const Result<std::string> bytes = EncodePng(picture.image);
  return bytes ? WriteFile(file, *bytes) : Failure{bytes.Error()};
}

bool PathExists(const std::string& path) {
  std::error_code ignored;
  // The overload with an error code does not throw, and an empty path simply counts as absent.
  return std::filesystem::exists(path, ignored);
}

std::string DataFilePath(const App& app, std::string_view name) {
  std::error_code ignored;
  return app.DataFolder().empty() ? "" : std::filesystem::absolute(app.DataFolder() / name, ignored).string();
}

Result<bool> DeleteDataFile(const App& app, const std::filesystem::path& picture) {
  std::error_code error;
  // Only a direct child of the data folder passes, and the folders are compared on disk rather
  // than by spelling.
  if (picture.extension() != ".png" || !equivalent(picture.parent_path(), app.DataFolder(), error))
    return false;
  const bool deleted = std::filesystem::remove(picture, error);
  if (error) return Failure{error.message()};
  return deleted;
}

bool PickPicture(const Component& owner, std::string title, std::string namePrefix,
                 std::function<void(const std::string&, TexturePtr)> picked) {
  auto& gallery = owner.GetApp().Service<FilePicker>();
  if (gallery.IsBusy()) return false;
  // The name and the answer move into the gallery's call, which outlives this one.
  auto shown = [&owner, namePrefix = std::move(namePrefix),
                picked = std::move(picked)](const FilePicker::Choice& file) {
    // A cancelled choice still answers, so the caller hears back once the gallery has opened.
    if (!file) return picked("", nullptr);
    const Result<TexturePtr> picture = LoadPictureFile(*file);
    if (picture) {
      (*picture)->name.insert(0, namePrefix);
    } else {
      owner.GetLog().Error("Cannot show {}: {}", file->string(), picture.Error());
    }
    picked(*file, picture ? *picture : nullptr);
  };
  gallery.Pick(owner, FileKind::Picture, std::move(title), std::move(shown));
  return true;
}

}  // namespace palun
