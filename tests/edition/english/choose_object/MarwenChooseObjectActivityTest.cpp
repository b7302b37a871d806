// The choose-object activity on a play field built here: a tap shrinks the object away (judged
// once, Completed 0.5 s after the tap while the outer shrink runs to 0.8 s), speaker buttons at
// 4 s, the other case of the letter costing a mistake, the hint's delays (6 s, 3 s after a
// mistake, then only objects of the letter), the last object of the letter bringing the praise,
// the ready signal and completion 6 s later, play fields it cannot play, and a disposed activity
// leaving nothing behind.

#include "edition/english/choose_object/MarwenChooseObjectActivity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Errors.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/PolygonCollider2D.h"
#include "tests/edition/english/EnglishTapFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using namespace Activities::ChooseObject;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;

// Plays the choose-object activity on rows of objects that each test describes by their letters
// alone. An object's index gives its name, its word and its x position, so a hint can be
// recognised by where its hand stands. Start builds and runs the activity, taps go to the objects'
// clickable behaviours, and the objects are read back from the running controller. A tap is judged
// 0.5 s later, so the times in the tests count from the tap or from that judgement.
class MarwenChooseObjectActivityTest : public EnglishTapTest {
 protected:
  // Objects of these letters, 3 apart on a row, each named after its index.
  Ref<GameObject> MakeField(const std::vector<std::string>& letters) {
    const Ref<GameObject> root = CreateObject("Field");
    const auto hierarchy = root->AddComponent<MarwenChooseObjectHierarchy>();
    hierarchy->Lumo = Hero<MarwenHeroWithSignHierarchy>("Lumo", root->Transform());
    hierarchy->Penguin = Hero<MarwenHeroHierarchy>("Penguin", root->Transform());
    hierarchy->TutorialHand = CreateObject("Hand", root->Transform());
    hierarchy->WrongItemHideSound = clip;
    for (std::size_t i = 0; i < letters.size(); ++i) {
      const std::string name = "Item" + std::to_string(i);
      const Ref<GameObject> object = CreateObject(name, root->Transform());
      object->Transform()->SetPosition(Vector3(3.0f * static_cast<float>(i), 0.0f, 0.0f));
      const auto item = object->AddComponent<MarwenChooseObjectItemHierarchy>();
      item->Area = object->AddComponent<Platform::PolygonCollider2D>();
      // The outline is a square of 2 units while the objects stand 3 apart, so neighbours do not
      // overlap.
      item->Area->SetPoints({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
      item->ClickableBehaviour =
          object->AddComponent<Velmoor::Lib::Util::SimpleClickableBehaviour>();
      // The object's picture has two nested transforms because two shrinks run at once: Root is
      // done after 0.5 s, its parent Holder after 0.8 s. The speaker button hangs on the object
      // itself and is not shrunk by either.
      const Ref<GameObject> holder = CreateObject("Holder", object->Transform());
      item->Root = CreateObject("Root", holder->Transform())->Transform();
      item->Target = letters[i];
      item->SpeakerButton = SpeakerButton(name, object->Transform());
      hierarchy->Items.push_back(item);
    }
    commonPack->Put(FieldPath, root);
    return root;
  }
  Ref<MarwenChooseObjectActivity> MakeActivity(const std::string& target = "B") {
    const auto activity = Platform::Object::CreateAsset<MarwenChooseObjectActivity>();
    activity->Id = "english_tap_1_1_choose_object";
    activity->MaxMistakes = 1;
    activity->EnvironmentPrefab = Quarn::Engine::AssetReference<GameObject>(RoomPath);
    activity->ObjectPrefab = Quarn::Engine::AssetReference<GameObject>(FieldPath);
    activity->Target = target;
    return activity;
  }
  void Start(const std::vector<std::string>& letters, const std::string& target = "B") {
    MakeField(letters);
    std::vector<std::string> words;
    // Gives each object a word under its own name, so the log shows which object was spoken.
    for (std::size_t i = 0; i < letters.size(); ++i) words.push_back("Item" + std::to_string(i));
    Run(MakeActivity(target), words);
    state = std::dynamic_pointer_cast<MarwenChooseObjectActivityState>(activityState);
    ASSERT_TRUE(state && state->Controller());
  }
  MarwenChooseObjectController& Controller() { return *state->Controller(); }
  MarwenChooseObjectItemController& Item(std::size_t i) { return *Controller().Items().at(i); }
  const Ref<MarwenChooseObjectItemHierarchy>& ItemHierarchy(std::size_t i) {
    return Controller().Hierarchy()->Items.at(i);
  }
  void TapItem(std::size_t i) { Tap(ItemHierarchy(i)->ClickableBehaviour); }
  // The hint's hand showing now; none between its passes.
  Ref<GameObject> Hand() {
    const auto hint =
        std::dynamic_pointer_cast<MarwenClickTutorialHandController>(Controller().Tutorial());
    return hint ? hint->Hand() : Ref<GameObject>();
  }
  const Ref<Platform::Animator>& Lumo() { return Controller().Hierarchy()->Lumo->HeroAnimator; }

  std::shared_ptr<MarwenChooseObjectActivityState> state;
};

// Item 1 has the letter too, so the round does not end with this tap and the object can be watched
// to the end of both shrinks.
TEST_F(MarwenChooseObjectActivityTest, ATapShrinksTheObjectAwayAndJudgesItOnce) {
  Start({"B", "B", "C"});
  const auto root = ItemHierarchy(0)->Root;
  TapItem(0);
  EXPECT_FALSE(Item(0).IsActive()) << "untappable from its first tap";
  StepSeconds(0.45f);
  EXPECT_FALSE(Item(0).IsCompleted());
  // The second tap at 0.45 s must not start the time again: Completed is still seen at 0.55 s, not
  // half a second after this tap.
  TapItem(0);
  StepSeconds(0.1f);
  EXPECT_TRUE(Item(0).IsCompleted()) << "Completed 0.5 s after the tap";
  EXPECT_FLOAT_EQ(root->LocalScale().x, 0.0f);
  EXPECT_GT(root->Parent()->LocalScale().x, 0.0f) << "the outer shrink runs to 0.8 s";
  EXPECT_TRUE(Said(WordPath("Item0")));
  EXPECT_FALSE(RightReaction(Lumo())) << "no reaction before the last";
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(root->Parent()->LocalScale().x, 0.0f);
  StepSeconds(1.0f);
  EXPECT_EQ(CountLog("Loaded at path " + WordPath("Item0")), 1) << "judged once";
  EXPECT_EQ(readies, 0);
}

// The wrong object is tapped first, so by 4 s it is gone and its button must stay off, while the
// untouched one gets its button.
TEST_F(MarwenChooseObjectActivityTest, SpeakerButtonsScaleInAtFourSecondsOnObjectsStillTappable) {
  Start({"B", "C"});
  TapItem(1);
  const auto button = ItemHierarchy(0)->SpeakerButton;
  StepSeconds(3.9f);
  EXPECT_FALSE(button->GameObject()->ActiveSelf());
  StepSeconds(0.2f);
  EXPECT_TRUE(button->GameObject()->ActiveSelf());
  EXPECT_LT(button->Transform()->LocalScale().x, 1.0f) << "scaling in over 0.7 s";
  // The button starts to grow at 4.0 s and is full at 4.7 s; this step ends at 4.8 s.
  StepSeconds(0.7f);
  EXPECT_FLOAT_EQ(button->Transform()->LocalScale().x, 1.0f);
  EXPECT_FALSE(ItemHierarchy(1)->SpeakerButton->GameObject()->ActiveSelf()) << "tapped before";
  // Clears what was spoken before, so the word found below can only come from the button.
  ClearLog();
  Press(button->SimpleDraggableBehaviour);
  Release(button->SimpleDraggableBehaviour);
  EXPECT_TRUE(Said(WordPath("Item0")));
}

// Letters are compared with their case, so "b" is wrong for the target "B". It costs a mistake
// although it is the same letter.
TEST_F(MarwenChooseObjectActivityTest, TheOtherCaseOfTheLetterIsNoTargetAndCostsAMistake) {
  Start({"b", "B", "C"});
  EXPECT_FALSE(Item(0).IsTarget());
  EXPECT_TRUE(Item(1).IsTarget());
  TapItem(0);
  StepSeconds(0.6f);
  EXPECT_EQ(Controller().Mistakes, 1);
  EXPECT_TRUE(Fired(Lumo(), MarwenHeroController::WrongAnswer1));
  EXPECT_TRUE(Said(WordPath("Item0")));
  EXPECT_TRUE(Said(Wrong1));
  // The hint comes back 3 s later, on the one object of the letter left.
  StepSeconds(2.8f);
  EXPECT_FALSE(Hand());
  StepSeconds(0.4f);
  ASSERT_TRUE(Hand());
  // Item1 with "B" stands at x = 3. The "C" at x = 6 may no longer be shown after a mistake.
  EXPECT_NEAR(Hand()->Transform()->Position().x, 3.0f, 1e-4f);
}

// A right object starts the full 6 s again instead of the 3 s used after a mistake. The checks at
// 5.8 s and 6.1 s after its completion enclose that moment.
TEST_F(MarwenChooseObjectActivityTest, TheHintShowsSixSecondsAfterTheStartAndAfterARightObject) {
  Start({"B", "B"});
  StepSeconds(5.9f);
  EXPECT_FALSE(Hand());
  StepSeconds(0.2f);
  EXPECT_TRUE(Hand());
  TapItem(0);
  StepSeconds(0.5f);
  ASSERT_TRUE(Item(0).IsCompleted());
  StepSeconds(5.8f);
  EXPECT_FALSE(Hand());
  StepSeconds(0.3f);
  ASSERT_TRUE(Hand());
  EXPECT_NEAR(Hand()->Transform()->Position().x, 3.0f, 1e-4f) << "the only object left";
}

// Both right objects are tapped without a step between them, so they finish together, and the
// ready signal must still come only once.
TEST_F(MarwenChooseObjectActivityTest,
       TheLastObjectOfTheLetterIsReadyAtOnceAndCompletesSixSecondsLater) {
  Start({"B", "C", "B"});
  TapItem(0);
  TapItem(2);
  StepSeconds(0.6f);
  EXPECT_EQ(readies, 1);
  EXPECT_TRUE(RightReaction(Lumo()));
  EXPECT_TRUE(RightReaction(Controller().Hierarchy()->Penguin->HeroAnimator));
  EXPECT_TRUE(Said(Right1));
  EXPECT_FALSE(Controller().Tutorial());
  EXPECT_FALSE(Item(1).IsActive()) << "the rest no longer react";
  TapItem(1);
  // Counted from the taps this is 6.4 s, just before the 0.5 s + 6 s = 6.5 s at which the result
  // is due; the last step of 0.2 s passes it.
  StepSeconds(5.8f);
  EXPECT_TRUE(results.empty()) << "6 s after the ready signal, 0.5 s after the tap";
  EXPECT_EQ(Controller().Mistakes, 0) << "a tap after the end is no mistake";
  StepSeconds(0.2f);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].Successful);
}

