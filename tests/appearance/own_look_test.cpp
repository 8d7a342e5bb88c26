/*
 * Runs the shop and the offline ride to check how a player's own choices are applied, saved and
 * brought back: paint, pictures, engine sound, plates, accessories, music and button layout. Most
 * tests drive the interface with Play and then look at the store, the files or the live scene
 * objects. Some call a component directly where a tap could not set up the case. Restart and kill
 * steps separate what was really saved from what only lived in the scene.
 */
#include <unistd.h>

#include <set>

#include "appearance/accessories/manipulator.h"
#include "appearance/accessories/tweak_panel.h"
#include "appearance/loading/motor_modifan_load.h"
#include "appearance/paint/main_paint_picker.h"
#include "appearance/pictures/part_pictures.h"
#include "appearance/plates/plate_picture.h"
#include "content/bikes/bike_model.h"
#include "engine/audio/audio_output.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/storage/files.h"
#include "rider/player_modes/mount.h"
#include "riding/arcade/player_bike.h"
#include "shell/ui_services/music_players.h"
#include "support/game_test.h"

namespace palun {
namespace {

// The scenario folder lets the scripts pick files by relative paths such as files/Music/deru.mp3.
class OwnLookTest : public GameTest {
 protected:
  OwnLookTest() : GameTest({.scriptFolder = PALUN_SCENARIOS}) {}

