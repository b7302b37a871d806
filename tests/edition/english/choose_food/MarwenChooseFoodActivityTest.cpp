// The choose-food activity on a play field built here (foods on a row below the panda's wide feed
// zone): the flight into the mouth (2 units 0.2 s, 6 or more 0.6 s), the mouth open only while a
// food is dragged, a tap feeding at once, a food let go outside springing back with no hint
// until the next food is eaten, a wrong food eaten with a mistake and the hint then carrying only
// foods of the letter, the speech bubble closing before it shows the next text, the last right
// food shrinking the others and completing 6 s after the ready signal, play fields it cannot play
// or that lack a part, and a disposed activity leaving nothing behind.

#include "edition/english/choose_food/MarwenChooseFoodActivity.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/Random.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/edition/english/LetterPickDragFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using namespace Activities::ChooseFood;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;

// The mouth; the feed zone around it is 16 units wide and 2 high.
const Vector3 PandaMouth(0.0f, 3.0f, 0.0f);

// Start builds a field, runs the activity on it and keeps the typed state. The helpers then go
// through the controller's hierarchy, not the one MakeField returns, because the activity plays on
// a clone of that template. An index means the same food in the letters list, in Food and in
// FoodHierarchy.
class MarwenChooseFoodActivityTest : public LetterPickDragTest {
 protected:
  // Foods of these letters 3 apart on the row y = -3 from x = -6, named Food<i>, their bubble
  // text "Text<i>".
  Ref<MarwenChooseFoodHierarchy> MakeField(const std::vector<std::string>& letters) {
    const Ref<GameObject> root = CreateObject("Field");
    const auto hierarchy = root->AddComponent<MarwenChooseFoodHierarchy>();
    hierarchy->Lumo = Hero<MarwenHeroWithSignHierarchy>("Lumo", root->Transform());
    hierarchy->Panda = Hero<MarwenChooseFoodPandaHierarchy>("Panda", root->Transform());
    // Has to follow Hero, which adds the animator. It swaps the controller made there, which has
    // triggers only, for one that also has the OpenMouth bool.
    PandaAnimator(hierarchy->Panda->GameObject());
    // The zone spans x from -8 to 8 and y from 2 to 4. A food can thus be dropped up to 8 units to
    // the side of the mouth and still be inside, while the food row at y = -3 lies well outside.
    hierarchy->Panda->FeedZone =
        Zone("Mouth", PandaMouth, Platform::Vector2(16.0f, 2.0f), hierarchy->Panda->Transform());
    const Ref<GameObject> bubble = CreateObject("Bubble", hierarchy->Panda->Transform());
    hierarchy->Panda->Bubble = bubble->AddComponent<MarwenBubbleHierarchy>();
    hierarchy->Panda->Bubble->Label =
        CreateWith<Platform::RichTextWorld>("Label", bubble->Transform());
    hierarchy->TutorialHand = CreateObject("Hand", root->Transform());
    for (std::size_t i = 0; i < letters.size(); ++i) {
      const std::string name = "Food" + std::to_string(i);
      // Food0 starts at x = -6, Food1 at -3, Food2 at 0 and Food3 at 3.
      const Ref<GameObject> object = MakePicture(
          name, Vector3(-6.0f + 3.0f * static_cast<float>(i), -3.0f, 0.0f), root->Transform());
      const auto item = object->AddComponent<MarwenChooseFoodItemHierarchy>();
      item->Root = object->Transform();
      item->DraggableBehaviour = object->GetComponent<Draggable>();
      item->SortingGroup = object->GetComponent<Platform::SortingGroup>();
      item->Sprite = CreateWith<Platform::SpriteRenderer>("Picture", object->Transform());
      item->Target = letters[i];
      item->BubbleText = "Text" + std::to_string(i);
      // The button says the food's own name, so Start has to pass the same names, "Food0" onwards,
      // to Run.
      item->SpeakerButton = SpeakerButton(name, object->Transform());
      hierarchy->Items.push_back(item);
    }
    commonPack->Put(FieldPath, root);
    return hierarchy;
  }
  // The heroes' triggers and the bool "OpenMouth".
  void PandaAnimator(const Ref<GameObject>& panda) {
    // The extra braces make this an array with one object in it, which the push_back calls below
    // need.
    nlohmann::json parameters = {{{"name", "OpenMouth"}, {"type", "Bool"}}};
    for (const char* trigger :
         {MarwenHeroController::RightAnswer1, MarwenHeroController::RightAnswer2,
          MarwenHeroController::WrongAnswer1, MarwenHeroController::RightAnswerShort})
      parameters.push_back({{"name", trigger}, {"type", "Trigger"}});
    const nlohmann::json document = {
        {"parameters", parameters},
        {"clips", {{{"name", "Idle"}, {"length", 1}}}},
        {"layers",
         {{{"name", "Base Layer"}, {"states", {{{"name", "Idle"}, {"motion", "Idle"}}}}}}}};
    panda->GetComponent<Platform::Animator>()->SetRuntimeAnimatorController(
        Platform::AnimatorController::FromJson(document, "Panda"));
  }
  // The letter is always P, so in the lists given to Start a "P" is a right food and other strings
  // are wrong ones.
  static Ref<MarwenChooseFoodActivity> MakeActivity() {
    return LetterActivity<MarwenChooseFoodActivity>("english_drag_1_3_choose_food", "P");
  }
  void Start(const std::vector<std::string>& letters) {
    MakeField(letters);
    Run(MakeActivity(), Words("Food", letters.size()));
    state = std::dynamic_pointer_cast<MarwenChooseFoodActivityState>(activityState);
    ASSERT_TRUE(state && state->Controller());
  }
  MarwenChooseFoodController& Controller() { return *state->Controller(); }
  MarwenChooseFoodItemController& Food(std::size_t i) { return *Controller().Items().at(i); }
  const Ref<MarwenChooseFoodItemHierarchy>& FoodHierarchy(std::size_t i) {
    return Controller().Hierarchy()->Items.at(i);
  }
  Vector3 Where(std::size_t i) { return FoodHierarchy(i)->Root->Position(); }
  // The press is at the food's present centre, so finger and food have no offset between them and
  // the drop point alone sets how far the food still has to fly.
  void DropAt(std::size_t i, const Vector3& point) {
    DragAndDrop(FoodHierarchy(i)->DraggableBehaviour, Where(i), point);
  }
  // Dropped on the mouth itself, a food has no distance left to fly, so tests can expect it to be
  // completed after a single step.
  void Feed(std::size_t i) { DropAt(i, PandaMouth); }
  void TapFood(std::size_t i) { TapAt(FoodHierarchy(i)->DraggableBehaviour, Where(i)); }
  bool MouthOpen() { return Controller().Hierarchy()->Panda->HeroAnimator->GetBool("OpenMouth"); }
  float Alpha(std::size_t i) { return FoodHierarchy(i)->Sprite->Color().a; }
  std::string BubbleText() { return Controller().Hierarchy()->Panda->Bubble->Label->Text(); }
  Ref<GameObject> Ghost() { return GhostOf(Controller().Tutorial()); }
  bool HintShows() { return Shows(Controller().Tutorial()); }
  const Ref<Platform::Animator>& Lumo() { return Controller().Hierarchy()->Lumo->HeroAnimator; }

