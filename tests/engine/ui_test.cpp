/*
 * Plays a player's part against the UI: controls are built through a ScreenKit, touches, text and
 * keys are reported to the app's input, and frames run before the result is checked. Each test has
 * its own app, canvas and click tally. Rectangles are read after a fresh layout, so a changed
 * screen or a hidden control counts at once.
 */
#include "engine/ui/screen_kit.h"
#include "engine/ui/ui_system.h"
#include "support/test_app.h"

namespace palun {
namespace {

class UiTest : public testing::Test {
 protected:
  Rect Area(const Widget& widget) {
    app->Service<UiSystem>().LayOut();
    return widget.As<RectTransform>().ScreenRect();
  }
  Widget Counted(Widget button) {
    return button.OnClick(button.Self(), [this] { ++clicks; });
  }
  // Runs a frame after the report, so that the steps of a stroke reach the UI one by one and not
  // all in one frame.
  void Report(void (Input::*call)(int, Vec2), int finger, Vec2 point) {
    (app->GetInput().*call)(finger, point);
    RunFrames(*app, 1);
  }
  void Stroke(Vec2 from, Vec2 to) {
    Report(&Input::ReportTouchDown, 0, from);
    Report(&Input::ReportTouchMove, 0, to);
    Report(&Input::ReportTouchUp, 0, to);
  }

