#include "framework/engine/TweenUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/RectTransform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/graphics/Image.h"
#include "tests/framework/engine/EngineKitTest.h"

namespace Quarn::Engine {
namespace {

class TweenUtilTest : public Platform::Testing::EngineTest {};

TEST_F(TweenUtilTest, KillingWithoutCompleteCancelsADelayedCall) {
  int calls = 0;
  Platform::Tween timer = Platform::Tweens::DelayedCall(0.5f, [&] { ++calls; });
  TweenUtil::TryKill(timer);
  EXPECT_FALSE(timer.IsActive());
  StepSeconds(1.0f);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenUtilTest, KillingWithCompleteCallsBackBeforeReturning) {
  int calls = 0;
  Platform::Tween timer = Platform::Tweens::DelayedCall(0.5f, [&] { ++calls; });
  TweenUtil::TryKill(timer, true);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(timer.IsActive());

  Platform::Tween other = Platform::Tweens::DelayedCall(0.5f, [&] { ++calls; });
  TweenUtil::KillIfActive(other, true);
  EXPECT_EQ(calls, 2);
  StepSeconds(1.0f);
  EXPECT_EQ(calls, 2);
}

TEST_F(TweenUtilTest, NullFinishedAndKilledTweensAreIgnored) {
  int calls = 0;
  Platform::Tween finished = Platform::Tweens::DelayedCall(0.1f, [&] { ++calls; });
  StepSeconds(0.5f);
  ASSERT_EQ(calls, 1);
  Platform::Tween killed = Platform::Tweens::DelayedCall(0.1f, [&] { ++calls; });
  killed.Kill();
  for (const Platform::Tween& tween : {Platform::Tween(), finished, killed}) {
    TweenUtil::TryKill(tween, true);
    TweenUtil::KillIfActive(tween, true);
  }
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(TweenUtilTest, KillAndClearAlwaysClearsTheVariable) {
  int calls = 0;
  Platform::Tween timer = Platform::Tweens::DelayedCall(0.5f, [&] { ++calls; });
  const Platform::Tween copy = timer;
  TweenUtil::KillAndClear(timer);
  EXPECT_EQ(timer, nullptr);
  EXPECT_FALSE(copy.IsActive());
  TweenUtil::KillAndClear(timer);  // already null
  EXPECT_EQ(timer, nullptr);

  Platform::Sequence sequence = Platform::Tweens::Sequence().AppendInterval(1.0f);
  TweenUtil::KillAndClear(sequence, true);
  EXPECT_EQ(sequence, nullptr);
  StepSeconds(1.0f);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenUtilTest, BlinkRisesAndFallsOncePerBlink) {
  std::vector<float> values;
  Platform::Tween blink = TweenUtil::Blink(3, 2.0f, [&](float w) { values.push_back(w); });
  StepSeconds(2.5f, 0.01f);
  EXPECT_FALSE(blink.IsActive());
  ASSERT_FALSE(values.empty());
  EXPECT_FLOAT_EQ(values.back(), 0.0f);
  int peaks = 0;
  for (std::size_t i = 1; i + 1 < values.size(); ++i) {
    if (values[i] > values[i - 1] && values[i] >= values[i + 1] && values[i] > 0.9f) ++peaks;
  }
  EXPECT_EQ(peaks, 3);
  for (float w : values) {
    EXPECT_GE(w, 0.0f);
    EXPECT_LE(w, 1.0f);
  }
  EXPECT_FLOAT_EQ(TweenUtil::BlinkWave(1.0f), 1.0f);
  EXPECT_FLOAT_EQ(TweenUtil::BlinkWave(2.5f), 0.5f);
  EXPECT_FLOAT_EQ(TweenUtil::BlinkWave(3.75f), 0.25f);
}

class TweenGlowTest : public EngineTests::EngineKitTest {
 protected:
  Platform::Ref<Platform::SpriteRenderer> MakeOutline(Platform::Ref<Platform::GameObject> parent) {
    auto outline = CreateObject("Outline", parent->Transform());
    outline->SetActive(false);
    auto renderer = outline->AddComponent<Platform::SpriteRenderer>();
    renderer->SetColor({1, 0.5f, 0.25f, 0.8f});
    return renderer;
  }
};

TEST_F(TweenGlowTest, ASpriteGlowStaysShownWithItsOwnColourAndCallsBackOnce) {
  auto holder = CreateObject("holder");
  auto renderer = MakeOutline(holder);
  int completed = 0;
  TweenUtil::GlowOutlineAndStay(
      renderer, 2.0f, [&] { ++completed; }, 0.4f);
  EXPECT_TRUE(renderer->GameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(renderer->Color().a, 0.4f);  // starts at the min-alpha colour
  StepSeconds(2.5f);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(renderer->GameObject()->ActiveSelf());
  EXPECT_EQ(renderer->Color(), Platform::Color(1, 0.5f, 0.25f, 0.8f));
}

TEST_F(TweenGlowTest, TheOutlineGlowEndsHiddenAtItsInitialAlpha) {
  auto holder = CreateObject("holder");
  auto renderer = MakeOutline(holder);
  Platform::Tween glow = TweenUtil::GlowOutline(holder, 1.0f, 0.4f, 0.1f);
  EXPECT_TRUE(renderer->GameObject()->ActiveSelf());
  TweenUtil::TryKill(glow, true);
  EXPECT_FALSE(renderer->GameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(renderer->Color().a, 0.1f);
}

TEST_F(TweenGlowTest, TheTypedGlowPicksItsFormOrNone) {
  auto holder = CreateObject("holder");
  auto outline = CreateObject("Outline", holder->Transform());
  outline->AddComponent<EngineTests::Other>();
  EXPECT_EQ(TweenUtil::GlowOutlineAndStay<EngineTests::Other>(holder), nullptr);
  EXPECT_EQ(TweenUtil::GlowOutlineAndStay<Platform::SpriteRenderer>(holder), nullptr);

  auto uiHolder = CreateObject("ui", {}, true);
  auto uiOutline = CreateObject("Outline", uiHolder->Transform(), true);
  auto image = uiOutline->AddComponent<Platform::Image>();
  image->SetColor({1, 1, 1, 1});
  Platform::Tween glow = TweenUtil::GlowOutlineAndStay<Platform::Image>(uiHolder);
  ASSERT_NE(glow, nullptr);
  EXPECT_FLOAT_EQ(image->Color().a, 0.4f);  // a UI graphic starts faint
}

TEST_F(TweenGlowTest, StopSpriteBlinkNeedsASetVariable) {
  auto holder = CreateObject("holder");
  auto renderer = MakeOutline(holder);
  Platform::Tween none;
  TweenUtil::StopSpriteBlink(renderer, none, true);
  EXPECT_FALSE(renderer->GameObject()->ActiveSelf());  // untouched
  EXPECT_FLOAT_EQ(renderer->Color().a, 0.8f);

  Platform::Tween glow = TweenUtil::GlowSpriteAndStay(renderer, 2.0f);
  Step(5);
  TweenUtil::StopSpriteBlink(renderer, glow, true);
  EXPECT_EQ(glow, nullptr);
  EXPECT_FLOAT_EQ(renderer->Color().a, 1.0f);
  EXPECT_TRUE(renderer->GameObject()->ActiveSelf());

  std::vector<Platform::Tween> tweens{TweenUtil::GlowSpriteAndStay(renderer, 2.0f)};
  TweenUtil::StopOutlineBlink(renderer, 0, nullptr);
  EXPECT_TRUE(tweens[0].IsActive());
  TweenUtil::StopOutlineBlink(renderer, 0, &tweens);
  EXPECT_NE(tweens[0], nullptr);  // the entry stays set
  EXPECT_FALSE(tweens[0].IsActive());
  EXPECT_FALSE(renderer->GameObject()->ActiveSelf());
}

TEST_F(TweenGlowTest, PingsPunchByAFractionOfTheScale) {
  auto holder = CreateObject("holder");
  MakeOutline(holder);
  TweenUtil::PingAndOutline(holder);
  EXPECT_TRUE(holder->Transform()->Find("Outline")->GameObject()->ActiveSelf());
  float largest = 0;
  for (int i = 0; i < 40; ++i) {
    Step(1);
    largest = std::max(largest, holder->Transform()->LocalScale().x);
  }
  EXPECT_GT(largest, 1.05f);
  EXPECT_LE(largest, 1.2f + 1e-4f);
  StepSeconds(1.0f);
  EXPECT_NEAR(holder->Transform()->LocalScale().x, 1.0f, 1e-4f);

  Platform::Tween appear = TweenUtil::BumpAppearObject(holder, 0.6f, {2, 2, 2});
  EXPECT_EQ(holder->Transform()->LocalScale(), Platform::Vector3::Zero());
  TweenUtil::TryKill(appear, true);
  EXPECT_EQ(holder->Transform()->LocalScale(), Platform::Vector3(2, 2, 2));
}

// A scroll view 100 × 100 at the origin whose content (1000 high) hangs from its top edge.
class TweenScrollTest : public EngineTests::EngineKitTest {
 protected:
  void SetUp() override {
    EngineKitTest::SetUp();
    auto view = CreateObject("scroll", {}, true);
    auto viewport = CreateObject("viewport", view->Transform(), true);
    auto content = CreateObject("content", viewport->Transform(), true);
    item =
        CreateObject("item", content->Transform(), true)->Transform().As<Platform::RectTransform>();
    view->Transform().As<Platform::RectTransform>()->SetSizeDelta({100, 100});
    auto viewportRect = viewport->Transform().As<Platform::RectTransform>();
    viewportRect->SetAnchorMin({0, 0});
    viewportRect->SetAnchorMax({1, 1});
    viewportRect->SetSizeDelta({0, 0});
    contentRect = content->Transform().As<Platform::RectTransform>();
    contentRect->SetSizeDelta({100, 1000});
    item->SetSizeDelta({100, 10});
    scroll = view->AddComponent<Platform::ScrollRect>();
    scroll->SetViewport(viewportRect);
    scroll->SetContent(contentRect);
    scroll->SetMovementType(Platform::ScrollRect::MovementType::Unrestricted);
    scroll->SetInertia(false);
  }

  Platform::Ref<Platform::ScrollRect> scroll;
  Platform::Ref<Platform::RectTransform> contentRect;
  Platform::Ref<Platform::RectTransform> item;
};

TEST_F(TweenScrollTest, ScrollingToAnItemIsRefusedWhileMovingOrWhenInView) {
  item->SetAnchoredPosition({0, -400});
  scroll->SetVelocity({0, 0.02f});
  EXPECT_EQ(TweenUtil::ScrollItemToVisibility(scroll, item), nullptr);
  scroll->SetVelocity({0.02f, 0});
  EXPECT_EQ(TweenUtil::ScrollItemToVisiblePosition(scroll, item), nullptr);
  scroll->SetVelocity({0, 0});

  item->SetAnchoredPosition({0, 10});  // viewport p = (0, 0): inside [0, 100)
  EXPECT_EQ(TweenUtil::ScrollItemToVisibility(scroll, item), nullptr);
}

TEST_F(TweenScrollTest, ScrollingToAnItemMovesTheContentVerticallyForOneSecond) {
  item->SetAnchoredPosition({30, -400});
  const Platform::Vector2 start = contentRect->AnchoredPosition();
  Platform::Tween scrolling = TweenUtil::ScrollItemToVisibility(scroll, item);
  ASSERT_NE(scrolling, nullptr);
  StepSeconds(0.5f);
  EXPECT_TRUE(scrolling.IsActive());
  StepSeconds(0.55f);
  EXPECT_FALSE(scrolling.IsActive());
  EXPECT_FLOAT_EQ(contentRect->AnchoredPosition().x, start.x);
  EXPECT_NEAR(contentRect->AnchoredPosition().y, start.y + 400.0f, 1e-3f);
}

TEST_F(TweenScrollTest, ScrollingToAPositionIsNoneWhenTheContentIsThere) {
  item->SetAnchoredPosition({0, -400});
  Platform::Tween scrolling = TweenUtil::ScrollItemToVisiblePosition(scroll, item, 0.5f);
  ASSERT_NE(scrolling, nullptr);
  TweenUtil::TryKill(scrolling, true);
  EXPECT_NEAR(item->Position().y, 0.0f, 1e-3f);  // the viewport's middle
  EXPECT_EQ(TweenUtil::ScrollItemToVisiblePosition(scroll, item, 0.5f), nullptr);
}

}  // namespace
}  // namespace Quarn::Engine
