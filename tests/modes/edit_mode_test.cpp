/*
 * Plays edit mode in the offline ride: the camera's two viewpoints, and picking and dragging props
 * by touch. Touches go in as script lines, while results are read from the selector, the scene and
 * the edit camera. The tests aim at the middle of the screen, where the first viewpoint has a prop
 * in sight.
 */
#include "modes/edit/edit_mode.h"
#include "support/game_test.h"

namespace palun {
namespace {

class Editing : public GameTest {
 protected:
  void SetUp() override { Play("start InGameOffline\nwait 1.5\ntap Turun\nwait 0.5"); }
  // The selector looks from here.
  Object& Eye() { return *The<EditMode>().editmode; }
  // A drag that ends where it began is a tap.
  void TapMiddle() { Play("drag 0.5 0.5 0.5 0.5 0.1"); }
  // Depth is the offset from the eye projected on its forward direction, so sideways movement
  // leaves it unchanged.
  float AlongTheView(const Object& object) {
    return Dot(object.Position() - Eye().Position(), Eye().Forward());
  }
};

TEST_F(Editing, EachTimeEditingStartsTheCameraIsAtItsFirstViewpoint) {
  EditMode& mode = The<EditMode>();
  const Vec3 before = Eye().Position();
  // Called directly while editing is off: it must log a refusal and leave the camera alone.
  mode.GantiPosisiKamera();
  Play("expect log \"Tidak bisa ganti posisi karena Mode Edit tidak aktif.\"");
  EXPECT_EQ(Eye().Position(), before);
  Play("tap ModeEdit\ntap GantiPosisi\nwait 0.1");
  EXPECT_FALSE(mode.isAtPositionA);
  EXPECT_NEAR(Distance(Eye().Position(), mode.posisikameraB->Position()), 0, 1e-3f);
  // Editing is left at viewpoint B, so finding A on the next start shows that the choice is reset
  // and not remembered.
  Play("expect log \"Kamera Edit Mode pindah ke Posisi B.\"\ntap SelesaiEdit\ntap ModeEdit\nwait 0.1");
  EXPECT_TRUE(mode.isAtPositionA);
  EXPECT_NEAR(Distance(Eye().Position(), mode.posisikameraA->Position()), 0, 1e-3f);
}

// A tap selects a prop and draws its three axes; a second press drags it across the view, keeping
// its depth; a tap on nothing lets it go and takes the lines away.
TEST_F(Editing, ATapSelectsAPropAndASecondPressDragsItAtItsDepth) {
  Play("tap ModeEdit\nwait 0.2");
  TapMiddle();
  const auto& selector = The<RuntimeObjectSelector>();
  ASSERT_TRUE(selector.selectedObject);
  Object& prop = *selector.selectedObject;
  EXPECT_EQ(prop.Tag(), "SelectableObject");
  const Object* lines = Game().GetScene().Find("LineGizmoContainer_" + prop.Name());
  ASSERT_TRUE(lines);
  for (const char* axis : {"X_Axis", "Y_Axis", "Z_Axis"}) {
    const auto& line = *lines->FindChild(axis)->Get<LineRenderer>();
    ASSERT_EQ(line.points.size(), 2u);
    EXPECT_NEAR(Distance(line.points[0], line.points[1]), selector.lineLength, 1e-4f) << axis;
  }
  const float depth = AlongTheView(prop);
  const Vec3 from = prop.Position();
  Play("drag 0.5 0.5 0.65 0.35 0.5");
  EXPECT_GT(Distance(prop.Position(), from), 1);
  EXPECT_NEAR(AlongTheView(prop), depth, 0.01f);
  EXPECT_EQ(selector.selectedObject.Get(), &prop) << "still selected after the drag";
  Play("drag 0.5 0.98 0.5 0.98 0.1");
  EXPECT_FALSE(selector.selectedObject);
  EXPECT_FALSE(Game().GetScene().Find("LineGizmoContainer_" + prop.Name()));
}

// The tap reaches 100 m.
TEST_F(Editing, APropTooFarAwayCannotBeSelected) {
  Play("tap ModeEdit\nwait 0.2");
  TapMiddle();
  Object& prop = *The<RuntimeObjectSelector>().selectedObject;
  Play("drag 0.5 0.98 0.5 0.98 0.1");
  for (const auto& [distance, selected] : {std::pair{90.0f, true}, {150.0f, false}}) {
    SCOPED_TRACE(distance);
    // Backs the eye off along its own line of sight, so the prop stays in the middle and only the
    // distance changes: 90 is within reach, 150 is not.
    Eye().SetPosition(prop.Position() - Eye().Forward() * distance);
    TapMiddle();
    EXPECT_EQ(The<RuntimeObjectSelector>().selectedObject.Get() == &prop, selected);
    // Lets the prop go, so that a selection left from 90 cannot pass for one made at 150.
    Play("drag 0.5 0.98 0.5 0.98 0.1");
  }
}

}  // namespace
}  // namespace palun
