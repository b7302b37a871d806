// The shared flights: how long a cargo's return-and-shrink takes, curve tweens whose target
// goes away, the swimming fish's facing, and speeds that give no finite time.

#include <gtest/gtest.h>

#include <vector>

#include "base/reflection/Registry.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "games/common/GamesCommonTypes.h"
#include "games/common/cargo/CargoInformer.h"
#include "games/common/tweens/AppTweens.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/BezierCurve.h"
#include "platform/testing/EngineTest.h"
#include "platform/tween/Tween.h"

namespace Velmoor::App::Common {
namespace {

using Platform::Ref;
using Platform::Vector3;

// Builds the cargo and the straight curve that the flights need; engine steps or Goto then move
// the tweens.
class AppTweensTest : public Platform::Testing::EngineTest {
 protected:
  static void SetUpTestSuite() { RegisterGamesCommonTypes(Base::Reflection::Registry::Global()); }

  // A cargo at `position` whose first child has unit scale.
  Ref<CargoInformer> MakeCargo(Vector3 position, float speed) {
    Ref<Platform::GameObject> object = CreateObject("Cargo");
    object->Transform()->SetPosition(position);
    // A kinematic body is not pulled by gravity, so the tween alone decides where the cargo is.
    object->AddComponent<Platform::Rigidbody2D>()->SetBodyType(
        Platform::RigidbodyType2D::Kinematic);
    object->AddComponent<Lib::Util::DraggableObject>();
    // This child is the part that CargoReturnAndScale shrinks; the test reads it back as
    // GetChild(0), so it has to be the first one.
    CreateObject("Picture", object->Transform());
    Ref<CargoInformer> cargo = object->AddComponent<CargoInformer>();
    cargo->SetReturnSpeed(speed);
    // Linear easing keeps the progress proportional to the time.
    cargo->SetReturnEasing(Platform::Ease::Linear);
    return cargo;
  }

