// The melody panel and its instrument icons: the presentation's icons, connectors and hidden
// steps, the size it takes, and the slots a tap fills.

#include <algorithm>

#include "tests/games/band/stage/StageFixture.h"

namespace Velmoor::App::Rockband::Testing {

namespace {

// Runs the melody panel without a game: a test gives it a sequence, starts the presentation, lets
// time pass and then looks at the icons and connectors it made. The presentation has to end before
// playing starts, and StopPlaying clears the panel again. `ended` counts the finished
// presentations, which tells one that ran through from one that stopped on the way.
class MelodyPanelTest : public StageFixture {};

// The marks are told by the name of their object, so renaming them in the panel breaks the checks
// here.
bool HasChild(const Ref<RockbandInstrumentIcon>& icon, const std::string& name) {
  const auto names = ChildNames(icon->Transform());
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

TEST_F(MelodyPanelTest, IconTurnsItsPictureAtTheMiddleOfAFlip) {
  const auto icon = Rect("Icon", {}, {kIconWidth, kIconWidth})
                        ->GameObject()
                        ->AddComponent<RockbandInstrumentIcon>();
  const auto face = CreateObject("Face", icon->Transform());
  const auto back = CreateObject("Back", icon->Transform());
  icon->AddContent(face);
  icon->AddBackfaceObject(back);
  Step();
  icon->StartFlipping(0.4f);
  // A flip of 0.4 s changes its picture at 0.2 s. After 0.03 s the face must still be showing.
  StepSeconds(0.03f);
  EXPECT_FALSE(icon->IsBackfaced());
  EXPECT_TRUE(face->ActiveSelf());
  StepSeconds(0.42f);
  EXPECT_TRUE(icon->IsBackfaced());
  EXPECT_FALSE(face->ActiveSelf());
  EXPECT_TRUE(back->ActiveSelf());
  // After a whole flip the icon is mirrored in x, which is why the back is checked together with a
  // scale of -1.
  EXPECT_FLOAT_EQ(icon->Transform()->LocalScale().x, -1.0f);

  // A second flip leads back to the face, so the same call serves both directions.
  icon->StartFlipping(0.4f);
  StepSeconds(0.5f);
  EXPECT_FALSE(icon->IsBackfaced());
  EXPECT_TRUE(face->ActiveSelf());
  EXPECT_FALSE(back->ActiveSelf());
}

TEST_F(MelodyPanelTest, PresentationShowsEveryStepJoinedByConnectorsAndHidesTheLaterOnes) {
  struct Case {
    std::size_t steps;
    int visible;
  };
  // The cases include the two ends, no step visible and all of them visible, and a single step
  // that needs no connector.
  for (const Case c : {Case{1, 1}, Case{4, 2}, Case{3, 0}, Case{5, 5}}) {
    SCOPED_TRACE(testing::Message() << c.steps << " steps, " << c.visible << " visible");
    MakePanel()->SetSequence(Steps(c.steps));
    panel->StartPresentationShow(c.visible);
    StepSeconds(0.05f);
    EXPECT_EQ(panel->InstrumentIcons().size(), 1u);  // one by one
    StepSeconds(3.0f);
    ASSERT_EQ(panel->InstrumentIcons().size(), c.steps);
    EXPECT_EQ(panel->SequenceConnectors().size(), c.steps - 1);
    for (std::size_t i = 0; i < c.steps; ++i)
      EXPECT_EQ(panel->InstrumentIcons()[i]->IsBackfaced(), static_cast<int>(i) >= c.visible)
          << "step " << i;
    // Holds in every round, so the counter starts again with each panel made by MakePanel.
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(panel->_backsprite->GameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(panel->Transform().As<Platform::RectTransform>()->AnchoredPosition().y,
                    panel->_playSideTopOffset);
    // Switches the finished panel off together with its parent before the next round makes a new
    // one.
    panel->GameObject()->Transform()->Parent()->GameObject()->SetActive(false);
  }
}

TEST_F(MelodyPanelTest, AStepWithoutAnIconStopsThePresentationThere) {
  MakePanel()->SetSequence(Steps(3, {true, false, true}));
  panel->StartPresentationShow(3);
  StepSeconds(3.0f);
  EXPECT_EQ(panel->InstrumentIcons().size(), 1u);
  // The connector towards the second step is already there when its missing icon is noticed. The
  // third step is never reached, and the end action does not run.
  EXPECT_EQ(panel->SequenceConnectors().size(), 1u);
  EXPECT_EQ(ended, 0);
}

TEST_F(MelodyPanelTest, ARowWiderThanTheScreenIsScaledDownWhilePresentingAndPlaying) {
  // Width of n icons: 160 n + (200 + 0) (n - 1); available: 1920 - 2 × side offset.
  struct Case {
    std::size_t steps;
    float presenting;
    float playing;
  };
  // Six icons take 160 × 6 + 200 × 5 = 1960. The room is 1920 - 2 × 300 = 1320 while presenting
  // and, with the offset set below, 1920 - 2 × 400 = 1120 while playing. Two icons take 520 and
  // fit, so they keep the plain scales of 1 and 0.7.
  for (const Case c : {Case{2, 1.0f, 0.7f}, Case{6, 1320.0f / 1960.0f, 1120.0f / 1960.0f}}) {
    SCOPED_TRACE(testing::Message() << c.steps << " steps");
    MakePanel()->_playSideOffset = 400.0f;
    panel->SetSequence(Steps(c.steps));
    panel->StartPresentationShow(1);
    // No frame has run yet: the scale is set for the whole row at the start, before the icons
    // appear one by one.
    EXPECT_NEAR(panel->Transform()->LocalScale().x, c.presenting, 1e-4);
    StepSeconds(4.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_NEAR(panel->Transform()->LocalScale().x, c.playing, 1e-4);
    panel->GameObject()->Transform()->Parent()->GameObject()->SetActive(false);
  }
}

TEST_F(MelodyPanelTest, EachTapFlipsTheNextSlotAndMarksItWhenTheCopyArrives) {
  MakePanel()->SetSequence(Steps(4));
  panel->StartPresentationShow(2);
  StepSeconds(3.0f);
  ASSERT_EQ(ended, 1);
  const auto drummer = MakeMusician("Drummer");
  const auto silent = MakeMusician("Silent");
  silent->Informer()->_instrumentIcon = nullptr;
  panel->StartPlaying();

  // Four taps in a row with no frame between them. Each takes its slot at once, so the index is 4
  // before any animation has run.
  panel->PlaySuccess(*drummer);
  panel->PlaySuccess(*drummer);
  panel->PlaySuccess(*drummer);
  panel->PlayFail(*silent);
  EXPECT_EQ(panel->CurrentIndex(), 4);
  // After 0.2 s the copy of the instrument is still on its way, so the slot has no mark. By 0.8 s
  // it has arrived.
  StepSeconds(0.2f);
  EXPECT_FALSE(HasChild(panel->InstrumentIcons()[0], "CorrectMark"));
  StepSeconds(0.6f);
  const auto& icons = panel->InstrumentIcons();
  EXPECT_TRUE(HasChild(icons[0], "CorrectMark"));
  EXPECT_TRUE(HasChild(icons[2], "CorrectMark"));
  // A hidden step shows its instrument once tapped.
  EXPECT_FALSE(icons[2]->IsBackfaced());
  // Without an icon of its own the musician only flips its slot: no copy, no mark.
  EXPECT_FALSE(icons[3]->IsBackfaced());
  EXPECT_FALSE(HasChild(icons[3], "ErrorMark"));
}

TEST_F(MelodyPanelTest, StopPlayingShrinksThePanelAwayThenClearsIt) {
  MakePanel()->SetSequence(Steps(3));
  panel->StartPresentationShow(3);
  StepSeconds(3.0f);
  bool done = false;
  panel->StopPlaying(1.0f, [&done] { done = true; });
  StepSeconds(0.5f);
  EXPECT_FALSE(done);
  // Halfway through the second the icons still exist, as they shrink with the panel. They are
  // removed only at its end, when the end action runs too.
  EXPECT_EQ(panel->InstrumentIcons().size(), 3u);
  StepSeconds(0.6f);
  EXPECT_TRUE(done);
  EXPECT_TRUE(panel->InstrumentIcons().empty());
  EXPECT_TRUE(panel->SequenceConnectors().empty());
  EXPECT_FLOAT_EQ(panel->Transform()->LocalScale().x, 0.0f);
}

}  // namespace Velmoor::App::Rockband::Testing