  std::shared_ptr<MarwenChooseFoodActivityState> state;
};

TEST_F(MarwenChooseFoodActivityTest, AFoodFliesToTheMouthAtTenUnitsASecondForAtMostSixTenths) {
  struct Case {
    float distance, seconds;
  };
  // At ten units a second 2 units take 0.2 s and 6 take 0.6 s; 7.5 would take 0.75 s but are held
  // to 0.6 s. Each arrival is bracketed by a check 0.05 s before it and one 0.02 s after it.
  for (const Case& c : {Case{2.0f, 0.2f}, Case{6.0f, 0.6f}, Case{7.5f, 0.6f}}) {
    SCOPED_TRACE(c.distance);
    Start({"P", "E", "P"});
    DropAt(0, PandaMouth + Vector3(c.distance, 0.0f, 0.0f));
    StepSeconds(c.seconds - 0.05f);
    EXPECT_FALSE(Food(0).IsCompleted());
    StepSeconds(0.07f);
    EXPECT_TRUE(Food(0).IsCompleted()) << "completed on arrival, before the fade";
    EXPECT_LT(Distance(Where(0), PandaMouth), 1e-4f);
    EXPECT_GT(Alpha(0), 0.9f);
    StepSeconds(0.5f);
    EXPECT_GT(Alpha(0), 0.0f) << "fading over 1 s (the default ease)";
    EXPECT_LT(Alpha(0), 0.5f);
    // The fade is now about 1.07 s old (0.02 + 0.5 + 0.55), just past its 1 s.
    StepSeconds(0.55f);
    EXPECT_EQ(Alpha(0), 0.0f);
    // The next pass replaces the context, and TearDown disposes only the last one, so each pass
    // disposes its own.
    context->Dispose();
  }
}

