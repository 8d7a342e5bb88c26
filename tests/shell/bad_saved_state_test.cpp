// A damaged store value or data file never keeps the player from the garage and the road.
#include "catalogue/keys.h"
#include "engine/storage/files.h"
#include "engine/ui/rect_transform.h"
#include "shell/saves/save_json.h"
#include "support/game_test.h"

namespace palun {
namespace {

using enum BikeSlot;

// From the splash screen to the garage, then on the road with the throttle open.
constexpr std::string_view kGarageAndRide = R"(start
expect within 3 text "Load Complete!"
tap StartButton
expect within 1 shown CloseAd
tap CloseAd
expect within 3 scene GameShop
tap Bebas
expect within 5 scene InGameOffline
press Gas
expect within 4 speed tag:PlayerMotor > 14
release Gas
kill
)";

// One of each kind of key, for the first bike, which a fresh game selects.
std::vector<std::string> StoreKeys() {
  // Each entry becomes a test named after its key without the punctuation, and test names must be
  // unique. Two keys that differ only in punctuation could not both be listed.
  std::vector<std::string> list{keys::kMoney,
                                keys::kSelectedMotor,
                                keys::kRaceMode,
                                keys::kHouseBought,
                                keys::kPlayerNickname,
                                keys::AddOnShown(0, 0),
                                keys::RimColor(VelgFront),
                                keys::RimColor(VelgRear),
                                keys::MotorSpeed(0),
                                keys::MotorAcceleration(0),
                                keys::kSliderSpeed,
                                keys::kSliderMaximum,
                                keys::kPlatesShown,
                                keys::kPlateTextShown,
                                keys::kPlateText,
                                keys::kPlatePicturePath,
                                keys::EngineSoundPath(0),
                                keys::kFendersFitted,
                                keys::kUnlockEndTime,
                                keys::kUnlockActive,
                                keys::kAdWatchCount,
                                keys::kRewardCount,
                                keys::kSpinsLeft,
                                keys::kLastSpinTime,
                                keys::kKnownCloudCopies,
                                keys::kKnownLocalCopies,
                                keys::kGraphicsQuality,
                                keys::PaintStem(keys::kPaint, 0) + "R"};
  for (BikeSlot slot : {Shock, Piringan, Kaliper, Arm, VelgFront, VelgRear, Biled, Knalpot}) {
    list.push_back(keys::PartSelected(slot));
    list.push_back(keys::PartOwned(slot, 0, 1));
  }
  // These two slots are covered through their picture keys: one for what carries the picture and
  // one for the path of its file.
  for (BikeSlot slot : {Decal, Jok}) {
    list.push_back(keys::PictureCarrier(slot, 0));
    list.push_back(keys::PicturePath(slot, 0, 0));
  }
  for (CostumeKind kind : kCostumeKinds) list.push_back(keys::CostumeSelected(kind));
  list.push_back(keys::CostumeOwned(CostumeKind::Helm, 1));
  list.push_back(keys::EnginePartActive(0, "ECU"));
  list.push_back(keys::EnginePartBought(0, "ECU", 1));
  return list;
}

class BadStoreValue : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(BadStoreValue, NegativeHugeOrOfTheWrongTypeStillRides) {
  // A plain negative, the two ends of a 32-bit int, where one step further or a change of sign
  // overflows, a string where most keys hold numbers, and a number too large even for 64 bits.
  for (std::string_view value : {"-7", "2147483647", "-2147483648", "\"x\"", "100000000000000000000.0"}) {
    SCOPED_TRACE(value);
    // The value is set before the start, so the game meets it while loading. The script ends with
    // a kill, so the next value gets a fresh start too.
    Play(fmt::format("set {} {}\n{}", GetParam(), value, kGarageAndRide));
  }
}

INSTANTIATE_TEST_SUITE_P(EachKey, BadStoreValue, testing::ValuesIn(StoreKeys()), [](const auto& info) {
  std::string name = info.param;
  // A test's name may not hold punctuation. The cast matters because isalnum is undefined for a
  // negative char, which a byte outside ASCII can be.
  std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
  return name;
});

// In the values of keys, a leading @ marks a file in the data folder, whose full path is known
// only once a test runs; a value without it is set as it stands.
struct DataFile {
  std::string name;      // in the data folder
  std::string contents;  // a good copy, which the test cuts short or replaces with noise
  std::vector<std::pair<std::string, std::string>> keys;  // what points the game at it
};

// So that a test's listing names the file rather than dumping its bytes.
void PrintTo(const DataFile& file, std::ostream* out) { *out << file.name; }

// Throws rather than asserts, because the list of files is built while the tests are being
// registered, when no test is running that could fail.
std::string ReadOrThrow(const std::filesystem::path& file) {
  Result<std::string> text = ReadFile(file);
  if (!text) throw std::runtime_error(text.Error());
  return *text;
}

std::vector<DataFile> DataFiles() {
  const std::filesystem::path files = PALUN_SCENARIOS "/files";
  return {
      {kLocalSaveFile, WriteSaveJson({{{keys::kMoney, 5000}, {keys::kSelectedMotor, 0}}}), {}},
      {"editedButtonStates.json",
       R"({"appVersion": "1.1.0", "editedButtonStates": [{"buttonName": "Gas", "editedPosition": )"
       R"({"x": 100, "y": 80, "z": 0}, "editedSize": {"x": 200, "y": 200, "z": 0}}]})",
       {}},
      {"decal.png",
       ReadOrThrow(files / "Pictures/senja é.png"),
       {{keys::PictureCarrier(Decal, 0), "0"}, {keys::PicturePath(Decal, 0, 0), "@decal.png"}}},
      {"seat.png",
       ReadOrThrow(files / "Pictures/senja é.png"),
       {{keys::PictureCarrier(Jok, 0), "0"}, {keys::PicturePath(Jok, 0, 0), "@seat.png"}}},
      {"plate.png", ReadOrThrow(files / "Pictures/senja é.png"), {{keys::kPlatePicturePath, "@plate.png"}}},
      {"sound.mp3", ReadOrThrow(files / "Music/deru.mp3"), {{keys::EngineSoundPath(0), "@sound.mp3"}}},
  };
}

// The start state is fixed, so each run gets the same bytes and a failure repeats. The
// multiplication wraps at 64 bits, and the top byte is used because the low bits of such a
// generator repeat after a short cycle.
std::string Noise(size_t size) {
  std::string noise(size, '\0');
  uint64_t state = 12345;
  for (char& byte : noise)
    byte = static_cast<char>((state = state * 6364136223846793005 + 1442695040888963407) >> 56);
  return noise;
}

class BadDataFile : public GameTest, public testing::WithParamInterface<DataFile> {};

TEST_P(BadDataFile, CutShortOrNoiseStillRides) {
  const DataFile& file = GetParam();
  // Half of a JSON file leaves its brackets open, and half of a picture or sound keeps a good
  // header with data missing. The noise has not even a header to go by.
  for (const std::string& contents : {file.contents.substr(0, file.contents.size() / 2), Noise(4096)}) {
    SCOPED_TRACE(contents.size());
    // Written before the game starts, which is when saved files and settings are picked up; the
    // second round overwrites the first.
    ASSERT_TRUE(WriteFile(play.DataFolder() / file.name, contents));
    for (const auto& [key, value] : file.keys) {
      const std::string path = (play.DataFolder() / value.substr(1)).string();
      // A path goes into the script in quotes, so that it is stored as a string and a space in it
      // does not split the command. "@decal.png" becomes the quoted full path, while "0" stays a
      // bare number.
      Play(fmt::format("set {} {}", key, value.starts_with('@') ? '"' + path + '"' : value));
    }
    Play(kGarageAndRide);
  }
}

INSTANTIATE_TEST_SUITE_P(EachFile, BadDataFile, testing::ValuesIn(DataFiles()), [](const auto& info) {
  std::string name = info.param.name;
  std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
  return name;
});

class OffScreenLayout : public GameTest {};

// Numbers that the file's reader lets through, but no place on the screen.
TEST_F(OffScreenLayout, EveryControlIsKeptOnScreen) {
  // Far off past one corner, far off past the opposite one, and a button larger than the screen.
  // Moving the last is not enough: it must be shrunk as well.
  const std::pair<Vec2, Vec2> cases[] = {
      {{50'000, 50'000}, {200, 200}}, {{-90'000, -3'000}, {200, 200}}, {{0, 0}, {100'000, 90'000}}};
  for (const auto& [position, size] : cases) {
    SCOPED_TRACE(position.x);
    // Doubled braces are how fmt writes a single one, so only the four empty pairs take numbers.
    ASSERT_TRUE(WriteFile(
        play.DataFolder() / "editedButtonStates.json",
        fmt::format(R"({{"appVersion": "1.1.0", "editedButtonStates": [{{"buttonName": "Gas", )"
                    R"("editedPosition": {{"x": {}, "y": {}}}, "editedSize": {{"x": {}, "y": {}}}}}]}})",
                    position.x, position.y, size.x, size.y)));
    // Being on the screen is not enough: the button must still answer a press and drive the bike.
    Play(
        "start InGameOffline\n wait 0.2\n press Gas\n expect within 4 speed tag:PlayerMotor > 5\n release "
        "Gas");
    // Read while the game still runs, as the kill below ends it. The next round needs that kill,
    // so that its layout is loaded by a new start.
    const Rect gas = Find("Gas").Get<RectTransform>()->ScreenRect();
    EXPECT_GE(gas.min.x, 0);
    EXPECT_GE(gas.min.y, 0);
    EXPECT_LE(gas.max.x, Game().screenSize.x);
    EXPECT_LE(gas.max.y, Game().screenSize.y);
    Play("kill");
  }
}

}  // namespace
}  // namespace palun
