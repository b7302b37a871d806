// The band screen: the level number's sprite text and the level-up change of the badge.

#include "games/band/stage/RockbandView.h"
#include "platform/animation/Animator.h"
#include "platform/ui/text/RichTextUI.h"
#include "tests/games/band/stage/StageFixture.h"

namespace Velmoor::App::Rockband::Testing {

namespace {

// Checks the screen's level badge without a running game. The first test covers the number's text
// alone, and the others start an award and look at the badge at chosen moments. With a level up
// the bar fills first, then the popup opens, and the number changes between a shrink and a grow.
class ScreenTest : public StageFixture {};

}  // namespace

TEST_F(ScreenTest, LevelNumbersAreOneSpriteTagPerDigit) {
  struct Case {
    int number;
    const char* text;
  };
  // 0 has to give one digit and not an empty text, and 305 keeps the zero in its middle.
  for (const Case c : {Case{0, "<sprite index=0>"}, Case{7, "<sprite index=7>"},
                       Case{12, "<sprite index=1><sprite index=2>"},
                       Case{305, "<sprite index=3><sprite index=0><sprite index=5>"}})
    EXPECT_EQ(RockbandView::GetSpriteText(c.number), c.text) << c.number;
}

TEST_F(ScreenTest, ALevelUpFillsTheBadgeThenChangesTheNumberWithAShrinkAndAGrow) {
  const auto object = CreateObject("RockbandView", {}, true);
  // Inactive until the popup and its text are assigned, because activating the view is what hides
  // the popup.
  object->SetActive(false);
  const auto view = object->AddComponent<RockbandView>();
  view->_levelPopup =
      CreateObject("LevelPopup", object->Transform(), true)->AddComponent<Platform::Animator>();
  view->_levelText = CreateObject("LevelText", view->_levelPopup->Transform(), true)
                         ->AddComponent<Platform::RichTextUI>();
  object->SetActive(true);
  EXPECT_FALSE(view->_levelPopup->GameObject()->ActiveSelf());

  // Without a game the badge starts at level 0 of a one-melody level.
  view->PlayAward(true);
  // The bar fills in 1 s: at 0.5 s it is on its way, and at 1.05 s it is back at 0 with the popup
  // open.
  StepSeconds(0.5f);
  EXPECT_GT(view->AvatarLevelProgress->Value(), 0.0f);
  EXPECT_FALSE(view->_levelPopup->GameObject()->ActiveSelf());
  StepSeconds(0.55f);
  EXPECT_TRUE(view->_levelPopup->GameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(view->AvatarLevelProgress->Value(), 0.0f);
  EXPECT_EQ(view->_levelText->Text(), "<sprite index=0>");
  const auto text = view->_levelText->Transform();

  StepSeconds(0.4f);  // the 0.5 s wait is not over
  EXPECT_FLOAT_EQ(text->LocalScale().x, 1.0f);
  // 1.7 s after the award the text is shrinking and still shows the old number. The new one comes
  // in by 1.9 s, while the text is small, so the player does not see it jump.
  StepSeconds(0.25f);  // shrinking
  EXPECT_LT(text->LocalScale().x, 1.0f);
  EXPECT_EQ(view->_levelText->Text(), "<sprite index=0>");
  EXPECT_EQ(view->AvatarLevel->Value(), 0);
  StepSeconds(0.2f);  // growing with the new number
  EXPECT_EQ(view->_levelText->Text(), "<sprite index=1>");
  EXPECT_EQ(view->AvatarLevel->Value(), 1);
  EXPECT_LT(text->LocalScale().x, 1.0f);
  StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(text->LocalScale().x, 1.0f);
}

TEST_F(ScreenTest, WithoutALevelUpTheBadgeGrowsByOneMelody) {
  const auto view = CreateObject("RockbandView", {}, true)->AddComponent<RockbandView>();
  view->PlayAward(false);
  // Longer than the 1 s the bar takes to fill, so the value is final. The level stays as it was.
  StepSeconds(1.2f);
  EXPECT_FLOAT_EQ(view->AvatarLevelProgress->Value(), 1.0f);
  EXPECT_EQ(view->AvatarLevel->Value(), 0);
}

}  // namespace Velmoor::App::Rockband::Testing
