// The hub's carousel: where the tiles stand around the focused one, how they fade, shrink and
// wrap, the drag's inertia and snap, the focus moves of taps and buttons, and the draw order.

#include <gtest/gtest.h>

#include <cmath>

#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/english/hub/HubFixture.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

TEST_F(HubCarouselTest, ShownTilesWaitToTheRightUntilThePanelLaysThemOutAroundTheFocus) {
  MakeTiles(7);
  for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(X(i), (7 + i) * TileStep) << i;
  MakePanel();
  EXPECT_FALSE(panel->MoveTween());

  struct Case {
    int focus;
    std::vector<float> expected;
  };
  const std::vector<Case> cases = {
      {0, {0, 380, 760, 1140, -1140, -760, -380}},
      {2, {-760, -380, 0, 380, 760, 1140, -1140}},
      {6, {380, 760, 1140, -1140, -760, -380, 0}},
  };
  for (const auto& c : cases) {
    panel->ShowItems(c.focus, 0.0f);
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(X(i), c.expected[i], 0.01f) << c.focus << " " << i;
    EXPECT_EQ(panel->GetNearestToCenterItem(), c.focus);
  }
}

TEST_F(HubCarouselTest, ATileFadesShrinksAndSinksWithItsDistanceFromTheCentre) {
  auto tile =
      std::make_shared<MainMenuItemController>(TileHierarchy("Tile"), Header(MiniGameType::Market));
  tile->Show(0.0f, 100000.0f, 1700.0f);  // no wrap within the cases
  const auto& h = tile->Hierarchy();
  struct Case {
    float x, alpha, previewAlpha, previewSize, glow;
  };
  const std::vector<Case> cases = {
      {0, 1, 1, 1, 1},
      {50, 1, 1, 1, 0.5f},
      {380, 1, 1.0f - 280.0f / 1320.0f, 1.0f - 0.2f * 0.28f, 0},  // trailing: ~0.79, ~0.94
      {-380, 1, 0, 1, 0},                                         // leading: gone
      {-200, 1, 0.5f, 1, 0},
      {940, 1, 1.0f - 840.0f / 1320.0f, 1.0f - 0.2f * 0.84f, 0},
      {1130, 0.5f, 1.0f - 1030.0f / 1320.0f, 1.0f - 0.2f * 1.0f, 0},
      {1320, 0, 1.0f - 1220.0f / 1320.0f, 0.8f, 0},
      {-1500, 0, 0, 1, 0},
  };
  for (const auto& c : cases) {
    tile->MoveToPosition(Platform::Vector3(c.x, 0.0f, 0.0f));
    const float distance = std::abs(c.x);
    EXPECT_NEAR(h->ItemCanvasGroup->Alpha(), c.alpha, 1e-4f) << c.x;
    EXPECT_EQ(h->ItemCanvasGroup->BlocksRaycasts(), c.alpha > 0.0f) << c.x;
    EXPECT_NEAR(h->PreviewCanvasGroup->Alpha(), c.previewAlpha, 1e-4f) << c.x;
    EXPECT_NEAR(h->PreviewTransform->LocalScale().z, c.previewSize, 1e-4f) << c.x;
    EXPECT_NEAR(h->PreviewTransform->LocalScale().x, std::pow(c.previewSize, 3.0f), 1e-4f) << c.x;
    EXPECT_NEAR(h->Line->Color().a, c.glow, 1e-4f) << c.x;
    EXPECT_NEAR(h->IconGlow->Color().a, c.glow, 1e-4f) << c.x;
    EXPECT_NEAR(tile->LocalX(), c.x, 1e-3f);
    EXPECT_NEAR(h->Transform()->LocalPosition().y, -0.4f * std::sqrt(distance), 1e-3f) << c.x;
    // The leading side's preview stays at the centre.
    EXPECT_NEAR(h->PreviewTransform->LocalPosition().x, c.x > 0 ? 0.0f : -c.x, 1e-3f) << c.x;
  }
  EXPECT_EQ(h->GameObject()->Name(), "distance:1500 - alpha:0.00 - scale: 1.00");
}

