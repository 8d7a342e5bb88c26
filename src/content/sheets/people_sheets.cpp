/*
 * Makes contact sheets of the people: clothes, riders, faces and the crowd. Cells are functions
 * that build their own scene when run, so they capture plain values and share nothing with one
 * another. Dressed figures come from BuildPerson and get their standing clips, riders come
 * ready-made with a bike from the catalogue, and the crowd is bare meshes without a skeleton to
 * animate here. Sheet sizes follow from the lists of clothes, skins and families, so new entries
 * show up without changes.
 */
#include "content/people/anatomy.h"
#include "content/people/crowd.h"
#include "content/people/wardrobe.h"
#include "content/riding/arcade_bikes.h"
#include "content/sheets/sheet.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace palun {
namespace {

// Dresses one person in a single chosen piece and frames it. The person turns by `yaw` while the
// camera stays in front; it stands 0.15 above `height` and looks at it, so the view tilts slightly
// down.
Sheet::Cell Dressed(CostumeKind kind, int index, float yaw, float height, float distance) {
  return {[=](Scene& scene) {
    Person person = BuildPerson(scene.AddObject("Person", kZero, Euler(0, yaw, 0)), {.helm = -1});
    person.costumes.Wear(kind, index);
    AddStandingClips(*person.animator);
    AddStudio(scene);
    AddCamera(scene, {0, height + 0.15f, distance}, kUp * height);
  }};
}

Sheet ClothesSheet() {
  struct Row {
    CostumeKind kind;
    size_t count;
    float yaw, height, distance;
  };
  using enum CostumeKind;
  // Angle, height and distance are chosen per kind to fill the cell: shoes are seen from one unit
  // away at 0.15 high, and a yaw of 140 turns the wearer's back for the Ransel row.
  const Row rows[] = {
      {Helm, Accessories(Helm).size(), 30, 1.6f, 1},       {Rambut, Accessories(Rambut).size(), 50, 1.55f, 1},
      {Jacket, Jackets().size(), 20, 0.9f, 3.6f},          {Hoodie, Clothes(Hoodie).size(), 25, 1.25f, 2},
      {Ransel, Accessories(Ransel).size(), 140, 1.25f, 2}, {Celana, Clothes(Celana).size(), -35, 0.55f, 2.2f},
      {Sepatu, Accessories(Sepatu).size(), 50, 0.15f, 1}};
  Sheet sheet{"clothes", 8, {240, 300}};
  for (const Row& row : rows) {
    // Kinds follow each other without padding. If one has ten pieces, the next begins in the third
    // column of the second line.
    for (int i = 0; i < int(row.count); ++i)
      sheet.cells.push_back(Dressed(row.kind, i, row.yaw, row.height, row.distance));
  }
  return sheet;
}

// Every face in every skin, a tone to a row, with a change of hair.
Sheet FacesSheet() {
  // One column per face, so that each skin tone fills exactly one line.
  Sheet sheet{"faces", anatomy::kFaceCount, {260, 300}};
  for (int skin = 0; skin < int(anatomy::kSkinTones.size()); ++skin) {
    for (int face = 0; face < anatomy::kFaceCount; ++face) {
      // Face 3 alternates between the first two hair entries by skin. Others step by one per skin
      // and two per face, so skin 1 with face 2 gets entry 5, wrapped to the number of hairs.
      sheet.cells.push_back({[=](Scene& scene) {
        // The moustache goes with short hair.
        const int hair =
            face == 3 ? skin % 2 : (skin + face * 2) % int(Accessories(CostumeKind::Rambut).size());
        const Outfit outfit{.helm = -1, .rambut = hair, .skin = skin, .face = face};
        AddStandingClips(*BuildPerson(scene.AddObject("Person", kZero, Euler(0, 25, 0)), outfit).animator);
        AddStudio(scene);
        AddCamera(scene, {0, 1.62f, 0.95f}, kUp * 1.55f);
      }});
    }
  }
  return sheet;
}

// One bike of each family, at rest with a passenger and without.
Sheet RidersSheet() {
  Sheet sheet{"riders", 4, {480, 400}};
  // One cell more than there are families, so the remainder below brings the first family round
  // again at the end.
  for (int cell = 0; cell < kBikeFamilyCount + 1; ++cell) {
    const auto build = [cell](Scene& scene) {
      AddStudio(scene);
      // The box is 2 high and centred one unit down, which puts its top at height 0, where the
      // wheels stand. It exists before the bike so that there is ground from the start.
      Object& ground = scene.AddObject("Ground", -kUp);
      ground.layer = Layer::Ground;
      ground.Add<BoxCollider>(Vec3(20, 2, 20));
      const Object& bike = scene.Instantiate(PlayerBikeCatalogue()[cell % kBikeFamilyCount].motorTemplate);
      // Passengers appear from cell 5 on. The index runs over 1 to 3 and leaves out entry 0: cell
      // 5 picks 3 and cell 6 picks 1.
      bike.FindDescendant(kPassengerNames[1 + cell % 3])->SetActive(cell >= 5);
      // Even cells are seen from one side and odd cells from the other.
      AddCamera(scene, {cell % 2 ? -4.2f : 4.2f, 1.3f, 1.2f}, kUp * 0.85f).priority = 9;
    };
    sheet.cells.push_back({build, 2});
  }
  return sheet;
}

// Each pose of the crowd twice, in two looks, seen from the front and three-quarters; then the coarse
// copies drawn far away.
Sheet CrowdSheet() {
  constexpr CrowdPose kPoses[] = {CrowdPose::Standing, CrowdPose::Cheering, CrowdPose::Clapping,
                                  CrowdPose::Waving,   CrowdPose::Leaning,  CrowdPose::Sitting};
  Sheet sheet{"crowd", 6, {260, 340}};
  // Three lines of six: 0 to 5 from the front, 6 to 11 turned, and 12 to 17 coarse.
  for (int i = 0; i < 18; ++i) {
    sheet.cells.push_back({[i, pose = kPoses[i % 6]](Scene& scene) {
      // The remainder by 12 gives the coarse copies the looks of the first line, so cell 12 can be
      // compared with cell 0. Cell 7 gets the numbers 7, 22 and 7.
      const CrowdLook look{pose, i % 12, i % 12 * 3 + 1, i % 12};
      // Crowd meshes face the other way from the people above: they need a half turn to look at
      // this camera. Sitting figures are raised by 0.45 so that they have room for their legs.
      scene
          .AddObject("Person", kUp * (pose == CrowdPose::Sitting ? 0.45f : 0), Euler(0, i < 6 ? 180 : 145, 0))
          .Add<MeshRenderer>((i < 12 ? CrowdPerson(look) : DistantCrowdPerson(look)).ToMesh(),
                             std::make_shared<Material>());
      AddStudio(scene);
      AddCamera(scene, {0, 1.2f, 3.6f}, kUp * 0.95f);
    }});
  }
  return sheet;
}

}  // namespace

void AddPeopleSheets(std::vector<Sheet>& sheets) {
  sheets.push_back(ClothesSheet());
  sheets.push_back(RidersSheet());
  sheets.push_back(FacesSheet());
  sheets.push_back(CrowdSheet());
}

}  // namespace palun
