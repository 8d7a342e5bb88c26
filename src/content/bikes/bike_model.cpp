/*
 * Builds a bike as a tree of objects: BuildBikeModel runs an Assembler, which adds body, steering,
 * wheels, lights and accessories and notes the objects in a BikeModel. Each dressed object carries
 * a recipe for its shape, and MeshOnDemand runs it when the object is first shown, with the mesh
 * kept in the app's assets. Recipes model in the bike's own space or about the object itself, and
 * Node keeps the matrix between the two. Afterwards Show picks the visible entry of a slot and
 * Repaint exchanges a paint.
 */
#include "content/bikes/bike_model.h"

#include <fmt/format.h>

#include "content/bikes/bike_materials.h"
#include "content/bikes/parts/parts.h"
#include "content/bikes/running_gear.h"
#include "engine/app.h"
#include "engine/modelling/model_builder.h"
#include "engine/ui/world_text.h"

namespace palun {
namespace bikes {
namespace {

// What a piece is made from. The bodywork is modelled once per bike, for all the pieces cut from it.
struct Source {
  const Bodywork& Body() const {
    return *app.Assets().Get<Bodywork>(fmt::format("bike/{}", bike.id), [&] { return BodyworkOf(bike); });
  }

  App& app;
  Bike bike;
};

using Recipe = std::function<Piece(const Source&)>;

// Gives its object's renderer a mesh when the object is first shown.
class MeshOnDemand : public Component {
 public:
  MeshOnDemand(int bike, Recipe recipe, const Mat4& toLocal)
      : bike_(bike), recipe_(std::move(recipe)), toLocal_(toLocal) {}

  void OnCreate() override {
    MeshRenderer& renderer = *Self().Get<MeshRenderer>();
    // The key is the bike and the object's name, so a second model of the same bike can use the
    // same mesh. Two dressed objects of one bike must therefore not share a name, or the second
    // would be given the first one's mesh; this is why the decals have a suffix for front and
    // rear.
    renderer.mesh = GetApp().Assets().Get<Mesh>(fmt::format("bike/{}/{}", bike_, Self().Name()), [&] {
      const Piece piece = recipe_({GetApp(), Bike(bike_)}).Transform(toLocal_);
      return MergeAsSections(piece.surfaces);
    });
  }

 private:
  int bike_;
  Recipe recipe_;
  Mat4 toLocal_;
};

// An object, and the matrix from it to the space that pieces put under it are modelled in.
struct Node {
  // The matrix is built from the same position, rotation and scale as the object. If the two
  // parted, pieces under the child would land in the wrong spot.
  Node Child(std::string name, Vec3 position = kZero, Quat rotation = kIdentity, float scale = 1) const {
    Object& child = object->AddChild(std::move(name), position, rotation).SetLocalScale(Vec3(scale));
    return {&child, toModel * Compose(position, rotation, Vec3(scale))};
  }
  // For pieces modelled about the object itself.
  Node AsOrigin() const { return {object}; }

  Object* object;
  Mat4 toModel{1};
};

class Assembler {
 public:
  Assembler(Object& parent, int bike)
      : app_(parent.GetApp()),
        bike_(bike),
        materials_(SurfaceMaterials(app_, BikePaint(app_, bike, 0), BikePaint(app_, bike, 1))),
        root_{&parent.AddChild(std::string(bike_.name))} {}

  BikeModel Assemble() {
    // Hidden while it is put together, so that only what ends up shown is modelled.
    model_.root = root_.object->SetActive(false);
    model_.layout = bike_;
    model_.paint = {materials_[0], materials_[1]};
    gear_ = &root_.object->Add<RunningGear>();
    // The order counts: AddBody fills the panels, which FrontPanel() needs for the lights and the
    // front plate, and the steering has to exist before the things that hang on it.
    AddBody();
    const Node steering = AddSteering();
    AddFrontEnd(steering);
    AddRearEnd();
    AddLights(steering);
    AddAccessories(steering);
    // Hides every entry but the first while the model is still inactive, so showing a bike models
    // one exhaust, one seat and so on, not the whole catalogue.
    for (int slot = 0; slot < kBikeSlotCount; ++slot) model_.Show(BikeSlot(slot), 0);
    root_.object->SetActive(true);
    return std::move(model_);
  }

