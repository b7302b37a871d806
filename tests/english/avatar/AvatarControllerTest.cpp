// The avatar's driver: pointer events, animator parameters, dirt fades, moves and the
// teeth-cleaning watch, on an avatar built as the template builds it.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "english/avatar/AvatarController.h"
#include "english/avatar/SimpleAvatarController.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/english/avatar/AvatarFixture.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

// Drives the controller on the fixture's two-animator avatar. The controller is built with false,
// so no saved items are put on and the parts keep their own materials.
class AvatarControllerTest : public AvatarFixture {
 protected:
  void SetUp() override {
    AvatarFixture::SetUp();
    // The layer comes before the avatar and its controller, which work with the layer's services.
    MakeLayer();
    avatar = MakeAvatar();
    controller = std::make_unique<AvatarController>(avatar, false);
  }
  void TearDown() override {
    controller.reset();
    AvatarFixture::TearDown();
  }

  // The name must be that of a part which exists under the model root, as the result of Find is
  // used unchecked.
  Platform::Ref<Platform::GameObject> Part(const std::string& name) {
    return controller->ModelRoot()->Find(name)->GameObject();
  }
  // Index 0 is the model's own animator, which has "SadnessVariant"; index 1 is the one on "Face",
  // which lacks it. at() throws on any other index instead of reading past the end.
  Platform::Ref<Platform::Animator> Animator(int index) {
    return controller->Hierarchy()->Animators.at(index);
  }

  Platform::Ref<Platform::GameObject> avatar;
  std::unique_ptr<AvatarController> controller;
};

TEST_F(AvatarControllerTest, ATapInADragRaisesOnlyTheSwipe) {
  int clicks = 0, swipes = 0;
  controller->ClickOnAvatar().Subscribe([&] { ++clicks; });
  controller->SwipeOnAvatar().Subscribe([&] { ++swipes; });
  const auto& proxy = controller->Hierarchy()->PointerEvent;
  Platform::PointerEventData data(nullptr);

  // Lifting the finger at the end of a drag sends a pointer-up as well as an end-drag. The
  // dragging flag tells the two gestures apart: the pointer-up is dropped and the end-drag counts,
  // which gives 0 clicks and 1 swipe.
  data.SetDragging(true);
  proxy->OnPointerUp(data);
  proxy->OnEndDrag(data);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(swipes, 1);

  data.SetDragging(false);
  // The same call with the flag down is a tap, so the count goes to 1 and the swipes stay as they
  // were.
  proxy->OnPointerUp(data);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(swipes, 1);
}

TEST_F(AvatarControllerTest, DirtFadesOnTheChosenPartsAndIsLogged) {
  EXPECT_EQ(DetailAlpha(Part("cat_head")), 0.0f) << "construction hides all dirt";
  EXPECT_EQ(DetailAlpha(Part("cat_body")), 0.0f);
  // Construction leaves this log line, so the first clearing of dirt is logged like a later call,
  // with a duration of zero and all parts.
  EXPECT_TRUE(ExpectLog("SetDirtyBody False 0.000 All"));

  struct Case {
    DirtyParts parts;
    const char* log;
    float head, body;
  };
  // The cases run in order on one avatar and their results add up. Unknown touches no part (0, 0),
  // Head gives (1, 0), and Body leaves the head dirty from the case before, hence (1, 1).
  // Reordering them changes the expected values.
  for (const Case& c :
       std::vector<Case>{{DirtyParts::Unknown, "SetDirtyBody True 0.000 Unknown", 0, 0},
                         {DirtyParts::Head, "SetDirtyBody True 0.000 Head", 1, 0},
                         {DirtyParts::Body, "SetDirtyBody True 0.000 Body", 1, 1}}) {
    controller->SetDirtyBody(true, 0, c.parts);
    EXPECT_TRUE(ExpectLog(c.log));
    EXPECT_EQ(DetailAlpha(Part("cat_head")), c.head) << c.log;
    EXPECT_EQ(DetailAlpha(Part("cat_body")), c.body) << c.log;
  }

  controller->SetDirtyBody(false, 0.5f, DirtyParts::Head);
  EXPECT_TRUE(ExpectLog("SetDirtyBody False 0.500 Head"));
  // Half of the 0.5 s fade has passed. The checks ask just for a value strictly between the ends,
  // so they do not depend on the easing curve.
  StepSeconds(0.25f, 0.05f);
  const float halfway = DetailAlpha(Part("cat_head"));
  EXPECT_GT(halfway, 0.0f);
  EXPECT_LT(halfway, 1.0f);
  controller->SetDirtyBody(true, 0.5f, DirtyParts::Head);
  // A frame of zero length lets the new fade take hold without moving on, so the alpha read next
  // is its starting value. A fade that began from fully clean or fully dirty would show as a jump
  // here.
  Step(1, 0.0f);
  EXPECT_NEAR(DetailAlpha(Part("cat_head")), halfway, 0.05f)
      << "a second fade starts from the colour reached";
  // 0.6 s outlasts the 0.5 s fade, so the end value must be reached exactly and not just
  // approached.
  StepSeconds(0.6f, 0.05f);
  EXPECT_EQ(DetailAlpha(Part("cat_head")), 1.0f);
  EXPECT_EQ(DetailAlpha(Part("cat_body")), 1.0f) << "the body was left alone";

  // No frame is stepped after this call: the change has to be visible as soon as it returns.
  controller->SetDirtyBody(false, 0.001f, DirtyParts::All);
  EXPECT_EQ(DetailAlpha(Part("cat_head")), 0.0f) << "0.001 s or less is at once";
}