  // A straight curve from (0, 0) to (10, 0).
  Ref<Platform::BezierCurve> MakeLine() {
    Ref<Platform::BezierCurve> curve = CreateWith<Platform::BezierCurve>("Curve");
    // The handles are zero and the length is 10, so a progress of t lies at x = 10t.
    curve->SetPoints({{{0, 0, 0}, {}, {}}, {{10, 0, 0}, {}, {}}});
    return curve;
  }
};

// The duration is the smaller of distance / speed and the maximum. Three units at speed 1 would
// take 3 s: a maximum of 1 cuts that to 1, a maximum of 10 leaves it at 3. A cargo already at its
// goal takes no time.
TEST_F(AppTweensTest, CargoReturnAndScaleTakesDistanceOverSpeedWithinTheMaximum) {
  struct Case {
    Vector3 from;
    float maxTime;
    float expectedDuration;
  };
  // 3 units at 1 per second.
  const std::vector<Case> cases = {
      {{3, 0, 0}, 1.0f, 1.0f}, {{3, 0, 0}, 10.0f, 3.0f}, {{0, 0, 0}, 1.0f, 0.0f}};
  for (const Case& c : cases) {
    Ref<CargoInformer> cargo = MakeCargo(c.from, 1.0f);
    int completed = 0;
    Platform::Sequence flight = AppTweens::CargoReturnAndScale(
        cargo, {0, 0, 0}, {0.5f, 0.5f, 0.5f}, [&] { ++completed; }, c.maxTime);
    EXPECT_FLOAT_EQ(flight.Duration(), c.expectedDuration);
    // One frame is enough for the flight of zero length to finish, while the longer ones must not
    // have completed yet.
    Step();
    if (c.expectedDuration > 0.0f) {
      EXPECT_EQ(completed, 0);
      // Added to the frame already stepped, this carries the flight past its end. The counter
      // would also show a callback that ran twice.
      StepSeconds(c.expectedDuration);
    }
    EXPECT_EQ(completed, 1) << c.maxTime;
    EXPECT_NEAR(Vector3::Distance(cargo->Transform()->Position(), {0, 0, 0}), 0.0f, 1e-5f);
    // The cargo's first child is scaled, not the cargo itself.
    EXPECT_NEAR(cargo->Transform()->GetChild(0)->LocalScale().x, 0.5f, 1e-5f);
  }
}

TEST_F(AppTweensTest, ASpeedThatIsNotPositiveIsALoggedErrorAndAnInstantFlight) {
  // Four units at speed 0 would give an infinite duration. The flight gets a duration of 0
  // instead, so the cargo still arrives and the callback still runs.
  Ref<CargoInformer> cargo = MakeCargo({4, 0, 0}, 0.0f);
  bool done = false;
  Platform::Tween flight = AppTweens::CargoReturn(cargo, {0, 0, 0}, [&] { done = true; });
  EXPECT_EQ(CountLog("CargoReturn: speed 0 is not positive", Platform::LogType::Error), 1);
  EXPECT_FLOAT_EQ(flight.Duration(), 0.0f);
  Step();
  EXPECT_TRUE(done);
  EXPECT_NEAR(cargo->Transform()->LocalPosition().x, 0.0f, 1e-5f);
}

TEST_F(AppTweensTest, AFlightOfACargoOrRewardThatIsGoneIsALoggedErrorAndNoTween) {
  Ref<CargoInformer> cargo = MakeCargo({1, 0, 0}, 1.0f);
  Ref<Platform::GameObject> reward = CreateObject("Reward");
  // Destroyed at once rather than at the end of the frame, so the references are already dead when
  // the flights are requested.
  Platform::Object::DestroyImmediate(cargo->GameObject());
  Platform::Object::DestroyImmediate(reward);
  int completed = 0;
  // Here, unlike with a bad speed, the completion callback never runs, so a caller cannot count on
  // it to continue.
  EXPECT_FALSE(AppTweens::CargoReturn(cargo, {}, [&] { ++completed; }).IsActive());
  EXPECT_FALSE(
      AppTweens::CargoReturnAndScale(cargo, {}, {1, 1, 1}, [&] { ++completed; }).IsActive());
  EXPECT_FALSE(AppTweens::RewardTransition(reward, {}, 1.0f, Platform::Ease::Linear, [&] {
                 ++completed;
               }).IsActive());
  Step();
  EXPECT_EQ(completed, 0);
  // One error for each of the three calls.
  EXPECT_EQ(CountLog("the object to move is gone", Platform::LogType::Error), 3);
}

TEST_F(AppTweensTest, ACurveTweenWhoseTargetIsDestroyedRunsSilentlyToItsEnd) {
  Ref<Platform::BezierCurve> curve = MakeLine();
  Ref<Platform::GameObject> target = CreateObject("Target");
  std::vector<float> steps;
  bool completed = false;
  // The step callback receives the progress, which the test uses both to work out the expected
  // position and to see when the updates stop.
  AppTweens::TweenBezier(target->Transform(), curve, 1.0f, Platform::Ease::Linear,
                         [&](float value) { steps.push_back(value); })
      .OnComplete([&] { completed = true; });
  StepSeconds(0.5f);
  // The target is where the last reported progress puts it on the line, so the callback and the
  // movement agree.
  EXPECT_NEAR(target->Transform()->Position().x, 10.0f * steps.back(), 1e-3f);
  const std::size_t before = steps.size();
  Platform::Object::Destroy(target);
  // Together with the 0.5 s before, this passes the tween's duration of 1 s.
  StepSeconds(0.6f);
  // Losing the target stops the step callback but not the tween, so work that waits for the
  // completion still goes on.
  EXPECT_TRUE(completed);
  EXPECT_LE(steps.size(), before + 1);  // the frame of the destroy still saw it
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(AppTweensTest, ATwoPointTweenFollowsTheSegmentBetweenThePoints) {
  Ref<Platform::GameObject> target = CreateObject("Dragonfly");
  // The handles are offsets from their own point: the second one's (0, 4) means (8, 4). The middle
  // is then x = (3 × 8 + 8) / 8 = 4 and y = 3/4 × 4 = 3. Taken as absolute positions they would
  // give x = 1.
  const Platform::BezierControlPoint from{{0, 0, 0}, {}, {0, 4, 0}};
  const Platform::BezierControlPoint to{{8, 0, 0}, {0, 4, 0}, {}};
  AppTweens::DragonflyFlight(target->Transform(), from, to, 1.0f, Platform::Ease::Linear)
      .Goto(0.5f, false);
  // The middle of the symmetric arch: x half way, y three quarters of the handles' height.
  EXPECT_NEAR(target->Transform()->Position().x, 4.0f, 1e-4f);
  EXPECT_NEAR(target->Transform()->Position().y, 3.0f, 1e-4f);
}

TEST_F(AppTweensTest, ASwimmingFishFacesTheWayItMovesAtEachTurnOfTheLoop) {
  Ref<Platform::BezierCurve> curve = MakeLine();
  Ref<Platform::GameObject> fish = CreateObject("Fish");
  // A width other than 1 shows that turning round changes only the sign: 2 becomes −2, not −1.
  fish->Transform()->SetLocalScale({2, 1, 1});
  Platform::Tween swim =
      AppTweens::FishSwim(fish->Transform(), curve, 1.0f, Platform::Ease::Linear);
  std::vector<float> facing;
  // Each pass lasts 1 s: 0.3 and 0.6 are on the way out, 1.5 and 1.8 on the way back, and 2.3 is
  // on the way out again.
  for (float t : {0.3f, 0.6f, 1.5f, 1.8f, 2.3f}) {
    swim.Goto(t, true);
    facing.push_back(fish->Transform()->LocalScale().x);
  }
  EXPECT_EQ(facing, (std::vector<float>{2, 2, -2, -2, 2}));
  // The swim still runs after more than two passes, so it is stopped here instead of being left to
  // end by itself.
  swim.Kill();
}

}  // namespace
}  // namespace Velmoor::App::Common
