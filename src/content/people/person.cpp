/*
 * Builds a humanoid from a table of joints and dresses it. The skeleton comes first; then each
 * costume entry gets its object, fixed to a bone or skinned to the skeleton, and a record in the
 * person's lists; last, the outfit's indices choose what is worn. Meshes and materials are fetched
 * from the asset cache by name, so people share them. The passengers are built the same way from
 * fixed outfits, and the same tables also yield records without objects, in the same order, so
 * that an index means the same in both.
 */
#include "content/people/person.h"

#include "content/people/anatomy.h"
#include "content/people/wardrobe.h"
#include "engine/app.h"

namespace palun {
namespace {

using enum HumanBone;
using namespace anatomy;

// Shows the flattened hair while one of the helmets is on, and the full hair otherwise.
class HelmetHair : public Component {
 public:
  // Looks at the helmets each frame, so whoever switches one need not tell the hair. The two tests
  // are separate, so any starting mix of `flat` and `full` is put right. A helmet's handle may be
  // empty and then counts as off.
  void OnLateUpdate(float /*dt*/) override {
    const bool covered =
        std::ranges::any_of(helmets, [](Object* helmet) { return helmet && helmet->IsActiveSelf(); });
    if (flat->IsActiveSelf() != covered) flat->SetActive(covered);
    if (full->IsActiveSelf() == covered) full->SetActive(!covered);
  }

  std::vector<Handle<Object>> helmets;
  Handle<Object> full, flat;
};

struct Passenger {
  const char* name;
  int price;
  Outfit outfit;
};
constexpr std::array kPassengers{
    Passenger{"Mirta", 2500, {.helm = 1, .jacket = 2, .rambut = 2, .sepatu = 2, .skin = 1, .face = 2}},
    Passenger{
        "Dolen", 2500, {.helm = 3, .jacket = 1, .hoodie = 2, .celana = 1, .rambut = 5, .skin = 3, .face = 1}},
    Passenger{"Sari", 4000, {.jacket = 3, .ransel = 1, .rambut = 6, .sepatu = 1, .skin = 2, .face = 2}}};
constexpr const char* kNoPassenger = "Sendirian";

class Dresser {
 public:
  explicit Dresser(Object& root) : person_{root, root.Add<Animator>()}, assets_(root.GetApp().Assets()) {
    // kJoints must list a parent before its children, as Bone looks the parent up among those made
    // so far. Its positions share one space, so the parent's is subtracted to get a local offset;
    // the first joint hangs on the root and keeps its own whole.
    for (const Joint& joint : kJoints) {
      Object& parent = skeleton_.empty() ? root : person_.Bone(joint.parent);
      const Vec3 offset = joint.position - (skeleton_.empty() ? kZero : At(joint.parent));
      skeleton_.push_back(&parent.AddChild(joint.name, offset));
      person_.animator->bones[skeleton_.size() - 1] = skeleton_.back();
    }
  }

  Person Dress(const Outfit& outfit) {
    AddFaces(outfit);
    for (HumanBone hand : {LeftHand, RightHand}) Attach(hand, "Sarung Tangan", HandShape, Cloth());
    AddJackets();
    AddAccessories();
    AddClothes(CostumeKind::Hoodie, person_.costumes.ListHoodieItem);
    AddClothes(CostumeKind::Celana, person_.costumes.ListCelanaItem);

    using enum CostumeKind;
    // Wear picks from the lists by index, so this must follow the calls above that fill them.
    for (const auto& [kind, index] : {std::pair{Helm, outfit.helm},
                                      {Jacket, outfit.jacket},
                                      {Ransel, outfit.ransel},
                                      {Hoodie, outfit.hoodie},
                                      {Celana, outfit.celana},
                                      {Rambut, outfit.rambut},
                                      {Sepatu, outfit.sepatu}}) {
      person_.costumes.Wear(kind, index);
    }
    return person_;
  }

 private:
  MaterialPtr Cloth() {
    return assets_.Get<Material>("person/cloth",
                                 [] { return Material{.name = "Cloth", .smoothness = 0.15f}; });
  }
  MaterialPtr Gloss() {
    return assets_.Get<Material>("person/gloss", [] { return materials::Paint(kWhite); });
  }

  // The bare head takes the skin's colour, and shows one face of several.
  void AddFaces(const Outfit& outfit) {
    const size_t tone = std::clamp<size_t>(outfit.skin, 0, kSkinTones.size() - 1);
    const MaterialPtr skin = assets_.Get<Material>(fmt::format("person/skin {}", tone), [&] {
      return Material{.name = "Skin", .color = kSkinTones[tone], .smoothness = 0.2f};
    });
    Object& head = Attach(Head, "Wajah", HeadShape, skin);
    // Each person gets the whole set of faces with one switched on. That lets CopyLooks give a
    // ragdoll, built with the default outfit, its rider's face by switching children.
    for (int face = 0; face < kFaceCount; ++face) {
      const std::string name = fmt::format("Rupa {}", face);
      head.AddChild(name)
          .SetActive(face == std::clamp(outfit.face, 0, kFaceCount - 1))
          .Add<MeshRenderer>(assets_.Get<Mesh>("person/" + name, [&] { return FaceShape(face).ToMesh(); }),
                             Cloth());
    }
  }

