// The find-object-on-letter activity on a play field built here: one judgement per object on
// release (a right one's "Action" and "Right" with the heroes' short cheer and the hint 6 s later;
// a wrong one shrinking in 0.3 s, "Wrong", "Disabled" 2 s later, a mistake and the hint 3 s
// later on an object of the letter), the last object of the letter shrinking the others away and
// completing 6 s after the ready signal, a play field it cannot play, and a disposed activity
// leaving nothing behind. And the shipped English tap level on the real asset manager: both its
// activities start on their shipped play fields (four objects, two of the letter each), speak the
// words from their own bundles, and played by taps and releases the level reaches its result.

#include "edition/english/find_object_on_letter/MarwenFindObjectOnLetterActivity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Errors.h"
#include "edition/core/MarwenGameController.h"
#include "edition/core/level/LevelMarwenState.h"
#include "edition/english/choose_object/MarwenChooseObjectActivity.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "platform/engine/Transform.h"
#include "tests/edition/EditionFixture.h"
#include "tests/edition/english/EnglishTapFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using namespace Activities::FindObjectOnLetter;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;

// Start must come first in each test: it builds the field, runs the activity and fills state,
// which the accessors below dereference without a check. The index i is the same throughout:
// position in the letters, in the hierarchy's Items and in the controller's Items.
class MarwenFindObjectOnLetterActivityTest : public EnglishTapTest {
 protected:
  // Objects of these letters, 3 apart on a row, each named after its index.
  void MakeField(const std::vector<std::string>& letters) {
    const Ref<GameObject> root = CreateObject("Field");
    const auto hierarchy = root->AddComponent<MarwenFindObjectOnLetterHierarchy>();
    hierarchy->Lumo = Hero<MarwenHeroWithSignHierarchy>("Lumo", root->Transform());
    hierarchy->TutorialHand = CreateObject("Hand", root->Transform());
    hierarchy->WrongItemHideSound = clip;
    for (std::size_t i = 0; i < letters.size(); ++i) {
      // Start hands the same "Item" strings to Run as words, so the name built here and the one
      // there must stay alike for WordPath("Item0") to belong to object 0.
      const std::string name = "Item" + std::to_string(i);
      const Ref<GameObject> object = CreateObject(name, root->Transform());
      // Object 0 stands at x 0, object 1 at 3 and object 2 at 6, so a position read from the
      // hint's hand tells which object it points at.
      object->Transform()->SetPosition(Vector3(3.0f * static_cast<float>(i), 1.0f, 0.0f));
      const auto item = object->AddComponent<MarwenFindObjectOnLetterItemHierarchy>();
      item->SimpleDraggableBehaviour =
          object->AddComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
      // The picture is a child apart from the object that takes the pointer; the tests read press
      // and shrink scales from this child.
      const Ref<GameObject> visual = CreateObject("Root", object->Transform());
      item->Root = visual->Transform();
      item->Animator = AnimatorWith(visual, {"Action"});
      item->SignAnimator =
          AnimatorWith(CreateObject("Sign", object->Transform()), {"Right", "Wrong", "Disabled"});
      item->SpeakerButtonHierarchy = SpeakerButton(name, object->Transform());
      item->Target = letters[i];
      hierarchy->Items.push_back(item);
    }
    // MakeActivity refers to the field by this same path, so the field has to be in the pack
    // before Run loads the activity.
    commonPack->Put(FieldPath, root);
  }
  Ref<MarwenFindObjectOnLetterActivity> MakeActivity() {
    const auto activity = Platform::Object::CreateAsset<MarwenFindObjectOnLetterActivity>();
    activity->Id = "english_tap_1_2_find_object_on_letter";
    // With no mistake allowed, a single wrong object is enough to turn the result unsuccessful,
    // which the completion test relies on.
    activity->MaxMistakes = 0;
    activity->EnvironmentPrefab = Quarn::Engine::AssetReference<GameObject>(RoomPath);
    activity->ObjectPrefab = Quarn::Engine::AssetReference<GameObject>(FieldPath);
    // Matching is case-sensitive: an object with Target "a" counts as a wrong one.
    activity->Target = "A";
    return activity;
  }
  // Returns void because ASSERT_TRUE needs that. The cast gives null if Run started another kind
  // of state, so the assertion covers both a wrong state and a state without a controller.
  void Start(const std::vector<std::string>& letters) {
    MakeField(letters);
    std::vector<std::string> words;
    for (std::size_t i = 0; i < letters.size(); ++i) words.push_back("Item" + std::to_string(i));
    Run(MakeActivity(), words);
    state = std::dynamic_pointer_cast<MarwenFindObjectOnLetterActivityState>(activityState);
    ASSERT_TRUE(state && state->Controller());
  }
  MarwenFindObjectOnLetterController& Controller() { return *state->Controller(); }
  MarwenFindObjectOnLetterItemController& Item(std::size_t i) {
    return *Controller().Items().at(i);
  }
  const Ref<MarwenFindObjectOnLetterItemHierarchy>& ItemHierarchy(std::size_t i) {
    return Controller().Hierarchy()->Items.at(i);
  }
  // No time passes between press and release, so whatever the judgement does at once can be
  // checked straight after the call, and timed checks count from here.
  void TapItem(std::size_t i) {
    Press(ItemHierarchy(i)->SimpleDraggableBehaviour);
    Release(ItemHierarchy(i)->SimpleDraggableBehaviour);
  }
  Ref<GameObject> Hand() {
    // Without a hint, or with a hint of another kind, the cast is null and the result is an empty
    // Ref; a false Hand() therefore also covers a hint that exists but has no hand yet.
    const auto hint =
        std::dynamic_pointer_cast<MarwenClickTutorialHandController>(Controller().Tutorial());
    return hint ? hint->Hand() : Ref<GameObject>();
  }
  const Ref<Platform::Animator>& Lumo() { return Controller().Hierarchy()->Lumo->HeroAnimator; }

