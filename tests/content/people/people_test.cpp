#include <set>

#include "content/people/anatomy.h"
#include "content/people/crowd.h"
#include "content/people/person.h"
#include "content/people/wardrobe.h"
#include "engine/render/mesh.h"
#include "support/game_test.h"

namespace palun {
namespace {

struct Look {
  Color skin;
  int face = -1;  // the one shown, of several
  bool operator==(const Look&) const = default;
};

Look LookOf(const Object& person) {
  const Object* head = person.FindDescendant("Wajah");
  if (!head) return {};
  Look look{head->Get<MeshRenderer>()->materials.at(0)->color};
  for (int face = 0; face < anatomy::kFaceCount; ++face) {
    const Object* features = head->FindChild(fmt::format("Rupa {}", face));
    if (features && features->IsActiveSelf()) look.face = look.face < 0 ? face : 99;
  }
  return look;
}

// A copy of a person, such as the walker of a rider or a ragdoll, has the same skin and face.
TEST(People, AFaceAndASkinAreCopiedWithTheClothes) {
  const auto app = MakeTestApp();
  const Person original = BuildPerson(app->GetScene().AddObject("Original"), {.skin = 3, .face = 2});
  const Person copy = BuildPerson(app->GetScene().AddObject("Copy"));
  EXPECT_EQ(LookOf(*copy.root), (Look{anatomy::kSkinTones[0], 0}));
  CopyLooks(*original.root, *copy.root);
  EXPECT_EQ(LookOf(*copy.root), (Look{anatomy::kSkinTones[3], 2}));
}

class RaceRiders : public GameTest {};

// The player rides as the game has always shown them; the computer's riders are each their own person.
TEST_F(RaceRiders, ComputerRidersHaveSeveralSkinsAndFacesAndThePlayerTheUsualOnes) {
  Play("start GameShop\ntap Race0\nexpect within 8 shown Gas");
  std::vector<Look> rivals;
  int playerRiders = 0;
  for (const Object* rider : FindObjects(Game().GetScene(), "Joki")) {
    bool ridesForThePlayer = false;
    for (const Object* up = rider; up; up = up->Parent()) ridesForThePlayer |= up->Tag() == "PlayerMotor";
    if (ridesForThePlayer) {
      EXPECT_EQ(LookOf(*rider), (Look{anatomy::kSkinTones[0], 0}));
      ++playerRiders;
    } else {
      rivals.push_back(LookOf(*rider));
    }
  }
  EXPECT_EQ(playerRiders, 1);
  ASSERT_EQ(rivals.size(), 4);
  std::set<int> faces, skins;
  for (const Look& look : rivals) {
    faces.insert(look.face);
    skins.insert(int(std::ranges::find(anatomy::kSkinTones, look.skin) - anatomy::kSkinTones.begin()));
  }
  EXPECT_GE(faces.size(), 3);
  EXPECT_GE(skins.size(), 3);
  EXPECT_FALSE(skins.contains(int(anatomy::kSkinTones.size()))) << "a skin that is none of the tones";
  EXPECT_FALSE(faces.contains(-1) || faces.contains(99)) << "no face, or two at once";
}

// Each pose of the crowd reads from afar by its outline, and its coarse copy keeps that outline.
TEST(People, TheCrowdsPosesDifferInOutlineAndTheirCoarseCopiesKeepIt) {
  struct Case {
    CrowdPose pose;
    float lowest, highest;  // of the figure, standing on the origin or sitting on it
    float reach;            // ahead of the feet, along -z
    int handsUp;
  };
  const Case cases[] = {
      {CrowdPose::Standing, 0, 1.8f, 0.15f, 0}, {CrowdPose::Cheering, 0, 2.0f, 0.2f, 2},
      {CrowdPose::Clapping, 0, 1.8f, 0.35f, 0}, {CrowdPose::Waving, 0, 2.0f, 0.15f, 1},
      {CrowdPose::Leaning, 0, 1.75f, 0.6f, 0},  {CrowdPose::Sitting, -0.45f, 0.95f, 0.6f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.pose));
    const CrowdLook look{c.pose, 2, 1, 3, Color::Hex(0x1F78D8)};
    const Shape person = CrowdPerson(look);
    const Bounds bounds = person.GetBounds();
    EXPECT_NEAR(bounds.min.y, c.lowest, 0.1f);
    EXPECT_NEAR(bounds.max.y, c.highest, 0.12f);
    EXPECT_NEAR(-bounds.min.z, c.reach, 0.12f);
    int handsUp = 0;
    for (const float side : {-1.0f, 1.0f}) {
      handsUp += std::ranges::any_of(person.vertices, [&](const Vertex& v) {
        return v.position.x * side > 0.05f && v.position.y > bounds.max.y - 0.15f && bounds.max.y > 1.9f;
      });
    }
    EXPECT_EQ(handsUp, c.handsUp);
    for (const Color wanted : {anatomy::kSkinTones[3], look.shirt, Jackets()[2].trousers}) {
      EXPECT_TRUE(
          std::ranges::any_of(person.vertices, [&](const Vertex& v) { return v.color == Color32(wanted); }));
    }

    const Shape coarse = DistantCrowdPerson(look);
    EXPECT_LE(coarse.indices.size() / 3, 24u);
    EXPECT_NEAR(coarse.GetBounds().max.y, bounds.max.y, 0.2f);
    EXPECT_NEAR(coarse.GetBounds().min.y, bounds.min.y, 0.12f);
  }
}

}  // namespace
}  // namespace palun
