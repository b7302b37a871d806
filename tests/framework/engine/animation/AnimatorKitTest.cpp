// Animator state behaviours, reactors, parameter sets and skeleton helpers.
#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/Any.h"
#include "base/reflection/Member.h"
#include "base/reflection/ObjectRef.h"
#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"
#include "framework/FrameworkTypes.h"
#include "framework/engine/animation/AnimationParameterRandomizer.h"
#include "framework/engine/animation/AnimatorParameterSet.h"
#include "framework/engine/animation/AnimatorStateSetBehaviour.h"
#include "framework/engine/animation/SkeletonUtil.h"
#include "framework/engine/animation/StateMachineParameterBehaviours.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/Skeleton.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/animation/SkeletonAnimator.h"
#include "platform/animation/SkeletonDataAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/testing/EngineTest.h"
#include "tests/platform/animation/SkeletonFixture.h"

namespace Velmoor::Lib::Animation {
namespace {

using Platform::Ref;

// With the one-second clip below, each step of this length moves normalized time by 0.1, so a
// point at 0.5 is reached on the fifth step. The frame counts in the tests rest on that ratio.
constexpr float kFrame = 0.1f;

// A 1 s state "Act" (looping when asked) with the given behaviours, and an empty "Rest" the
// trigger "Leave" goes to; "Back" returns to Act.
std::string Controller(const std::string& behaviours, bool loop = false) {
  // The behaviours text is spliced unescaped into a JSON array, so it has to be empty or a
  // comma-separated run of complete objects. An empty string gives Act no behaviours, which the
  // tests use when they only need the parameters.
  return R"({"parameters": [{"name": "Leave", "type": "Trigger"}, {"name": "Back", "type": "Trigger"},
                            {"name": "Mood", "type": "Int"}, {"name": "Flag", "type": "Bool"},
                            {"name": "Fire", "type": "Trigger"}, {"name": "Blend", "type": "Float"}],
            "clips": [{"name": "Act", "length": 1, "wrapMode": ")" +
         std::string(loop ? "Loop" : "Once") + R"("}],
            "layers": [{"name": "Base Layer", "states": [
              {"name": "Act", "motion": "Act", "behaviours": [)" +
         behaviours + R"(],
               "transitions": [{"to": "Rest", "conditions": [{"mode": "If", "parameter": "Leave"}]}]},
              {"name": "Rest", "transitions": [{"to": "Act",
                  "conditions": [{"mode": "If", "parameter": "Back"}]}]}]}]})";
}

// Registers the framework types before every test so that the behaviour names in the controller
// JSON and the field lookups by name have types to resolve to. The registration targets the global
// registry, so it is repeated within one process run.
class AnimatorKit : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Quarn::RegisterFrameworkTypes(Base::Reflection::Registry::Global());
  }
  // Parses the generated controller and attaches it to a new object. The object is always called
  // "Cat", a name that returns in the log line the handler test expects, so renaming it breaks
  // that expectation.
  Ref<Platform::Animator> Make(const std::string& behaviours, bool loop = false) {
    auto controller = Platform::AnimatorController::FromJson(
        nlohmann::json::parse(Controller(behaviours, loop)), "Test");
    Ref<Platform::Animator> animator = CreateWith<Platform::Animator>("Cat");
    animator->SetRuntimeAnimatorController(controller);
    return animator;
  }
  // The frames (from 1) in which `reactor` fired.
  template <class R>
  std::vector<int> Count(const std::shared_ptr<R>& reactor, std::vector<int>& frames, int& frame) {
    reactor->InRange().Subscribe(
        [&](const Platform::AnimatorStateInfo&) { frames.push_back(frame); });
    return frames;
  }
};

// No tag is given here, and the point lies halfway through Act, at 0.5 s or the fifth step.
constexpr const char* kReactor =
    R"({"type": "AnimatorStateReactorBehaviour", "fields": {"normalizedTime": 0.5}})";