  std::shared_ptr<MarwenFindObjectOnLetterActivityState> state;
};

TEST_F(MarwenFindObjectOnLetterActivityTest, ARightObjectPlaysAndTheHintReturnsSixSecondsLater) {
  // Two objects of the letter, so that judging the first does not end the play; readies has to
  // stay 0 below.
  Start({"A", "F", "A"});
  const auto item = ItemHierarchy(0);
  Press(item->SimpleDraggableBehaviour);
  EXPECT_FALSE(Controller().Tutorial()) << "a press disposes the hint";
  // Time passes while the object is held, so the pressed scale of 0.95 can settle before the
  // release grows it back to 1.
  StepSeconds(0.3f);
  EXPECT_NEAR(item->Root->LocalScale().x, 0.95f, 1e-4f);
  Release(item->SimpleDraggableBehaviour);
  EXPECT_TRUE(Item(0).IsCompleted());
  EXPECT_TRUE(Fired(item->Animator, "Action"));
  EXPECT_TRUE(Fired(item->SignAnimator, "Right"));
  EXPECT_TRUE(Fired(Lumo(), MarwenHeroController::RightAnswerShort));
  EXPECT_TRUE(Said(WordPath("Item0")));
  EXPECT_EQ(readies, 0);
  StepSeconds(0.31f);
  EXPECT_NEAR(item->Root->LocalScale().x, 1.0f, 1e-4f);
  // 0.31 + 5.6 = 5.91 s after the release, just short of 6; the next step brings it to 6.11.
  StepSeconds(5.6f);
  EXPECT_FALSE(Hand());
  StepSeconds(0.2f);
  EXPECT_TRUE(Hand());
}