 private:
  // Recipes can run after the Assembler is gone, so they must hold what they need by value and
  // never capture `this`. The renderer is added before MeshOnDemand, whose OnCreate relies on
  // finding it.
  Object& Dress(const Node& node, Recipe recipe, MaterialPtr main = nullptr) {
    auto& renderer = node.object->Add<MeshRenderer>(nullptr, materials_);
    // Takes the place of the bike's first paint, so a repaint of slot 0 finds nothing to change
    // here on a rim, seat or decal.
    if (main) renderer.materials[0] = std::move(main);
    node.object->Add<MeshOnDemand>(bike_.id, std::move(recipe), glm::inverse(node.toModel));
    return *node.object;
  }
  Object& Add(const Node& parent, std::string name, Piece (*make)(const Bike&)) {
    return Dress(parent.Child(std::move(name)), [make](const Source& s) { return make(s.bike); });
  }
  Object& Add(const Node& parent, std::string name, Piece Bodywork::*piece) {
    return Dress(parent.Child(std::move(name)), [piece](const Source& s) { return s.Body().*piece; });
  }

  // One object per entry of a slot; `make` takes the source and the entry.
  template <class Make>
  void AddSlot(BikeSlot slot, const Node& parent, Make make, std::string_view suffix = "") {
    auto& entries = model_.slots[size_t(slot)];
    // On a second call for the same slot the size is already right and each entry gains one more
    // object; a decal entry ends up as front, then rear.
    entries.resize(PartDesigns(slot).size());
    for (int i = 0; i < int(entries.size()); ++i) {
      const Node node = parent.Child(fmt::format("{} {}{}", SlotWord(slot), i, suffix));
      entries[i].push_back(Dress(
          node, [make, i](const Source& s) { return make(s, i); }, MainMaterial(slot, i)));
    }
  }
  void AddSlot(BikeSlot slot, const Node& parent, Piece (*make)(const Bike&, int)) {
    AddSlot(slot, parent, [make](const Source& s, int entry) { return make(s.bike, entry); });
  }
  // A seat or decal gets a material of its own for each entry, so a picture put on one leaves the
  // others alone, while the rims start on one shared colour. Null keeps the bike's paint.
  MaterialPtr MainMaterial(BikeSlot slot, int entry) const {
    switch (slot) {
      case BikeSlot::VelgFront:
      case BikeSlot::VelgRear: return RimMaterials(app_)[0];
      case BikeSlot::Jok: return SeatCover(app_, SeatColor(bike_, entry));
      case BikeSlot::Decal: return DecalPicture(app_);
      default: return nullptr;
    }
  }

  // What is fixed to it comes off with it in strip-down mode.
  Node FrontPanel() const { return {model_.panels[0]}; }