TEST_F(MarwenChooseFoodActivityTest, TheMouthOpensOnlyWhileAFoodIsDraggedAndATapFeedsAtOnce) {
  Start({"P", "E", "P"});
  const auto& food = FoodHierarchy(0);
  PressAt(food->DraggableBehaviour, Where(0));
  EXPECT_FALSE(MouthOpen()) << "a press alone";
  // The gesture is sent in parts so that the mouth can be checked between them. The point (1, 0)
  // is below the feed zone, so this food is not eaten.
  MoveTo(food->DraggableBehaviour, Where(0), Vector3(1.0f, 0.0f, 0.0f));
  EXPECT_TRUE(MouthOpen());
  Report(Vector3(1.0f, 0.0f, 0.0f), true,
         [&](auto& data) { food->DraggableBehaviour->OnEndDrag(data); });
  EXPECT_FALSE(MouthOpen()) << "closed at the drop";
  ReleaseAt(food->DraggableBehaviour, Vector3(1.0f, 0.0f, 0.0f), true);
  // Gives Food0 time to spring home before the next gesture begins.
  StepSeconds(0.35f);
  // The tapped food flies in from its start, (0, -3): 6 units, 0.6 s; the mouth stays shut.
  TapFood(2);
  EXPECT_FALSE(MouthOpen());
  StepSeconds(0.55f);
  EXPECT_FALSE(Food(2).IsCompleted());
  StepSeconds(0.1f);
  EXPECT_TRUE(Food(2).IsCompleted());
  EXPECT_EQ(BubbleText(), "Text2");
  EXPECT_TRUE(Said(WordPath("Food2")));
  EXPECT_TRUE(Fired(Lumo(), MarwenHeroController::RightAnswerShort));
}

TEST_F(MarwenChooseFoodActivityTest, AFoodLetGoOutsideSpringsBackAndNoHintComesUntilTheNextFood) {
  Start({"P", "E", "P"});
  StepSeconds(6.5f);
  ASSERT_TRUE(HintShows());
  // Saved before the drag, because Where gives the current position and not the start.
  const Vector3 start = Where(1);
  DropAt(1, Vector3(0.0f, 0.0f, 0.0f));
  EXPECT_FALSE(Controller().Tutorial()) << "the press removes the hint";
  // The order is raised by 10, from 5 to 15, and stays raised while the food flies back; it drops
  // to 5 again once the food is home.
  EXPECT_EQ(FoodHierarchy(1)->SortingGroup->SortingOrder(), ItemOrder + 10);
  StepSeconds(0.32f);
  EXPECT_LT(Distance(Where(1), start), 1e-4f);
  EXPECT_EQ(FoodHierarchy(1)->SortingGroup->SortingOrder(), ItemOrder);
  StepSeconds(0.5f);
  EXPECT_LT(Distance(FoodHierarchy(1)->SpeakerButton->Transform()->LocalScale(), Vector3::One()),
            1e-4f)
      << "the speaker button hidden at the press is back";
  // Food1 has the wrong letter, yet letting it go outside the zone costs nothing: only eating it
  // counts as a mistake.
  EXPECT_EQ(Controller().Mistakes, 0);
  // Well beyond the 6 s after which a hint would otherwise come, so its absence shows that no hint
  // is waiting.
  StepSeconds(10.0f);
  EXPECT_FALSE(Controller().Tutorial());
  Feed(0);
  Step();
  StepSeconds(6.1f);
  EXPECT_TRUE(HintShows()) << "6 s after a right food";
}

