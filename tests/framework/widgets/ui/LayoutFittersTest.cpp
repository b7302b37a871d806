/*
 * Checks the sizes, anchors and switches that the layout helpers produce. Each test builds a small
 * tree of rects, sets a component's fields, lets a forced rebuild or Step() do the work and reads
 * the result back. Where a component needs its settings before it wakes, its object is kept
 * inactive until they are in place. Later changes to a parent, a target or a field are followed by
 * another Step() before the next check.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/widgets/ui/AlignmentSwitcher.h"
#include "framework/widgets/ui/ContentSizeFitterSwitcher.h"
#include "framework/widgets/ui/FlexibleColumnGridLayout.h"
#include "framework/widgets/ui/LayoutElementPreferedSizeFitter.h"
#include "framework/widgets/ui/LeftPanelFillAreaFitter.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "tests/framework/widgets/WidgetsTest.h"

namespace Velmoor::App::Components::UI {
namespace {

using Platform::RectTransform;
using Platform::Ref;
using Platform::Vector2;

class LayoutFittersTest : public Quarn::WidgetsTests::WidgetsTest {};

// At 1000 wide, three cells of 300 leave 100, less than half a cell (150), so there are 3 columns
// and the width stays 300. At 1100 they leave 200, so a fourth column is added and the cells
// shrink to 1100 / 4 = 275.
TEST_F(LayoutFittersTest, TheGridAddsAColumnWhenMoreThanHalfACellIsLeft) {
  struct Case {
    float width;
    int columns;
    float cellWidth;
  };
  for (const Case& c : {Case{1000, 3, 300}, Case{1100, 4, 275}}) {
    Ref<RectTransform> rect = MakeRect("Grid", {}, {c.width, 500});
    rect->GameObject()->SetActive(false);
    Ref<FlexibleColumnGridLayout> grid =
        rect->GameObject()->AddComponent<FlexibleColumnGridLayout>();
    grid->SetCellSize({300, 100});
    rect->GameObject()->SetActive(true);
    for (int i = 0; i < 6; ++i) MakeRect("Cell" + std::to_string(i), rect, {10, 10});
    // Runs the layout at once, so the column count and cell width can be read without a frame in
    // between.
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    EXPECT_EQ(grid->ConstraintCount(), c.columns) << c.width;
    EXPECT_FLOAT_EQ(grid->CellSize().x, c.cellWidth) << c.width;
    EXPECT_FLOAT_EQ(grid->CellSize().y, 100.0f);
    EXPECT_EQ(grid->GetConstraint(), Platform::GridLayoutGroup::Constraint::FixedColumnCount);
    // Destroyed at once, so the first grid and its six cells are gone before the next width is
    // tried.
    Platform::Object::DestroyImmediate(rect->GameObject());
  }
}

// The left panel is as wide as it is high, here 400, and the right one takes the remaining 1000 -
// 400 = 600, which is above its minimum of 500.
TEST_F(LayoutFittersTest, TheSidePanelsStaySquareAndFillTheRestDownToTheirMinimum) {
  Ref<RectTransform> parent = MakeRect("Parent", {}, {1000, 400});
  Ref<RectTransform> left = MakeRect("Left", parent, {10, 400});
  Ref<LeftPanelFillAreaFitter> leftFitter =
      left->GameObject()->AddComponent<LeftPanelFillAreaFitter>();
  Ref<RectTransform> right = MakeRect("Right", parent, {10, 400});
  Ref<RightPanelMinSizedFitter> rightFitter =
      right->GameObject()->AddComponent<RightPanelMinSizedFitter>();
  leftFitter->MinWidth = 500;
  rightFitter->MinWidth = 500;
  Step();
  EXPECT_FLOAT_EQ(left->SizeDelta().x, 400.0f);
  EXPECT_FLOAT_EQ(right->SizeDelta().x, 600.0f);
  EXPECT_FLOAT_EQ(left->SizeDelta().y, 400.0f);
  // With 700 the square no longer fits beside the minimum: the right panel gets its 700 and the
  // left one shrinks to 1000 - 700 = 300. Both fitters are given the same value, and their widths
  // still add up to the parent's 1000.
  leftFitter->MinWidth = 700;
  rightFitter->MinWidth = 700;
  Step();
  EXPECT_FLOAT_EQ(left->SizeDelta().x, 300.0f);
  EXPECT_FLOAT_EQ(right->SizeDelta().x, 700.0f);
}

// The mode depends on whether the parent is wider than the rect. The first set of values is not
// applied at the start, only on the way back from the second mode, which is why the pivot is still
// (0.5, 0.5) after the first Step() and (0, 1) at the end.
TEST_F(LayoutFittersTest, TheAlignmentSwitchesWhenTheParentGetsWiderAndBackWhenItIsNot) {
  Ref<RectTransform> parent = MakeRect("Parent", {}, {300, 100});
  Ref<RectTransform> rect = MakeRect("Panel", parent, {300, 100});
  Ref<AlignmentSwitcher> switcher = rect->GameObject()->AddComponent<AlignmentSwitcher>();
  switcher->Pivot1 = {0, 1};
  switcher->AnchoredPosition1 = {1, 2};
  switcher->Pivot2 = {1, 0};
  switcher->Anchor2 = AlignmentSwitcher::AnchorPresets::BottomRight;
  switcher->AnchoredPosition2 = {-3, 4};
  Step();
  EXPECT_FALSE(switcher->Mode2()) << "as wide: the editor's layout stays";
  EXPECT_EQ(rect->Pivot(), Vector2(0.5f, 0.5f));
  parent->SetSizeDelta({500, 100});
  Step();
  EXPECT_TRUE(switcher->Mode2());
  EXPECT_EQ(rect->Pivot(), Vector2(1, 0));
  // The BottomRight preset puts the anchor at x 1, y 0.
  EXPECT_EQ(rect->AnchorMin(), Vector2(1, 0));
  EXPECT_EQ(rect->AnchoredPosition(), Vector2(-3, 4));
  parent->SetSizeDelta({300, 100});
  Step();
  EXPECT_FALSE(switcher->Mode2());
  EXPECT_EQ(rect->Pivot(), Vector2(0, 1));
  EXPECT_EQ(rect->AnchoredPosition(), Vector2(1, 2));
}

TEST_F(LayoutFittersTest, FollowersFindTheirTargetByNameOrDoNothing) {
  Ref<RectTransform> target = MakeRect("Screen", {}, {800, 100});
  Ref<RectTransform> child = MakeRect("Follower", target, {10, 20});
  child->GameObject()->SetActive(false);
  Ref<ContentWidthFollower> follower = child->GameObject()->AddComponent<ContentWidthFollower>();
  // The name has to be set before activation, because the target is looked up by it. Only the
  // width is followed: the child takes 800 from the target and keeps its own height of 20.
  follower->TargetTransformName = "Screen";
  child->GameObject()->SetActive(true);
  Step();
  EXPECT_EQ(child->SizeDelta(), Vector2(800, 20));

  Ref<RectTransform> lost = MakeRect("Lost", target, {10, 20});
  lost->GameObject()->SetActive(false);
  Ref<Platform::ContentSizeFitter> fitter =
      lost->GameObject()->AddComponent<Platform::ContentSizeFitter>();
  // Starts disabled, so that still being disabled after the Step() shows the switcher left it
  // alone when no object had the name.
  fitter->SetEnabled(false);
  Ref<ContentSizeFitterSwitcher> switcher =
      lost->GameObject()->AddComponent<ContentSizeFitterSwitcher>();
  switcher->TargetTransformName = "Nowhere";
  lost->GameObject()->SetActive(true);
  Step();
  EXPECT_FALSE(fitter->Enabled());

  switcher->TargetTransformName = "Screen";
  Ref<RectTransform> found = MakeRect("Found", target, {10, 20});
  found->GameObject()->SetActive(false);
  Ref<Platform::ContentSizeFitter> foundFitter =
      found->GameObject()->AddComponent<Platform::ContentSizeFitter>();
  foundFitter->SetEnabled(false);
  Ref<ContentSizeFitterSwitcher> on =
      found->GameObject()->AddComponent<ContentSizeFitterSwitcher>();
  on->TargetTransformName = "Screen";
  on->StartWidth = 700;
  on->LeftOffset = 12;
  found->GameObject()->SetActive(true);
  // The offset is there as soon as the object is activated, before any frame has run.
  EXPECT_FLOAT_EQ(found->OffsetMin().x, 12.0f);
  Step();
  EXPECT_TRUE(foundFitter->Enabled());
  // The fitter is on while the target is at least as wide as StartWidth: 800 against 700 enabled
  // it, 600 turns it off again.
  target->SetSizeDelta({600, 100});
  Step();
  EXPECT_FALSE(foundFitter->Enabled());
}

// Each child counts with its own width unless its layout element caps it, so the widest is
// max(250, 100) = 250 and not the picture's 400.
TEST_F(LayoutFittersTest, TheSizeAnimatorTakesTheWidestCappedContentTimesItsRatio) {
  Ref<RectTransform> rect = MakeRect("Animated", {}, {10, 10});
  rect->GameObject()->SetActive(false);
  Ref<Platform::LayoutElement> element =
      rect->GameObject()->AddComponent<Platform::LayoutElement>();
  // A picture 400 wide capped at 250 by its layout element, and one 100 wide.
  Ref<Platform::Image> wide = MakeWith<Platform::Image>("Wide", rect, {10, 10});
  wide->SetSprite(MakeSprite(400, 10));
  wide->GameObject()->AddComponent<Platform::LayoutElement>()->SetPreferredWidth(250);
  MakeWith<Platform::Image>("Narrow", rect, {10, 10})->SetSprite(MakeSprite(100, 10));
  Ref<LayoutElementPreferedSizeAnimator> animator =
      rect->GameObject()->AddComponent<LayoutElementPreferedSizeAnimator>();
  // A ratio below zero is clamped to 0, and the clamped value replaces the one that was set.
  animator->SetRatio(-2);
  rect->GameObject()->SetActive(true);
  Step();
  EXPECT_FLOAT_EQ(animator->Ratio(), 0.0f) << "stored back";
  EXPECT_FLOAT_EQ(element->PreferredWidth(), 0.0f);
  // Half of the widest content: 0.5 × 250 = 125.
  animator->SetRatio(0.5f);
  Step();
  EXPECT_FLOAT_EQ(element->PreferredWidth(), 125.0f);
}

}  // namespace
}  // namespace Velmoor::App::Components::UI
