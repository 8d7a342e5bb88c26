/*
 * Runs one playthrough script and reports the outcome as exit code 0, or 1 with the reason on
 * stderr. Main gathers the options and PlayFile checks the size and reads the script before it
 * builds the Playthrough, so a mistyped size or path fails before any game starts.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/core/guarded_main.h"
#include "engine/storage/files.h"
#include "launch/screen_size.h"
#include "playthrough/playthrough.h"

namespace palun {
namespace {

Result<> PlayFile(const std::string& file, PlaythroughOptions options, const std::string& sizeText) {
  const Result<glm::ivec2> size = ParseScreenSize(sizeText);
  if (!size) return Failure{size.Error()};
  const Result<std::string> script = ReadFile(file);
  if (!script) return Failure{script.Error()};
  options.screenSize = *size;
  // Made absolute first, because a bare name has no parent: "ride.txt" alone would give an empty
  // folder, while run from /tmp it gives /tmp.
  options.scriptFolder = std::filesystem::absolute(file).parent_path();
  const Result<> played = Playthrough(options).Run(*script);
  // A failure inside the script gets the file's name in front, as the playthrough itself is handed
  // only the text.
  return played ? played : Failure{fmt::format("{}: {}", file, played.Error())};
}

}  // namespace
}  // namespace palun

static int Main(int argc, char** argv) {
  palun::PlaythroughOptions options;
  std::string file, size = "1280x720";
  CLI::App arguments("Plays PalunSim from a text file, without a display. See docs/playthroughs.md.");
  arguments.add_option("file", file, "The playthrough")->required();
  arguments.add_option("--data-dir", options.dataFolder, "The data folder, in place of a temporary one");
  arguments.add_option("--out", options.outFolder, "Where screenshots go");
  arguments.add_option("--seed", options.seed, "The seed of the game's random numbers");
  arguments.add_option("--size", size, "The screen's size, WxH");
  CLI11_PARSE(arguments, argc, argv);

  const palun::Result<> result = palun::PlayFile(file, options, size);
  if (!result) fmt::print(stderr, "{}\n", result.Error());
  return result ? 0 : 1;
}

int main(int argc, char** argv) { return palun::RunGuarded(Main, argc, argv); }