  std::unique_ptr<App> app = MakeTestApp();
  // Built from app, so it has to stay declared after it: members are initialised in order of
  // declaration.
  ScreenKit ui{app->GetScene(), "Canvas"};
  int clicks = 0;
};

TEST_F(UiTest, AnchorsAndFlexFollowTheScreen) {
  const Widget bar = ui.Row("Bar").Along(Anchor::Bottom, 60, 20, 20);
  std::optional<Widget> wide;
  ui.Inside(bar.Self(), [&] {
    ui.Button("Square", Icon::Home);
    wide = ui.Button("Wide", Icon::None, "Wide").Flex();
  });
  // The square is 56 wide and the gap 8, so the flexible button starts at 20 + 56 + 8 = 84. The
  // larger screen scales by 1.5: 84 becomes 126, and the right margin of 20 puts the edge at 2400
  // - 30 = 2370.
  EXPECT_EQ(Area(*wide), (Rect{{84, 18}, {1260, 74}}));
  app->screenSize = {2400, 1080};
  EXPECT_EQ(Area(*wide), (Rect{{126, 27}, {2370, 111}}));
}

TEST_F(UiTest, AHiddenControlThatKeepsItsPlaceLeavesTheOthersOfAGridWhereTheyWere) {
  std::vector<Widget> cells;
  ui.Grid("Grid", 2, [&] {
    for (const char* name : {"A", "B", "C", "D"}) cells.push_back(ui.Button(name, Icon::None, name));
  });
  const Rect last = Area(cells[3]);
  cells[1].KeepsPlace().Hidden();
  EXPECT_EQ(Area(cells[3]), last);
  EXPECT_EQ(Area(cells[2]).Centre().x, Area(cells[0]).Centre().x);
  cells[1].As<RectTransform>().keepsPlace = false;
  EXPECT_NE(Area(cells[3]), last);  // without it, D moves up into B's place
}

TEST_F(UiTest, AClickNeedsAnEnabledButtonUnderTheLiftedFinger) {
  const Widget button = Counted(ui.Button("Go", Icon::Play));
  const Vec2 centre = Area(button).Centre();
  // Stopped game time must not stop the UI. Only the first stroke counts: it lifts 5 away, still
  // on the button; the second lifts outside it, and the third meets a disabled one.
  app->GetClock().timeScale = 0;
  Stroke(centre, centre + 5.0f);
  Stroke(centre, centre + 200.0f);
  button.As<Button>().interactable = false;
  Stroke(centre, centre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, FingersHoldSeveralControlsAndAHiddenOneIsLetGo) {
  const Widget left = ui.Button("Left", Icon::Left).At(Anchor::Left),
               right = ui.Button("Right", Icon::Right).At(Anchor::Right);
  Report(&Input::ReportTouchDown, 1, Area(left).Centre());
  Report(&Input::ReportTouchDown, 2, Area(right).Centre());
  EXPECT_TRUE(left.As<Button>().IsHeld() && right.As<Button>().IsHeld());
  left.Hidden();
  RunFrames(*app, 1);
  EXPECT_FALSE(left.As<Button>().IsHeld());
  EXPECT_TRUE(right.As<Button>().IsHeld());
}

TEST_F(UiTest, DraggingAListScrollsItInsteadOfClicking) {
  const Widget list = ui.List("List", [&] {
                          for (int i = 0; i < 6; ++i) Counted(ui.Button("Entry", Icon::None, "Entry"));
                        }).Size(200, 200);
  const Vec2 top = Area(list).Centre() + Vec2(0, 70);
  // Six entries of 56 and five gaps of 8 make 376 in a window of 200, so the drag of 900 stops at
  // 176.
  Stroke(top, top + Vec2(0, 900));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(list.As<ScrollView>().content->anchoredPosition.y, 6 * 56 + 5 * 8 - 200);
  EXPECT_EQ(app->Service<UiSystem>().HitTest(top + Vec2(0, 60)), nullptr)
      << "what has scrolled out is clipped";
}

TEST_F(UiTest, AFieldTakesTheKeyboardAndCountsCharactersNotBytes) {
  const Widget box = ui.Field("Name", "Nama").Size(300, 56);
  auto& field = box.As<TextField>();
  field.characterLimit = 3;
  Stroke(Area(box).Centre(), Area(box).Centre());
  // Three characters fit, though they take eight bytes: é, ✅ and the replacement for the invalid
  // byte. The rest is dropped.
  app->GetInput().ReportText("é✅\xFFxyz");
  app->GetInput().ReportKey(Key::W, true);
  RunFrames(*app, 1);
  EXPECT_EQ(field.GetText(), "é✅\uFFFD");
  EXPECT_FALSE(app->GetInput().IsHeld(Key::W));
  // W is still down from the report above. The field kept it from the game; once Return ends the
  // typing, the same key counts as held.
  app->GetInput().ReportKey(Key::Backspace, true);
  app->GetInput().ReportKey(Key::Return, true);
  RunFrames(*app, 1);
  EXPECT_EQ(field.GetText(), "é✅");
  EXPECT_TRUE(app->GetInput().IsHeld(Key::W));
}

TEST_F(UiTest, WhatIsTypedInTheFrameOfATapOnAnotherControlStaysInTheField) {
  const Widget box = ui.Field("Name", "Nama").Size(300, 56);
  auto& field = box.As<TextField>();
  std::string saved;
  const Widget save = ui.Button("Save", Icon::Check).At(Anchor::Bottom).OnClick(field.Self(), [&] {
    saved = field.GetText();
  });
  Stroke(Area(box).Centre(), Area(box).Centre());
  app->GetInput().ReportText("Waya");
  RunFrames(*app, 1);
  // No frame runs between the letter and the touch, so both fall into the same one.
  app->GetInput().ReportText("n");
  Report(&Input::ReportTouchDown, 0, Area(save).Centre());
  Report(&Input::ReportTouchUp, 0, Area(save).Centre());
  EXPECT_EQ(saved, "Wayan");
  EXPECT_EQ(app->Service<UiSystem>().focus.Get(), nullptr) << "the tap took the keyboard away";
}

TEST_F(UiTest, AToggleFlipsAndTextWrapsAtBlanks) {
  const Widget toggle = ui.Toggle("Sound", "Suara");
  Stroke(Area(toggle).Centre(), Area(toggle).Centre());
  EXPECT_TRUE(toggle.As<Toggle>().IsOn());
  const Text& text = ui.Label("Text", "satu dua tiga\nempat").Wrapped().As<Text>();
  EXPECT_THAT(text.Lines(100), testing::ElementsAre(U"satu dua", U"tiga", U"empat"));
}

}  // namespace
}  // namespace palun
