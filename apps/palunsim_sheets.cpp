// Renders contact sheets of the game's models to PNG files.
#include <CLI/CLI.hpp>

#include "content/sheets/sheet.h"
#include "engine/app.h"
#include "engine/core/guarded_main.h"
#include "engine/platform/display.h"
#include "engine/render/graphics_settings.h"
#include "engine/storage/files.h"

namespace palun {
namespace {

// Every cell of a sheet goes through the same App under the same scene name, so LoadScene has to
// find the builder added just before it.
Image RenderCell(const Sheet::Cell& cell, App& app, Display& display) {
  app.AddScene("Cell", cell.build);
  app.LoadScene("Cell");
  // Two frames run even for a cell of zero seconds; a cell of one second gets 62.
  for (int frame = 0; frame < 2 + cell.seconds * 60; ++frame) app.RunFrame(1.0f / 60);
  return display.Capture(app);
}

// Each sheet gets an App of its own, with a screen the size of one cell. The copying below relies
// on that: it reads size.x by size.y pixels from each picture.
Result<> WriteSheet(const Sheet& sheet, Display& display, const std::filesystem::path& folder) {
  auto made = App::Create({.screenSize = sheet.cellSize});
  if (!made) return Failure{made.Error()};
  App& app = **made;
  app.Service<GraphicsSettings>().chosen = Quality::High;

  const int count = static_cast<int>(sheet.cells.size());
  const glm::ivec2 size = sheet.cellSize;
  // The number of rows is rounded up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows, and the two
  // places left over stay black. The column count must not be zero.
  Image page(size.x * sheet.columns, size.y * ((count + sheet.columns - 1) / sheet.columns), kBlack);
  FrameStats busiest;
  for (int i = 0; i < count; ++i) {
    Image picture = RenderCell(sheet.cells[i], app, display);
    // Cells fill the page row by row: with 3 columns, cell 4 lands in column 1 of row 1, both
    // counted from 0. The page is wider than a picture, so each line of pixels is copied
    // separately.
    for (int y = 0; y < size.y; ++y) {
      std::copy_n(&picture.At(0, y), size.x,
                  &page.At(i % sheet.columns * size.x, i / sheet.columns * size.y + y));
    }
    // Compares by triangles but keeps the whole record, so the draw calls printed below belong to
    // the cell with the most triangles and are not a maximum of their own.
    busiest = std::ranges::max(busiest, display.LastFrame(), {}, &FrameStats::triangles);
  }
  // Errors that the game logged are shown but do not fail the sheet; the picture is still written.
  for (const std::string& line : app.GetLog().Lines(LogLevel::Error)) fmt::print(stderr, "{}\n", line);

  const std::filesystem::path file = folder / (sheet.name + ".png");
  fmt::print("{}: at most {} triangles, in {} draw calls\n", file.string(), busiest.triangles,
             busiest.drawCalls);
  const Result<std::string> png = EncodePng(page);
  return png ? WriteFile(file, *png) : Failure{png.Error()};
}

Result<> WriteSheets(const std::vector<std::string>& names, const std::filesystem::path& folder) {
  const std::vector<Sheet> sheets = AllSheets();
  if (names.empty()) {
    for (const Sheet& sheet : sheets) fmt::print("{}\n", sheet.name);
    return {};
  }
  auto display = Display::Open({.offscreen = true});
  if (!display) return Failure{display.Error()};
  std::error_code ignored;  // writing the first file reports it
  std::filesystem::create_directories(folder, ignored);
  for (const std::string& name : names) {
    // Names are checked as their turn comes, so sheets named before an unknown one have already
    // been written.
    if (name != "all" && std::ranges::count(sheets, name, &Sheet::name) == 0) {
      return Failure{fmt::format("There is no sheet '{}'. Run without arguments for the list.", name)};
    }
    for (const Sheet& sheet : sheets) {
      if (name != "all" && name != sheet.name) continue;
      if (Result<> written = WriteSheet(sheet, **display, folder); !written) return written;
    }
  }
  return {};
}

}  // namespace
}  // namespace palun

static int Main(int argc, char** argv) {
  std::vector<std::string> names;
  std::string folder = "sheets";
  CLI::App arguments("Renders contact sheets of PalunSim's models. Without names, lists them.");
  arguments.add_option("names", names, "The sheets to render, or 'all'");
  arguments.add_option("--out", folder, "The folder for the pictures");
  CLI11_PARSE(arguments, argc, argv);

  const palun::Result<> result = palun::WriteSheets(names, folder);
  if (!result) fmt::print(stderr, "{}\n", result.Error());
  return result ? 0 : 1;
}

int main(int argc, char** argv) { return palun::RunGuarded(Main, argc, argv); }
