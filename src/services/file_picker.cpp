/*
 * Lets the player browse folders on an overlay screen and hands the chosen file, or an empty
 * choice, to the caller. FileBrowser::Pick builds the screen, puts a FolderView on its root and
 * opens the first folder. The view lists a folder once, then builds tiles for the current page
 * alone; a folder tile opens that folder, and a file tile calls back into Answer. Answer closes
 * the screen before it runs the caller's handler.
 */
#include "services/file_picker.h"

#include <fmt/format.h>

#include "engine/storage/files.h"
#include "engine/ui/screen_kit.h"

namespace palun {
namespace {

namespace fs = std::filesystem;

constexpr int kColumns = 4, kRows = 3, kPageSize = kColumns * kRows;
constexpr int kThumbnailSide = 96;

// The defaulted comparison goes by member order, so isFile has to stay ahead of path for folders
// to come first.
struct FolderEntry {
  bool isFile;  // folders sort first
  fs::path path;

  // NOLINTNEXTLINE(modernize-use-nullptr): the check misreads a defaulted comparison
  auto operator<=>(const FolderEntry&) const = default;
};

// Compares the extension in lower case, so "A.JPG" is a picture too.
bool IsOfKind(const fs::path& file, FileKind kind) {
  std::string type = file.extension();
  std::ranges::transform(type, type.begin(), [](unsigned char c) { return std::tolower(c); });
  return kind == FileKind::Picture ? type == ".png" || type == ".jpg" || type == ".jpeg"
                                   : type == ".mp3" || type == ".wav" || type == ".ogg" || type == ".flac";
}

// An error while opening or walking the folder discards what was gathered so far. Errors about a
// single entry go to `ignored` instead, so a dangling link does not end the walk; it counts as a
// file.
Result<std::vector<FolderEntry>> ListFolder(const fs::path& folder, FileKind kind) {
  std::vector<FolderEntry> entries;
  std::error_code error, ignored;
  for (fs::directory_iterator it(folder, error); !error && it != fs::directory_iterator();
       it.increment(error)) {
    const bool isFile = !it->is_directory(ignored);
    if (it->path().filename().string().starts_with('.') || (isFile && !IsOfKind(it->path(), kind))) continue;
    entries.push_back({isFile, it->path()});
  }
  if (error) return Failure{"Folder ini tidak bisa dibuka."};
  std::ranges::sort(entries);
  return entries;
}

// Shows a folder a page at a time, so that a huge one costs no more than a small one.
class FolderView : public Component {
 public:
  void Open(fs::path folder) {
    folder_ = std::move(folder);
    const Result<std::vector<FolderEntry>> listed = ListFolder(folder_, kind);
    entries_ = listed ? *listed : std::vector<FolderEntry>{};
    place->SetText(folder_.string());
    remark->SetText(!listed            ? listed.Error()
                    : entries_.empty() ? "Tidak ada berkas yang cocok di sini."
                                       : "");
    page_ = 0;
    Turn(0);
  }
  // The parent of "/" is "/" itself, so going up from the root lists it again.
  void GoUp() { Open(folder_.parent_path()); }

  void Turn(int pages) {
    // Rounds up: 25 entries give (25 + 11) / 12 = 3 pages. An empty folder still counts as one
    // page, which keeps the clamp's range valid and shows "1 / 1".
    const int count = std::max(1, (static_cast<int>(entries_.size()) + kPageSize - 1) / kPageSize);
    page_ = std::clamp(page_ + pages, 0, count - 1);
    pageNumber->SetText(fmt::format("{} / {}", page_ + 1, count));
    previous->interactable = page_ > 0;
    next->interactable = page_ < count - 1;
    // Thumbnail routines still waiting for their frame would go on to draw into tiles that are
    // destroyed next, so they are stopped first.
    StopAllRoutines();
    for (Object* old : grid->Children()) old->SetActive(false).Destroy();
    GetScene().Build([&] {
      // The range check ends the last page early: of 25 entries, page index 2 shows just entry 24.
      for (int i = 0; i < kPageSize && InRange(page_ * kPageSize + i, entries_); ++i)
        AddTile(i, entries_[page_ * kPageSize + i]);
    });
  }

  FileKind kind = FileKind::Picture;
  FilePicker* picker = nullptr;
  Handle<Object> grid;
  Handle<Text> place, remark, pageNumber;
  Handle<Button> previous, next;