TEST_F(AnimatorKit, APointReactorFiresOncePerEntryOrOnExit) {
  Ref<Platform::Animator> animator = Make(kReactor);
  auto reactor = animator->GetBehaviour<AnimatorStateReactorBehaviour>();
  std::vector<int> frames;
  int frame = 0;
  reactor->InRange().Subscribe(
      [&](const Platform::AnimatorStateInfo&) { frames.push_back(frame); });
  // Runs to 1.5 s, well past both the reactor's point and the end of the clip, so a second firing
  // in the same stay would add another frame number. The subscriber reads the loop variable by
  // reference, which is how it knows the current frame.
  for (frame = 1; frame <= 15; ++frame) Step(1, kFrame);
  EXPECT_EQ(frames, (std::vector<int>{5}));  // the first frame at 0.5 s
  // Entered again and left at 0.3 s: raised on the way out.
  animator->SetTrigger("Leave");
  Step(1, kFrame);
  // Drops the 5 from the first stay, so that what follows counts only the second entry.
  frames.clear();
  animator->SetTrigger("Back");
  // These steps stay short of the 0.5 point, so the reactor is still pending when Leave is set.
  Step(3, kFrame);
  EXPECT_TRUE(frames.empty());
  animator->SetTrigger("Leave");
  // A marker no loop above reaches: finding 99 in the list shows that the event came during the
  // step that leaves the state and not before it.
  frame = 99;
  Step(1, kFrame);
  EXPECT_EQ(frames, (std::vector<int>{99}));
}

TEST_F(AnimatorKit, ALoopingStateFiresOnlyInItsFirstPass) {
  Ref<Platform::Animator> animator = Make(kReactor, true);
  int fired = 0;
  animator->GetBehaviour<AnimatorStateReactorBehaviour>()->InRange().Subscribe(
      [&](const Platform::AnimatorStateInfo&) { ++fired; });
  // Three and a half passes of the one-second clip. A reactor that fired in each pass would have
  // fired at 0.5, 1.5 and 2.5 s at least, so a count of one shows that only the first pass
  // matters.
  Step(35, kFrame);
  EXPECT_EQ(fired, 1);
}

TEST_F(AnimatorKit, SettersActAtTheirPointAndLeavingEarlySetsNothing) {
  // Four behaviours share the state: Mood becomes 4 at 0.8, Flag becomes true at 0.2, Blend
  // follows the normalized time, and Mood becomes 9 on exit. Leaving at about 0.5 puts the first
  // of them out of reach while the second has already acted.
  Ref<Platform::Animator> animator = Make(
      R"({"type": "AnimatorStateSetIntBehaviour", "fields": {"NormalizedTime": 0.8, "_parameterName": "Mood", "_value": 4}},
         {"type": "AnimatorStateSetBoolBehaviour", "fields": {"NormalizedTime": 0.2, "_parameterName": "Flag", "_value": true}},
         {"type": "AnimatorStateFloatTweenBehaviour", "fields": {"_parameterName": "Blend", "_factor": 2, "_addValue": 1}},
         {"type": "SetParameterOnExitStateMachineBehaviour", "fields": {"ParameterName": "Mood", "Value": 9}})");
  Step(5, kFrame);  // 0.5 s
  EXPECT_TRUE(animator->GetBool("Flag"));
  // The tween writes _addValue plus normalized time times _factor, here 1 + 0.5 * 2 = 2. At the
  // end of its window the same sum is 1 + 1 * 2 = 3, the value checked after the early exit.
  EXPECT_NEAR(animator->GetFloat("Blend"), 1.0f + 0.5f * 2.0f, 1e-4f);
  animator->SetTrigger("Leave");
  Step(2, kFrame);
  EXPECT_EQ(animator->GetInteger("Mood"), 9);  // the 0.8 setter never acted; the exit one did
  EXPECT_NEAR(animator->GetFloat("Blend"), 3.0f, 1e-4f);  // an exit inside the window: the end
}