TEST_F(MarwenFindObjectOnLetterActivityTest,
       AWrongObjectShrinksSaysWrongThenDisabledAndCostsAMistake) {
  Start({"A", "F", "a"});
  const auto item = ItemHierarchy(1);
  TapItem(1);
  EXPECT_TRUE(Fired(item->SignAnimator, "Wrong"));
  EXPECT_FALSE(Fired(item->Animator, "Action"));
  EXPECT_EQ(Controller().Mistakes, 1);
  EXPECT_TRUE(Fired(Lumo(), MarwenHeroController::WrongAnswer1));
  EXPECT_TRUE(Said(Wrong1));
  StepSeconds(0.31f);
  EXPECT_FLOAT_EQ(item->Root->LocalScale().x, 0.0f);
  // 0.31 + 1.6 = 1.91 s after the release, so "Disabled" must still be waiting; 0.2 s more makes
  // 2.11.
  StepSeconds(1.6f);
  EXPECT_FALSE(Fired(item->SignAnimator, "Disabled"));
  StepSeconds(0.2f);
  EXPECT_TRUE(Fired(item->SignAnimator, "Disabled"));
  // 3 s after the mistake the hint points at the object of the letter ("a" is not one).
  StepSeconds(1.0f);
  ASSERT_TRUE(Hand());
  // x 0 is object 0. The judged "F" stands at 3 and the lower-case "a" at 6, so a hint at either
  // would miss by far.
  EXPECT_NEAR(Hand()->Transform()->Position().x, 0.0f, 1e-4f);
}

TEST_F(MarwenFindObjectOnLetterActivityTest, AnObjectReactsToOneReleaseOnly) {
  Start({"A", "F", "A"});
  TapItem(1);
  // Long enough for the hint that follows a mistake after 3 s, so that there is one to compare
  // with after the second tap.
  StepSeconds(3.1f);
  ASSERT_TRUE(Hand());
  const auto hint = Controller().Tutorial();
  // Clears what the first tap said; otherwise its word could be taken for one spoken by the
  // second.
  ClearLog();
  TapItem(1);
  EXPECT_EQ(Controller().Mistakes, 1);
  EXPECT_EQ(Controller().Tutorial(), hint) << "no press reaches it: the hint stays";
  EXPECT_FALSE(Said(WordPath("Item1")));
}

TEST_F(MarwenFindObjectOnLetterActivityTest,
       TheLastObjectShrinksTheOthersAndCompletesSixSecondsLater) {
  Start({"A", "F", "A", "B"});
  // The wrong object is judged first, so the field ends with one judged wrong object (3) and one
  // never touched (1), and only the latter is hidden by the completion.
  TapItem(3);
  TapItem(0);
  TapItem(2);
  EXPECT_EQ(readies, 1);
  EXPECT_TRUE(RightReaction(Lumo()));
  EXPECT_TRUE(Said(Right1));
  EXPECT_FALSE(Controller().Tutorial());
  EXPECT_FALSE(Item(1).IsCompleted()) << "hidden, not judged";
  StepSeconds(0.31f);
  EXPECT_FLOAT_EQ(ItemHierarchy(1)->Root->LocalScale().x, 0.0f);
  EXPECT_FALSE(Fired(ItemHierarchy(1)->SignAnimator, "Wrong"));
  // The hidden object no longer takes part: a tap on it must leave the count at the one mistake
  // made by object 3.
  TapItem(1);
  EXPECT_EQ(Controller().Mistakes, 1);
  // 0.31 + 5.5 = 5.81 s since the last right object, still before completion; 0.3 s more makes
  // 6.11.
  StepSeconds(5.5f);
  EXPECT_TRUE(results.empty());
  StepSeconds(0.3f);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FALSE(results[0].Successful) << "one mistake, none allowed";
  EXPECT_EQ(results[0].Mistakes, 1);
}

TEST_F(MarwenFindObjectOnLetterActivityTest, APlayFieldWithNoObjectOfTheLetterOffersThePassAtOnce) {
  // Neither object matches "A", so no tap could ever finish the play; the ready signal has to come
  // from the start itself.
  Start({"a", "F"});
  EXPECT_TRUE(ExpectLog("has no object of the letter A"));
  EXPECT_EQ(readies, 1);
  EXPECT_FALSE(Controller().Tutorial());
}

