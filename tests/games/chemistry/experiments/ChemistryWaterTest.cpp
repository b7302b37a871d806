// Hydrogen's water tank on the headless engine: the water's width from the animator's floats and
// its touch area; the valve hints following the valves, the hydrogen hint once both are off; the
// bubbles under the finger and on the water's edge.

#include <gtest/gtest.h>

#include "games/chemistry/experiments/ChemistryWater.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "tests/games/chemistry/experiments/ExperimentTestSupport.h"
#include "tests/shell/app/TestModules.h"

namespace Velmoor::App::Chemistry::Testing::Experiments {
namespace {

// Fixture for the tank. The water reads its level from two floats on the tank's animator, hints at
// valves and hydrogen after idle time, and answers the pointer with bubbles. The tests set the
// floats or call the handlers, let time pass where needed, and look at the result.
class WaterTest : public Platform::Testing::EngineTest {
 protected:
  static void SetUpTestSuite() { ::Velmoor::App::Testing::RegisterTestModules(); }

  void SetUp() override {
    EngineTest::SetUp();
    camera = TestCamera();
    tank = Place("Tank", nullptr, Vector3(0, 0, 0));
    const auto object = Place("Water", tank, Vector3(0, 0, 0));
    object->SetActive(false);
    // A 4 x 2 water surface around the origin.
    const auto texture = Platform::Object::CreateAsset<Platform::Texture2D>(400, 200);
    const auto renderer = object->AddComponent<Platform::SpriteRenderer>();
    renderer->SetSprite(Platform::Sprite::Create(texture, Platform::Rect(0, 0, 400, 200),
                                                 {0.5f, 0.5f}, 100.0f, 0,
                                                 Platform::SpriteMeshType::FullRect));
    water = object->AddComponent<ChemistryWater>();
    water->_waterRenderer = renderer;
    animator = AnimatorWith(tank, {{"Left", "Float"}, {"Right", "Float"}});
    water->_elementAnimator = animator;
    water->_aggregatedParameters = {"Left", "Right"};
    water->_clickWaterCollider =
        Place("Touch", object, Vector3(0, 0, 0))->AddComponent<Platform::BoxCollider2D>();
    // Placed at z -1, in front of the water, so the tests can see that following the finger
    // changes x and y and keeps the depth.
    effect = Place("Bubbles", tank, Vector3(0, 0, -1))->AddComponent<Platform::ParticleSystem>();
    water->_pressOnWaterEffect = effect;
    sound = Place("Sound", tank, Vector3(0, 0, 0))->AddComponent<Platform::AudioSource>();
    water->_pressOnWaterAudioSource = sound;
    water->_autoPressEffectOffDistance = 1.0f;
    water->_leftValve = Place("LeftValve", tank, kLeft)->Transform();
    water->_rightValve = Place("RightValve", tank, kRight)->Transform();
    water->_hydrogenPosition = Place("Hydrogen", tank, kHydrogen)->Transform();
    // The template is inactive, so a visible hint has to be a copy that the water made and
    // switched on.
    const auto hand = Place("Hand", nullptr, Vector3(0, 0, 0));
    hand->SetActive(false);
    water->_helpHandPrefab = hand;
    // Both levels at 1 give the full width, so the surface spans x from -2 to 2 in the pointer
    // test.
    animator->SetFloat("Left", 1.0f);
    animator->SetFloat("Right", 1.0f);
    object->SetActive(true);
    Step();
  }

  float Width() const { return water->Transform()->LocalScale().x; }
  // A missing hand counts as no hint, so this can be asked before one exists.
  bool HandAt(const Ref<Platform::GameObject>& hand, const Vector3& at) const {
    return hand && hand->ActiveSelf() && (hand->Transform()->Position() - at).Magnitude() < 1e-4f;
  }
  // Which valve is hinted at first is not fixed, so the tests ask the water for the side instead
  // of assuming one.
  Vector3 HintedValve() const { return water->HelpOnLeft() ? kLeft : kRight; }