TEST_F(AnimatorKit, HandlersSubscribeByTagOnceAndLetGo) {
  // Three reactors at different points let the order of the reactions tell which one was heard:
  // the one without a tag fires at 0.1 s and the "jump" one at 0.2 s.
  Ref<Platform::Animator> animator = Make(
      R"({"type": "AnimatorStateReactorBehaviour", "fields": {"normalizedTime": 0.1}},
         {"type": "AnimatorStateReactorBehaviour", "fields": {"normalizedTime": 0.2, "_tag": "jump"}},
         {"type": "AnimatorStateReactorBehaviour", "fields": {"normalizedTime": 0.3, "_tag": ""}})");
  Ref<Platform::GameObject> object = animator->GameObject();
  // The object is switched off while the handlers are added, so that the tags of the second one
  // can be filled in before it is enabled and looks for its reactors.
  object->SetActive(false);
  Ref<AnimatorStateReactorHandler> untagged = object->AddComponent<AnimatorStateReactorHandler>();
  Ref<AnimatorStateReactorHandler> jumps = object->AddComponent<AnimatorStateReactorHandler>();
  jumps->SetEnabled(false);
  // The tag list is written through reflection because it is a field without a setter in use here.
  // The value has to be a vector of strings, the type held by the field.
  Base::Reflection::TypeOf<AnimatorStateReactorHandler>()
      ->GetField("_stateReactorTags")
      ->SetValue(Base::Reflection::ObjectRef::Of(jumps.Get()),
                 Base::Any::From(std::vector<std::string>{"jump"}));
  jumps->SetEnabled(true);
  object->SetActive(true);
  std::vector<float> reactions;
  untagged->Reacted().Subscribe([&] { reactions.push_back(1); });
  jumps->Reacted().Subscribe([&] { reactions.push_back(2); });
  jumps->SetEnabled(false);
  jumps->SetEnabled(true);  // enabling again does not subscribe again
  Step(5, kFrame);
  // One 1 from the 0.1 s reactor, then one 2 from the "jump" reactor. Had the disable and enable
  // above subscribed a second time, another 2 would follow.
  EXPECT_EQ(reactions, (std::vector<float>{1, 2}));
  // A listener that throws must not take the caller down: React returns normally and the message
  // is logged as an error that carries the object's name.
  jumps->OnReact.AddListener([] { throw std::runtime_error("no jump"); });
  jumps->React();
  EXPECT_TRUE(ExpectLog("Object: Cat Error: no jump", Platform::LogType::Error));
  // Destroying only this handler has to end its subscription. Act is then entered again and runs
  // past 0.2 s, where the "jump" reactor has its point, and the list must hold nothing but the
  // other handler's 1.
  Platform::Object::DestroyImmediate(jumps);
  animator->SetTrigger("Leave");
  Step(2, kFrame);
  animator->SetTrigger("Back");
  reactions.clear();
  Step(5, kFrame);
  EXPECT_EQ(reactions, (std::vector<float>{1}));
}

TEST_F(AnimatorKit, RandomLoopAndWeightedValuesOnEntry) {
  // Each of the four animators gets a single entry behaviour that writes Mood, so they can be
  // stepped together and compared round by round without disturbing one another.
  Ref<Platform::Animator> animator = Make(
      R"({"type": "RandomParameterOnEnterStateMachineBehaviour", "fields": {"ParameterName": "Mood", "Min": 1, "Max": 3}})");
  auto loop = Make(
      R"({"type": "LoopParameterOnEnterStateMachineBehaviour", "fields": {"ParameterName": "Mood", "Start": 7, "Min": 0, "Max": 5}})");
  // The value 40 has chance 0 and 50 holds the whole sum of 3, so the random draw has just one
  // possible result and can be checked exactly in each round.
  auto weighted = Make(
      R"({"type": "RandomChancedIntParameterOnEnterStateMachineBehaviour", "fields": {"ParameterName": "Mood", "Chances": [{"Value": 40, "Chance": 0}, {"Value": 50, "Chance": 3}]}})");
  // Without any chances there is nothing to draw, and Mood is expected to stay at 0 with no
  // failure.
  auto empty = Make(
      R"({"type": "RandomChancedIntParameterOnEnterStateMachineBehaviour", "fields": {"ParameterName": "Mood"}})");
  std::map<int, int> seen;
  std::vector<int> cycle;
  // One round is one entry into Act: the first step enters it, the values are read, Leave takes
  // all four animators to Rest, and Back, set at the end, is used by the first step of the next
  // round.
  for (int round = 0; round < 60; ++round) {
    Step(1, kFrame);
    seen[animator->GetInteger("Mood")]++;
    cycle.push_back(loop->GetInteger("Mood"));
    EXPECT_EQ(weighted->GetInteger("Mood"), 50);
    EXPECT_EQ(empty->GetInteger("Mood"), 0);
    for (const auto& a : {animator, loop, weighted, empty}) a->SetTrigger("Leave");
    Step(1, kFrame);
    for (const auto& a : {animator, loop, weighted, empty}) a->SetTrigger("Back");
  }
  // Both limits are included, so 1, 2 and 3 must all turn up. With even odds, the chance that one
  // of them is missing after 60 draws is 3 * (2/3)^60, less than one in ten billion.
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen.begin()->first, 1);
  EXPECT_EQ(seen.rbegin()->first, 3);
  // The start value 7 lies above the maximum, so the first entry gives 5. The next one goes past
  // the maximum and wraps to the minimum 0, and then the count goes up by one per entry.
  EXPECT_EQ(std::vector<int>(cycle.begin(), cycle.begin() + 4), (std::vector<int>{5, 0, 1, 2}));
}

