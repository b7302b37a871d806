// The rocket in flight: parts stacked joint to joint from the engine up, the flown distance, and
// the shield bubble growing and shrinking.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/reflection/Registry.h"
#include "games/rocket/ZorbitGameTypes.h"
#include "games/rocket/ZorbitRocketItemConfig.h"
#include "games/rocket/flight/ZorbitFlightRocketComponent.h"
#include "games/rocket/hangar/ZorbitRocketItem.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/BoxCollider.h"
#include "platform/testing/EngineTest.h"

namespace Velmoor::App::Zorbit {
namespace {

using Platform::Ref;
using Platform::Vector3;

class FlightRocketTest : public Platform::Testing::EngineTest {
 public:
  static void SetUpTestSuite() { RegisterZorbitGameTypes(Base::Reflection::Registry::Global()); }

 protected:
  void SetUp() override {
    EngineTest::SetUp();
    templates = CreateObject("Templates");
    templates->SetActive(false);
    rocket = CreateWith<ZorbitFlightRocketComponent>("Rocket");
    // Away from the origin on all axes, so parts stacked at the world's zero would fail the
    // checks. It is set before Init, which takes the starting height for the distance.
    rocket->Transform()->SetPosition({1.5f, -2.0f, 3.0f});
    rocket->Shield = CreateObject("Shield", rocket->Transform());
    // The scale of 2 is the shield's full size: growing has to end at this value and not at 1.
    rocket->Shield->Transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    rocket->Shield->SetActive(false);
  }

  // A part template whose bottom joint is `bottom` and top joint `top` above its origin.
  Ref<ZorbitRocketItemConfig> Part(const std::string& name, float bottom, float top) {
    // The part hangs under the inactive holder and serves only as a template. Init makes the parts
    // that the tests look at, and those hang under the rocket.
    const auto part = CreateWith<ZorbitRocketItem>(name, templates->Transform());
    part->_bottomAnchor = CreateObject("Bottom", part->Transform())->Transform();
    part->_bottomAnchor->SetLocalPosition({0.0f, bottom, 0.0f});
    part->_topAnchor = CreateObject("Top", part->Transform())->Transform();
    part->_topAnchor->SetLocalPosition({0.0f, top, 0.0f});
    const auto config = Platform::ScriptableObject::CreateInstance<ZorbitRocketItemConfig>();
    config->_prefab = part->GameObject();
    return config;
  }

  Ref<Platform::GameObject> templates;
  Ref<ZorbitFlightRocketComponent> rocket;
};

// The list runs from the top down, but stacking begins with its last entry. The engine's bottom
// joint lands on y = -2, which puts its origin at -2.25 and its top joint at -1.5. The tank's
// origin is then at -0.5 and its top joint at 0.5, the command centre's origin at 1 and its top
// joint at 2, so the shield sits at 1.6.
TEST_F(FlightRocketTest, PartsStackFromTheEngineAtTheRocketsPositionUp) {
  // Top part first: command centre, fuel tank, engine.
  rocket->Init({Part("CommandCenter", -0.5f, 1.0f), Part("FuelTank", -1.0f, 1.0f),
                Part("Engine", 0.25f, 0.75f)});
  const auto& parts = rocket->Parts();
  // An assertion that stops the test, since the lines below index the list up to 2.
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0]->GameObject()->Name(), "CommandCenter");
  EXPECT_EQ(parts[2]->GameObject()->Name(), "Engine");
  const Vector3 engineBottom = parts[2]->BottomAnchor()->Position();
  EXPECT_FLOAT_EQ(engineBottom.x, 1.5f);
  EXPECT_FLOAT_EQ(engineBottom.y, -2.0f);
  EXPECT_FLOAT_EQ(parts[1]->BottomAnchor()->Position().y, parts[2]->TopAnchor()->Position().y);
  EXPECT_FLOAT_EQ(parts[0]->BottomAnchor()->Position().y, parts[1]->TopAnchor()->Position().y);
  // The shield sits 0.4 below the top part's top joint.
  EXPECT_FLOAT_EQ(rocket->Shield->Transform()->Position().y,
                  parts[0]->TopAnchor()->Position().y - 0.4f);
  EXPECT_EQ(parts[0]->Transform()->Parent(), rocket->Transform());
}