TEST_F(MarwenChooseFoodActivityTest, AWrongFoodIsEatenWithAMistakeAndThenHintsCarryOnlyTheLetter) {
  Start({"P", "E", "C", "P"});
  // The scripted 1 makes the hint pick index 1, Food1 with the letter E, which shows that a wrong
  // food can be carried before the first mistake.
  Platform::Random::Script({1});
  Controller().StartTutorial(0.0f);
  Step();
  ASSERT_TRUE(Ghost()) << "before a mistake any food may ride along";
  EXPECT_LT(Distance(Ghost()->Transform()->Position(), Food(1).StartPosition()), 1e-4f);
  EXPECT_LT(Ghost()->GetComponent<MarwenChooseFoodItemHierarchy>()->Sprite->Color().a, 0.05f)
      << "fading in";
  StepSeconds(0.5f);
  EXPECT_NEAR(Ghost()->GetComponent<MarwenChooseFoodItemHierarchy>()->Sprite->Color().a, 0.5f,
              0.05f)
      << "at most half opacity";
  // A right food opens the bubble first; without that, the later check that a wrong food closes it
  // would prove nothing.
  Feed(0);
  StepSeconds(0.5f);
  ASSERT_GT(Controller().Bubble()->Scale(), 0.5f);
  Feed(1);
  Step();
  EXPECT_TRUE(Food(1).IsCompleted());
  EXPECT_EQ(Controller().Mistakes, 1);
  EXPECT_TRUE(Fired(Lumo(), MarwenHeroController::WrongAnswer1));
  EXPECT_TRUE(Said(WordPath("Food1")));
  EXPECT_TRUE(Said(Wrong1));
  StepSeconds(0.5f);
  EXPECT_NEAR(Controller().Bubble()->Scale(), 0.0f, 1e-4f) << "the bubble closes";
  EXPECT_GT(Alpha(1), 0.0f) << "the wrong food fades too";
  EXPECT_LT(Alpha(1), 0.5f);
  // Brings the time since the wrong food to about 2.8 s, just short of the 3 s delay; the next 0.3
  // s passes it.
  StepSeconds(2.3f);
  EXPECT_FALSE(HintShows());
  StepSeconds(0.3f);
  ASSERT_TRUE(HintShows()) << "3 s after a wrong food";
  ASSERT_TRUE(Ghost());
  EXPECT_LT(Distance(Ghost()->Transform()->Position(), Food(3).StartPosition()), 1e-4f)
      << "the one food of the letter left";
}

TEST_F(MarwenChooseFoodActivityTest, TheBubbleClosesOverHalfItsScaleBeforeItShowsTheNextText) {
  // The third P stays uneaten, so feeding two foods does not finish the activity during the bubble
  // checks.
  Start({"P", "P", "P"});
  Feed(0);
  StepSeconds(0.25f);
  EXPECT_EQ(BubbleText(), "Text0");
  // Taken while the bubble is still opening, because the closing time depends on the scale
  // reached: from 0.8 it would close in 0.4 s, and the text would be checked at about 0.35 s and
  // 0.45 s.
  const float scale = Controller().Bubble()->Scale();
  ASSERT_GT(scale, 0.3f);
  ASSERT_LT(scale, 0.95f);
  Feed(1);
  Step();
  StepSeconds(scale * 0.5f - 0.05f);
  EXPECT_EQ(BubbleText(), "Text0") << "still closing";
  EXPECT_GT(Controller().Bubble()->Scale(), 0.0f);
  StepSeconds(0.1f);
  EXPECT_EQ(BubbleText(), "Text1");
  StepSeconds(0.5f);
  EXPECT_NEAR(Controller().Bubble()->Scale(), 1.0f, 1e-4f);
  // The bubble is already fully open here, so at most 2 s of showing and 0.5 s of closing remain,
  // with 0.04 s to spare.
  StepSeconds(2.54f);
  EXPECT_NEAR(Controller().Bubble()->Scale(), 0.0f, 1e-4f) << "2 s shown, then closed in 0.5 s";
}

TEST_F(MarwenChooseFoodActivityTest, TheLastRightFoodShrinksTheOthersAndCompletesSixSecondsOn) {
  Start({"P", "E", "P", "C"});
  Feed(0);
  Step();
  Feed(2);
  Step();
  EXPECT_EQ(readies, 1);
  EXPECT_TRUE(RightReaction(Lumo()));
  EXPECT_TRUE(Said(Right1));
  EXPECT_FALSE(Controller().Tutorial());
  // The foods left over are marked completed without being eaten, and the mistake count checked
  // below stays at 0.
  EXPECT_TRUE(Food(1).IsCompleted() && Food(3).IsCompleted());
  StepSeconds(0.5f);
  EXPECT_EQ(FoodHierarchy(1)->Root->LocalScale(), Vector3::Zero());
  EXPECT_EQ(FoodHierarchy(3)->Root->LocalScale(), Vector3::Zero());
  EXPECT_EQ(Controller().Mistakes, 0);
  // With the 0.5 s above this makes 5.7 s, still too early; 0.4 s more reaches 6.1 s. No pass
  // button is pressed, so the result comes from the timer.
  StepSeconds(5.2f);
  EXPECT_TRUE(results.empty());
  StepSeconds(0.4f);
  ASSERT_EQ(results.size(), 1u) << "6 s after the ready signal";
  EXPECT_TRUE(results.front().Successful);
}