TEST_F(AnimatorKit, TheRandomizerNeverRepeatsAndFollowsTheOtherWeights) {
  Ref<AnimationParameterRandomizer> randomizer = CreateWith<AnimationParameterRandomizer>("R");
  // The weights have to be in place before the step below, since their sum is taken at start and a
  // later change would not be part of it.
  Base::Reflection::TypeOf<AnimationParameterRandomizer>()
      ->GetField("_weights")
      ->SetValue(Base::Reflection::ObjectRef::Of(randomizer.Get()),
                 Base::Any::From(std::vector<float>{1, 1, 2}));
  Step();  // started: the weight sum is taken
  std::map<int, int> picks;
  for (int i = 0; i < 3000; ++i) picks[randomizer->GetNewValue()]++;
  // Index 0 counts as the current value and is left out of the draw. Asking for a new value does
  // not itself make the answer current, which is why 1 and 2 may each come up many times in a row
  // while 0 never does. The lookup inserts a zero for a missing key, so the comparison works when
  // 0 was not drawn.
  EXPECT_EQ(picks[0], 0);
  // Leaving out index 0 leaves the weights 1 and 2, hence shares of 1/3 and 2/3. The tolerance of
  // 0.04 is more than four standard deviations for 3000 draws, so chance alone rarely fails this.
  EXPECT_NEAR(picks[1] / 3000.0, 1.0 / 3.0, 0.04);
  EXPECT_NEAR(picks[2] / 3000.0, 2.0 / 3.0, 0.04);
}