TEST_F(AvatarControllerTest, SadnessGoesOnlyToAnimatorsThatKnowIt) {
  // The value changes from 1 to 2 above 0.99 and no later than 0.995. Having 0.6 after 0.995 also
  // shows that the value goes back down when the need does.
  const std::vector<std::pair<float, int>> cases = {{0.99f, 1}, {0.995f, 2}, {0.6f, 0}, {1.0f, 2}};
  for (const auto& [need, value] : cases) {
    controller->SetSadness(need);
    EXPECT_EQ(Animator(0)->GetInteger("SadnessVariant"), value) << need;
  }
  // Drops the lines of the loop above, so the two checks below judge this one call. A complaint
  // about an unknown parameter would carry its name, hence the count of "SadnessVariant".
  ClearLog();
  controller->SetSadness(1.0f);
  EXPECT_TRUE(ExpectNoErrors()) << "the second animator has no such parameter and is skipped";
  EXPECT_EQ(CountLog("SadnessVariant"), 0);
}

TEST_F(AvatarControllerTest, ParametersReachEveryAnimator) {
  controller->SetTalk(true);
  controller->SetListening(true);
  controller->Answered(AnswerAnimationVariant::RightAnswer2);
  controller->SetEatState(EatAnimationState::Eating);
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(Animator(i)->GetBool("Talk"));
    EXPECT_TRUE(Animator(i)->GetBool("Listening"));
    EXPECT_FALSE(Animator(i)->GetBool("Thinking"));
    // The animator receives the enumerators as integers: RightAnswer2 arrives as 3 and Eating as
    // 2. Renumbering either enumeration would pick other animations.
    EXPECT_EQ(Animator(i)->GetInteger("AnswerVariant"), 3);
    EXPECT_EQ(Animator(i)->GetInteger("EatState"), 2);
  }

  controller->SetSleep(true);
  EXPECT_TRUE(Animator(1)->GetBool("SleepStart"));
  Animator(1)->SetBool("SleepStart", false);  // as the controller's states consume it
  // The controller remembers the last value it was given. SleepStart was lowered by hand above, so
  // if this call wrote it again the flag would be back up.
  controller->SetSleep(true);
  EXPECT_FALSE(Animator(1)->GetBool("SleepStart")) << "the same value again sets nothing";
  // Waking raises a flag of its own, SleepStop, instead of just lowering SleepStart.
  controller->SetSleep(false);
  EXPECT_TRUE(Animator(1)->GetBool("SleepStop"));

  controller->PlayAnimation("TeethCleaning", 0.3f);
  EXPECT_TRUE(ExpectLog("[Avatar] PlayAnimation TeethCleaning"));

  controller->Hierarchy()->Animators.push_back(nullptr);
  controller->SetTalk(false);
  EXPECT_FALSE(Animator(0)->GetBool("Talk")) << "a missing animator is skipped by SetTalk";
}