  static constexpr Vector3 kLeft{-3, 2, 0}, kRight{3, 2, 0}, kHydrogen{0, 4, 0};
  Ref<Platform::Camera> camera;
  Ref<Platform::GameObject> tank;
  Ref<ChemistryWater> water;
  Ref<Platform::Animator> animator;
  Ref<Platform::ParticleSystem> effect;
  Ref<Platform::AudioSource> sound;
};

// The average, limited to 0..1, is mapped onto the range from min to max. Levels 0.2 and 0.6 give
// 0.4; two levels of 2 are cut to 1; an average of 0.5 in the range 0.5 to 1.5 gives 0.5 + 0.5 * 1
// = 1. Water of zero width also loses its touch area.
TEST_F(WaterTest, TheWidthIsTheAverageOfTheLevelsWithinItsRange) {
  struct Case {
    float left, right, min, max, width;
    bool touchable;
  };
  for (const Case c :
       {Case{0.2f, 0.6f, 0.0f, 1.0f, 0.4f, true}, Case{0.0f, 0.0f, 0.0f, 1.0f, 0.0f, false},
        Case{1.0f, 1.0f, 0.0f, 1.0f, 1.0f, true}, Case{2.0f, 2.0f, 0.0f, 1.0f, 1.0f, true},
        Case{0.5f, 0.5f, 0.5f, 1.5f, 1.0f, true}}) {
    SCOPED_TRACE(testing::Message() << c.left << " and " << c.right);
    water->minValue_ = c.min;
    water->maxValue_ = c.max;
    animator->SetFloat("Left", c.left);
    animator->SetFloat("Right", c.right);
    Step();
    EXPECT_NEAR(Width(), c.width, 1e-5f);
    EXPECT_EQ(water->_clickWaterCollider->GameObject()->ActiveSelf(), c.touchable);
  }
}

// The missing parameter still counts in the divisor: (1 + 0) / 2 = 0.5. The log is cleared first
// so that exactly the three frames are counted.
TEST_F(WaterTest, AMissingParameterIsLoggedEveryFrameAndReadAsNothing) {
  water->_aggregatedParameters = {"Left", "Gone"};
  ClearLog();
  Step(3);
  EXPECT_EQ(CountLog("[ChemistryWater] Parameter Gone not found", Platform::LogType::Error), 3);
  EXPECT_NEAR(Width(), 0.5f, 1e-5f);
}

// A hint comes after 6 s. Turning the hinted valve removes the hand on the next frame and starts a
// new wait, after which just the other valve is left to point at.
TEST_F(WaterTest, TheValveHintFollowsTheValvesStillOn) {
  StepSeconds(5.9f);
  EXPECT_FALSE(water->ValveHand());
  StepSeconds(0.2f);
  const bool left = water->HelpOnLeft();
  ASSERT_TRUE(HandAt(water->ValveHand(), HintedValve()));
  EXPECT_FLOAT_EQ(water->ValveHand()->Transform()->LocalScale().x, 0.005f);
  water->OnClickedValve(left);
  Step();
  EXPECT_FALSE(water->ValveHand()) << "the hinted valve was turned";
  StepSeconds(6.1f);
  EXPECT_EQ(water->HelpOnLeft(), !left) << "the other valve is the one still on";
  EXPECT_TRUE(HandAt(water->ValveHand(), HintedValve()));
}

TEST_F(WaterTest, BothValvesOffBringTheHydrogenHintAndNoMoreValveHints) {
  water->OnClickedValve(true);
  water->OnClickedValve(false);
  EXPECT_FALSE(water->LeftValveIsOn() || water->RightValveIsOn());
  StepSeconds(5.9f);
  EXPECT_FALSE(water->HydrogenHand());
  StepSeconds(0.2f);
  ASSERT_TRUE(HandAt(water->HydrogenHand(), kHydrogen));
  // A valve is clicked again and 20 s pass, more than three times the hint delay, so a valve hint
  // that was still possible would have appeared.
  water->OnClickedValve(true);
  StepSeconds(20.0f);
  EXPECT_FALSE(water->ValveHand()) << "no valve hint once the hydrogen is pointed at";
  water->OnCatch();
  Step();
  EXPECT_FALSE(water->HydrogenHand());
}

// Off the water, the bubbles go to the nearest point of the surface while the finger is close
// enough. At x 2.9 the gap is 0.9, squared 0.81, below the limit of 1; at x 3.05 it is 1.05,
// squared 1.1025, and they stop. Coming back restarts them without a new press.
TEST_F(WaterTest, TheBubblesFollowTheFingerOnTheWaterAndStopAwayFromIt) {
  water->OnPointerDown(*PointerAt(camera, Vector3(1.0f, 0.5f, 0)));
  EXPECT_EQ(effect->Transform()->Position(), Vector3(1.0f, 0.5f, -1.0f));
  EXPECT_TRUE(effect->IsEmitting());
  // Dragged off the right edge (x 2): the bubbles stay on the edge.
  water->OnDrag(*PointerAt(camera, Vector3(2.9f, 0.5f, 0)));
  EXPECT_NEAR(effect->Transform()->Position().x, 2.0f, 1e-4f);
  EXPECT_NEAR(effect->Transform()->Position().y, 0.5f, 1e-4f);
  EXPECT_TRUE(effect->IsEmitting()) << "0.81 is still inside the squared distance 1";
  water->OnDrag(*PointerAt(camera, Vector3(3.05f, 0.5f, 0)));
  EXPECT_FALSE(effect->IsEmitting()) << "past the squared distance 1 they stop";
  water->OnDrag(*PointerAt(camera, Vector3(1.5f, 0.0f, 0)));
  EXPECT_TRUE(effect->IsEmitting()) << "back over the water";
  // The end of a drag and the lifting of the finger are separate events; just the second one stops
  // the bubbles.
  water->OnEndDrag(*PointerAt(camera, Vector3(1.5f, 0.0f, 0)));
  EXPECT_TRUE(effect->IsEmitting()) << "until the finger is lifted";
  water->OnPointerUp(*PointerAt(camera, Vector3(1.5f, 0.0f, 0)));
  EXPECT_FALSE(effect->IsEmitting());
  water->OnPointerDown(*PointerAt(camera, Vector3(0, 0, 0), {}, 1));
  EXPECT_FALSE(effect->IsEmitting()) << "a second finger does not bubble";
}

}  // namespace
}  // namespace Velmoor::App::Chemistry::Testing::Experiments