  // The name is also the mesh's key in the cache, shared with Drape and the faces, so two
  // different shapes must not have the same name. Gloves and shoes use this on purpose: left and
  // right share one mesh. Without a `make` the object stays empty but can still be listed and
  // worn.
  Object& Attach(HumanBone bone, const std::string& name, Shape (*make)(), MaterialPtr material) {
    Object& object = person_.Bone(bone).AddChild(name);
    if (make)
      object.Add<MeshRenderer>(assets_.Get<Mesh>("person/" + name, [&] { return make().ToMesh(); }),
                               std::move(material));
    return object;
  }

  // Hangs on the root, not on a bone, because the skeleton bends the mesh. Bind needs the finished
  // skeleton, which the constructor provides.
  Object& Drape(const std::string& name, MeshPtr (*make)()) {
    Object& object = person_.root->AddChild(name);
    if (make)
      object.Add<SkinnedMeshRenderer>(assets_.Get<Mesh>("person/" + name, make), Cloth()).Bind(skeleton_);
    return object;
  }

  // Jackets differ only in their materials: one body and one pair of legs serve them all, and each
  // record names both renderers with the two materials to put on them.
  void AddJackets() {
    auto* body = Drape("Badan", [] {
                   return Garment().OnTorso(JacketTrunk()).OnArms(JacketSleeve()).ToMesh();
                 }).Get<MeshRenderer>();
    auto* legs = Drape("Kaki", [] {
                   return Garment().OnTorso(Pelvis(0)).OnLegs(TrouserLeg(0)).ToMesh();
                 }).Get<MeshRenderer>();
    std::vector<ListJacket>& list = person_.costumes.ListJacketItem;
    for (const JacketDesign& design : Jackets()) {
      const std::string key = fmt::format("person/{}", design.name);
      list.push_back(
          {int(list.size()), design.name, assets_.Get<Material>(key, [&] { return JacketMaterial(design); }),
           assets_.Get<Material>(key + "/trousers", [&] { return materials::Matte(design.trousers); }), body,
           legs, design.price, design.price == 0});
    }
  }

  // Fits records that hold a single object; shoes need one for each foot and are listed by hand.
  // An entry's number is its place in the list, and a price of 0 sets the last flag.
  template <class Record>
  void AddOnBone(HumanBone bone, const MaterialPtr& material, std::vector<Record>& list) {
    for (const auto& [name, price, make, makeUnderHelmet] : Accessories(Record::kKind)) {
      list.push_back({int(list.size()), name, Attach(bone, name, make, material), price, price == 0});
    }
  }

  // After the helmets.
  void AddHair() {
    // The helmets' handles are copied from their list here. Were it still empty, the hair would
    // never be flattened.
    std::vector<ListRambut>& list = person_.costumes.ListRambutItem;
    for (const auto& [name, price, make, makeUnderHelmet] : Accessories(CostumeKind::Rambut)) {
      Object& hair = person_.Bone(Head).AddChild(name);
      auto& states = hair.Add<HelmetHair>();
      states.full = Attach(Head, fmt::format("{} Terurai", name), make, Cloth()).SetActive(false);
      states.flat = Attach(Head, fmt::format("{} Berhelm", name), makeUnderHelmet, Cloth());
      // Both states become children of `hair`, the object in the record, so wearing another cut
      // hides them together while HelmetHair chooses between them.
      for (Object* state : {states.full, states.flat}) state->SetParent(&hair, false);
      for (const ListHelm& helmet : person_.costumes.ListHelmItem) states.helmets.push_back(helmet.HelmItem);
      list.push_back({int(list.size()), name, hair, price, price == 0});
    }
  }

  void AddAccessories() {
    CostumeLists& lists = person_.costumes;
    AddOnBone(Head, Gloss(), lists.ListHelmItem);
    AddHair();
    AddOnBone(Chest, Cloth(), lists.ListRanselItem);
    for (const auto& [name, price, make, makeUnderHelmet] : Accessories(CostumeKind::Sepatu)) {
      lists.ListSepatuItem.push_back({int(lists.ListSepatuItem.size()), name,
                                      Attach(LeftFoot, name, make, Cloth()),
                                      Attach(RightFoot, name, make, Cloth()), price, price == 0});
    }
  }

  template <class Record>
  void AddClothes(CostumeKind kind, std::vector<Record>& list) {
    for (const auto& [name, price, make] : Clothes(kind))
      list.push_back({int(list.size()), name, Drape(name, make), price, price == 0});
  }