// The wrong object is tapped 0.2 s after the right one, while the round is still open, but it
// finishes at 0.7 s, after the end at 0.5 s. It still disappears, without a mistake, a reaction or
// a new hint.
TEST_F(MarwenChooseObjectActivityTest, AWrongObjectGoneAfterTheLastOneOfTheLetterChangesNothing) {
  Start({"B", "C"});
  TapItem(0);
  StepSeconds(0.2f);
  TapItem(1);
  StepSeconds(0.4f);
  ASSERT_EQ(readies, 1);
  StepSeconds(0.4f);
  EXPECT_TRUE(Item(1).IsCompleted());
  EXPECT_EQ(Controller().Mistakes, 0);
  EXPECT_FALSE(Fired(Lumo(), MarwenHeroController::WrongAnswer1));
  EXPECT_FALSE(Controller().Tutorial());
}

// The first row has objects, but none with a capital "B"; the second has no objects at all. Both
// are logged and can be passed at once instead of failing the start.
TEST_F(MarwenChooseObjectActivityTest, APlayFieldWithNoObjectOfTheLetterOffersThePassAtOnce) {
  for (const std::vector<std::string>& letters :
       {std::vector<std::string>{"C", "b"}, std::vector<std::string>{}}) {
    ClearLog();
    readies = 0;
    Start(letters);
    EXPECT_TRUE(ExpectLog("has no object of the letter B"));
    EXPECT_EQ(readies, 1);
    // One second beyond the usual hint delay, so a hint that had been scheduled would exist by
    // now.
    StepSeconds(7.0f);
    EXPECT_FALSE(Controller().Tutorial());
    context->Signals().InvokePassButtonClicked();
    EXPECT_EQ(results.size(), 1u);
    results.clear();
    context->Dispose();
  }
}

