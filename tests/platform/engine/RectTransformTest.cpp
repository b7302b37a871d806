/*
 * Checks how a rectangle's size and position follow from its parent, its anchors, its pivot and
 * its offsets. The fixture builds one 400 x 200 parent away from the world origin. Most tests hang
 * fresh children below it, change their layout values and compare rects, local positions or world
 * corners with results worked out by hand. Later tests cover resize events, the swap of a plain
 * transform for a rect one, and screen-point queries with no camera.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/RectTransformUtility.h"
#include "platform/testing/EngineTest.h"
#include "tests/platform/engine/math/MathTestSupport.h"

namespace Platform::Testing {
namespace {

// Compares part by part with a tolerance, since anchor fractions times parent sizes can leave
// small float errors.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.X(), x, 1e-4f);
  EXPECT_NEAR(r.Y(), y, 1e-4f);
  EXPECT_NEAR(r.Width(), w, 1e-4f);
  EXPECT_NEAR(r.Height(), h, 1e-4f);
}

class RectTransformTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    parent = CreateObject("Canvas", {}, true)->GetComponent<RectTransform>();
    parent->SetSizeDelta({400, 200});  // a root rect is as big as its size delta
    // Off the origin on purpose: code that mixes up local and world coordinates then gives wrong
    // numbers. In its own space the parent still spans -200..200 by -100..100.
    parent->SetPosition({100, 50, 0});
  }
  Ref<RectTransform> Child() {
    return CreateObject("Child", parent, true)->GetComponent<RectTransform>();
  }
  Ref<RectTransform> parent;
};

// One row of inputs with its expected results. The rect is measured from the child's own pivot,
// while localPosition is where that pivot lies in the parent's space.
struct RectCase {
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect rect;
  Vector3 localPosition;
};

// Size is the parent's size times the anchor span, plus the size delta; the rect starts at minus
// pivot times size. Stretched row: 400 * 1 - 20 = 380 wide, starting at -0.5 * 380 = -190.
// Bottom-left row: the anchor lies at (-200, -100), so an anchored position of (10, 20) puts the
// pivot at (-190, -80).
TEST_F(RectTransformTest, RectAndLocalPositionFollowAnchorsPivotAndOffsets) {
  ExpectRect(parent->Rect(), -200, -100, 400, 200);
  const RectCase cases[] = {
      // centred, fixed size
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}, {0, 0, 0}},
      // stretched with a 10/5 margin
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-190, -95, 380, 190}, {0, 0, 0}},
      // bottom-left corner
      {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 60}, {0, 0, 50, 60}, {-190, -80, 0}},
      // top-right corner
      {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {30, 40}, {-30, -40, 30, 40}, {195, 95, 0}},
      // stretched horizontally, pivot at the top
      {{0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0, 7}, {0, 20}, {-200, -20, 400, 20}, {0, 7, 0}},
  };
  for (const RectCase& c : cases) {
    // A new child for each row, so no value set by an earlier row carries over.
    Ref<RectTransform> r = Child();
    r->SetAnchorMin(c.anchorMin);
    r->SetAnchorMax(c.anchorMax);
    r->SetPivot(c.pivot);
    r->SetAnchoredPosition(c.anchoredPosition);
    r->SetSizeDelta(c.sizeDelta);
    ExpectRect(r->Rect(), c.rect.X(), c.rect.Y(), c.rect.Width(), c.rect.Height());
    EXPECT_TRUE(MathTest::Near(r->LocalPosition(), c.localPosition));
    // Writing the local position back gives the same anchored position.
    r->SetLocalPosition(r->LocalPosition());
    EXPECT_NEAR(r->AnchoredPosition().x, c.anchoredPosition.x, 1e-4f);
    EXPECT_NEAR(r->AnchoredPosition().y, c.anchoredPosition.y, 1e-4f);
  }
}

TEST_F(RectTransformTest, OffsetsCornersAndEdges) {
  Ref<RectTransform> r = Child();
  r->SetAnchorMin({0, 0});
  r->SetAnchorMax({1, 1});
  r->SetSizeDelta({-20, -10});
  // With a centred pivot the size delta is split evenly between the sides: -20 wide gives 10 in
  // from the left and -10 at the right.
  EXPECT_EQ(r->OffsetMin(), Vector2(10, 5));
  EXPECT_EQ(r->OffsetMax(), Vector2(-10, -5));
  r->SetOffsetMin({0, 0});
  // The two offsets together now fix both values: the size delta is -40 wide, so the width is 360,
  // and the centre moves half of that to the left, to -20.
  r->SetOffsetMax({-40, 0});
  ExpectRect(r->Rect(), -180, -100, 360, 200);
  EXPECT_EQ(r->AnchoredPosition(), Vector2(-20, 0));

  Ref<RectTransform> corner = Child();
  corner->SetAnchorMin({0, 0});
  corner->SetAnchorMax({0, 0});
  corner->SetPivot({0, 0});
  corner->SetAnchoredPosition({10, 20});
  corner->SetSizeDelta({50, 60});
  // Corners run bottom-left, top-left, top-right, bottom-right. The pivot is the bottom-left
  // corner, at parent (100, 50) plus local (-190, -80), which is (-90, -30); adding the size (50,
  // 60) gives the top-right at (-40, 30).
  auto world = corner->GetWorldCorners();
  EXPECT_TRUE(MathTest::Near(world[0], {-90, -30, 0}));
  EXPECT_TRUE(MathTest::Near(world[1], {-90, 30, 0}));
  EXPECT_TRUE(MathTest::Near(world[2], {-40, 30, 0}));
  EXPECT_TRUE(MathTest::Near(world[3], {-40, -30, 0}));
  EXPECT_TRUE(MathTest::Near(corner->GetLocalCorners()[2], {50, 60, 0}));

  Ref<RectTransform> edge = Child();
  // One call per axis: Left settles x and width, Top settles y and height. The checks add the
  // corner to the local position, so they hold whatever the pivot is.
  edge->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 10, 50);
  edge->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 5, 20);
  auto edgeCorners = edge->GetLocalCorners();
  // In the parent's space: left edge 10 in from -200, top edge 5 below 100.
  EXPECT_NEAR(edge->LocalPosition().x + edgeCorners[0].x, -190, 1e-4f);
  EXPECT_NEAR(edge->LocalPosition().y + edgeCorners[1].y, 95, 1e-4f);
  edge->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 120);
  EXPECT_NEAR(edge->Rect().Width(), 120, 1e-4f);
}

TEST_F(RectTransformTest, ResizingAParentResizesStretchedChildrenAndRaisesTheirEvent) {
  Ref<RectTransform> r = Child();
  r->SetAnchorMin({0, 0});
  r->SetAnchorMax({1, 1});
  r->SetSizeDelta({-20, 0});
  int changes = 0;
  // Subscribed after the layout is set, so those setters don't add to the count.
  r->DimensionsChanged().Subscribe([&] { ++changes; });
  Vector3 before = r->Position();
  // The child itself isn't touched. Its width becomes 600 - 20 = 580, and its centre stays put
  // because the parent grows evenly about its own centre.
  parent->SetSizeDelta({600, 200});
  EXPECT_EQ(changes, 1);
  EXPECT_NEAR(r->Rect().Width(), 580, 1e-4f);
  EXPECT_TRUE(MathTest::Near(r->Position(), before));
  // The anchors span the full 200 of height, so reaching 50 takes a size delta of -150 rather than
  // 50.
  r->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50);
  EXPECT_EQ(changes, 2);
  EXPECT_NEAR(r->Rect().Height(), 50, 1e-4f);
}

TEST_F(RectTransformTest, AddingARectTransformReplacesThePlainTransform) {
  Ref<GameObject> object = CreateObject("Plain");
  Ref<GameObject> child = CreateObject("Kid", object->Transform());
  Ref<Transform> old = object->Transform();
  old->SetLocalPosition({3, 4, 5});
  Ref<RectTransform> rect = object->AddComponent<RectTransform>();
  // The old transform is destroyed by the swap, so a handle kept from before turns false. Local
  // position and children pass to the new one, and a second add returns the existing component.
  EXPECT_FALSE(old);
  EXPECT_EQ(object->Transform(), rect);
  EXPECT_EQ(rect->AnchoredPosition3D(), Vector3(3, 4, 5));
  EXPECT_EQ(child->Transform()->Parent(), rect);
  EXPECT_EQ(object->AddComponent<RectTransform>(), rect);
}

}  // namespace
}  // namespace Platform::Testing

namespace Platform::Testing {
namespace {

TEST_F(RectTransformTest, ScreenPointsWithoutACameraAreWorldPoints) {
  Ref<RectTransform> r = Child();  // 100 x 100, centred at world (100, 50)
  Vector2 local;
  // The rect covers x 50..150 and y 0..100 in the world. The point (130, 20) is 30 right of and 30
  // below the centre.
  ASSERT_TRUE(
      RectTransformUtility::ScreenPointToLocalPointInRectangle(r, {130, 20}, nullptr, local));
  EXPECT_NEAR(local.x, 30, 1e-3f);
  EXPECT_NEAR(local.y, -30, 1e-3f);
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(r, {149, 99}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(r, {151, 50}));
  // Scaling doubles the half-width to 100, so the right edge moves from 150 to 200 and 199 now
  // falls inside.
  r->SetLocalScale({2, 2, 1});
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(r, {199, 50}));
  EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(nullptr, {3, 4, 5}), Vector2(3, 4));
}

}  // namespace
}  // namespace Platform::Testing
