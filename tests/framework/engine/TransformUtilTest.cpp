#include <gtest/gtest.h>

#include "base/Errors.h"
#include "framework/core/pools/Pool.h"
#include "framework/engine/ColliderUtil.h"
#include "framework/engine/EngineEventUtil.h"
#include "framework/engine/GameObjectContainer.h"
#include "framework/engine/InputUtil.h"
#include "framework/engine/MobileDevicesUtil.h"
#include "framework/engine/RectTransformUtil.h"
#include "framework/engine/TransformUtil.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/physics/3d/BoxCollider.h"
#include "tests/framework/engine/EngineKitTest.h"

namespace Quarn::Engine {
namespace {

using Platform::RectTransform;
using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;
using Presets = RectTransformUtil::AnchorPresets;

class TransformUtilTest : public EngineTests::EngineKitTest {
 protected:
  // A 100 × 50 element with its pivot at `pivot`, centred anchors, at the origin.
  Ref<RectTransform> MakeElement(Vector2 pivot = {0.5f, 0.5f}) {
    auto rect = CreateObject("element", {}, true)->Transform().As<RectTransform>();
    rect->SetSizeDelta({100, 50});
    rect->SetPivot(pivot);
    return rect;
  }
};

TEST_F(TransformUtilTest, SetSizeGrowsAroundThePivot) {
  const auto corner = MakeElement({0, 0});
  const Vector3 lowerLeft = RectTransformUtil::GetWorldBottomLeft(corner);
  RectTransformUtil::SetSize(corner, {140, 70});
  EXPECT_EQ(RectTransformUtil::GetSize(corner), Vector2(140, 70));
  EXPECT_EQ(RectTransformUtil::GetWorldBottomLeft(corner), lowerLeft);

  const auto centred = MakeElement();
  RectTransformUtil::SetWidth(centred, 140);
  EXPECT_EQ(RectTransformUtil::GetWorldBottomLeft(centred), Vector3(-70, -25, 0));
  EXPECT_EQ(RectTransformUtil::GetWorldTopRight(centred), Vector3(70, 25, 0));
  RectTransformUtil::SetHeight(centred, 10);
  EXPECT_EQ(RectTransformUtil::GetHeight(centred), 10.0f);
  EXPECT_EQ(RectTransformUtil::GetWidth(centred), 140.0f);
}

TEST_F(TransformUtilTest, AnchorsOffsetsAndPivots) {
  const auto rect = MakeElement();
  rect->SetAnchorMin({0.2f, 0.3f});
  rect->SetAnchorMax({0.4f, 0.5f});
  RectTransformUtil::SetAnchor(rect, Presets::BottomStretch, 5, 5);
  EXPECT_EQ(rect->AnchoredPosition(), Vector2(5, 5));
  EXPECT_EQ(rect->AnchorMin(), Vector2(0.2f, 0.3f));
  EXPECT_EQ(rect->AnchorMax(), Vector2(0.4f, 0.5f));
  RectTransformUtil::SetAnchor(rect, Presets::HorStretchTop);
  EXPECT_EQ(rect->AnchoredPosition(), Vector2(0, 0));
  EXPECT_EQ(rect->AnchorMin(), Vector2(0, 1));
  EXPECT_EQ(rect->AnchorMax(), Vector2(1, 1));

  RectTransformUtil::SetRight(rect, 10);
  EXPECT_FLOAT_EQ(rect->OffsetMax().x, -10);
  RectTransformUtil::SetLeft(rect, 10);
  EXPECT_FLOAT_EQ(rect->OffsetMin().x, 10);
  RectTransformUtil::SetTop(rect, 4);
  EXPECT_FLOAT_EQ(rect->OffsetMax().y, -4);
  RectTransformUtil::SetBottom(rect, 3);
  EXPECT_FLOAT_EQ(rect->OffsetMin().y, 3);

  RectTransformUtil::SetPivot(rect, RectTransformUtil::PivotPresets::BottomCenter);
  EXPECT_EQ(rect->Pivot(), Vector2(0.5f, 0));
  RectTransformUtil::SetPivot(rect, static_cast<RectTransformUtil::PivotPresets>(42));
  EXPECT_EQ(rect->Pivot(), Vector2(0.5f, 0));  // unknown: unchanged
  RectTransformUtil::SetPivotAndAnchors(rect, {0.3f, 0.3f});
  EXPECT_EQ(rect->AnchorMin(), Vector2(0.3f, 0.3f));
  EXPECT_EQ(rect->AnchorMax(), Vector2(0.3f, 0.3f));
}

TEST_F(TransformUtilTest, CornersPlaceTheElement) {
  const auto rect = MakeElement({0.5f, 0.5f});
  RectTransformUtil::SetLeftBottomPosition(rect, {0, 0});
  EXPECT_EQ(RectTransformUtil::GetWorldBottomLeft(rect), Vector3(0, 0, 0));
  RectTransformUtil::SetRightTopPosition(rect, {0, 0});
  EXPECT_EQ(RectTransformUtil::GetWorldTopRight(rect), Vector3(0, 0, 0));
  const Platform::Rect world = RectTransformUtil::GetWorldRect(rect);
  EXPECT_EQ(world, Platform::Rect(-100, -50, 100, 50));
  const Platform::Bounds bounds = RectTransformUtil::GetWorldBounds(rect);
  EXPECT_EQ(bounds.Center(), Vector3(-50, -25, 0));
  EXPECT_EQ(bounds.Extents(), Vector3(50, 25, 0));
  EXPECT_EQ(RectTransformUtil::GetLocalRect(rect), Platform::Rect(-100, -50, 100, 50));
}

TEST_F(TransformUtilTest, ChildrenByNameAndList) {
  auto parent = CreateObject("parent");
  auto first = CreateObject("twin", parent->Transform());
  CreateObject("twin", parent->Transform());
  auto other = CreateObject("other", parent->Transform());
  CreateObject("deep", other->Transform());
  EXPECT_EQ(TransformUtil::GetChild(parent->Transform(), "twin"), first);
  EXPECT_EQ(TransformUtil::GetChild(parent->Transform(), "deep"), nullptr);
  EXPECT_EQ(TransformUtil::GetChildren(parent->Transform()).size(), 3u);
  EXPECT_TRUE(TransformUtil::GetChildren(first->Transform()).empty());
  EXPECT_THROW(TransformUtil::GetChildren(nullptr), Base::ArgumentNullException);

  TransformUtil::SetLocalYZ(first->Transform(), 2, 3);
  TransformUtil::SetLocalX(first->Transform(), 1);
  EXPECT_EQ(first->Transform()->LocalPosition(), Vector3(1, 2, 3));
  parent->Transform()->SetPosition({10, 0, 0});
  TransformUtil::SetX(first->Transform(), 0);
  EXPECT_EQ(first->Transform()->Position(), Vector3(0, 2, 3));
  TransformUtil::SetLocalScaleX(first->Transform(), 4);
  EXPECT_EQ(first->Transform()->LocalScale(), Vector3(4, 1, 1));
  TransformUtil::CopyTo(first->Transform(), other->Transform());
  EXPECT_EQ(other->Transform()->Position(), Vector3(0, 2, 3));
  EXPECT_EQ(other->Transform()->LocalScale(), Vector3(4, 1, 1));
}

TEST_F(TransformUtilTest, BoxContainmentCountsItsFaces) {
  auto box = CreateObject("box")->AddComponent<Platform::BoxCollider>();
  box->SetSize({2, 2, 2});
  box->SetCenter({1, 0, 0});
  box->Transform()->SetPosition({10, 0, 0});
  EXPECT_TRUE(ColliderUtil::IsInsideBounds(box, {11, 0, 0}));
  EXPECT_TRUE(ColliderUtil::IsInsideBounds(box, {12, 1, -1}));  // on faces
  EXPECT_FALSE(ColliderUtil::IsInsideBounds(box, {12.01f, 0, 0}));
  EXPECT_FALSE(ColliderUtil::IsInsideBounds(box, {9.99f, 0, 0}));
}

TEST_F(TransformUtilTest, SmallUtilities) {
  EXPECT_EQ(InputUtil::ScreenToViewPosition({960, 270}), Vector2(0.5f, 0.25f));
  MobileDevicesUtil::OpenAppSettings();
  EXPECT_TRUE(ExpectLog("Not implemented on ios!", Platform::LogType::Warning));

  Platform::InspectorEvent<int> event;
  int a = 0, b = 0;
  event.AddListener([&](int v) { a += v; });
  EngineEventUtil::SetExclusiveCallback(event, [&](int v) { b += v; });
  event.Invoke(2);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 2);
}

class Container : public GameObjectContainer {
 public:
  Container() = default;
};

TEST_F(TransformUtilTest, AContainerHidesItsObjectOnReturnUnlessItIsGone) {
  auto pool = Pooling::Pool<Container>::Create(
      [](Pooling::Pool<Container>&) { return std::make_shared<Container>(); }, 4, 0);
  std::shared_ptr<Container> container = pool->Get();
  auto object = CreateObject("wrapped");
  container->SetGameObject(object);
  EXPECT_EQ(container->Transform(), object->Transform());
  container->Dispose();
  EXPECT_FALSE(object->ActiveSelf());
  EXPECT_EQ(pool->Get(), container);

  Platform::Object::DestroyImmediate(object);
  container->Dispose();  // its object is gone: nothing to hide, no failure
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace
}  // namespace Quarn::Engine