// Covers a prefab without the hierarchy component and a path with nothing behind it. The first
// message must name the component and the prefab, the second the path, so the faulty content can
// be found from the error.
TEST_F(MarwenChooseObjectActivityTest, AMissingTemplateOrSceneComponentFailsTheStartNamingIt) {
  const Ref<GameObject> bare = CreateObject("Bare");
  commonPack->Put(FieldPath, bare);
  context = std::make_shared<LevelMarwenStateContext>(provider, MakeLevel({MakeActivity()}));
  auto failing = context->MarwenActivityStateFactory().CreateState(
      context->LevelDescription()->Activities.front());
  try {
    failing->Start();
    ADD_FAILURE() << "started";
  } catch (const Base::InvalidOperationException& error) {
    EXPECT_NE(error.Message().find("MarwenChooseObjectHierarchy"), std::string::npos);
    EXPECT_NE(error.Message().find(FieldPath), std::string::npos) << error.Message();
  }
  failing->Dispose();
  const auto missing = MakeActivity();
  missing->ObjectPrefab = Quarn::Engine::AssetReference<GameObject>("Assets/Nowhere.prefab");
  failing = context->MarwenActivityStateFactory().CreateState(missing);
  try {
    failing->Start();
    ADD_FAILURE() << "started";
  } catch (const Base::Exception& error) {
    EXPECT_NE(error.Message().find("Assets/Nowhere.prefab"), std::string::npos) << error.Message();
  }
  failing->Dispose();
}

// At 6.5 s the speaker buttons are in and the hint has begun. The two taps then start shrinks that
// are 0.1 s old when the activity is stopped, so motions and judgements are both still pending.
TEST_F(MarwenChooseObjectActivityTest, ADisposedActivityLeavesNoTweenTimerPlaybackOrObject) {
  const int tweensBefore = Platform::Tweens::TotalActiveTweens();
  Start({"B", "C", "B"});
  StepSeconds(6.5f);
  TapItem(1);
  TapItem(0);
  StepSeconds(0.1f);
  const Ref<GameObject> clone = Controller().Hierarchy()->GameObject();
  // The hand is absent between its passes, so a hint that exists without one is accepted as well.
  ASSERT_TRUE(Hand() || Controller().Tutorial());
  context->StateMachine().Stop();
  // Objects are destroyed at the end of a frame, so the clone's reference becomes null only after
  // a step.
  Step(2);
  EXPECT_FALSE(clone);
  EXPECT_EQ(Platform::Tweens::TotalActiveTweens(), tweensBefore);
  EXPECT_FALSE(player->PreviousConversation());
  StepSeconds(8.0f);
  EXPECT_TRUE(results.empty());
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