TEST_F(AnimatorKit, ParameterSetsApplyNamedMembersInOrderAndHashOnce) {
  Ref<Platform::Animator> animator = Make("");
  Quarn::Engine::Animations::AnimatorParameterSet set;
  // The trigger is present in the set but has only its default contents. Apply must still get to
  // the integer and set Mood to 2.
  set._trigger = Quarn::Engine::Animations::AnimatorTrigger{};
  set._parameterInt = Quarn::Engine::Animations::AnimatorParameterInt{"Mood", 2, 0};
  set.Apply(*animator);
  EXPECT_EQ(animator->GetInteger("Mood"), 2);
  EXPECT_EQ(set._parameterInt->Hash(), Platform::Animator::StringToHash("Mood"));
  // Renaming after the first Apply does not redirect the parameter, because the stored hash is
  // used from then on. Code that wants another parameter needs a fresh record and not a new name.
  set._parameterInt->_name = "Flag";
  set.Apply(*animator);  // hashed once: the hash still is Mood's
  EXPECT_EQ(set._parameterInt->Hash(), Platform::Animator::StringToHash("Mood"));

  Ref<Quarn::Engine::Animations::AnimatorParameterRandomSetCallback> none =
      Platform::Object::CreateAsset<
          Quarn::Engine::Animations::AnimatorParameterRandomSetCallback>();
  none->Invoke(animator);  // no sets: nothing, no error
  EXPECT_TRUE(ExpectNoErrors());

  Ref<Platform::GameObject> holder = animator->GameObject();
  // The setters write when they become active, so the holder is kept off until their names and
  // values are filled in.
  holder->SetActive(false);
  auto range =
      holder->AddComponent<Quarn::Engine::Animations::AnimatorIntegerRandomFromRangeSetter>();
  range->ParameterName = "Mood";
  // Equal limits make the random result certain: it can only be 2.
  range->MinValue = range->MaxValue = 2;
  auto fromArray =
      holder->AddComponent<Quarn::Engine::Animations::AnimatorIntegerRandomFromArraySetter>();
  fromArray->ParameterName = "Mood";
  holder->SetActive(true);
  EXPECT_EQ(animator->GetInteger("Mood"), 0);  // the empty array after the range
  // With the array setter disabled, switching the holder off and on lets only the range setter act
  // again, so its 2 is no longer overwritten by the 0.
  fromArray->SetEnabled(false);
  holder->SetActive(false);
  holder->SetActive(true);
  EXPECT_EQ(animator->GetInteger("Mood"), 2);
}

TEST_F(AnimatorKit, DelayedEventsRunAfterTheirDelayInRealTime) {
  Ref<Platform::Animator> animator = Make("");
  Ref<AnimatorSetBool> setter = animator->GameObject()->AddComponent<AnimatorSetBool>();
  Base::Reflection::TypeOf<AnimatorSetBool>()
      ->GetField("_parameterName")
      ->SetValue(Base::Reflection::ObjectRef::Of(setter.Get()),
                 Base::Any::From(std::string("Flag")));
  Ref<DelayedEngineEventBehaviour> delayed = CreateWith<DelayedEngineEventBehaviour>("Later");
  DelayedEngineEvent record;
  record.Delay = 0.5f;
  // The call is bound by method name to the setter on the animator's object. That object stays
  // alive, unlike the one that holds the delayed events.
  record.EngineEvent.AddPersistentCall(setter, "SetTrue", Platform::PersistentListenerMode::Void);
  // Takes the address of the field to append in place. The cast is unchecked, so the field has to
  // be exactly a vector of this record type.
  auto* list = static_cast<std::vector<DelayedEngineEvent>*>(
      Base::Reflection::TypeOf<DelayedEngineEventBehaviour>()
          ->GetField("_delayedEngineEvents")
          ->Address(Base::Reflection::ObjectRef::Of(delayed.Get())));
  list->push_back(record);
  delayed->InvokeDelayedEvents();
  // The object that started the delay is gone before the delay ends, and the event still has to
  // run. The wait therefore must not depend on the life of its component.
  Platform::Object::DestroyImmediate(delayed->GameObject());
  // 0.3 s is short of the 0.5 s delay, and the second wait brings the total to 0.6 s, just past
  // it.
  StepSeconds(0.3f);
  EXPECT_FALSE(animator->GetBool("Flag"));
  StepSeconds(0.3f);
  EXPECT_TRUE(animator->GetBool("Flag"));
}

// ---- skeletons --------------------------------------------------------------------------------

class SkeletonKit : public AnimatorKit {
 protected:
  // Builds a looping skeleton under the given parent. The asset, the animation name and the loop
  // flag are set before Initialize, which then starts the skeleton with them. Each call wraps the
  // data in its own asset, while the data itself may be shared between skeletons.
  Ref<Platform::SkeletonAnimation> Skeleton(std::shared_ptr<const Platform::SkeletonData> data,
                                            const std::string& animation,
                                            Ref<Platform::Transform> parent) {
    Ref<Platform::SkeletonAnimation> s = CreateWith<Platform::SkeletonAnimation>("Cat", parent);
    s->SetSkeletonDataAsset(Platform::SkeletonDataAsset::Create(std::move(data)));
    s->SetAnimationName(animation);
    s->SetLoop(true);
    s->Initialize(true);
    return s;
  }
};