  Color Paint(int slot) { return BikePaint(Game(), 0, slot)->color; }
};

constexpr Color kCyan{0, 1, 1, 1};

TEST_F(OwnLookTest, EachPaintSlotKeepsItsOwnColour) {
  // The ad is closed early, so the colour just picked must not be kept in slot 0.
  Play("start GameShop\ntap TabCat\nwait 0.1\ntap Rona\ntap SimpanCat\ntap CloseAd\nwait 0.5");
  EXPECT_EQ(Paint(0), kWhite) << "after a cancelled ad";
  Play("network off\ntap Rona\ntap SimpanSlot1");
  // The second round, after a restart, shows that slot 1 comes back from what was saved and that
  // slot 0 was not saved along with it.
  for (const char* then : {"wait 0.1", "restart GameShop"}) {
    Play(then);
    EXPECT_EQ(Paint(0), kWhite) << then;
    // Compared as 8-bit channels, so that small float differences left by the picker do not
    // matter.
    EXPECT_EQ(Color32(Paint(1)), Color32(kCyan)) << then;
  }
  Play("network off");
  // Called with no button and the key "none", the save must store no alpha and must not bring up
  // the offline message.
  The<FCP_ExampleScript>().SaveColorToPlayerPrefs(nullptr, "none");
  Play("expect not text \"offline mode\"\nexpect store noneA == 0.0");
}

TEST_F(OwnLookTest, ABikeThatIsNotOwnedKeepsItsFactoryPaint) {
  // Only bike 0 has a price of zero, so one step onward shows a bike that this new player does not
  // own.
  Play("start GameShop\ntap TabCat\nwait 0.1\ntap TabMotor\ntap NextMotor\ntap TabCat\nwait 0.1");
  EXPECT_EQ(BikePaint(Game(), 1, 0)->color, BikeDesigns()[1].paint);
}

TEST_F(OwnLookTest, APictureIsSavedForTheBikeItWasOpenedFor) {
  Play("start GameShop\ntap NextMotor");
  // Bike 1 and decal 2 must both end up in the key and the file name, as M1 and D2. The picked
  // path also has a space and an accented letter in it.
  The<DecalAplod>().OpenForDecal(2);
  Play("tap PilihFotoBody\npick \"files/Pictures/senja é.png\"\ntap SimpanFotoBody");
  EXPECT_THAT(Game().Store().GetString("customDecalPath_Motor1_Decal2"),
              testing::EndsWith("decal_M1_D2.png"));
  EXPECT_FALSE(Game().Store().HasKey("customDecalPath_Motor0_Decal2"));
}

TEST_F(OwnLookTest, ASavedSeatPictureIsWornWithoutItsPreview) {
  const std::string path = play.DataFolder() / "kulit.png";
  ASSERT_TRUE(WriteFile(path, *EncodePng(Image(4, 4, kWhite))));
  Play(fmt::format("set customJokPath_Motor0_Jok1 \"{}\"\nset SelectedJokIndex_Motor0 1\nstart GameShop",
                   path));
  DecalUploadJok& seat = The<DecalUploadJok>();
  // Tells whether the seat's first material wears the saved picture, by the texture's name, which
  // is the file's without its extension.
  const auto worn = [&] {
    return seat.targetMaterials.at(0)->texture && seat.targetMaterials[0]->texture->name == "kulit";
  };
  EXPECT_TRUE(worn());
  EXPECT_TRUE(Game().GetLog().Contains("[DecalUploadJok] Loading the saved picture: picture applied."));
  // Without a preview to borrow it from, the picture still goes on when the seat comes up again.
  const Handle<UiImage> preview = seat.imagePreview;
  seat.imagePreview = {};
  // The texture is cleared as well, so that the check below cannot pass on what the first load
  // left behind.
  seat.targetMaterials.at(0)->texture = nullptr;
  // Going to seat 0 and back to seat 1 makes the saved picture load again.
  Play("tap TabJok\ntap Item0/Preview\ntap Item1/Preview");
  EXPECT_TRUE(worn());
  // A save without a new pick takes what the preview shows.
  seat.imagePreview = preview;
  seat.OpenForJok(1);
  // With no fresh upload, the save has to fall back on the texture of the preview.
  seat.uploadedTexture = nullptr;
  seat.SaveJokTexture();
  EXPECT_TRUE(Game().GetLog().Contains("SaveJokTexture: Using texture from preview (previously loaded)."));
  EXPECT_TRUE(PathExists(Game().DataFolder() / "jok_M0_J1.png"));
}

TEST_F(OwnLookTest, CleanUpsDeleteOnlyTheGamesOwnFiles) {
  Play("set SelectedMotor 0\nstart GameShop");
  const TemporaryFolder elsewhere;
  // The first file lies outside the game's data folder and the other two inside it, of which one
  // belongs to the selected bike 0.
  const std::string foreign = elsewhere.Path() / "a.png", own = Game().DataFolder() / "jok_M2_J0.png",
                    kept = Game().DataFolder() / "jok_M0_J0.png";
  // The foreign file is named by two keys, a seat's and the plate's, so both clean-ups get the
  // chance to delete it.
  for (const auto& [key, path] : {std::pair{"customJokPath_Motor0_Jok0", kept},
                                  {"customJokPath_Motor1_Jok0", foreign},
                                  {"customJokPath_Motor2_Jok0", own},
                                  {"universalCustomPlatPath", foreign}}) {
    ASSERT_TRUE(WriteFile(path, "x"));
    Game().Store().SetString(key, path);
  }
  The<DecalUploadJok>().TriggerJokCleanupButton();
  The<DecalAplodPlat>().TriggerPlatResetButton();
  EXPECT_TRUE(PathExists(foreign));
  EXPECT_TRUE(PathExists(kept));
  EXPECT_FALSE(PathExists(own));
  // The entry goes although its file stays: forgetting a picture is not the same as deleting it.
  EXPECT_FALSE(Game().Store().HasKey("customJokPath_Motor1_Jok0"));
}

TEST_F(OwnLookTest, ThePickedSoundIsHeardAtTheEnginesPitch) {
  Play(
      "start GameShop\ntap TabSuara\nwait 0.1\ntap PilihSuara\npick files/Music/deru.mp3\nrestart "
      "InGameOffline");
  AudioOutput* output = AudioOutput::AttachLoopback(Game());
  ASSERT_TRUE(output);
  // The file is a tone of 220 Hz, which crosses zero twice per cycle.
  const auto heardPitch = [&] {
    constexpr float kSeconds = 0.25f;
    const std::vector<float> mix = output->Listen(kSeconds).left;
    int crossings = 0;
    // Adds one for each change of sign between neighbouring samples. At pitch 1, a quarter of a
    // second holds 55 cycles and so 110 crossings, and 110 / (2 * 0.25 * 220) = 1; 132 crossings
    // would give 1.2.
    for (size_t i = 1; i < mix.size(); ++i) crossings += (mix[i - 1] < 0) != (mix[i] < 0);
    return static_cast<float>(crossings) / (2 * kSeconds * 220);
  };
  // Once at idle and once under throttle, so that a sound stuck at one pitch fails.
  for (const char* ride : {"wait 1", "press Gas\nexpect within 5 pitch motor_0_sound > 1.15"}) {
    Play(ride);
    const float heard = heardPitch();
    // Crossings are whole numbers and the pitch can move while listening, hence the margin of 15
    // percent either way.
    Play(fmt::format("expect pitch motor_0_sound > {}\nexpect pitch motor_0_sound < {}", heard * 0.85f,
                     heard * 1.15f));
  }
}

TEST_F(OwnLookTest, TheFitTweakEasesTheWheelsToAHeightWhileTheBikeIsHeld) {
  Play("start InGameOffline\nwait 0.5");
  SliderPositionControl& panel = The<SliderPositionControl>();
  ASSERT_TRUE(panel.bike);
  ArcadeBikeControllerPro& bike = *panel.bike;
  The<AdjustFootPosition>().SetEnabled(false);  // it sets the body's hold itself every frame
  const float from = bike.bikeGeometry.FrontWheelRadius;
  const float to = from + 0.1f;
  // Run as the panel's own routine, so the height changes over the following frames and not at
  // once.
  panel.StartRoutine(panel.AdjustHeightSmoothly(to));
  Play("wait 0.5");
  // While the wheels change size the body is held kinematic, out of reach of the physics.
  EXPECT_TRUE(bike.bikeReferences.BikeRb->isKinematic);
  // Halfway along 3s^2 - 2s^3 is halfway in radius, and both wheels move together.
  EXPECT_NEAR(bike.bikeGeometry.FrontWheelRadius, (from + to) / 2, 0.01f);
  EXPECT_EQ(bike.bikeGeometry.RearWheelRadius, bike.bikeGeometry.FrontWheelRadius);
  // 1.1 seconds in all, past the end of the easing: the radius must land exactly on the target and
  // the body be let go.
  Play("wait 0.6");
  EXPECT_FLOAT_EQ(bike.bikeGeometry.FrontWheelRadius, to);
  EXPECT_FALSE(bike.bikeReferences.BikeRb->isKinematic);
}

TEST_F(OwnLookTest, TheShowAndHideChoicesOutliveAKill) {
  for (const auto& [taps, expectation] :
       {std::pair{"start GameShop\ntap TabPlat\ntap TombolAktifNonaktifPlat", "store PlatNomState == 1"},
        {"start GameShop\ntap TabPlat\ntap TombolAktifNonaktifTextPlat",
         "store PlatNomTextEnabledState == 0"},
        {"start InGameOffline\nwait 0.5\ntap Modif\ntap Spakbor", "store spakboraktif == 0"}}) {
    // The kill comes right after the taps, so the choice must have been saved by then. The kill at
    // the end gives the next case a fresh start.
    Play(fmt::format("{}\nkill\nstart GameShop\nexpect {}\nkill", taps, expectation));
  }
}

TEST_F(OwnLookTest, TheAccessoriesWorkOnEveryFamily) {
  std::set<BikeFamily> seen;
  for (int bike = 0; bike < std::ssize(BikeDesigns()); ++bike) {
    // insert reports false for a family already seen, so only the first bike of each is played.
    if (!seen.insert(BikeDesigns()[bike].family).second) continue;
    SCOPED_TRACE(bike);
    Play(fmt::format(
        "set SelectedMotor {}\nset spakboraktif 1\nstart InGameOffline\nwait 0.5\ntap Modif\ntap Setel",
        bike));
    // Measured in the bike's own space, so that the bike settling or rolling does not change the
    // result.
    const auto axle = [&] { return Find("tag:Motor").ToLocalPoint(Find("As Belakang").Position()).z; };
    const float before = axle();
    Play("tap KurangRoda\ntap Spakbor\ntap TombolRadiator");
    Play("expect hidden \"Spakbor Belakang\"\nexpect shown Kipas");
    // One tap brings the rear axle 0.02 forward or back along the bike, here towards negative z.
    EXPECT_NEAR(axle() - before, -0.02f, 0.003f);
    // The seat opens with the rider off the bike, who puts it on its paddock stand, whose feet are on the
    // road.
    Play("expect within 2 shown Turun\ntap Turun\nexpect within 2 hidden CanvasMotor\ntap BukaJok\nwait 0.6");
    float lowest = 1e9f;
    for (const MeshRenderer* part : Find("Standar Paddock").GetAllInChildren<MeshRenderer>())
      lowest = std::min(lowest, part->WorldBounds().min.y);
    EXPECT_NEAR(lowest, 0, 0.006f);
    // 290 degrees is the same as -70: the seat has swung up on its hinge.
    EXPECT_NEAR(ToEuler(Find("Engsel Jok").LocalRotation()).x, 290, 0.1f);
    // Far more taps than needed, to show that the width stops at 2 and the other two axes stay at
    // 1.
    for (int i = 0; i < 30; ++i) The<SliderPositionControl>().OnButtonScaleUpBanClicked();
    EXPECT_EQ(Find("tag:bandepan").LocalScale(), Vec3(2, 1, 1));
    const auto& tint = The<LightColorChanger>();
    EXPECT_EQ(tint.areaLight->color, BikePaint(Game(), bike, 0)->color);

    Play("restart GameShop\ntap TabGeser\nwait 1.5");
    const Object& part = Find("tag:BodyPart");
    const Mesh& mesh = *part.Get<MeshRenderer>()->mesh;
    // A vertex of the mesh is sure to lie on the panel, which its origin need not.
    const Vec3 panel = part.ToWorldPoint(mesh.vertices[mesh.vertices.size() / 4].position);
    const Vec2 at = Vec2(Camera::Current(Game().GetScene())->WorldToScreen(panel)) / Game().screenSize;
    // The drag starts and ends at the same point, which makes it a press on the panel. The height
    // is turned over with 1 - y because the script counts it from the other edge.
    Play(fmt::format("drag {0} {1} {0} {1} 0.05\nexpect shown GeserAtas", at.x, 1 - at.y));
    // Another piece may lie in front of the chosen point, so the test follows whatever was
    // selected.
    const Object& moved = *The<UIManipulatorController>().selectedObject;
    const Vec3 rest = moved.Position();
    Play("tap GeserAtas");
    EXPECT_GT(moved.Position().y, rest.y);
    Play("kill");
  }
}

// First saves a good sound and a good picture, then offers bad ones and compares the saved files
// byte for byte after each.
TEST_F(OwnLookTest, BadFilesLeaveTheSavedSoundAndPictureWhole) {
  Play(R"(start GameShop
          tap TabFoto
          wait 0.1
          tap FotoBody
          tap PilihFotoBody
          pick "files/Pictures/senja é.png"
          tap SimpanFotoBody
          tap TabSuara
          wait 0.1
          tap PilihSuara
          pick files/Music/deru.mp3
          expect within 1 text "berhasil dimuat")");
  const std::filesystem::path folder = Game().DataFolder();
  const std::filesystem::path soundFile = folder / "MotorSounds/motor_0_sound.mp3";
  const std::filesystem::path pictureFile = Game().Store().GetString("customDecalPath_Motor0_Decal0");
  const std::string sound = *ReadFile(soundFile), picture = *ReadFile(pictureFile);
  const auto pickAsSound = [&](const std::string& bytes) {
    ASSERT_TRUE(WriteFile(folder / "new.mp3", bytes));
    Play("tap TabSuara\nwait 0.1\ntap PilihSuara\npick new.mp3\nwait 0.1");
    EXPECT_EQ(*ReadFile(soundFile), sound);
  };

  // Eight-bit mono at 8 kHz.
  using namespace std::string_literals;
  // 3600 seconds at 8000 bytes each make 28,800,000 bytes, 0x01B77400, written lowest byte first;
  // the RIFF size is 36 more for the headers. The s suffix keeps the zero bytes, at which a plain
  // literal would be cut off.
  const std::string anHour =
      "RIFF\x24\x74\xB7\x01WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0"s +
      "data\0\x74\xB7\x01"s + std::string(8000 * 3600, '\x80');
  // An empty file, a sound cut off after 40 bytes, a picture under a sound's name, and a valid
  // sound that is too long.
  for (const std::string& bytes : {""s, sound.substr(0, 40), picture, anHour}) {
    pickAsSound(bytes);
    Play("expect text \"Gagal memuat\"");
  }
  Play("expect log \"it is longer than\"");
  // A good sound whose copy cannot be written.
  std::filesystem::create_directory(fmt::format("{}.{}.tmp", soundFile.string(), getpid()));
  // A folder now stands where the copy's temporary file would go, so the write fails. The doubled
  // sound differs from the saved one, so a replaced file would be noticed.
  pickAsSound(sound + sound);
  Play("expect log \"Gagal menyalin suara\"");

  for (const std::string& bytes : {""s, picture.substr(0, picture.size() / 2), sound}) {
    ASSERT_TRUE(WriteFile(folder / "new.png", bytes));
    Play("restart GameShop\ntap TabFoto\nwait 0.1\ntap FotoBody\ntap PilihFotoBody\npick new.png");
    // Saving after a failed pick must not overwrite the good picture.
    Play("expect log new.png\ntap SimpanFotoBody");
    EXPECT_EQ(*ReadFile(pictureFile), picture);
  }
}

TEST_F(OwnLookTest, AFullUndoHistoryDropsOnlyItsOldestState) {
  Play("start GameShop");
  auto& tool = The<UIManipulatorController>();
  tool.selectedObject = Game().GetScene().AddObject("Part");
  for (int i = 0; i < 52; ++i) tool.MoveUp();
  for (int i = 0; i < 52; ++i) tool.Undo();
  // 52 moves and 52 undos end two steps up: the history holds 50 states, the two oldest were
  // dropped, and the last two undos find nothing.
  EXPECT_NEAR(tool.selectedObject->Position().y, 2 * tool.moveStep, 1e-5f);
}

TEST_F(OwnLookTest, TypedMusicResumesWhereItPaused) {
  Play("start InGameOffline\ntap Modif\ntap BukaMusik");
  Play(fmt::format("type LokasiMusik \"{}/files/Music/deru.mp3\"", PALUN_SCENARIOS));
  Play(
      "tap MuatLokasi\ntap PutarLokasi\nwait 1\ntap JedaLokasi\nwait 3\ntap PutarLokasi\nexpect pitch deru "
      "== 1");
  // One second was played before the pause. Starting over would give about 0, and running on
  // through the pause about 4.
  EXPECT_NEAR(The<MusicPlayerUI>().audioSource->Position(), 1, 0.3f);
}

TEST_F(OwnLookTest, ABadLayoutFileLeavesTheScenesOwn) {
  Play("start InGameOffline");
  const std::filesystem::path file = Game().DataFolder() / "editedButtonStates.json";
  // Left open after the comma, so that each case can add its version and the closing brace; on its
  // own it is broken JSON.
  const std::string entry =
      R"({"editedButtonStates":[{"buttonName":"Gas","editedScale":{"x":2,"y":2,"z":1}}],)";
  // Each case gives the text, the expected scale of the button and whether the file survives. Only
  // the matching version is applied. A wrong, null or non-text version, or a root that is no
  // object, gets the file removed, while broken JSON or a bad entry leaves it in place unused.
  for (const auto& [text, scale, stays] : {std::tuple{entry + R"("appVersion":"1.1.0"})", 2, true},
                                           {entry + R"("appVersion":"1.0.0"})", 1, false},
                                           {entry, 1, true},
                                           {R"({"appVersion":"1.1.0","editedButtonStates":[7]})", 1, true},
                                           {R"(["1.1.0"])", 1, false},
                                           {R"("1.1.0")", 1, false},
                                           {entry + R"("appVersion":110})", 1, false},
                                           {entry + R"("appVersion":null})", 1, false}}) {
    ASSERT_TRUE(WriteFile(file, text));
    Play("restart InGameOffline");
    EXPECT_EQ(Find("Gas").LocalScale().x, scale) << text;
    EXPECT_EQ(exists(file), stays) << text;
  }
}

}  // namespace
}  // namespace palun