  void AddBody() {
    // The footrests belong to the frame's piece, so they stay when the panels come off.
    Dress(root_.Child("Rangka"), [](const Source& s) { return Footrests(s.bike).Add(s.Body().frame); });
    model_.engine = Dress(root_.Child("Mesin", bike_.engine), [](const Source& s) {
                      return Engine(s.bike);
                    }).SetTag("BodyMesin");
    model_.panels = {Add(root_, "Body Depan", &Bodywork::fore), Add(root_, "Body Tengah", &Bodywork::middle),
                     Add(root_, "Body Belakang", &Bodywork::aft)};
    for (Object* panel : model_.panels) panel->SetTag("BodyPart");
    model_.body = model_.panels[0];
    AddSlot(
        BikeSlot::Decal, FrontPanel(),
        [](const Source& s, int i) { return Decal(s.bike, s.Body().foreFlank, i); }, " Depan");
    AddSlot(
        BikeSlot::Decal, {model_.panels[2]},
        [](const Source& s, int i) { return Decal(s.bike, s.Body().aftFlank, i); }, " Belakang");
    for (const auto& entry : model_.Entries(BikeSlot::Decal)) {
      for (Object* decal : entry) decal->Get<MeshRenderer>()->castsShadows = false;
    }
    // Lies at the rear end of the seat, 0.05 m under the cover, so that turning it swings every
    // seat entry up from the nose.
    const Node hinge = root_.Child("Engsel Jok", bike_.seatEnd - kUp * 0.05f);
    model_.seatHinge = hinge.object;
    AddSlot(BikeSlot::Jok, hinge, Seat);
    AddSlot(BikeSlot::Knalpot, root_, Exhaust);
  }

  Node AddSteering() {
    constexpr float kTweakGain = 50;  // the tweak panel's steps are fractions of a millimetre
    // The outer object holds the fork's lean and the inner one starts without a turn of its own,
    // so a turn about its y axis goes round the fork and not round the vertical. On a Street bike
    // the head lies 0.69 m up a fork at 26 degrees, at about y 0.94, z 0.35.
    Node steering = root_.Child("Komstir", bike_.Head(), bike_.ForkRotation()).Child("Kemudi");
    model_.steering = steering.object;
    Dress(steering.Child("Garpu"), [](const Source& s) { return ForkTubes(s.bike).Add(s.Body().cowl); });
    // The two scales cancel, so the bar keeps its size, but its position counts in the mount's
    // units: 0.0002 moves it 0.01 m. The mount also undoes the fork's lean, so positions under the
    // bar are plain offsets from the head.
    const Node bar = steering.Child("Dudukan Stang", kZero, Inverse(bike_.ForkRotation()), kTweakGain)
                         .Child("Stang", kZero, kIdentity, 1 / kTweakGain);
    model_.handlebar = Dress(bar, [](const Source& s) { return Handlebar(s.bike); }).SetTag("stang");
    model_.leftGrip = bar.Child("Grip Kiri", WithX(bike_.grip, -bike_.grip.x) - bike_.Head()).object;
    model_.rightGrip = bar.Child("Grip Kanan", bike_.grip - bike_.Head()).object;
    model_.mirrors = {Dress(bar.Child("Spion Kiri"), [](const Source& s) { return Mirror(s.bike, -1); })
                          .SetTag("SpionKiri"),
                      Dress(bar.Child("Spion Kanan"), [](const Source& s) {
                        return Mirror(s.bike, 1);
                      }).SetTag("SpionKanan")};
    return steering;
  }

  Object& AddTyreAndRims(const Node& wheel, Axle axle) {
    const bool front = axle == Axle::Front;
    AddSlot(front ? BikeSlot::VelgFront : BikeSlot::VelgRear, wheel,
            [axle](const Source& s, int i) { return Rim(s.bike, axle, i); });
    return Dress(wheel.Child(front ? "Ban Depan" : "Ban Belakang"),
                 [axle](const Source& s) { return Tyre(s.bike, axle); })
        .SetTag(front ? "bandepan" : "banbelakang");
  }

  void AddFrontEnd(const Node& steering) {
    const Vec3 axle = -kUp * bike_.forkLength;
    // The wheel is an object below its axle, so it can spin without turning the axle object, and
    // its pieces are modelled about the hub.
    const Node parent = steering.Child("As Depan", axle), wheel = parent.Child("Roda Depan").AsOrigin();
    model_.frontWheelParent = parent.object;
    model_.frontWheel = gear_->frontWheel = wheel.object;
    model_.frontTyre = AddTyreAndRims(wheel, Axle::Front);
    AddSlot(BikeSlot::Piringan, wheel, BrakeDisc);

    const Node sliders = steering.Child("Tabung Garpu", axle);
    gear_->sliders = Dress(sliders, [](const Source& s) { return ForkSliders(s.bike); });
    AddSlot(BikeSlot::Kaliper, sliders, Caliper);
    // On a trail bike the fender stays with the steering instead of the sliders. The front fender
    // goes into the list before the rear one.
    model_.fenders.push_back(
        Add(bike_.family == BikeFamily::Trail ? steering : sliders, "Spakbor Depan", &Bodywork::frontFender));
  }