// Covers both ways to lack a template: a config whose prefab is not set and a null config. Neither
// leaves a gap in the list.
TEST_F(FlightRocketTest, PartsWithoutATemplateAreLeftOut) {
  const auto empty = Platform::ScriptableObject::CreateInstance<ZorbitRocketItemConfig>();
  rocket->Init({Part("Top", 0.0f, 1.0f), empty, Ref<ZorbitRocketItemConfig>()});
  EXPECT_EQ(rocket->Parts().size(), 1u);
}

// The start is y = -2, so a climb to 5 gives 7, and a drop to -3 gives 1 and not -1. An empty part
// list is valid for Init.
TEST_F(FlightRocketTest, DistanceIsHowFarTheRocketClimbedSinceInit) {
  rocket->Init({});
  EXPECT_FLOAT_EQ(rocket->GetDistance(), 0.0f);
  rocket->Transform()->SetPosition({1.5f, 5.0f, 3.0f});
  EXPECT_FLOAT_EQ(rocket->GetDistance(), 7.0f);
  rocket->Transform()->SetPosition({1.5f, -3.0f, 3.0f});
  EXPECT_FLOAT_EQ(rocket->GetDistance(), 1.0f);  // an absolute value
}

TEST_F(FlightRocketTest, ShieldGrowsOnceAndShrinksOnce) {
  rocket->Init({});
  rocket->ShowShield();
  EXPECT_TRUE(rocket->Shield->ActiveSelf());
  EXPECT_FLOAT_EQ(rocket->Shield->Transform()->LocalScale().x, 0.01f);
  StepSeconds(0.2f);
  // A size partway through the growth, not necessarily half. An unchanged scale after the second
  // call shows that the growth was not restarted, since a restart would set 0.01 again.
  const float half = rocket->Shield->Transform()->LocalScale().x;
  rocket->ShowShield();  // growing already: nothing
  EXPECT_FLOAT_EQ(rocket->Shield->Transform()->LocalScale().x, half);
  // 0.2 + 0.3 = 0.5 s is enough for the growth to finish, and the shrink below gets the same time.
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(rocket->Shield->Transform()->LocalScale().x, 2.0f);
  EXPECT_TRUE(rocket->IsShieldShown());
  EXPECT_FALSE(rocket->IsShieldShowing());
  rocket->ShowShield();  // shown: nothing
  EXPECT_FALSE(rocket->IsShieldShowing());

  rocket->HideShield();
  StepSeconds(0.2f);
  const float shrinking = rocket->Shield->Transform()->LocalScale().x;
  rocket->HideShield();  // one shrink only
  EXPECT_FLOAT_EQ(rocket->Shield->Transform()->LocalScale().x, shrinking);
  StepSeconds(0.3f);
  // The end of the shrink also switches the object off, so a hidden shield is inactive and not
  // just tiny.
  EXPECT_FALSE(rocket->Shield->ActiveSelf());
  EXPECT_FALSE(rocket->IsShieldShown());

  // A show during the shrink starts growing again from 0.01.
  rocket->ShowShield();
  // The full half second lets the growth end, so the hide starts from a shown shield and the next
  // show arrives 0.1 s into the shrink.
  StepSeconds(0.5f);
  rocket->HideShield();
  StepSeconds(0.1f);
  rocket->ShowShield();
  EXPECT_FLOAT_EQ(rocket->Shield->Transform()->LocalScale().x, 0.01f);
  EXPECT_TRUE(rocket->IsShieldShowing());
}

TEST_F(FlightRocketTest, TouchingAnObjectReportsItsSceneObject) {
  rocket->Init({});
  // The callback keeps a reference to this local list, so the rocket must not report a touch after
  // the test body ends. Comparing whole lists also proves that there was exactly one report.
  std::vector<Ref<Platform::GameObject>> touched;
  rocket->OnObjectPickedUpAction = [&touched](Ref<Platform::GameObject> o) {
    touched.push_back(o);
  };
  const auto other = CreateObject("Meteor")->AddComponent<Platform::BoxCollider>();
  rocket->OnTriggerEnter(other);
  EXPECT_EQ(touched, (std::vector<Ref<Platform::GameObject>>{other->GameObject()}));
}

}  // namespace
}  // namespace Velmoor::App::Zorbit