TEST_F(MarwenFindObjectOnLetterActivityTest, ADisposedActivityLeavesNoTweenTimerPlaybackOrObject) {
  // The tween count is global, so it is taken before Start and compared with itself, not with
  // zero.
  const int tweensBefore = Platform::Tweens::TotalActiveTweens();
  Start({"A", "F", "A"});
  // The wrong tap leaves a shrink and a later "Disabled" pending, the right one a cheer; one
  // object of the letter remains, so the activity is stopped in mid-play.
  TapItem(1);
  TapItem(0);
  const Ref<GameObject> clone = Controller().Hierarchy()->GameObject();
  context->StateMachine().Stop();
  Step(2);
  EXPECT_FALSE(clone);
  EXPECT_EQ(Platform::Tweens::TotalActiveTweens(), tweensBefore);
  EXPECT_FALSE(player->PreviousConversation());
}

using EnglishTapShippedTest = EditionTest;

TEST_F(EnglishTapShippedTest, BothActivitiesPlayOnTheirShippedFieldsToTheLevelsResult) {
  PrepareShipped();
  Start("marwen_english");
  ASSERT_TRUE(Provider() && Provider()->MarwenDescription());
  SectionRef section;
  for (const auto& candidate : Provider()->MarwenDescription()->Sections)
    if (candidate->Id == "english_tap") section = candidate;
  ASSERT_TRUE(section);
  Controller()->InvokeStartSection(section);
  Step();
  Controller()->InvokeStartLevel(section, section->Levels.at(0));
  Wait(1.0f);
  const auto level = std::dynamic_pointer_cast<LevelMarwenState>(Controller()->CurrentState());
  ASSERT_TRUE(level && level->Context());
  Platform::PointerEventData data({});

  const auto choose =
      std::dynamic_pointer_cast<Activities::ChooseObject::MarwenChooseObjectActivityState>(
          level->Context()->StateMachine().State());
  ASSERT_TRUE(choose && choose->Controller());
  const auto& chooseItems = choose->Controller()->Items();
  ASSERT_EQ(chooseItems.size(), 4u);
  // The controller's items and the hierarchy's Items run in parallel, so the index of a target
  // also finds the behaviour to click.
  for (std::size_t i = 0; i < chooseItems.size(); ++i)
    if (chooseItems[i]->IsTarget())
      choose->Controller()->Hierarchy()->Items[i]->ClickableBehaviour->OnPointerClick(data);
  Wait(0.6f);
  EXPECT_TRUE(Logged(
      "Loaded at path Assets/AssetBundle/Marwen/ChooseObject/Voices/English/Ball_English.wav"));
  // Together with the 0.6 s above this outlasts the first activity's ending; the cast below gives
  // null if the level has not yet moved on to the second.
  Wait(6.0f);

  const auto find = std::dynamic_pointer_cast<
      Activities::FindObjectOnLetter::MarwenFindObjectOnLetterActivityState>(
      level->Context()->StateMachine().State());
  ASSERT_TRUE(find && find->Controller());
  const auto& findItems = find->Controller()->Items();
  ASSERT_EQ(findItems.size(), 4u);
  int targets = 0;
  for (std::size_t i = 0; i < findItems.size(); ++i) {
    if (!findItems[i]->IsTarget()) continue;
    ++targets;
    const auto& draggable = find->Controller()->Hierarchy()->Items[i]->SimpleDraggableBehaviour;
    draggable->OnPointerDown(data);
    draggable->OnPointerUp(data);
  }
  EXPECT_EQ(targets, 2);
  Wait(6.5f);
  EXPECT_TRUE(level->ResultViewController()) << "the result view after the last activity";
  // Polls in half-second steps for at most 10 s and stops as soon as the line is logged, so the
  // test does not depend on the exact length of the result view.
  for (int i = 0; i < 20 && !Logged("Level completed english_tap.english_tap_1"); ++i) Wait(0.5f);
  EXPECT_TRUE(Logged("Level completed english_tap.english_tap_1"));
  EXPECT_FALSE(Logged("Error loading AudioClip"));
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