  Person person_;
  AssetCache& assets_;
  std::vector<Object*> skeleton_;
};

}  // namespace

Person BuildPerson(Object& root, const Outfit& outfit) { return Dresser(root).Dress(outfit); }

void AddStandingClips(Animator& animator) {
  const AnimationClip idle{.seconds = 4,
                           .tracks = {{Hips, {{0, 0, 1.5f}, {0, 0, 0.5f}}},
                                      {Chest, {{1, 0, -1.5f}, {-2, 0, -0.5f}}},
                                      {Head, {{0, -8, 0}, {2, 0, 0}, {0, 9, 0}, {-1, 0, 0}}},
                                      {LeftLowerArm, {{-14, 0, 8}, {-18, 0, 8}}},
                                      {RightLowerArm, {{-18, 0, -8}, {-14, 0, -8}}},
                                      {LeftUpperLeg, {{0, -8, -4}, {0, -8, -3}}},
                                      {RightUpperLeg, {{0, 8, 1}, {0, 8, 2}}}}};
  // The keys of the tracks line up: with the hips 6 cm down, thigh -22, knee 44 and foot -22 add
  // up to 0, so the soles are level; with the hips 10 cm up, 0 + 4 + 10 leaves the toes pointing
  // down.
  const AnimationClip cheer{.seconds = 0.8f,
                            .tracks = {{Head, {{-14, 0, 0}, {-4, 0, 0}}},
                                       {LeftUpperArm, {{0, 0, -140}, {0, 0, -105}}},
                                       {RightUpperArm, {{0, 0, 140}, {0, 0, 105}}},
                                       {LeftLowerArm, {{0, 0, -10}, {0, 0, -60}}},
                                       {RightLowerArm, {{0, 0, 10}, {0, 0, 60}}},
                                       {LeftUpperLeg, {{0, 0, -4}, {-22, 0, -4}}},
                                       {RightUpperLeg, {{0, 0, 4}, {-22, 0, 4}}},
                                       {LeftLowerLeg, {{4, 0, 0}, {44, 0, 0}}},
                                       {RightLowerLeg, {{4, 0, 0}, {44, 0, 0}}},
                                       {LeftFoot, {{10, 0, 0}, {-22, 0, 0}}},
                                       {RightFoot, {{10, 0, 0}, {-22, 0, 0}}}},
                            .hipOffsets = {{0, 0.1f, 0}, {0, -0.06f, 0}}};
  animator.states = {{"Idle", {{0, idle}}}, {"Cheer", {{0, cheer}}}};
}

std::vector<ListBoncengan> AddPassengers(Object& parent, const std::function<void(const Person&)>& place) {
  std::vector<ListBoncengan> list{{0, kNoPassenger, parent.AddChild("TanpaBoncengan"), 0, true}};
  for (const auto& [name, price, outfit] : kPassengers) {
    // Entry 0 is the empty seat, so the first passenger takes name 1. kPassengerNames needs one
    // name more than kPassengers has entries.
    Object& root = parent.AddChild(kPassengerNames[list.size()]).SetActive(false);
    place(BuildPerson(root, outfit));
    list.push_back({int(list.size()), name, root, price});
  }
  return list;
}

CostumeLists CostumeRecordsWithoutObjects() {
  CostumeLists lists;
  // `objects` fills the fields between name and price, so each call must pass as many nulls as its
  // record has there: four for a jacket (two materials, two renderers), two for shoes, one for the
  // others.
  const auto add = [](auto& list, const auto& design, auto... objects) {
    list.push_back({int(list.size()), design.name, objects..., design.price, design.price == 0});
  };
  for (const JacketDesign& design : Jackets())
    add(lists.ListJacketItem, design, nullptr, nullptr, nullptr, nullptr);
  for (const Accessory& design : Accessories(CostumeKind::Helm)) add(lists.ListHelmItem, design, nullptr);
  for (const Accessory& design : Accessories(CostumeKind::Rambut)) add(lists.ListRambutItem, design, nullptr);
  for (const Accessory& design : Accessories(CostumeKind::Ransel)) add(lists.ListRanselItem, design, nullptr);
  for (const Accessory& design : Accessories(CostumeKind::Sepatu))
    add(lists.ListSepatuItem, design, nullptr, nullptr);
  for (const Clothing& design : Clothes(CostumeKind::Hoodie)) add(lists.ListHoodieItem, design, nullptr);
  for (const Clothing& design : Clothes(CostumeKind::Celana)) add(lists.ListCelanaItem, design, nullptr);
  add(lists.ListBoncenganItem, Passenger{kNoPassenger, 0, {}}, nullptr);
  for (const Passenger& passenger : kPassengers) add(lists.ListBoncenganItem, passenger, nullptr);
  return lists;
}

}  // namespace palun