TEST_F(MarwenChooseFoodActivityTest, APlayFieldWithNoFoodOfTheLetterOffersThePassAtOnce) {
  for (const std::vector<std::string>& letters :
       {std::vector<std::string>{"E", "p"}, std::vector<std::string>{}}) {
    // The log and the ready count carry over from one pass to the next, so both are cleared before
    // the next field starts.
    ClearLog();
    readies = 0;
    // The first list has a small "p", which does not match the letter P; the second gives a field
    // with no foods at all.
    Start(letters);
    EXPECT_TRUE(ExpectLog("has no food of the letter P"));
    EXPECT_EQ(readies, 1);
    StepSeconds(7.0f);
    EXPECT_FALSE(Controller().Tutorial());
    context->Signals().InvokePassButtonClicked();
    // One result in all is expected after both the 7 s wait and the pass click, so the activity
    // must not complete twice.
    EXPECT_EQ(results.size(), 1u);
    results.clear();
    context->Dispose();
  }
}

TEST_F(MarwenChooseFoodActivityTest, AMissingTemplateOrSceneComponentFailsTheStartNamingIt) {
  struct Case {
    const char* what;
    std::function<void()> spoil;
    std::string named;
  };
  // Each spoil step makes a field and then removes one part from the template already in the pack,
  // so the start meets a field that is whole except for that part. The first case puts a bare
  // object there instead.
  const Case cases[] = {
      {"no hierarchy", [this] { commonPack->Put(FieldPath, CreateObject("Bare")); },
       "MarwenChooseFoodHierarchy"},
      {"no panda", [this] { MakeField({"P"})->Panda = nullptr; }, "has no Panda"},
      {"no feed zone", [this] { MakeField({"P"})->Panda->FeedZone = nullptr; }, "FeedZone"},
      {"no bubble", [this] { MakeField({"P"})->Panda->Bubble = nullptr; }, "Bubble"},
      {"no picture",
       [this] {
         MakeField({"P", "E"})->Items[1]->Sprite = nullptr;
       },
       "Food1 has no Sprite"},
  };
  context = std::make_shared<LevelMarwenStateContext>(provider, MakeLevel({MakeActivity()}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.spoil();
    // The state is created and started by hand, not through Run, so the exception thrown by Start
    // arrives in the catch below.
    auto failing = context->MarwenActivityStateFactory().CreateState(MakeActivity());
    try {
      failing->Start();
      // Records a failure without throwing, so the loop still disposes the state and tries the
      // remaining cases.
      ADD_FAILURE() << "started";
    } catch (const Base::Exception& error) {
      EXPECT_NE(error.Message().find(c.named), std::string::npos) << error.Message();
      EXPECT_NE(error.Message().find(FieldPath), std::string::npos) << error.Message();
    }
    // This state was never given to the state machine, so it is disposed here, even though its
    // start failed.
    failing->Dispose();
  }
}

TEST_F(MarwenChooseFoodActivityTest, ADisposedActivityLeavesNoTweenTimerPlaybackOrObject) {
  // Counted before the start and compared with the count after the stop, so tweens that were
  // already running do not matter.
  const int tweensBefore = Platform::Tweens::TotalActiveTweens();
  Start({"P", "E", "P"});
  StepSeconds(6.6f);
  ASSERT_TRUE(HintShows());
  DropAt(1, Vector3(0.0f, 0.0f, 0.0f));
  Feed(0);
  // Stops short on purpose: Food1 is still on its way back and Food0 has just been eaten, so
  // tweens and speech are under way when the activity is stopped.
  StepSeconds(0.1f);
  // Taken while the controller still exists. The reference reads as false once its object is
  // destroyed, which is what the check after the stop relies on.
  const Ref<GameObject> clone = Controller().Hierarchy()->GameObject();
  context->StateMachine().Stop();
  Step(2);
  EXPECT_FALSE(clone);
  EXPECT_EQ(Platform::Tweens::TotalActiveTweens(), tweensBefore);
  EXPECT_FALSE(player->PreviousConversation());
  // Longer than the 6 s waits for a hint or for completion, so a timer left running would go off
  // within it.
  StepSeconds(8.0f);
  EXPECT_TRUE(results.empty());
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