TEST_F(SkeletonKit, AnimationsInASubtreeSwitchByNameIgnoringCase) {
  Ref<Platform::GameObject> root = CreateObject("Herd");
  nlohmann::json document =
      nlohmann::json::parse(Platform::Testing::AnimationSupport::kSkeletonDocument);
  document["animations"][0]["name"] = "Idle";
  // Emptied so that no mix pair can refer to an animation that is renamed above or removed below.
  document["mixes"]["pairs"] = nlohmann::json::array();
  auto data = Platform::SkeletonData::FromJson(document, "Cat");
  // A deep copy, so erasing the first animation here leaves the document behind the other two
  // skeletons as it is.
  nlohmann::json withoutIdle = document;
  withoutIdle["animations"].erase(0);
  auto other = Platform::SkeletonData::FromJson(withoutIdle, "Dog");
  auto playing = Skeleton(data, "Idle", root->Transform());
  auto walking = Skeleton(data, "jump", root->Transform());
  auto lacking = Skeleton(other, "jump", root->Transform());
  // The inactive skeleton still has to be visited: the single error expected at the end comes from
  // it, as it is the only one without an Idle animation.
  lacking->GameObject()->SetActive(false);
  // Keeping the track entry allows a check by identity. If the animation were started again under
  // the same name, there would be a different entry.
  const auto entry = playing->AnimationState()->GetCurrent(0);
  SkeletonUtil::SetSkeletonAnimationInChildren(root, "idle");
  EXPECT_EQ(playing->AnimationState()->GetCurrent(0), entry);  // untouched
  // The request was "idle", but the name taken over is the one spelled in the skeleton data.
  EXPECT_EQ(walking->AnimationName(), "Idle");
  EXPECT_EQ(lacking->AnimationName(), "jump");
  EXPECT_EQ(CountLog("idle not found!", Platform::LogType::Error), 1);
}

TEST_F(SkeletonKit, ResetPoseKeepsControlledSlotsEmptyAndTheDisablerEmptiesSlots) {
  Ref<Platform::SkeletonAnimator> skeleton = CreateWith<Platform::SkeletonAnimator>("Cat");
  skeleton->SetSkeletonDataAsset(
      Platform::SkeletonDataAsset::Create(Platform::Testing::AnimationSupport::TestSkeletonData()));
  skeleton->Initialize(true);
  Ref<Platform::Animator> animator = skeleton->GameObject()->AddComponent<Platform::Animator>();
  // The pose is disturbed before the controller is attached, so that entering Act in the first
  // step is what restores it. The body bone has to return from 10 to its setup rotation of 90,
  // while the hat slot is controlled and must stay empty.
  skeleton->Skeleton()->FindSlot("hat")->SetAttachment(nullptr);
  skeleton->Skeleton()->FindBone("body")->SetRotation(10);
  skeleton->Skeleton()->FindSlot("eyes")->SetAttachment(nullptr);
  auto controller = Platform::AnimatorController::FromJson(
      nlohmann::json::parse(Controller(
          R"({"type": "ResetPoseBehaviour", "fields": {"ControlledSlots": ["hat"]}},
         {"type": "SkeletonSlotDisablerBehaviour", "fields": {"Slots": ["body"], "Mode": "OnExit"}})")),
      "Test");
  animator->SetRuntimeAnimatorController(controller);
  Step(1, kFrame);
  EXPECT_EQ(skeleton->Skeleton()->FindBone("body")->Rotation(), 90);
  EXPECT_EQ(skeleton->Skeleton()->FindSlot("hat")->Attachment(), nullptr);
  // The disabler works on exit, so the slot still has its attachment while Act is running and
  // loses it only after Leave.
  EXPECT_NE(skeleton->Skeleton()->FindSlot("body")->Attachment(), nullptr);
  animator->SetTrigger("Leave");
  Step(2, kFrame);
  EXPECT_EQ(skeleton->Skeleton()->FindSlot("body")->Attachment(), nullptr);
}

}  // namespace
}  // namespace Velmoor::Lib::Animation
