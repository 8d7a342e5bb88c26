// The tools down the left edge: viewpoints, tours and the strip-down mode.
#include "content/garage/garage.h"
#include "content/garage/tab_camera.h"
#include "garage/show/bike_handling.h"
#include "garage/show/garage_cameras.h"

namespace palun {
namespace {

// A viewpoint's number is its place in kViewpoints plus one. kFreeViewpoint and kSideViewpoint are
// such numbers, so inserting or moving an entry hands their special rotations to another view. A
// table shorter than kViewpointCount still compiles, but its last entries would have a null name.
struct Viewpoint {
  const char* name;
  Vec3 subject;
  float distance;
};

// Where they look when the bike stands as the garage opens: its nose towards -x.
constexpr std::array<Viewpoint, CameraShop::kViewpointCount> kViewpoints{{
    {"Utama", {0, 0.68f, 0}, 3.6f},
    {"Dekat", {0, 0.6f, 0}, 3},
    {"Roda Depan", {-0.6f, 0.32f, 0.24f}, 1.5f},
    {"Roda Blkg", {0.6f, 0.32f, -0.24f}, 1.6f},
    {"Mesin", {-0.05f, 0.4f, 0.02f}, 1.3f},
    {"Setang", {-0.35f, 0.98f, 0.14f}, 1.4f},
    {"Tangki", {-0.1f, 0.8f, 0.04f}, 1.4f},
    {"Buritan", {0.65f, 0.75f, -0.26f}, 1.5f},
    {"Depan", {0, 0.6f, 0}, 3.3f},
    {"Atas", {0, 0.5f, 0}, 3.3f},
    {"Knalpot", {0.5f, 0.35f, 0}, 1.4f},
    {"Lampu", {-0.55f, 0.85f, 0.22f}, 1.1f},
    {"Joki", {1.45f, 1.1f, -1.45f}, 3},
    {"Bengkel", {0.3f, 1, 0}, 4.9f},
}};

// The main camera stays level, and sees the bike from above through a shifted lens.
constexpr float kLookDown = 0.36f;

// Works backwards from the subject: it picks the rotation, then steps back by `distance` along the
// view and up by as much as the shifted lens lowers the picture. `number` starts at 1; 0, or a
// number past kViewpointCount, would read outside the table.
Pose PoseOfViewpoint(int number, float fieldOfView) {
  const Viewpoint& viewpoint = kViewpoints[number - 1];
  const Quat rotation = number == CameraShop::kFreeViewpoint   ? Euler(35, 215, 0)
                        : number == CameraShop::kSideViewpoint ? Euler(0, CameraShop::kSideYaw, 0)
                                                               : Euler(0, CameraShop::kUsualYaw, 0);
  // The tangent turns kLookDown from half screens into a slope. With a field of view of 36 degrees
  // it is 0.36 * tan(18 degrees) = 0.117, so viewpoint 1, 3.6 away from a subject at height 0.68,
  // puts the camera at 0.68 + 0.42 = 1.10.
  const Vec3 toSubject{0, -kLookDown * std::tan(fieldOfView / 2 * kDegToRad), 1};
  return {viewpoint.subject - rotation * toSubject * viewpoint.distance, rotation};
}

// A tool's card, beside the column of tools.
Widget Flyout(Widget card, float width) {
  return card.Size(width, 0).At(Anchor::TopLeft, {100, Garage::kTopBar}).Hidden();
}

Widget AddViewpoints(Garage& garage, Object& holder) {
  auto& flights = holder.Add<CameraShop>();
  flights.mainCamera = garage.mainCamera;
  // Has to be the same kLookDown that PoseOfViewpoint reckons with, or the subjects would sit
  // above or below the middle of the picture.
  garage.mainCamera.Self().Get<GarageCamera>()->lookDown = kLookDown;
  garage.mainCamera.Self().SetWorldPose(PoseOfViewpoint(1, garage.mainCamera.fieldOfView));
  const Widget card = garage.ui.Grid("Sudut", 4);
  garage.ui.Inside(card.Self(), [&] {
    for (int number = 1; number <= CameraShop::kViewpointCount; ++number) {
      const Pose pose = PoseOfViewpoint(number, garage.mainCamera.fieldOfView);
      const Widget button =
          garage.ui.Button(fmt::format("Sudut{}", number), Icon::None, kViewpoints[number - 1].name)
              .Padding(4, 0);
      // The main camera belongs to the bike tab.
      button.Toggles(card.Self()).OnClick(garage.tabs, [&tabs = garage.tabs] {
        tabs.PilihIDTombolModif(DaftarTombolModif::kBikeTab);
      });
      // The poses are worked out once, from the field of view at this moment. The marker gets its
      // pose as a child of the holder, whereas the start pose above is set in world space, so the
      // two agree only while the holder stays unturned at the origin.
      flights.viewpoints[number - 1] = {{button}, holder.AddChild("Viewpoint", pose.position, pose.rotation)};
    }
  });
  return Flyout(card.Backed().Padding(10, 10), 540);
}

// Each Vec3 is a yaw in degrees, a height and a distance from the holder, not a point: {-40, 0.9,
// 3.3} becomes a camera at height 0.9, about 2.53 along z and 2.12 to the side. Only the position
// is set, and the cameras start inactive.
std::vector<Handle<Camera>> AddTourCameras(Object& holder, std::initializer_list<Vec3> yawHeightDistance) {
  std::vector<Handle<Camera>> cameras;
  for (Vec3 stop : yawHeightDistance) {
    auto& camera = holder.AddChild("KameraTur", Euler(0, stop.x, 0) * Vec3(0, stop.y, stop.z))
                       .SetActive(false)
                       .Add<GarageCamera>();
    camera.priority = 2;
    cameras.emplace_back(camera);
  }
  return cameras;
}

// Puts both tours, the high and the low one, on a single CinematicController. It is handed the
// buttons as well; the handlers added here only stop tours.
void AddTours(Garage& garage, Object& holder) {
  auto& tours = holder.Add<CinematicController>();
  tours.mainCamera = tours.mainCameraTurun = garage.mainCamera;
  // Each pass leaves the cameras one stop further on, so many close stops keep a tour varied for long.
  tours.cinematicCameras = AddTourCameras(holder, {{0, 1.2f, 3.6f},
                                                   {-40, 0.9f, 3.3f},
                                                   {-80, 1.4f, 3.2f},
                                                   {-120, 1.9f, 3.4f},
                                                   {-165, 1.2f, 3.6f},
                                                   {-120, 0.7f, 3.2f},
                                                   {-60, 1.8f, 3.2f},
                                                   {-10, 0.8f, 3.3f},
                                                   {45, 1.5f, 3.4f}});
  tours.turunCameras = AddTourCameras(holder, {{20, 0.25f, 2.6f},
                                               {-20, 0.2f, 2.3f},
                                               {-60, 0.3f, 2.2f},
                                               {-105, 0.2f, 2.4f},
                                               {-150, 0.35f, 2.6f},
                                               {-90, 0.5f, 2.4f},
                                               {-35, 0.45f, 2.5f}});
  // One entry per camera, sized from the lists just built, so stops can be added or removed above
  // without touching this: nine of 0.4 here, seven of 0.2 below.
  tours.cameraDurations.assign(tours.cinematicCameras.size(), 0.4f);
  tours.turunCameraDurations.assign(tours.turunCameras.size(), 0.2f);
  const Widget high = garage.ui.Tile("Tur", Icon::Movie, "Tur"),
               low = garage.ui.Tile("TurRendah", Icon::Down, "Tur Bawah");
  tours.cinematicButton = high;
  tours.cinematicButtonTurun = low;
  // One tour at a time, and none once the player asks to see something else.
  high.OnClick(tours, [&tours] { tours.StartCinematicTurun(false); });
  low.OnClick(tours, [&tours] { tours.StartCinematic(false); });
  garage.tabs.onTabChosen.Add(tours, [&tours](int) {
    if (tours.isCinematicActive) tours.StartCinematic(false);
    if (tours.isCinematicTurunActive) tours.StartCinematicTurun(false);
  });
}

Widget AddStripDown(ScreenKit& ui, Object& holder) {
  auto& strip = holder.Add<BodyMotorClickHandler>();
  strip.buttonPrefab = {"Pasang", [](Object& root) {
                          ScreenKit entry(root);
                          entry.RootAs(Layout::Flow::Column);
                          entry.Button("PasangBody", Icon::Undo, "Aktifkan");
                        }};
  return Flyout(ui.Panel("KartuTrondol",
                         [&] {
                           strip.toggleListrondolButton =
                               ui.Button("ModeTrondol", Icon::None, "Aktifkan Mode Trondol").Accent();
                           // One column is both listrondol and buttonParent, so entries put under
                           // buttonParent share it with the note.
                           strip.listrondol = strip.buttonParent = ui.Column(
                               "DaftarTrondol", [&] { ui.Note("Ketuk body atau mesin untuk melepasnya."); });
                           strip.resetPosisiBodyMesinButton =
                               ui.Button("PasangMesin", Icon::Undo, "Pasang Mesin");
                         }),
                310);
}

}  // namespace

// Both cards are built before the column because the tiles need them to exist. `viewpoints` and
// `stripDown` have to stay references: the click handlers capture them with [&] and run after this
// function has returned, when a local value would be gone.
void AddShowTools(Garage& garage) {
  ScreenKit& ui = garage.ui;
  Object& holder = garage.scene.AddObject("Pameran");
  holder.Add<RotateWithRaycast>();
  Object& viewpoints = AddViewpoints(garage, holder).Self();
  Object& stripDown = AddStripDown(ui, holder).Self();
  ui.Column("Alat", [&] {
      ui.Tile("Kamera", Icon::Camera, "Sudut").Toggles(viewpoints).OnClick(stripDown, [&] {
        stripDown.SetActive(false);
      });
      // Called inside the column, so that the two tour tiles land between the camera and
      // strip-down tiles.
      AddTours(garage, holder);
      // The two cards open in the same spot, so each of their tiles also hides the other's card.
      ui.Tile("Trondol", Icon::Tools, "Trondol").Toggles(stripDown).OnClick(viewpoints, [&] {
        viewpoints.SetActive(false);
      });
    }).At(Anchor::TopLeft, {theme::kMargin, Garage::kTopBar});
}

}  // namespace palun