  // Hinge and end are brought to the bike's middle plane, so the strut leans fore and aft but not
  // sideways. The end is noted relative to the rear axle, and the length is the one at rest. For a
  // Street shock the reach is (0, -0.33, -0.11), about 0.348 m long, with its lower end 0.03 m
  // above and 0.05 m ahead of the axle.
  Node AddStrut(std::string name, Vec3 hinge, Vec3 end) {
    const Vec3 reach = WithX(end - hinge, 0);
    Node strut = root_.Child(std::move(name), WithX(hinge, 0), RunningGear::StrutRotation(reach));
    gear_->struts.push_back({strut.object, end - bike_.RearAxle(), Length(reach)});
    return strut;
  }

  void AddRearEnd() {
    const Node wheelMount = root_.Child("Mounting Roda"), fenderMount = root_.Child("Mounting Spakbor");
    model_.mounts = {wheelMount.object->SetTag("mounting1"), fenderMount.object->SetTag("mounting2")};
    const Node parent = wheelMount.Child("As Belakang", bike_.RearAxle()),
               wheel = parent.Child("Roda Belakang").AsOrigin();
    model_.rearWheelParent = parent.object;
    model_.rearWheel = gear_->rearWheel = wheel.object;
    model_.rearTyre = AddTyreAndRims(wheel, Axle::Rear);
    AddSlot(BikeSlot::Arm, AddStrut("Poros Arm", bike_.armPivot, bike_.RearAxle()), SwingArm);
    AddSlot(BikeSlot::Shock, AddStrut("Poros Shock", bike_.shockTop, bike_.shockBottom), Shocks);
    model_.fenders.push_back(Add(fenderMount, "Spakbor Belakang", RearFender));
    AddPlate(fenderMount, "Plat Belakang", Axle::Rear);
  }

  // A child placed by a pose in the bike's space.
  static Node Place(const Node& parent, std::string name, const Pose& pose) {
    // Takes the parent's placement out of the pose, so that the pose holds in the bike's space
    // even under the leaning steering. Reading a rotation from the matrix needs a parent without
    // scale.
    const Mat4 local = glm::inverse(parent.toModel) * Compose(pose.position, pose.rotation);
    return parent.Child(std::move(name), Vec3(local[3]), glm::quat_cast(local));
  }

  void AddPlate(const Node& parent, std::string name, Axle end) {
    const Node plate = Place(parent, std::move(name), PlatePose(bike_, end)).AsOrigin();
    model_.plates.push_back(Dress(
                                plate, [end](const Source&) { return NumberPlate(end); }, PlatePicture(app_))
                                .SetTag("PlatNom"));
    // Stands 2 mm off the plate, so that text and plate do not flicker through each other.
    auto& label = plate.object->AddChild(plate.object->Name() + " Teks", kForward * -0.002f).Add<WorldText>();
    label.height = kPlateSize.y * 0.7f;
    label.maxWidth = kPlateSize.x * 0.92f;
  }

