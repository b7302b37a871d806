/*
 * Tests an arrow between two points, both its geometry and the routine that slides a hand along
 * it. The fixture builds an inactive template with a shaft, a head and a hand, and each test has
 * an arrow created from it. RedrawArrow is called directly to check the shape, while Show starts
 * the repeated passes, which are observed through OnHide as time is stepped on. Arrows are created
 * hidden, so nothing moves before Show.
 */
#include "shell/app/widgets/tutorial/TutorialArrowWithHand.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Time.h"
#include "platform/render/LineRenderer.h"
#include "tests/shell/app/widgets/SharedWidgetsTest.h"

namespace Velmoor::App::Testing {
namespace {

// An arrow template (a shaft line, a head 0.5 long and a hand) and two points to join.
class TutorialArrowTest : public SharedWidgetsTest {
 protected:
  void SetUp() override {
    SharedWidgetsTest::SetUp();
    const auto arrow = MakeInactive<TutorialArrowWithHand>("Arrow");
    templateObject = arrow->GameObject();
    // Head and Shaft look these children up by name, so the names have to stay the same in both
    // places.
    const auto body = CreateObject("Body", templateObject->Transform());
    Set(*arrow, "_arrowBody", body->AddComponent<Platform::LineRenderer>());
    Set(*arrow, "_arrowHead", CreateObject("Head", templateObject->Transform())->Transform());
    Set(*arrow, "_arrowHeadLenght", 0.5f);
    Set(*arrow, "_hand", CreateObject("Hand", templateObject->Transform()));
    start = CreateObject("Start")->Transform();
    finish = CreateObject("Finish")->Transform();
  }
  Ref<TutorialArrowWithHand> Make(float moveTime = 1.0f, float hideTime = 0.5f) {
    return TutorialArrowWithHand::Create(templateObject, start, finish, moveTime, hideTime);
  }
  static Ref<Platform::Transform> Head(const Ref<TutorialArrowWithHand>& arrow) {
    return arrow->Transform()->Find("Head");
  }
  static const std::vector<Vector3>& Shaft(const Ref<TutorialArrowWithHand>& arrow) {
    return arrow->Transform()->Find("Body")->GetComponent<Platform::LineRenderer>()->Positions();
  }

  Ref<Platform::GameObject> templateObject;
  Ref<Platform::Transform> start, finish;
};

TEST_F(TutorialArrowTest, TheHeadPointsAlongTheArrowAndTheShaftStopsShortOfIt) {
  const struct {
    Vector3 finish;
    float headAngle;
    // The shaft is the distance less the head's 0.5, and never below zero: 3 - 0.5 = 2.5, a
    // distance of 0.3 gives 0, and (-2, 2) gives 2.8284 - 0.5 = 2.3284. With both points in one
    // place there is no direction, and the angle is 0.
    float shaftLength;
  } cases[] = {{{0, 3, 0}, 90, 2.5f}, {{0, -3, 0}, -90, 2.5f}, {{3, 0, 0}, 0, 2.5f},
               {{0, 0, 0}, 0, 0.0f},  {{0.3f, 0, 0}, 0, 0.0f}, {{-2, 2, 0}, 135, 2.3284271f}};
  const auto arrow = Make();
  for (const auto& c : cases) {
    finish->SetPosition(c.finish);
    arrow->RedrawArrow(1.0f);
    float angle = Head(arrow)->LocalEulerAngles().z;
    // Euler angles are read back from 0 to 360, so -90 arrives as 270 and is brought back here.
    if (angle > 180.0f) angle -= 360.0f;
    EXPECT_NEAR(angle, c.headAngle, 1e-3f) << c.finish.x << "," << c.finish.y;
    EXPECT_NEAR((Head(arrow)->Position() - c.finish).Magnitude(), 0.0f, 1e-4f);
    const std::vector<Vector3>& shaft = Shaft(arrow);
    ASSERT_EQ(shaft.size(), 20u);
    EXPECT_EQ(shaft.front(), Vector3::Zero());
    // The start lies at the origin, so the last point's magnitude is the shaft's length.
    EXPECT_NEAR(shaft.back().Magnitude(), c.shaftLength, 1e-4f);
  }
}

TEST_F(TutorialArrowTest, TheHandSlidesAlongAndOnHideComesAfterEveryPassAndPause) {
  finish->SetPosition({4, 0, 0});
  const auto arrow = Make(1.0f, 0.5f);
  EXPECT_FALSE(arrow->GameObject()->ActiveSelf()) << "made hidden";
  std::vector<float> hides;
  arrow->OnHide().Subscribe([&] { hides.push_back(Platform::Time::Time()); });
  arrow->Show();
  EXPECT_FALSE(arrow->Hand()->ActiveSelf());
  StepSeconds(0.5f);
  EXPECT_TRUE(arrow->Hand()->ActiveSelf());
  // Halfway through a pass of 1 s over 4 units the hand is near x = 2. The tolerance of 0.2 equals
  // 0.05 s of travel.
  EXPECT_NEAR(arrow->Hand()->Transform()->Position().x, 2.0f, 0.2f);
  StepSeconds(4.1f);
  ASSERT_GE(hides.size(), 3u);
  // One round is a pass of 1.0 s and a pause of 0.5 s, hence 1.5 s between two events.
  for (std::size_t i = 1; i < hides.size(); ++i) EXPECT_NEAR(hides[i] - hides[i - 1], 1.5f, 0.05f);

  arrow->Hide();
  const std::size_t count = hides.size();
  StepSeconds(2.0f);
  EXPECT_EQ(hides.size(), count) << "hidden: no more passes";
  // This raises OnHide once more, even though the arrow is already hidden. The object is gone a
  // frame later, and the reference then tests as false.
  arrow->HideAndDestroy();
  EXPECT_EQ(hides.size(), count + 1);
  Step();
  EXPECT_FALSE(arrow);
}

TEST_F(TutorialArrowTest, AStartDestroyedDuringAPassEndsTheRoutine) {
  finish->SetPosition({4, 0, 0});
  const auto arrow = Make(1.0f, 0.0f);
  int hides = 0;
  arrow->OnHide().Subscribe([&] { ++hides; });
  arrow->Show();
  StepSeconds(0.3f);
  // The pass is 0.3 s old and needs 1 s. Had the routine gone on without its start, the next 3 s
  // would have brought events.
  Platform::Object::Destroy(start->GameObject());
  StepSeconds(3.0f);
  EXPECT_EQ(hides, 0);
}

// With both times at zero the routine must still yield a frame in each round, or it would never
// return. Five frames therefore give about one event each.
TEST_F(TutorialArrowTest, NoTimeForAPassOrAPauseStillWaitsAFramePerPass) {
  const auto arrow = Make(0.0f, 0.0f);
  int hides = 0;
  arrow->OnHide().Subscribe([&] { ++hides; });
  arrow->Show();
  Step(5);
  EXPECT_GE(hides, 3);
  EXPECT_LE(hides, 6);
}

}  // namespace
}  // namespace Velmoor::App::Testing
