/*
 * Checks the wish bubble's placement, arrow and size against a real camera and real transforms.
 * The bubble is a plain object and not a component, so nothing moves it by itself: Init binds it
 * to an anchor and a camera, ChangeGrowthTarget picks the picture, and each UpdatePosition call
 * then places it and eases its scale one step. The animation tests therefore pair an engine Step
 * with an UpdatePosition for every frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/dino/DinoConfigEnums.h"
#include "games/dino/progress/IconInformer.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"

namespace Velmoor::App::Dino::BubbleTesting {
namespace {

using Platform::Ref;
using Platform::Vector3;

// An orthographic camera at x 0 seeing 10 units either side (size 5 on a 2:1 screen); the bubble
// with its three arrows and a picture for ToEat only; margin 1.
class IconInformerTest : public Platform::Testing::EngineTest {
 protected:
  // The view spans x -10 to 10, and the margin of 1 puts the bubble's limits at -9 and 9, the
  // numbers the cases below use.
  void SetUp() override {
    EngineTest::SetUp();
    Platform::Screen::SetResolution(1000, 500, false);
    Ref<Platform::GameObject> cameraObject = CreateObject("Camera");
    cameraObject->Transform()->SetPosition({0, 0, -10});
    camera = cameraObject->AddComponent<Platform::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    anchor = CreateObject("Anchor")->Transform();
    Ref<Platform::GameObject> root = CreateObject("Bubble");
    bubble.Root = root->Transform();
    bubble.Icon = CreateObject("Icon", bubble.Root)->AddComponent<Platform::SpriteRenderer>();
    bubble.ArrowLeft = CreateObject("ArrowLeft", bubble.Root)->Transform();
    bubble.ArrowRight = CreateObject("ArrowRight", bubble.Root)->Transform();
    bubble.Arrow = CreateObject("Arrow", bubble.Root)->Transform();
    // Has no texture; the tests compare the reference and never draw it.
    meat = Platform::Sprite::Create(nullptr, {0, 0, 1, 1}, {0.5f, 0.5f});
    bubble.GrowthTargetIcons = {{GrowthTargetType::ToEat, meat}};
  }

  // Joins the names of all active arrows, so two shown at once, or none, give a string that
  // matches no expected name.
  std::string ShownArrow() const {
    std::string shown;
    for (const auto* arrow : {&bubble.ArrowLeft, &bubble.ArrowRight, &bubble.Arrow}) {
      if ((*arrow)->GameObject()->ActiveSelf()) shown += (*arrow)->Name();
    }
    return shown;
  }
  float Scale() const { return bubble.Root->LocalScale().x; }

  Ref<Platform::Camera> camera;
  Ref<Platform::Transform> anchor;
  Ref<Platform::Sprite> meat;
  IconInformer bubble;
};

// One bubble runs through all the cases, so each has to undo the state of the one before: going
// from 9 to -9.5 must hide Arrow as well as show ArrowRight. Outside the view only x is held, as
// with 12 becoming 9, while y and z still follow the anchor.
TEST_F(IconInformerTest, FollowsItsDinosaurInsideTheViewAndWaitsAtTheEdgeOutside) {
  struct Case {
    float x;
    float bubbleX;
    std::string arrow;
    float modifier;
  };
  const std::vector<Case> cases = {
      {0.0f, 0.0f, "Arrow", 1.0f},
      {-9.0f, -9.0f, "Arrow", 1.0f},  // exactly the margin inside the left edge
      {9.0f, 9.0f, "Arrow", 1.0f},
      {-9.5f, -9.0f, "ArrowRight", 0.75f},
      {-30.0f, -9.0f, "ArrowRight", 0.75f},
      {12.0f, 9.0f, "ArrowLeft", 0.75f},
  };
  bubble.Init(anchor, camera);
  for (const Case& c : cases) {
    anchor->SetPosition({c.x, 2.0f, 3.0f});
    bubble.UpdatePosition();
    EXPECT_FLOAT_EQ(bubble.Root->Position().x, c.bubbleX) << c.x;
    EXPECT_FLOAT_EQ(bubble.Root->Position().y, 2.0f);
    EXPECT_FLOAT_EQ(bubble.Root->Position().z, 3.0f);
    EXPECT_EQ(ShownArrow(), c.arrow) << c.x;
    EXPECT_FLOAT_EQ(bubble.ScaleModifier(), c.modifier) << c.x;
  }
}

// With the camera at x 20 the view starts at 10, so the limit is 10 + 1 = 11. Limits worked out
// once for a camera at the origin would fail here.
TEST_F(IconInformerTest, TheEdgeMovesWithTheCamera) {
  camera->Transform()->SetPosition({20, 0, -10});
  bubble.Init(anchor, camera);
  anchor->SetPosition({0, 0, 0});
  bubble.UpdatePosition();
  EXPECT_FLOAT_EQ(bubble.Root->Position().x, 11.0f);
  EXPECT_EQ(ShownArrow(), "ArrowRight");
}

// The growing scales are recorded and the shrinking ones must mirror them frame by frame. Easing
// by a share of the remaining distance behaves so: a share of 0.1 would grow 0.1, 0.19 and shrink
// 0.9, 0.81.
TEST_F(IconInformerTest, APictureGrowsTheBubbleAndATargetWithoutOneShrinksItAsFast) {
  bubble.Root->SetLocalScale({0, 0, 0});
  bubble.Init(anchor, camera);
  EXPECT_FALSE(bubble.Visible()) << "no picture until the first target";
  bubble.ChangeGrowthTarget(GrowthTargetType::ToEat);
  EXPECT_EQ(bubble.Icon->Sprite(), meat);
  std::vector<float> growing;
  for (int frame = 0; frame < 12; ++frame) {
    Step();
    bubble.UpdatePosition();
    growing.push_back(Scale());
  }
  EXPECT_GT(growing.front(), 0.0f);
  EXPECT_LT(growing.back(), 1.0f) << "it eases in";
  EXPECT_FLOAT_EQ(bubble.Root->LocalScale().y, growing.back());

  // Growth has not reached 1 after 12 frames, so full size is set by hand; otherwise the mirror
  // would start from the wrong height.
  bubble.Root->SetLocalScale({1, 1, 1});
  bubble.ChangeGrowthTarget(GrowthTargetType::ToSleep);
  EXPECT_FALSE(bubble.Visible());
  for (int frame = 0; frame < 12; ++frame) {
    Step();
    bubble.UpdatePosition();
    EXPECT_NEAR(Scale(), 1.0f - growing[static_cast<std::size_t>(frame)], 1e-5f) << frame;
  }
}

// The bubble starts at full size and eases down to 1 * 0.75. Easing only draws near its goal,
// hence the many frames and the tolerance.
TEST_F(IconInformerTest, AtTheEdgeTheBubbleSettlesAtThreeQuarters) {
  bubble.Root->SetLocalScale({1, 1, 1});
  bubble.Init(anchor, camera);
  bubble.ChangeGrowthTarget(GrowthTargetType::ToEat);
  anchor->SetPosition({-30, 0, 0});
  for (int frame = 0; frame < 240; ++frame) {
    Step();
    bubble.UpdatePosition();
  }
  EXPECT_NEAR(Scale(), 0.75f, 1e-3f);
}

}  // namespace
}  // namespace Velmoor::App::Dino::BubbleTesting