TEST_F(HubCarouselTest, TilesWrapAtBothEndsOnceShown) {
  MakeTiles(7);
  MakePanel();
  panel->ShowItems(0, 0.0f);
  panel->HandleBeginDrag();
  panel->HandleDragStep(400.0f);  // to the left: tile 0 passes -380, tile 4 wraps to the right
  EXPECT_NEAR(X(0), -400, 0.01f);
  EXPECT_NEAR(X(4), -1140 - 400 + 7 * TileStep, 0.01f);
  panel->HandleDragStep(-800.0f);  // back to the right past the end: tile 3 wraps left
  EXPECT_NEAR(X(3), 1140 + 400 - 7 * TileStep, 0.01f);
}

struct InertiaCase {
  const char* name;
  float oldShift;     // dragged more than 0.5 s before the end
  int recentSteps;    // steps of -30 just before the end
  float inertiaMove;  // the first tween's move and its seconds
  float firstSeconds;
  float correction;  // the second tween's move and seconds (0: none)
  float secondSeconds;
};

class HubInertiaTest : public HubCarouselTest, public ::testing::WithParamInterface<InertiaCase> {};

TEST_P(HubInertiaTest, TheDragGoesOnByTwiceItsMeanStepAndLandsATileInTheCentre) {
  const InertiaCase& c = GetParam();
  MakeTiles(7);
  MakePanel();
  panel->ShowItems(0, 0.0f);
  int scrolls = 0;
  auto subscription = panel->ScrollStarted().Subscribe([&] { ++scrolls; });
  panel->HandleInitializePotentialDrag();
  panel->HandleBeginDrag();
  EXPECT_EQ(scrolls, 1);
  if (c.oldShift != 0.0f) panel->HandleDragStep(c.oldShift);
  Step(40, 1.0f / 60.0f);  // 0.67 s: those steps are too old to count
  for (int i = 0; i < c.recentSteps; ++i) panel->HandleDragStep(-30.0f);
  const float before6 = X(6);
  panel->HandleEndDrag();
  ASSERT_TRUE(panel->MoveTween());
  EXPECT_NEAR(panel->MoveTween().Duration(), c.firstSeconds + c.secondSeconds, 1e-4f);

  // Through the first tween: a negative move carries the tiles to the right.
  Step(1, 0.0f);
  Step(static_cast<int>(std::round(c.firstSeconds * 1000.0f)), 0.001f);
  Step(1, 0.0005f);
  EXPECT_NEAR(X(6), before6 - c.inertiaMove, 0.5f) << c.name;
  Step(400, 0.01f);
  EXPECT_NEAR(X(6), before6 - c.inertiaMove - c.correction, 0.01f) << c.name;
  EXPECT_NEAR(X(6), 0.0f, 0.01f) << c.name << ": tile 6 lands in the centre";
  EXPECT_EQ(panel->GetNearestToCenterItem(), 6);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HubInertiaTest,
    ::testing::Values(
        // Mean step -30: inertia -60; tile 6 would stop 20 short, so one move of 80 in 0.16 s.
        InertiaCase{"short", 0.0f, 10, -80.0f, 0.16f, 0.0f, 0.0f},
        // Tile 6 would overshoot by 20: 60 in 0.12 s, then 20 back in 0.08 s.
        InertiaCase{"over", -40.0f, 10, -60.0f, 0.12f, 20.0f, 0.08f},
        // Finger held still: no inertia; d = -20 snaps over min(20 / 250, 0.5) s.
        InertiaCase{"stillBehind", -360.0f, 0, 0.0f, 0.0f, -20.0f, 0.08f},
        // d = +20 snaps over 20 / 500 s.
        InertiaCase{"stillAhead", -400.0f, 0, 20.0f, 0.04f, 0.0f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HubCarouselTest, ButtonsAndTapsFocusATileAndStartAScroll) {
  MakeTiles(7);
  MakePanel();
  panel->ShowItems(0, 0.0f);
  int scrolls = 0;
  auto subscription = panel->ScrollStarted().Subscribe([&] { ++scrolls; });
  EXPECT_EQ(panel->GetNextItem(1), 1);
  EXPECT_EQ(panel->GetNextItem(-1), 6);  // wraps

  panel->HandleSwipeButton(1);
  EXPECT_EQ(scrolls, 1);
  // 380 away: min(380 / 250, 0.5) = 0.5 s.
  EXPECT_NEAR(panel->MoveTween().Duration(), 0.5f, 1e-4f);
  Step(60, 0.02f);
  EXPECT_NEAR(X(1), 0.0f, 0.01f);

  // The left button's click.
  panel->Hierarchy()->SwipeLeftButton->OnClick().Invoke();
  Step(60, 0.02f);
  EXPECT_NEAR(X(0), 0.0f, 0.01f);

  // A tap on a tile that was no drag focuses it; a drag's pointer-up does not.
  Platform::PointerEventData data({});
  data.SetDragging(true);
  panel->HandleItemPointerUp(data, *tiles[3]);
  EXPECT_EQ(scrolls, 2);
  data.SetDragging(false);
  panel->HandleItemPointerUp(data, *tiles[3]);
  EXPECT_EQ(scrolls, 3);
  Step(60, 0.02f);
  EXPECT_NEAR(X(3), 0.0f, 0.01f);
}

TEST_F(HubCarouselTest, TheTileJustOnTheLeadingSideIsOnTopAndFarLeadingTilesAtTheBack) {
  MakeTiles(7);
  MakePanel();
  panel->ShowItems(0, 0.0f);
  // Distances 0, 380, 760, 1140, -1140, -760, -380: the far leading tiles first (at the back),
  // then from the farthest trailing one down to the centre.
  const std::vector<int> order = {6, 5, 4, 3, 2, 1, 0};
  for (int tile = 0; tile < 7; ++tile) {
    EXPECT_EQ(tiles[static_cast<std::size_t>(tile)]->Hierarchy()->Transform()->GetSiblingIndex(),
              order[static_cast<std::size_t>(tile)])
        << tile;
  }
  // 100 to the right: tile 6 (-280) is still far leading; tile 0 (100), the nearest of the
  // rest, stays on top.
  panel->HandleDragStep(-100.0f);
  EXPECT_EQ(tiles[0]->Hierarchy()->Transform()->GetSiblingIndex(), 6);
  panel->HandleDragStep(200.0f);  // tile 0 at -100: leading, yet near: on top
  EXPECT_EQ(tiles[0]->Hierarchy()->Transform()->GetSiblingIndex(), 6);
  EXPECT_EQ(tiles[1]->Hierarchy()->Transform()->GetSiblingIndex(), 5);
}

TEST_F(HubCarouselTest, ThePanelFadesInAndOpensToPointersAfterItsLayout) {
  MakeTiles(3);
  MakePanel();
  const auto& group = panel->Hierarchy()->SwipePanelCanvasGroup;
  EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
  EXPECT_FALSE(group->Interactable());
  EXPECT_FALSE(group->BlocksRaycasts());
  panel->ShowItems(0, 0.5f);
  Step(15, 1.0f / 60.0f);
  EXPECT_GT(group->Alpha(), 0.0f);
  EXPECT_LT(group->Alpha(), 1.0f);
  EXPECT_FALSE(group->Interactable());
  Step(30, 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  EXPECT_TRUE(group->Interactable());
  EXPECT_TRUE(group->BlocksRaycasts());
}

TEST_F(HubCarouselTest, ATileIsComingSoonByItsHeaderUnlessTheDebugOptionOpensIt) {
  MakeTiles(3, {1});
  EXPECT_TRUE(tiles[0]->IsActive());
  EXPECT_TRUE(tiles[1]->IsComingSoon());
  const auto& soon = tiles[1]->Hierarchy();
  EXPECT_TRUE(soon->ComingSoonPanel->ActiveSelf());
  EXPECT_TRUE(soon->IconLockIndicator->ActiveSelf());
  EXPECT_FALSE(soon->IconCircleIndicator->ActiveSelf());
  EXPECT_FALSE(soon->PreviewActivePanel->ActiveSelf());
  EXPECT_FALSE(soon->LockedPanel->ActiveSelf());
  const auto& active = tiles[0]->Hierarchy();
  EXPECT_FALSE(active->ComingSoonPanel->ActiveSelf());
  EXPECT_FALSE(active->IconLockIndicator->ActiveSelf());
  EXPECT_TRUE(active->IconCircleIndicator->ActiveSelf());

  auto none = std::make_shared<MainMenuItemController>(TileHierarchy("None"), nullptr);
  none->Show(0.0f, 380.0f, 1700.0f);
  EXPECT_TRUE(none->IsComingSoon());

  WordvaleDebugFlags::OverrideAccessToComingSoon = Quarn::DebugFlags::OverrideBoolOption::Enabled;
  auto opened = std::make_shared<MainMenuItemController>(TileHierarchy("Opened"),
                                                         Header(MiniGameType::Drawing, true));
  opened->Show(0.0f, 380.0f, 1700.0f);
  EXPECT_TRUE(opened->IsActive());
  WordvaleDebugFlags::OverrideAccessToComingSoon = Quarn::DebugFlags::OverrideBoolOption::Default;
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing

namespace Velmoor::App::Wordvale::Testing {
namespace {

class HubCarouselRtlTest : public HubCarouselTest {
 protected:
  void SetUp() override {
    HubCarouselTest::SetUp();
    using Quarn::Engine::Localization::LanguageInfo;
    using Quarn::Engine::Localization::Localizator;
    english = std::make_shared<LanguageInfo>("English", false, "en");
    arabic = std::make_shared<LanguageInfo>("Arabic", true, "ar");
    english->MarkLoaded();
    arabic->MarkLoaded();
    Localizator::SetLanguages({english, arabic});
    Localizator::SetCurrentLanguage(arabic);
  }
  std::shared_ptr<Quarn::Engine::Localization::LanguageInfo> english, arabic;
};

TEST_F(HubCarouselRtlTest, RightToLeftTheTilesRunTheOtherWayAndTheButtonsSwap) {
  MakeTiles(7);
  MakePanel(true);
  ASSERT_TRUE(panel->FlipDirection());
  panel->ShowItems(0, 0.0f);
  const std::vector<float> expected = {0, -380, -760, -1140, 1140, 760, 380};
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(X(i), expected[static_cast<std::size_t>(i)], 0.01f) << i;
  // The left button moves to the next index, the right one to the previous.
  EXPECT_EQ(panel->GetNextItem(-1), 1);
  EXPECT_EQ(panel->GetNextItem(1), 6);
  panel->Hierarchy()->SwipeLeftButton->OnClick().Invoke();
  Step(60, 0.02f);
  EXPECT_NEAR(X(1), 0.0f, 0.01f);

  // The hub stores count - index for the tile to centre: shown again, that one is in the centre.
  panel->ShowItems(7 - 2, 0.0f);
  EXPECT_NEAR(X(2), 0.0f, 0.01f);
}

TEST_F(HubCarouselRtlTest, WithoutTheOptionTheCarouselKeepsItsDirection) {
  MakeTiles(3);
  MakePanel(false);
  EXPECT_FALSE(panel->FlipDirection());
  panel->ShowItems(0, 0.0f);
  EXPECT_NEAR(X(1), 380.0f, 0.01f);
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