  void AddLights(const Node& steering) {
    AddSlot(BikeSlot::Biled, bike_.lampSteers ? steering : FrontPanel(),
            [](const Source& s, int i) { return Headlight(s.Body().lens, i); });
    // Without a steering lamp the lights go on the root and not on the front panel, so they stay
    // when the panel comes off. The pose has no turn, so the beams start level even under the
    // leaning fork.
    const Node holder = Place(bike_.lampSteers ? steering : root_, "Biled", {bike_.lamp + kForward * 0.12f});
    model_.lights = holder.object;
    const auto add = [&](std::string name, Light::Kind kind, float dip, float range, float cone,
                         float intensity) -> Light& {
      auto& light = holder.Child(std::move(name), kZero, Euler(dip, 0, 0)).object->Add<Light>();
      light.kind = kind;
      light.range = range;
      light.spotAngle = cone;
      light.intensity = intensity;
      light.SetEnabled(false);
      return light;
    };
    // From a Street lamp 0.86 m up, the middle of a beam dipped 9 degrees meets level road about
    // 5.4 m ahead, and at 1 degree about 49 m ahead.
    model_.nearLight = add("LampuDekat", Light::Kind::Spot, 9, 30, 70, 3);
    model_.farLight = add("LampuJauh", Light::Kind::Spot, 1, 90, 38, 5);
    model_.duskLight = add("LampuSenja", Light::Kind::Point, 0, 2.5f, 0, 0.8f);
  }

  void AddAccessories(const Node& steering) {
    AddSlot(BikeSlot::Box, root_, [](const Source& s, int i) { return TopBox(s.bike, s.Body(), i); });
    // Done without AddSlot because the entries of this slot do not share a parent.
    for (int i = 0; i < int(PartDesigns(BikeSlot::Parts).size()); ++i) {
      const Node node = (AddOnSteers(bike_, i) ? steering : root_).Child(fmt::format("Parts {}", i));
      model_.slots[size_t(BikeSlot::Parts)].push_back(
          {Dress(node, [i](const Source& s) { return AddOn(s.bike, i); })});
    }
    AddPlate(
        bike_.family == BikeFamily::Street || bike_.family == BikeFamily::Trail ? steering : FrontPanel(),
        "Plat Depan", Axle::Front);
    const Node radiator = root_.Child("Radiator", bike_.radiator + kRight * 0.03f).AsOrigin();
    // Hidden from the start, and its fan below it too, so neither is modelled before the radiator
    // is shown.
    model_.radiator = Dress(radiator, [](const Source& s) { return Radiator(s.bike); }).SetActive(false);
    model_.fan = Dress(radiator.Child("Kipas", kRight * 0.036f).AsOrigin(),
                       [](const Source&) { return RadiatorFan(); });
    model_.stand = Add(root_, "Standar Paddock", PaddockStand).SetActive(false);
  }

  // The constructor makes materials_ and root_ from app_ and bike_, and members are initialised in
  // the order declared, so these two have to stay first.
  App& app_;
  Bike bike_;
  std::vector<MaterialPtr> materials_;
  Node root_;
  RunningGear* gear_ = nullptr;
  BikeModel model_;
};

}  // namespace
}  // namespace bikes

// A number that no entry has, such as -1, hides the whole slot.
void BikeModel::Show(BikeSlot slot, int entry) const {
  for (int i = 0; const Entry& objects : Entries(slot)) {
    for (Object* object : objects) SetActive(object, i == entry);
    ++i;
  }
}

BikeModel BuildBikeModel(Object& parent, int bike) { return bikes::Assembler(parent, bike).Assemble(); }

// The model gets a new material because its present paint may be shared with other models of the
// same bike, which must keep their colour.
void Repaint(BikeModel& model, Color color, int paintSlot) {
  const auto own = std::make_shared<Material>(materials::Paint(color));
  // Hidden objects are included, or a part would come back in the old paint when next shown.
  for (MeshRenderer* renderer : model.root->GetAllInChildren<MeshRenderer>(Include::Hidden)) {
    std::ranges::replace(renderer->materials, model.paint[paintSlot], own);
  }
  // The search above goes by pointer, so without this a second repaint would look for a material
  // that is no longer on the bike.
  model.paint[paintSlot] = own;
}

}  // namespace palun