TEST_F(AvatarControllerTest, TheTeethCleaningEventFiresOnEnteringAndLeaving) {
  std::vector<bool> seen;
  controller->EmotionTeethCleaningStateChanged().Subscribe([&](bool on) { seen.push_back(on); });
  // The idle state the animator starts in must raise nothing: the event tells of changes, not of
  // the state found at first.
  Step(3);
  EXPECT_TRUE(seen.empty());
  controller->Hello();  // "Tap" leads to the state
  // Five frames leave time for the transition and for several looks at the state. Comparing the
  // whole vector also proves that staying in the state does not raise the event again on later
  // frames.
  Step(5);
  EXPECT_EQ(seen, std::vector<bool>{true});
  controller->Swipe();
  Step(5);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(AvatarControllerTest, MovesAndRotationsActOnTheModelRoot) {
  // The arguments are position, scale and duration. With a duration of 0 both values are written
  // before the call returns, so no frame is stepped before the checks.
  controller->DoMove({1, 2, 0}, {2, 2, 2}, 0);
  EXPECT_EQ(controller->ModelRoot()->Position(), Platform::Vector3(1, 2, 0));
  EXPECT_EQ(controller->ModelRoot()->LocalScale(), Platform::Vector3(2, 2, 2));
  EXPECT_FALSE(controller->MoveSequence().IsActive()) << "at once: no sequence runs";

  controller->DoMove({3, 2, 0}, {1, 1, 1}, 0.5f);
  EXPECT_TRUE(controller->MoveSequence().IsActive());
  // Runs past the 0.5 s of the move, so the checks see its end, with a small tolerance for
  // rounding.
  StepSeconds(0.6f, 0.05f);
  EXPECT_NEAR(controller->ModelRoot()->Position().x, 3.0f, 1e-4f);
  EXPECT_NEAR(controller->ModelRoot()->LocalScale().x, 1.0f, 1e-4f);

  controller->DoRotate({0, 0, 90}, 0.4f);
  StepSeconds(0.5f, 0.05f);
  EXPECT_NEAR(controller->ModelRoot()->LocalEulerAngles().z, 90.0f, 0.01f);

  // The 0.4 s rotation above has ended by now, so an active MoveSequence after this call could
  // only come from JoinRotate.
  Platform::Sequence caller = Platform::Tweens::Sequence();
  controller->JoinRotate({0, 0, 180}, 0.4f, caller);
  EXPECT_FALSE(controller->MoveSequence().IsActive()) << "the caller's sequence carries it";
  StepSeconds(0.5f, 0.05f);
  // The absolute value is taken because 180 and -180 degrees are the same rotation.
  EXPECT_NEAR(std::abs(controller->ModelRoot()->EulerAngles().z), 180.0f, 0.01f);
  controller->JoinRotate({0, 0, 45}, 0);
  EXPECT_NEAR(controller->ModelRoot()->LocalEulerAngles().z, 45.0f, 0.01f) << "at once";

  controller->SetScale(0.5f);
  EXPECT_EQ(controller->ModelRoot()->LocalScale(), Platform::Vector3(0.5f, 0.5f, 0.5f));
  controller->SetSortingOrder(7);
  EXPECT_EQ(controller->ModelRoot()->GetComponent<Platform::SortingGroup>()->SortingOrder(), 7);
  // A bare name is found at any depth, here below "cat_head", and a path from the model root works
  // too. An unknown name gives an empty reference, not an error.
  EXPECT_EQ(controller->GetBone("HatSlot")->GameObject()->Name(), "HatSlot");
  EXPECT_EQ(controller->GetBone("cat_head/HatSlot")->GameObject()->Name(), "HatSlot");
  EXPECT_FALSE(controller->GetBone("Tail"));
}

TEST_F(AvatarControllerTest, DisposeDestroysTheAvatarOnceAndToleratesItGone) {
  controller->Dispose();
  // The destruction takes effect with the next frame. The test still holds its reference, which
  // turns false once the object is destroyed.
  Step();
  EXPECT_FALSE(avatar);
  // The second Dispose() and the destructor both meet an avatar that is already gone, and neither
  // may log an error.
  controller->Dispose();
  controller.reset();
  EXPECT_TRUE(ExpectNoErrors());
}

// This controller needs just a hierarchy with one animator: no layer, model root or parts are made
// for it.
TEST_F(AvatarControllerTest, TheSimpleAvatarSwitchesAtOnceAndHasNoShake) {
  auto object = CreateObject("Partner");
  auto hierarchy = object->AddComponent<SimpleAvatarHierarchy>();
  hierarchy->Animator = object->AddComponent<Platform::Animator>();
  hierarchy->Animator->SetRuntimeAnimatorController(Controller(false));
  SimpleAvatarController simple(hierarchy);
  Step();
  simple.PlayAnimation("TeethCleaning", 0.3f);
  Step();
  EXPECT_TRUE(ExpectLog("[Avatar] PlayAnimation TeethCleaning"));
  // The 0.3 s passed to PlayAnimation has no effect here: one frame later the animator is in the
  // new state, with no transition running.
  EXPECT_FALSE(hierarchy->Animator->IsInTransition(0)) << "no cross-fade";
  EXPECT_EQ(hierarchy->Animator->GetCurrentAnimatorStateInfo(0).FullPathHash(),
            AvatarController::TeethCleaningFullPathHash());
  simple.Shake();
  simple.Answered(AnswerAnimationVariant::LevelUp);
  // LevelUp arrives as 4.
  EXPECT_EQ(hierarchy->Animator->GetInteger("AnswerVariant"), 4);
  simple.Dispose();
  Step();
  EXPECT_FALSE(object);
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