 private:
  // `number` is the place on the page, from 0, and also sets how long the thumbnail waits.
  void AddTile(int number, const FolderEntry& entry) {
    ScreenKit ui(*grid);
    const Icon icon = !entry.isFile ? Icon::Folder : kind == FileKind::Picture ? Icon::Photo : Icon::Music;
    const Widget tile = ui.Column(fmt::format("Berkas{}", number), [&] {
      const Widget frame =
          ui.Group("Gambar", [&] { ui.Symbol(icon, 60, theme::kAccent); }).Size(0, kThumbnailSide);
      ui.Label("Label", entry.path.filename().string()).Style(Font::Regular, 16);
      if (icon == Icon::Photo) StartRoutine(ShowThumbnail(frame, entry.path, number));
    });
    tile.Backed(theme::kControl).Padding(8, 8).Spacing(4).Self().Add<Button>();
    // The entry is captured by copy, because Open replaces entries_ and rebuilds the tiles while
    // this handler is running.
    tile.OnClick(*this, [this, entry] { entry.isFile ? picker->Answer(entry.path) : Open(entry.path); });
  }

  // One picture a frame: photos are slow to decode.
  static Routine ShowThumbnail(Handle<Object> frame, fs::path file, int turn) {
    // Tile 0 waits one frame and tile 3 waits four, so the decodes fall in different frames. The
    // parameters are taken by value since the routine outlives the call that started it.
    for (int i = 0; i <= turn; ++i) co_await NextFrame();
    const Result<std::string> bytes = ReadFile(file);
    Result<Image> image = bytes ? DecodeImageToFit(*bytes, 2 * kThumbnailSide) : Failure{bytes.Error()};
    // A file that cannot be read or decoded keeps its icon.
    if (!image) co_return;
    const auto thumbnail = std::make_shared<Texture>(Texture{.image = *image});
    const Vec2 size(image->width, image->height);
    frame->Children().front()->SetActive(false);
    // Fits the picture into a box twice as wide as it is high, 192 by 96. At 192 by 108 the height
    // decides, and it shrinks by 96 / 108 to about 171 by 96; at 192 by 64 the width decides, and
    // it keeps its size.
    ScreenKit(*frame).Picture("Thumbnail", thumbnail, size * (kThumbnailSide / std::max(size.x / 2, size.y)));
  }

  fs::path folder_;
  std::vector<FolderEntry> entries_;
  int page_ = 0;
};

// Fills in the handles that FolderView::Open and Turn write to, so it has to run before the first
// Open.
void AddFolderView(ScreenKit& ui, FolderView& view) {
  ui.Row("Lokasi", [&] {
    ui.Button("FolderAtas", Icon::Up, "Naik").OnClick(view, &FolderView::GoUp);
    view.place = ui.Label("Folder", "").Style(Font::Regular, 18, theme::kFaintText).Left().Flex();
    view.previous = ui.Button("HalamanSebelum", Icon::Left).OnClick(view, [&view] { view.Turn(-1); });
    view.pageNumber = ui.Label("Halaman", "").Size(80, 0);
    view.next = ui.Button("HalamanBerikut", Icon::Right).OnClick(view, [&view] { view.Turn(1); });
  });
  ui.Group("Isi", [&] {
      view.grid = ui.Grid("Berkas", kColumns).Fill();
      view.remark = ui.Label("Keterangan", "");
    }).Size(0, kRows * (kThumbnailSide + 48));
}

}  // namespace

void FileBrowser::Pick(const Component& owner, FileKind kind, std::string title, Picked picked) {
  if (IsBusy()) return;
  owner_ = &owner;
  picked_ = std::move(picked);
  Handle<FolderView> view;
  owner.GetScene().Build([&] {
    constexpr int kAboveDialogs = 50;
    ScreenKit ui(owner.GetScene(), "FileBrowser", kAboveDialogs);
    screen_ = ui.Root();
    view = ui.Root().Add<FolderView>();
    view->kind = kind;
    view->picker = this;
    ui.Dialog("PilihBerkas", title, 920, "BatalPilih", [&] { AddFolderView(ui, *view); })
        .Self()
        .SetActive(true);
    // Finds the cancel button by the name given to Dialog above; the two must match.
    Widget(*ui.Root().FindDescendant("BatalPilih")).OnClick(*view, [this] { Answer({}); });
  });
  const fs::path usual = home_ / (kind == FileKind::Picture ? "Pictures" : "Music");
  std::error_code ignored;
  // Comes after the build, when the view has its kind, its picker and its widgets.
  view->Open(fs::is_directory(usual, ignored) ? usual : home_);
}

void FileBrowser::Answer(const Choice& choice) {
  if (!IsBusy()) return;
  // The screen and the handler are both taken out of the members before the handler runs. It can
  // therefore call Pick again at once, without being refused as busy or overwriting the function
  // being executed.
  std::exchange(screen_, {})->SetActive(false).Destroy();
  const Picked picked = std::exchange(picked_, {});
  if (owner_) picked(choice);
}

fs::path UserHomeFolder() {
  const char* home = std::getenv("HOME");
  return home && *home ? home : "/";
}

}  // namespace palun
