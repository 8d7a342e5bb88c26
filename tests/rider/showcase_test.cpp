#include "rider/pose/showcase.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace palun {
namespace {

class Showcase : public GameTest {
 protected:
  void SetUp() override { Play("start InGameOffline\nwait 1.5"); }
  // The rev's set of animated objects, the exhaust smoke, shows.
  bool RevSetShown() {
    const auto& sets = Show().animations;
    const auto rev = std::ranges::find(sets, 1, &ToggleAndSwitchObjects::AnimationInfo::id);
    return rev != sets.end() && std::ranges::all_of(rev->animationObjects, [](const Object* object) {
             return object->IsActiveSelf();
           });
  }
  ToggleAndSwitchObjects& Show() { return The<ToggleAndSwitchObjects>(); }
  const AudioSource& RevSound() { return *Show().Self().GetInChildren<AudioSource>(Include::Hidden); }
};

// The rev button counts one press and one release: a second press before the release, or a release
// without a press, changes nothing.
TEST_F(Showcase, TheRevButtonTakesOnePressAndOneRelease) {
  ToggleAndSwitchObjects& show = Show();
  ASSERT_FALSE(RevSetShown());
  struct Step {
    void (ToggleAndSwitchObjects::*call)();
    bool revving;
  };
  int step = 0;
  for (const Step& test : {Step{&ToggleAndSwitchObjects::OnButtonPointerUp, false},
                           {&ToggleAndSwitchObjects::OnButtonPointerDown, true},
                           {&ToggleAndSwitchObjects::OnButtonPointerDown, true},
                           {&ToggleAndSwitchObjects::OnButtonPointerUp, false},
                           {&ToggleAndSwitchObjects::OnButtonPointerUp, false}}) {
    (show.*test.call)();
    Play("wait 0.05");
    EXPECT_EQ(RevSetShown(), test.revving) << "step " << step;
    EXPECT_EQ(RevSound().IsPlaying(), test.revving) << "step " << step++;
  }
}

// A style press leaves the posture as it was, so the next posture press goes upright.
TEST_F(Showcase, AfterAStylePressThePostureButtonGoesUpright) {
  ToggleAndSwitchObjects& show = Show();
  show.ActivateObject(0);
  show.SwitchObjectsAndText();
  EXPECT_FALSE(show.isPosisi1Active);
  EXPECT_TRUE(show.Posisi2->IsActiveSelf());
  EXPECT_FALSE(show.Posisi1->IsActiveSelf());
  EXPECT_EQ(Find("TextPosDuduk").Get<Text>()->GetText(), "Pos Duduk");
  EXPECT_TRUE(RevSetShown()) << "the upright posture's set";
}

}  // namespace
}  // namespace palun
