/*
 * Tests the order and lifetime rules of scenes mainly through a diary: Witness components write a
 * line at each callback, and a test compares the lines with the expected sequence. Take empties
 * the diary, so that each check sees only what happened since the last one. Other tests cover
 * searches, background loading, separation between apps, parenting, rotations and touches.
 */
#include "engine/core/event.h"
#include "engine/scene/tween.h"
#include "support/test_app.h"

namespace palun {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

struct Witness : Component {
  explicit Witness(Diary& shared) : diary(shared) {}
  void Note(std::string_view what) { diary.push_back(fmt::format("{} {}", Self().Name(), what)); }
  void OnCreate() override { Note("create"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  // Waits on another routine in a loop, so these tests also cover a routine nested in a routine.
  Routine Tick(float seconds) {
    while (true) co_await TickOnce(seconds);
  }
  Routine TickOnce(float seconds) {
    co_await Seconds(seconds);
    Note("tick");
  }

  Diary& diary;
};

class SceneTest : public testing::Test {
 protected:
  Witness& Add(std::string name) { return app->GetScene().AddObject(std::move(name)).Add<Witness>(diary); }
  Diary Take() { return std::exchange(diary, {}); }

  // Declared before the app because members are destroyed in reverse order: witnesses hold a
  // reference to the diary, which must outlive them.
  Diary diary;
  std::unique_ptr<App> app = MakeTestApp();
};

TEST_F(SceneTest, CreatesABuiltSceneInHierarchyOrderAndHiddenObjectsWhenShown) {
  app->AddScene("Test", [&](Scene& scene) {
    Object& first = scene.AddObject("first");
    // Add goes through the app's current scene, which during this callback must already be the one
    // being built.
    Add("second");
    Add("hidden").Self().SetActive(false);
    // The child gets its witness before its parent does, yet the parent is expected first: order
    // follows the hierarchy, not the calls.
    first.AddChild("child").Add<Witness>(diary);
    first.Add<Witness>(diary);
    EXPECT_TRUE(diary.empty());
  });
  app->LoadScene("Test");
  RunFrames(*app, 1);
  EXPECT_THAT(Take(), ElementsAre("first create", "child create", "second create", "first start",
                                  "child start", "second start"));
  app->GetScene().Find("hidden", Include::Hidden)->SetActive(true);
  // Creation happens within SetActive itself, as no frame has run since; the start is still to
  // come.
  EXPECT_THAT(Take(), ElementsAre("hidden create"));
}

TEST_F(SceneTest, AFrameRunsItsStepsInOrder) {
  struct Stepper : Witness {
    using Witness::Witness;
    void OnPhysicsStep(float) override { Note("physics"); }
    void OnUpdate(float) override { Note("update"); }
    void OnLateUpdate(float) override { Note("late"); }
    Routine Wait() {
      co_await NextFrame();
      Note("routine");
      co_await EndOfFrame();
      Note("end");
    }
  };
  auto& stepper = app->GetScene().AddObject("a").Add<Stepper>(diary);
  stepper.StartRoutine(stepper.Wait());
  Tween(stepper.Self(), 1, Ease::OutBack, [&](float) { stepper.Note("tween"); });
  // Destroying only marks the object here. It still takes part in the whole next frame, and its
  // disable and destroy come last.
  stepper.Self().Destroy();
  // 0.045 s holds two physics steps of 0.02 s, with 0.005 s left over, hence two physics entries.
  app->RunFrame(0.045f, [&] { stepper.Note("draw"); });
  EXPECT_THAT(Take(), ElementsAre("a create", "a start", "a physics", "a physics", "a update", "a routine",
                                  "a tween", "a late", "a draw", "a end", "a disable", "a destroy"));
}

TEST_F(SceneTest, NothingOfADestroyedOwnerRunsAgain) {
  Event<> bell;
  Witness& doomed = Add("doomed");
  const Handle<Witness> link = doomed;
  const Handle<Object> child = doomed.Self().AddChild("child");
  doomed.StartRoutine(doomed.Tick(0.1f));
  bell.Add(doomed, [&] { doomed.Note("heard"); });
  Tween(doomed.Self(), 5, Ease::Linear, [&](float) { doomed.Note("tween"); });
  doomed.Self().Destroy();
  RunFrames(*app, 1);
  // A new object may take over the freed storage. The old handles must not resolve to it, nor may
  // the old routine, listener or tween run on it.
  Add("reuses the slots");
  RunFrames(*app, 1);
  // Drops the entries made up to the destruction and those of the new object.
  Take();

  bell.Raise();
  RunSeconds(*app, 1);
  EXPECT_THAT(diary, ElementsAre());
  EXPECT_FALSE(link || child || app->GetScene().Find("doomed"));
}

TEST_F(SceneTest, RoutinesFollowTheTimeScaleAndEndWhenHidden) {
  Witness& witness = Add("a");
  witness.StartRoutine(witness.Tick(1));
  const auto ticksIn = [&](float seconds) {
    RunSeconds(*app, seconds);
    return std::ranges::count(Take(), "a tick");
  };
  EXPECT_EQ(ticksIn(3), 3);
  app->GetClock().timeScale = 0;
  EXPECT_EQ(ticksIn(3), 0);
  app->GetClock().timeScale = 1;
  // Hiding ends the routine and showing again does not restart it. The time scale is back at 1, so
  // the lack of ticks can only come from hiding.
  witness.Self().SetActive(false).SetActive(true);
  EXPECT_EQ(ticksIn(3), 0);
}

TEST_F(SceneTest, SearchesSkipHiddenObjectsAndPutOtherPlayersLast) {
  Scene& scene = app->GetScene();
  // The player's own bike is made last, so finding it first cannot be a matter of creation order.
  Object &hidden = Add("bike").Self(), &theirs = Add("bike").Self(), &mine = Add("bike").Self();
  for (Object* bike : {&mine, &theirs, &hidden}) bike->SetTag("Motor");
  hidden.SetActive(false);
  theirs.SetRemote(true);
  EXPECT_THAT(scene.FindAllWithTag("Motor"), ElementsAre(&mine, &theirs));
  EXPECT_EQ(scene.Find("bike"), &mine);
  EXPECT_EQ(&scene.FindOfType<Witness>()->Self(), &mine);
}

TEST_F(SceneTest, AHeldLoadWaitsAtNineTenths) {
  app->AddScene("Next", [](Scene&) {});
  const auto load = app->LoadSceneInBackground("Next");
  load->allowActivation = false;
  RunSeconds(*app, 1);
  // Progress stops at exactly this value until activation is allowed, so callers can wait for it.
  EXPECT_EQ(load->progress, 0.9f);
  EXPECT_NE(app->GetScene().Name(), "Next");
  load->allowActivation = true;
  RunFrames(*app, 1);
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(app->GetScene().Name(), "Next");
}

TEST_F(SceneTest, TwoAppsShareNothing) {
  auto other = MakeTestApp();
  Witness& witness = Add("a");
  app->GetScene().SetInstance(&witness);
  app->Store().SetInt("Money", 5);
  app->GetLog().Info("hello");
  const uint64_t firstDraw = app->GetRandom().Next();
  RunSeconds(*app, 1);
  EXPECT_FALSE(other->GetScene().Instance<Witness>() || other->GetScene().Find("a"));
  EXPECT_FALSE(other->Store().HasKey("Money") || other->GetLog().Contains("hello"));
  EXPECT_EQ(other->GetClock().time, 0);
  // Both apps draw the same sequence from its start. A shared generator would already have moved
  // on to its second number.
  EXPECT_EQ(other->GetRandom().Next(), firstDraw);
  // Taking one app down must not clear what the other has registered.
  other.reset();
  EXPECT_EQ(app->GetScene().Instance<Witness>(), &witness);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
  Object& parent = app->GetScene().AddObject("parent", {1, 2, 3}, Euler(0, 90, 0)).SetLocalScale(Vec3(2));
  Object& child = app->GetScene().AddObject("child", {5, 2, 3});
  child.SetParent(&parent);
  // The child is 4 m along world x, which is the turned parent's forward axis. Its scale of 2
  // halves that to 2.
  EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(0, 0, 2), 1e-5f));
  EXPECT_THAT(child.Forward(), IsNear(kForward, 1e-5f));
  parent.SetParent(&child);
  // Making a parent the child of its own child would form a loop, so the call leaves it without a
  // parent.
  EXPECT_EQ(parent.Parent(), nullptr);
}

TEST(Rotations, AreLeftHandedAndReadBack) {
  EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(-kUp, 1e-5f));
  EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight, 1e-5f));
  EXPECT_THAT(Euler(0, 0, 90) * kUp, IsNear(-kRight, 1e-5f));
  // Angles read back from 0 to 360, so -30 returns as 330.
  EXPECT_THAT(ToEuler(Euler(-30, 200, 10)), IsNear(Vec3(330, 200, 10), 1e-3f));
  EXPECT_THAT(LookRotation(kUp) * kForward, IsNear(kUp, 1e-5f));
}

TEST(Touches, ATapShorterThanAFrameStillBeginsAndEnds) {
  Input input;
  input.ReportTouchDown(1, {10, 10});
  input.ReportTouchUp(1, {10, 10});
  // Both reports arrive before the first frame, yet each phase gets a frame of its own. Otherwise
  // code that looks once a frame would miss the tap.
  for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    input.BeginFrame();
    EXPECT_THAT(input.Touches(), ElementsAre(testing::Field(&Touch::phase, phase)));
  }
  input.BeginFrame();
  EXPECT_TRUE(input.Touches().empty());
}

}  // namespace
}  // namespace palun
