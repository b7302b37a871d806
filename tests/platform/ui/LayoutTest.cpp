/*
 * Checks how layout groups, fitters and layout elements turn the sizes children ask for into
 * rects. The usual path is to build a canvas with a group, give its children sizes through
 * AddChild, run a frame with Step so that the layout phase applies them, and compare boxes
 * measured from the group's top left corner. The larger tests are tables of cases that run on a
 * fresh canvas each. Others check that cached layout facts and rebuilds are renewed only when
 * something relevant changed, and that forced rebuilds and aspect fitters act without waiting for
 * a frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/AspectRatioFitter.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/layout/LayoutUtility.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace Platform::Testing {
namespace {

// A child's box relative to its group's top-left corner: x right, y down.
struct Box {
  float x, y, w, h;
};

// World corners run from the bottom left over the top left and top right to the bottom right, so
// index 1 is the top left. World y points up, which is why y is the group's top minus the child's.
// Sizes come from the corners, so a child's scale is part of them: a width of 50 at scale 2
// measures 100.
Box BoxIn(const RectTransform& child, const RectTransform& group) {
  auto c = child.GetWorldCorners();
  auto g = group.GetWorldCorners();
  return {c[0].x - g[1].x, g[1].y - c[1].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

// The tolerance lets thirds be written to three decimals, such as 133.333 for 400 / 3. The labels
// tell which of the four values failed.
void ExpectBox(const Box& actual, const Box& expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f) << "x";
  EXPECT_NEAR(actual.y, expected.y, 0.01f) << "y";
  EXPECT_NEAR(actual.w, expected.w, 0.01f) << "width";
  EXPECT_NEAR(actual.h, expected.h, 0.01f) << "height";
}

// Sizes a child reports through a LayoutElement (-1: unset).
struct Sizes {
  // The order matters because the tests fill this by position, widths first: {-1, 50} sets only
  // the preferred width, {100, 200, 1} sets all three widths, and the fifth value is the preferred
  // height. Values left out stay unset.
  float minW = -1, prefW = -1, flexW = -1, minH = -1, prefH = -1, flexH = -1;
};

class LayoutTest : public UiTest {
 protected:
  // Writes all six sizes, the unset ones as -1 too. The size argument is the child's own rect,
  // which shows in the result only where the group does not control that dimension.
  Ref<RectTransform> AddChild(const Ref<Transform>& group, const Sizes& s,
                              Vector2 size = {100, 100}) {
    Ref<RectTransform> child = MakeRect("Child", group, size);
    Ref<LayoutElement> e = child->GameObject()->AddComponent<LayoutElement>();
    e->SetMinWidth(s.minW);
    e->SetPreferredWidth(s.prefW);
    e->SetFlexibleWidth(s.flexW);
    e->SetMinHeight(s.minH);
    e->SetPreferredHeight(s.prefH);
    e->SetFlexibleHeight(s.flexH);
    return child;
  }
};

// The cases fill this by position, so reordering the fields, the five flags above all, could still
// compile while changing what is tested.
struct RowCase {
  const char* name;
  // Ordered left, right, top, bottom: {10, 20, 5, 15} leaves 400 - 30 = 370 across and 100 - 20 =
  // 80 down.
  RectOffset padding;
  float spacing;
  TextAnchor alignment;
  // Control lets the group set the children's sizes; expand makes the children's cells share the
  // space left over. With both off, children keep their own sizes and sit side by side.
  bool controlWidth, controlHeight, expandWidth, expandHeight, reverse;
  // At 225 the three children with minimums of 150 and preferences of 300 in total get (225 - 150)
  // / (300 - 150) = 0.5 of the way from one to the other: 100 to 200 gives 150, 50 to 100 gives
  // 75, and 0 stays 0.
  float groupWidth;
  // Space beyond the preferred sizes is shared by flexible size. At a width of 400, preferences of
  // 200, 100 and 0 leave 100; weights of 1, 0 and 3 split it into 25, 0 and 75, so the widths are
  // 225, 100 and 75.
  std::vector<Sizes> children;
  // In the last two cases the children take 40 + 50 + 60 = 150 of 400, and the other 250 gives
  // each cell 83.333 more. The second cell starts at 40 + 83.333 = 123.333; a centred child adds
  // half the extra, 41.667, which gives 165.
  std::vector<Vector2> ownSizes;  // children's size deltas (used without size control)
  // One box per child in the order the children were added, which in the reversed case is not the
  // order from left to right.
  std::vector<Box> expected;
};

TEST_F(LayoutTest, HorizontalGroupPlacesChildren) {
  const Sizes none;
  // In the centred case the content is 50 + 60 + 70 plus two gaps of 10, or 200. Of the 370 inside
  // the padding 170 is left, so it starts at 10 + 85 = 95. The first child is 30 high and sits at
  // 5 + (80 - 30) / 2 = 30. Reversed, the last child takes 95, the next 95 + 70 + 10 = 175 and the
  // first 175 + 60 + 10 = 245.
  const std::vector<RowCase> cases = {
      {"defaults share the width",
       {},
       0,
       TextAnchor::UpperLeft,
       true,
       true,
       true,
       true,
       false,
       400,
       {none, none, none},
       {},
       {{0, 0, 133.333f, 100}, {133.333f, 0, 133.333f, 100}, {266.667f, 0, 133.333f, 100}}},
      {"preferred sizes, padding, spacing, centred",
       {10, 20, 5, 15},
       10,
       TextAnchor::MiddleCenter,
       true,
       true,
       false,
       false,
       false,
       400,
       {{-1, 50, -1, -1, 30, -1}, {-1, 60, -1, -1, 40, -1}, {-1, 70, -1, -1, 50, -1}},
       {},
       {{95, 30, 50, 30}, {155, 25, 60, 40}, {225, 20, 70, 50}}},
      {"reverse arrangement",
       {10, 20, 5, 15},
       10,
       TextAnchor::MiddleCenter,
       true,
       true,
       false,
       false,
       true,
       400,
       {{-1, 50, -1, -1, 30, -1}, {-1, 60, -1, -1, 40, -1}, {-1, 70, -1, -1, 50, -1}},
       {},
       {{245, 30, 50, 30}, {175, 25, 60, 40}, {95, 20, 70, 50}}},
      {"surplus goes by flexible size",
       {},
       0,
       TextAnchor::UpperLeft,
       true,
       true,
       false,
       false,
       false,
       400,
       {{100, 200, 1}, {50, 100, 0}, {0, 0, 3}},
       {},
       {{0, 0, 225, 0}, {225, 0, 100, 0}, {325, 0, 75, 0}}},
      {"between min and preferred sizes interpolate",
       {},
       0,
       TextAnchor::UpperLeft,
       true,
       true,
       false,
       false,
       false,
       225,
       {{100, 200, 1}, {50, 100, 0}, {0, 0, 3}},
       {},
       {{0, 0, 150, 0}, {150, 0, 75, 0}, {225, 0, 0, 0}}},
      {"own sizes kept, cells expanded, aligned left",
       {},
       0,
       TextAnchor::UpperLeft,
       false,
       false,
       true,
       true,
       false,
       400,
       {none, none, none},
       {{40, 100}, {50, 100}, {60, 100}},
       {{0, 0, 40, 100}, {123.333f, 0, 50, 100}, {256.667f, 0, 60, 100}}},
      {"own sizes kept, centred in their cells",
       {},
       0,
       TextAnchor::UpperCenter,
       false,
       false,
       true,
       true,
       false,
       400,
       {none, none, none},
       {{40, 100}, {50, 100}, {60, 100}},
       {{41.667f, 0, 40, 100}, {165, 0, 50, 100}, {298.333f, 0, 60, 100}}},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<Canvas> canvas = MakeCanvas();
    Ref<HorizontalLayoutGroup> group =
        MakeWith<HorizontalLayoutGroup>("Row", canvas->Transform(), {c.groupWidth, 100});
    // All options are set before the first Step, so a single layout pass has to take them all in.
    group->SetPadding(c.padding);
    group->SetSpacing(c.spacing);
    group->SetChildAlignment(c.alignment);
    group->SetChildControlWidth(c.controlWidth);
    group->SetChildControlHeight(c.controlHeight);
    group->SetChildForceExpandWidth(c.expandWidth);
    group->SetChildForceExpandHeight(c.expandHeight);
    group->SetReverseArrangement(c.reverse);
    std::vector<Ref<RectTransform>> children;
    // ownSizes may be empty or shorter than the list of children; those without an entry get 100 x
    // 100.
    for (std::size_t i = 0; i < c.children.size(); ++i)
      children.push_back(AddChild(group->Transform(), c.children[i],
                                  i < c.ownSizes.size() ? c.ownSizes[i] : Vector2(100, 100)));
    // The group places its children during the frame, so the boxes mean nothing before this.
    Step();
    auto groupRect = group->Transform().As<RectTransform>();
    for (std::size_t i = 0; i < children.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "child " << i);
      ExpectBox(BoxIn(*children[i], *groupRect), c.expected[i]);
    }
    // Destroyed at once, so that no canvas of an earlier case is still laid out during the next
    // one.
    Object::DestroyImmediate(canvas->GameObject());
  }
}

TEST_F(LayoutTest, ChildScaleCountsForPositionsNotSizes) {
  Ref<Canvas> canvas = MakeCanvas();
  Ref<HorizontalLayoutGroup> group =
      MakeWith<HorizontalLayoutGroup>("Row", canvas->Transform(), {400, 100});
  group->SetChildForceExpandWidth(false);
  // With this on, a child takes up its size times its scale. The second child at scale 2 fills 2 *
  // 50 = 100, and the group prefers 50 + 100 = 150.
  group->SetChildScaleWidth(true);
  Ref<RectTransform> a = AddChild(group->Transform(), {-1, 50});
  Ref<RectTransform> b = AddChild(group->Transform(), {-1, 50});
  b->SetLocalScale({2, 1, 1});
  Step();
  auto groupRect = group->Transform().As<RectTransform>();
  EXPECT_NEAR(BoxIn(*a, *groupRect).x, 0, 0.01f);
  EXPECT_NEAR(BoxIn(*b, *groupRect).x, 50, 0.01f);
  // The box is measured in world space and shows the scaled 100, while the size delta checked next
  // stays at the unscaled 50: the group must not write the scale into the size.
  EXPECT_NEAR(BoxIn(*b, *groupRect).w, 100, 0.01f);
  EXPECT_FLOAT_EQ(b->SizeDelta().x, 50);
  EXPECT_FLOAT_EQ(group->PreferredWidth(), 150);
}

TEST_F(LayoutTest, VerticalGroupStacksFromTheTop) {
  Ref<Canvas> canvas = MakeCanvas();
  Ref<VerticalLayoutGroup> group =
      MakeWith<VerticalLayoutGroup>("Column", canvas->Transform(), {100, 400});
  // The third value is the top padding, so the first child starts at 10.
  group->SetPadding({0, 0, 10, 0});
  group->SetSpacing(5);
  group->SetChildForceExpandHeight(false);
  group->SetChildForceExpandWidth(false);
  std::vector<Ref<RectTransform>> children;
  // Only a preferred width of 30 and the preferred height are set; the minimum sizes stay unset.
  for (float h : {50.0f, 60.0f, 70.0f})
    children.push_back(AddChild(group->Transform(), {-1, 30, -1, -1, h}));
  Step();
  auto groupRect = group->Transform().As<RectTransform>();
  ExpectBox(BoxIn(*children[0], *groupRect), {0, 10, 30, 50});
  // 10 + 50 + 5 = 65, and the third child follows at 65 + 60 + 5 = 130.
  ExpectBox(BoxIn(*children[1], *groupRect), {0, 65, 30, 60});
  ExpectBox(BoxIn(*children[2], *groupRect), {0, 130, 30, 70});
  EXPECT_FLOAT_EQ(group->PreferredHeight(), 200);
  // Unset minimums count as 0, but padding and gaps remain: 10 + 2 * 5 = 20. The preferred height
  // adds 50 + 60 + 70 to that for 200.
  EXPECT_FLOAT_EQ(group->MinHeight(), 20);
}

TEST_F(LayoutTest, IgnoredAndInactiveChildrenTakeNoPart) {
  Ref<Canvas> canvas = MakeCanvas();
  Ref<HorizontalLayoutGroup> group =
      MakeWith<HorizontalLayoutGroup>("Row", canvas->Transform(), {300, 100});
  Ref<RectTransform> a = AddChild(group->Transform(), {});
  Ref<RectTransform> ignored = AddChild(group->Transform(), {}, {10, 10});
  // The child stays active; only the group passes over it, so its rect keeps the 10 it was made
  // with.
  ignored->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
  Ref<RectTransform> inactive = AddChild(group->Transform(), {});
  inactive->GameObject()->SetActive(false);
  Ref<RectTransform> b = AddChild(group->Transform(), {});
  Step();
  auto groupRect = group->Transform().As<RectTransform>();
  // Two of the four children take part, so each gets 300 / 2 = 150.
  ExpectBox(BoxIn(*a, *groupRect), {0, 0, 150, 100});
  ExpectBox(BoxIn(*b, *groupRect), {150, 0, 150, 100});
  EXPECT_FLOAT_EQ(ignored->SizeDelta().x, 10);

  // Switching a child on re-lays the group out in the next frame.
  inactive->GameObject()->SetActive(true);
  Step();
  // Three children now share 300 at 100 each, and this one is the last of them.
  EXPECT_NEAR(BoxIn(*b, *groupRect).x, 200, 0.01f);
}

struct GridCase {
  const char* name;
  GridLayoutGroup::Corner corner;
  GridLayoutGroup::Axis axis;
  GridLayoutGroup::Constraint constraint;
  // Applies to the fixed constraints only; the flexible cases pass a 2 that must not affect the
  // result.
  int count;
  TextAnchor alignment;
  // In creation order. When the grid starts from the lower right, the first entry is therefore the
  // cell furthest right and down.
  std::vector<Vector2> expected;  // top-left corners
};

TEST_F(LayoutTest, GridFillsCellsByCornerAxisAndConstraint) {
  using G = GridLayoutGroup;
  // Three columns need 3 * 100 + 2 * 10 = 320 of 330 and two rows need 210 of 220, so five cells
  // fill a row of three and one of two. Centring spreads the spare 10 to both sides, hence the
  // offset of 5. A fixed count wins over the rect: one fixed row runs to 440, past the width of
  // 330, and two fixed columns put a third row at 220.
  const std::vector<GridCase> cases = {
      {"flexible from the upper left",
       G::Corner::UpperLeft,
       G::Axis::Horizontal,
       G::Constraint::Flexible,
       2,
       TextAnchor::UpperLeft,
       {{0, 0}, {110, 0}, {220, 0}, {0, 110}, {110, 110}}},
      {"from the lower right",
       G::Corner::LowerRight,
       G::Axis::Horizontal,
       G::Constraint::Flexible,
       2,
       TextAnchor::UpperLeft,
       {{220, 110}, {110, 110}, {0, 110}, {220, 0}, {110, 0}}},
      {"vertical start axis",
       G::Corner::UpperLeft,
       G::Axis::Vertical,
       G::Constraint::Flexible,
       2,
       TextAnchor::UpperLeft,
       {{0, 0}, {0, 110}, {110, 0}, {110, 110}, {220, 0}}},
      {"two fixed columns",
       G::Corner::UpperLeft,
       G::Axis::Horizontal,
       G::Constraint::FixedColumnCount,
       2,
       TextAnchor::UpperLeft,
       {{0, 0}, {110, 0}, {0, 110}, {110, 110}, {0, 220}}},
      {"one fixed row",
       G::Corner::UpperLeft,
       G::Axis::Horizontal,
       G::Constraint::FixedRowCount,
       1,
       TextAnchor::UpperLeft,
       {{0, 0}, {110, 0}, {220, 0}, {330, 0}, {440, 0}}},
      {"centred block",
       G::Corner::UpperLeft,
       G::Axis::Horizontal,
       G::Constraint::Flexible,
       2,
       TextAnchor::MiddleCenter,
       {{5, 5}, {115, 5}, {225, 5}, {5, 115}, {115, 115}}},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<Canvas> canvas = MakeCanvas();
    Ref<GridLayoutGroup> grid = MakeWith<GridLayoutGroup>("Grid", canvas->Transform(), {330, 220});
    grid->SetCellSize({100, 100});
    grid->SetSpacing({10, 10});
    grid->SetStartCorner(c.corner);
    grid->SetStartAxis(c.axis);
    grid->SetConstraint(c.constraint);
    grid->SetConstraintCount(c.count);
    grid->SetChildAlignment(c.alignment);
    std::vector<Ref<RectTransform>> children;
    // The cells start at 7 x 7, so the 100 x 100 expected below can only come from the grid's cell
    // size.
    for (int i = 0; i < 5; ++i) children.push_back(MakeRect("Cell", grid->Transform(), {7, 7}));
    Step();
    auto gridRect = grid->Transform().As<RectTransform>();
    for (std::size_t i = 0; i < children.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "cell " << i);
      ExpectBox(BoxIn(*children[i], *gridRect), {c.expected[i].x, c.expected[i].y, 100, 100});
    }
    Object::DestroyImmediate(canvas->GameObject());
  }
}

TEST_F(LayoutTest, GridReportsItsSizes) {
  Ref<Canvas> canvas = MakeCanvas();
  Ref<GridLayoutGroup> grid = MakeWith<GridLayoutGroup>("Grid", canvas->Transform(), {330, 220});
  grid->SetCellSize({100, 100});
  grid->SetSpacing({10, 10});
  for (int i = 0; i < 5; ++i) MakeRect("Cell", grid->Transform());
  Step();
  // A flexible grid can shrink to a single column, so its minimum width is one cell.
  EXPECT_FLOAT_EQ(grid->MinWidth(), 100);
  // Three columns: 3 * 100 + 2 * 10 = 320. Five cells then fill two rows, 2 * 100 + 10 = 210 high.
  EXPECT_FLOAT_EQ(grid->PreferredWidth(), 320);
  EXPECT_FLOAT_EQ(grid->PreferredHeight(), 210);
  // The grid reports -1, the mark for an unset value, and so asks for no share of spare width.
  EXPECT_FLOAT_EQ(grid->FlexibleWidth(), -1);
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(0);  // kept at 1 or more
  EXPECT_EQ(grid->ConstraintCount(), 1);
  grid->SetConstraintCount(2);
  // The reported sizes are read after a new layout pass. Two columns need 210 across, and five
  // cells then take three rows, 320 high.
  Step();
  EXPECT_FLOAT_EQ(grid->PreferredWidth(), 210);
  EXPECT_FLOAT_EQ(grid->PreferredHeight(), 320);
}

TEST_F(LayoutTest, ContentSizeFitterSizesTheRectToItsContent) {
  Ref<Canvas> canvas = MakeCanvas();
  Ref<VerticalLayoutGroup> group =
      MakeWith<VerticalLayoutGroup>("Column", canvas->Transform(), {10, 10});
  group->SetPadding({0, 0, 5, 5});
  group->SetSpacing(10);
  Ref<ContentSizeFitter> fitter = group->GameObject()->AddComponent<ContentSizeFitter>();
  // The two axes use different modes so that a mix-up between minimum and preferred size would
  // show.
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::MinSize);
  AddChild(group->Transform(), {30, -1, -1, -1, 50});
  Ref<RectTransform> second = AddChild(group->Transform(), {40, -1, -1, -1, 60});
  Step();
  auto rect = group->Transform().As<RectTransform>();
  // The height is 50 + 60 for the children, 10 for the gap and 5 + 5 for the padding. The width is
  // the larger of the two minimums, 30 and 40, since a column's children share its width.
  EXPECT_FLOAT_EQ(rect->Rect().Height(), 130);
  EXPECT_FLOAT_EQ(rect->Rect().Width(), 40);

  // Changing a child has to reach the fitter on its parent: 50 + 100 + 10 + 10 = 170.
  second->GetComponent<LayoutElement>()->SetPreferredHeight(100);
  Step();
  EXPECT_FLOAT_EQ(rect->Rect().Height(), 170);

  fitter->SetVerticalFit(ContentSizeFitter::FitMode::Unconstrained);
  // The mode is released first; while the fitter still drove the height, the 33 would be replaced
  // in the next frame.
  rect->SetSizeDelta({40, 33});
  Step();
  EXPECT_FLOAT_EQ(rect->Rect().Height(), 33);
}

struct AspectCase {
  const char* name;
  AspectRatioFitter::AspectMode mode;
  // Width divided by height: a width of 100 at ratio 2 gives a height of 50, and a height of 80 at
  // ratio 0.5 gives a width of 40.
  float ratio;
  Vector2 ownSize;
  Vector2 expected;
};

// The parent is 400 x 200. At ratio 1 the largest square inside it has sides of 200, and the
// smallest one covering it has sides of 400.
TEST_F(LayoutTest, AspectRatioFitterModes) {
  using M = AspectRatioFitter::AspectMode;
  const AspectCase cases[] = {
      {"width controls height", M::WidthControlsHeight, 2.0f, {100, 10}, {100, 50}},
      {"height controls width", M::HeightControlsWidth, 0.5f, {10, 80}, {40, 80}},
      {"fit in parent", M::FitInParent, 1.0f, {10, 10}, {200, 200}},
      {"envelope parent", M::EnvelopeParent, 1.0f, {10, 10}, {400, 400}},
      {"none leaves the rect", M::None, 3.0f, {10, 20}, {10, 20}},
  };
  for (const AspectCase& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<Canvas> canvas = MakeCanvas();
    Ref<RectTransform> parent = MakeRect("Parent", canvas->Transform(), {400, 200});
    Ref<RectTransform> child = MakeRect("Child", parent, c.ownSize);
    Ref<AspectRatioFitter> fitter = child->GameObject()->AddComponent<AspectRatioFitter>();
    fitter->SetAspectRatio(c.ratio);
    fitter->SetAspectMode(c.mode);
    // No Step comes before this: setting the ratio and the mode must resize the rect at once.
    EXPECT_NEAR(child->Rect().Width(), c.expected.x, 0.01f);
    EXPECT_NEAR(child->Rect().Height(), c.expected.y, 0.01f);
    Object::DestroyImmediate(canvas->GameObject());
  }
}

TEST_F(LayoutTest, AspectRatioFitterFollowsItsParentAndRefusesZero) {
  Ref<Canvas> canvas = MakeCanvas();
  Ref<RectTransform> parent = MakeRect("Parent", canvas->Transform(), {400, 200});
  Ref<RectTransform> child = MakeRect("Child", parent);
  Ref<AspectRatioFitter> fitter = child->GameObject()->AddComponent<AspectRatioFitter>();
  fitter->SetAspectMode(AspectRatioFitter::AspectMode::FitInParent);
  fitter->SetAspectRatio(2.0f);
  // The child must follow without a frame. At ratio 2 the full width of 100 needs a height of 50,
  // which fits; the full height of 300 would need a width of 600.
  parent->SetSizeDelta({100, 300});
  EXPECT_NEAR(child->Rect().Width(), 100, 0.01f);
  EXPECT_NEAR(child->Rect().Height(), 50, 0.01f);
  // A ratio of zero would leave no usable height for a given width, so the stored value must stay
  // above zero.
  fitter->SetAspectRatio(0.0f);
  EXPECT_GT(fitter->AspectRatio(), 0.0f);
}

TEST_F(LayoutTest, LayoutUtilityPicksByPriorityThenLargestValue) {
  Ref<Canvas> canvas = MakeCanvas();
  Ref<Image> image = MakeWith<Image>("Image", canvas->Transform());
  image->SetSprite(MakeSprite(64, 32));  // preferred 64 x 32 at 100 pixels per unit
  Ref<RectTransform> rect = image->RectTransform();
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 64);
  EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleWidth(rect), 0);  // -1 everywhere: the default

  Ref<LayoutElement> first = rect->GameObject()->AddComponent<LayoutElement>();
  // The new element has the same priority as the image but no preferred width yet, so the image's
  // 64 still counts.
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 64);  // unset values do not count
  first->SetPreferredWidth(100);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 100);

  Ref<LayoutElement> second = rect->GameObject()->AddComponent<LayoutElement>();
  second->SetPreferredWidth(120);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 120);  // same priority: largest
  // With 80 in the second element, the 100 of the first is the largest again; this shows that the
  // order of the components does not decide.
  second->SetPreferredWidth(80);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 100);

  first->SetLayoutPriority(-1);
  second->SetLayoutPriority(-1);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 64);  // the image's 0 beats -1

  // The first element now outranks the others with its preferred 100, but its minimum of 150 is
  // larger and wins.
  first->SetLayoutPriority(5);
  first->SetMinWidth(150);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 150);  // never below the min
  // A disabled element drops out entirely, taking its minimum with it. The height of 32 comes from
  // the image, as neither element sets one.
  first->SetEnabled(false);
  EXPECT_FLOAT_EQ(LayoutUtility::GetMinWidth(rect), 0);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(rect), 32);
}

// A rect's layout facts are found again only after its own object's components changed, and
// then describe them as they are now.
TEST_F(LayoutTest, LayoutFactsAreKeptUntilTheirObjectsComponentsChange) {
  Ref<Canvas> canvas = MakeCanvas();
  Ref<HorizontalLayoutGroup> group =
      MakeWith<HorizontalLayoutGroup>("Row", canvas->Transform(), {200, 100});
  Ref<RectTransform> child = AddChild(group->Transform(), {-1, 50});
  Ref<RectTransform> other = AddChild(group->Transform(), {-1, 50});
  // Kept so that later results can be compared with it: an equal result means that the facts were
  // not gathered again.
  const auto facts = detail::LayoutFactsOf(*child);
  ASSERT_EQ(facts->elements.size(), 1u);

  // None of the following may renew the child's facts: new or disabled components on a sibling, a
  // new size, a new place among the siblings, or a layout pass.
  other->GameObject()->AddComponent<Image>();
  other->GetComponent<LayoutElement>()->SetEnabled(false);
  child->SetSizeDelta({30, 30});
  child->SetAsLastSibling();
  Step();
  EXPECT_EQ(detail::LayoutFactsOf(*child), facts);

  child->GameObject()->AddComponent<Image>();
  const auto added = detail::LayoutFactsOf(*child);
  EXPECT_NE(added, facts);
  // The layout element and the image both report sizes, so both are listed.
  EXPECT_EQ(added->elements.size(), 2u);
  // After one renewal the new facts are kept in turn.
  EXPECT_EQ(detail::LayoutFactsOf(*child), added);

  child->GetComponent<LayoutElement>()->SetEnabled(false);
  const auto disabled = detail::LayoutFactsOf(*child);
  // Disabling a component counts as a change as well, and only enabled ones are listed, which
  // leaves the image.
  EXPECT_EQ(disabled->elements.size(), 1u);

  Object::DestroyImmediate(child->GetComponent<Image>());
  // The image is gone and the layout element is still disabled, so nothing is left.
  EXPECT_TRUE(detail::LayoutFactsOf(*child)->elements.empty());
  // The facts also tell whether the object has an enabled layout group, and must follow when it is
  // switched off.
  EXPECT_TRUE(detail::LayoutFactsOf(*group->Transform().As<RectTransform>())->enabledGroup);
  group->SetEnabled(false);
  EXPECT_FALSE(detail::LayoutFactsOf(*group->Transform().As<RectTransform>())->enabledGroup);
}

TEST_F(LayoutTest, TheLayoutPhaseRebuildsOncePerChangeAndImmediateRebuildsAtOnce) {
  Ref<Canvas> canvas = MakeCanvas();
  Ref<HorizontalLayoutGroup> group =
      MakeWith<HorizontalLayoutGroup>("Row", canvas->Transform(), {200, 100});
  group->SetChildForceExpandWidth(false);
  Ref<RectTransform> a = AddChild(group->Transform(), {-1, 50});
  Ref<RectTransform> b = AddChild(group->Transform(), {-1, 50});
  Ref<LayoutElement> aElement = a->GetComponent<LayoutElement>();
  Step();
  auto groupRect = group->Transform().As<RectTransform>();
  EXPECT_NEAR(BoxIn(*b, *groupRect).x, 50, 0.01f);
  // The counter belongs to the class, so the checks use the difference from this point and not
  // absolute numbers.
  const int settled = LayoutRebuilder::RebuildCount();
  // Frames in which nothing changed must not rebuild anything.
  Step(3);
  EXPECT_EQ(LayoutRebuilder::RebuildCount(), settled);

  // Several changes in one frame: one rebuild in the layout phase, not before.
  aElement->SetPreferredWidth(70);
  aElement->SetMinWidth(10);
  b->GetComponent<LayoutElement>()->SetPreferredWidth(60);
  // The setters only request a rebuild, so the second child is still where the old width of 50 put
  // it.
  EXPECT_NEAR(BoxIn(*b, *groupRect).x, 50, 0.01f);
  Step();
  EXPECT_EQ(LayoutRebuilder::RebuildCount(), settled + 1);
  // The preferred widths 70 and 60 fit in 200, so both are granted in full, and the second child
  // starts where the first ends.
  EXPECT_NEAR(BoxIn(*b, *groupRect).x, 70, 0.01f);
  Step(2);
  EXPECT_EQ(LayoutRebuilder::RebuildCount(), settled + 1);

  aElement->SetPreferredWidth(90);
  // Does the layout here and now, so the next check needs no Step.
  LayoutRebuilder::ForceRebuildLayoutImmediate(groupRect);
  EXPECT_NEAR(BoxIn(*b, *groupRect).x, 90, 0.01f);

  // A new child without any UI component is noticed in the next frame.
  Ref<RectTransform> c = MakeRect("Plain", group->Transform(), {25, 25});
  Step();
  // The new child comes after widths of 90 and 60, at 150.
  EXPECT_NEAR(BoxIn(*c, *groupRect).x, 150, 0.01f);
}

TEST_F(LayoutTest, NestedGroupsSizeChildrenFromInnerPreferredSizes) {
  Ref<Canvas> canvas = MakeCanvas();
  Ref<VerticalLayoutGroup> column =
      MakeWith<VerticalLayoutGroup>("Column", canvas->Transform(), {500, 500});
  // Expansion is off on both axes so that the row gets its preferred size and does not stretch
  // across the column's 500 x 500.
  column->SetChildForceExpandHeight(false);
  column->SetChildForceExpandWidth(false);
  Ref<HorizontalLayoutGroup> row = MakeWith<HorizontalLayoutGroup>("Row", column->Transform());
  row->SetSpacing(5);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);
  AddChild(row->Transform(), {-1, 40, -1, -1, 30});
  AddChild(row->Transform(), {-1, 60, -1, -1, 20});
  // One frame is enough only if the row's preferred size is worked out from its children before
  // the column places the row.
  Step();
  auto rowRect = row->Transform().As<RectTransform>();
  // The widths add up with the gap, 40 + 5 + 60 = 105, while the height is the larger of 30 and
  // 20.
  EXPECT_FLOAT_EQ(rowRect->Rect().Width(), 105);
  EXPECT_FLOAT_EQ(rowRect->Rect().Height(), 30);
}

}  // namespace
}  // namespace Platform::Testing
