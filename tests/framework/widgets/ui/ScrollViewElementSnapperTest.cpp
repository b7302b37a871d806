#include "framework/widgets/ui/ScrollViewElementSnapper.h"

#include <gtest/gtest.h>

#include "platform/engine/RectTransform.h"
#include "platform/ui/controls/ScrollRect.h"
#include "tests/framework/engine/EngineKitTest.h"

namespace Quarn::Engine::UI {
namespace {

using Platform::RectTransform;
using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;

// A scroll view 200 × 100 whose viewport fills it; the content is a child of the viewport.
class ScrollViewElementSnapperTest : public EngineTests::EngineKitTest {
 protected:
  void SetUp() override {
    EngineKitTest::SetUp();
    auto view = CreateObject("scroll", {}, true);
    auto viewportObject = CreateObject("viewport", view->Transform(), true);
    auto contentObject = CreateObject("content", viewportObject->Transform(), true);
    target =
        CreateObject("target", contentObject->Transform(), true)->Transform().As<RectTransform>();
    view->Transform().As<RectTransform>()->SetSizeDelta({200, 100});
    viewport = viewportObject->Transform().As<RectTransform>();
    viewport->SetAnchorMin({0, 0});
    viewport->SetAnchorMax({1, 1});
    viewport->SetSizeDelta({0, 0});
    content = contentObject->Transform().As<RectTransform>();
    content->SetAnchorMin({0, 0.5f});
    content->SetAnchorMax({0, 0.5f});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({1000, 100});
    target->SetAnchorMin({0, 0.5f});
    target->SetAnchorMax({0, 0.5f});
    target->SetSizeDelta({20, 20});
    scroll = view->AddComponent<Platform::ScrollRect>();
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    scroll->SetMovementType(Platform::ScrollRect::MovementType::Unrestricted);
  }

  Ref<Platform::ScrollRect> scroll;
  Ref<RectTransform> viewport, content, target;
};

TEST_F(ScrollViewElementSnapperTest, TheAnchorPutsTheTargetAtTheNormalisedPoint) {
  target->SetAnchoredPosition({500, 0});
  const Vector2 anchor = ScrollViewElementSnapper::GetTargetAnchor(scroll, target, 0.5f, false);
  ScrollViewElementSnapper::CenterItem(scroll, target, 0.5f, false);
  EXPECT_EQ(content->AnchoredPosition(), anchor);
  EXPECT_NEAR(target->Position().x, 0.0f, 1e-3f);  // the viewport's centre
  // Already there: the current position comes back.
  EXPECT_EQ(ScrollViewElementSnapper::GetTargetAnchor(scroll, target, 0.5f, false),
            content->AnchoredPosition());
}

TEST_F(ScrollViewElementSnapperTest, AScaledScrollViewMovesTheContentByTheScaledAmount) {
  scroll->Transform()->SetLocalScale({2, 2, 1});
  target->SetAnchoredPosition({500, 0});
  ScrollViewElementSnapper::CenterItem(scroll, target, 0.0f, false);
  EXPECT_NEAR(target->Position().x, viewport->GetWorldCorners()[0].x, 1e-2f);
}

TEST_F(ScrollViewElementSnapperTest, TheHorizontalSnapPositionAndItsNarrowContent) {
  target->SetAnchoredPosition({600, 0});  // its pivot, the centre, at 600 of 1000
  // (600 − 0 − 200 × 0.5) / (1000 − 200)
  EXPECT_NEAR(ScrollViewElementSnapper::GetTargetSnapH(scroll, target, 0.5f), 0.625f, 1e-4f);
  // Content not wider than its viewport has no snap position: 0, also for narrower content,
  // where the division by a negative range used to point the other way.
  for (float width : {200.0f, 150.0f}) {
    content->SetSizeDelta({width, 100});
    EXPECT_EQ(ScrollViewElementSnapper::GetTargetSnapH(scroll, target, 0.5f), 0.0f) << width;
  }
}

}  // namespace
}  // namespace Quarn::Engine::UI
