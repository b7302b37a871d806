// The pick-iguana activity on a play field built here (pictures on a row below a 2-unit catch
// area): drops judged by the picture's pivot (outside: back in 0.3 s, OutBack, the hint 4 s later,
// no mistake), a right picture flying in ("Right", its word, the hint 6 s later, then behind
// everything), a wrong one costing a mistake with the hint from then on carrying only pictures of
// the letter, a tap saying the word, the last right picture shrinking the others and completing
// 6 s after the ready signal, play fields it cannot play or that lack a part, and a disposed
// activity leaving nothing behind. And the shipped English drag level on the real asset manager,
// its pick-iguana and choose-food activities played by drags to the level's result.

#include "edition/english/pick_iguana/MarwenPickIguanaActivity.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "edition/core/MarwenGameController.h"
#include "edition/core/level/LevelMarwenState.h"
#include "edition/english/choose_food/MarwenChooseFoodActivity.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingGroup.h"
#include "platform/tween/Tweens.h"
#include "tests/edition/EditionFixture.h"
#include "tests/edition/english/LetterPickDragFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using namespace Activities::PickIguana;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;

// Two sets of tests live here. The first builds a field template, stores it in the common pack,
// runs the activity on it and steps time by hand, so delays are bracketed by one check just short
// of the limit and one just past it. Gestures reach the pictures through their draggables, and the
// outcome is read from the controller, the animators, the log and the collected results. The
// second set starts a shipped level and plays it through the pictures' own pointer operations. A
// field must be in the pack before the activity starts.
const Vector3 IguanaZone(4.0f, 2.0f, 0.0f);

// The inherited fixture supplies the gestures, the log checks, the hint lookups and the counters;
// this class adds the field, the animator and short accessors by picture index. The index is the
// position in the letter list given to Start.
class MarwenPickIguanaActivityTest : public LetterPickDragTest {
 protected:
  // "Color", "Shadow", "Tap", "Right", "Wrong"; the state "Right" reaches a "ChangeOrder" point
  // at once (unless `reactor` is false).
  Ref<Platform::Animator> ItemAnimator(const Ref<GameObject>& object, bool reactor) {
    nlohmann::json right = {{"name", "Right"}, {"motion", "Idle"}};
    // Leaving the behaviour out gives a controller that is otherwise complete, which lets a test
    // show that the missing "ChangeOrder" point alone makes the start fail.
    if (reactor)
      right["behaviours"] = {{{"type", "Velmoor.Lib.Animation.AnimatorStateReactorBehaviour"},
                              {"fields", {{"normalizedTime", 0.0}, {"_tag", "ChangeOrder"}}}}};
    nlohmann::json parameters = {{{"name", "Color"}, {"type", "Int"}},
                                 {{"name", "Shadow"}, {"type", "Bool"}}};
    nlohmann::json anyState = nlohmann::json::array();
    // One name serves as both the trigger and the state it leads to, so a fired trigger can later
    // be checked by asking for the state of that name.
    for (const char* trigger : {"Tap", "Right", "Wrong"}) {
      parameters.push_back({{"name", trigger}, {"type", "Trigger"}});
      // With a duration of 0 there is no blend to wait for: a single Step after the trigger is
      // enough for InState to see the new state. No transition leads back to "Idle", so the state
      // stays until another trigger fires.
      anyState.push_back({{"to", trigger},
                          {"duration", 0},
                          {"conditions", {{{"mode", "If"}, {"parameter", trigger}}}}});
    }
    const nlohmann::json document = {{"parameters", parameters},
                                     {"clips", {{{"name", "Idle"}, {"length", 1}}}},
                                     {"layers",
                                      {{{"name", "Base Layer"},
                                        {"states",
                                         {{{"name", "Idle"}, {"motion", "Idle"}},
                                          {{"name", "Tap"}, {"motion", "Idle"}},
                                          right,
                                          {{"name", "Wrong"}, {"motion", "Idle"}}}},
                                        {"anyStateTransitions", anyState}}}}};
    const auto animator = object->AddComponent<Platform::Animator>();
    animator->SetRuntimeAnimatorController(
        Platform::AnimatorController::FromJson(document, object->Name()));
    return animator;
  }
  // Pictures of these letters 3 apart on the row y = -3 from x = -6, named Item<i>.
  Ref<MarwenPickIguanaHierarchy> MakeField(const std::vector<std::string>& letters,
                                           bool reactor = true) {
    // What is built here is the template, not the running field. It can be altered through the
    // returned hierarchy until the activity is started.
    const Ref<GameObject> root = CreateObject("Field");
    const auto hierarchy = root->AddComponent<MarwenPickIguanaHierarchy>();
    hierarchy->Lumo = Hero<MarwenHeroWithSignHierarchy>("Lumo", root->Transform());
    hierarchy->TutorialHand = CreateObject("Hand", root->Transform());
    hierarchy->TakeItemSound = clip;
    hierarchy->DropZone =
        Zone("Iguana", IguanaZone, Platform::Vector2(2.0f, 2.0f), root->Transform());
    for (std::size_t i = 0; i < letters.size(); ++i) {
      const std::string name = "Item" + std::to_string(i);
      // The x position is -6 + 3i, so four pictures stand at -6, -3, 0 and 3. The tests rely on
      // these places when they choose drop points clear of the row.
      const Ref<GameObject> object = MakePicture(
          name, Vector3(-6.0f + 3.0f * static_cast<float>(i), -3.0f, 0.0f), root->Transform());
      const auto item = object->AddComponent<MarwenPickIguanaItemHierarchy>();
      item->Root = object->Transform();
      // MakePicture has to have put the Draggable and the SortingGroup on the object already; they
      // are only looked up here, while the animator and the speaker button are added.
      item->DraggableBehaviour = object->GetComponent<Draggable>();
      item->SortingGroup = object->GetComponent<Platform::SortingGroup>();
      item->Animator = ItemAnimator(object, reactor);
      item->Target = letters[i];
      // Colours count from 1 while pictures count from 0, so Item1 gets colour 2.
      item->ColorIndex = static_cast<int>(i) + 1;
      item->SpeakerButton = SpeakerButton(name, object->Transform());
      hierarchy->Items.push_back(item);
    }
    // The activity finds its field by this path, and a later call with the same path puts another
    // field there for the next start.
    commonPack->Put(FieldPath, root);
    return hierarchy;
  }
  static Ref<MarwenPickIguanaActivity> MakeActivity() {
    return LetterActivity<MarwenPickIguanaActivity>("english_drag_1_2_pick_iguana", "F");
  }
  // Returns void because ASSERT_TRUE can only be used in a function that returns nothing. Each
  // picture gets a word of its own, so the log shows which picture spoke.
  void Start(const std::vector<std::string>& letters) {
    MakeField(letters);
    Run(MakeActivity(), Words("Item", letters.size()));
    // The cast gives typed access to the controller; every accessor below goes through this
    // pointer and needs a successful Start first.
    state = std::dynamic_pointer_cast<MarwenPickIguanaActivityState>(activityState);
    ASSERT_TRUE(state && state->Controller());
  }
  MarwenPickIguanaController& Controller() { return *state->Controller(); }
  MarwenPickIguanaItemController& Item(std::size_t i) { return *Controller().Items().at(i); }
  const Ref<MarwenPickIguanaItemHierarchy>& ItemHierarchy(std::size_t i) {
    return Controller().Hierarchy()->Items.at(i);
  }
  Vector3 Where(std::size_t i) { return ItemHierarchy(i)->Root->Position(); }
  int Order(std::size_t i) { return ItemHierarchy(i)->SortingGroup->SortingOrder(); }
  // Reads the state the animator is in now, so a trigger fired in the same frame shows only after
  // a Step.
  bool InState(std::size_t i, const char* name) {
    return ItemHierarchy(i)->Animator->GetCurrentAnimatorStateInfo(0).IsName(name);
  }
  // Grabbed at its centre and let go with its pivot at `point`.
  void DropAt(std::size_t i, const Vector3& point) {
    // The grab point is the picture's present position, so the pivot ends exactly on the given
    // point with no offset between finger and picture.
    DragAndDrop(ItemHierarchy(i)->DraggableBehaviour, Where(i), point);
  }
  void DropInZone(std::size_t i) { DropAt(i, IguanaZone); }
  // The hint's ghost once it shows: a copy of the picture it carries, made where it starts.
  Ref<GameObject> Ghost() { return GhostOf(Controller().Tutorial()); }
  bool HintShows() { return Shows(Controller().Tutorial()); }
  const Ref<Platform::Animator>& Lumo() { return Controller().Hierarchy()->Lumo->HeroAnimator; }

  std::shared_ptr<MarwenPickIguanaActivityState> state;
};

// Letters are compared exactly: with "F" asked for, "f" is as wrong as "S".
TEST_F(MarwenPickIguanaActivityTest, TheItemsTakeTheirLetterColourAndLumoJoinsTheHeroes) {
  Start({"F", "f", "S"});
  EXPECT_TRUE(Item(0).IsTarget());
  EXPECT_FALSE(Item(1).IsTarget()) << "the letter's case matters";
  EXPECT_FALSE(Item(2).IsTarget());
  EXPECT_EQ(ItemHierarchy(1)->Animator->GetInteger("Color"), 2);
  EXPECT_EQ(state->Heroes().size(), 1u) << "Lumo, the room having none";
}

TEST_F(MarwenPickIguanaActivityTest, ThePivotDecidesAndADropOutsideFliesBackWithoutAMistake) {
  // The zone spans x from 3 to 5 and y from 1 to 3. The second pivot lies at x = 2.4, outside,
  // though the picture reaches to 3.4 and covers part of the zone. The third lies at (3.1, 2.9),
  // just within a corner.
  struct Case {
    const char* what;
    Vector3 pivot;
    bool caught;
  };
  // The picture is 2 units wide: at 1.6 from the zone's edge it still overlaps the zone.
  const Case cases[] = {
      {"far away", Vector3(-2.0f, 0.0f, 0.0f), false},
      {"picture over the zone, pivot outside", IguanaZone + Vector3(-1.6f, 0.0f, 0.0f), false},
      {"pivot just inside", IguanaZone + Vector3(-0.9f, 0.9f, 0.0f), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case runs on a new start, and the context is disposed at the end of the round, so no
    // hint timer or mistake count carries over.
    Start({"F", "S", "F"});
    const Vector3 start = Where(0);
    StepSeconds(1.0f);
    DropAt(0, c.pivot);
    EXPECT_LT(Distance(Where(0), c.pivot), 1e-4f) << "the picture follows the finger";
    if (c.caught) {
      // From (3.1, 2.9) to the centre is about 1.27 units, some 0.13 s at 10 units a second, so
      // 0.7 s leaves ample room for the landing.
      StepSeconds(0.7f);
      EXPECT_LT(Distance(Where(0), IguanaZone), 1e-4f);
      EXPECT_TRUE(Item(0).IsCompleted());
    } else {
      // A returning picture is drawn above the resting ones but below a held one, which has 100
      // added instead of 10. Its own order comes back on arrival.
      EXPECT_EQ(Order(0), ItemOrder + 10);
      // Checked twice around the 0.3 s flight: at 0.15 s it must still be away from its place, at
      // 0.32 s it must be there.
      StepSeconds(0.15f);
      EXPECT_GT(Distance(Where(0), start), 0.01f);
      StepSeconds(0.17f);
      EXPECT_LT(Distance(Where(0), start), 1e-4f);
      EXPECT_EQ(Order(0), ItemOrder);
      EXPECT_FALSE(Item(0).IsCompleted());
      EXPECT_EQ(Controller().Mistakes, 0);
      EXPECT_TRUE(Item(0).ShadowEnabled());
      // Together with the 0.32 s already stepped this makes 3.82 s since the drop, and the next
      // step brings it to 4.42 s, so the two checks lie on either side of 4 s.
      StepSeconds(3.5f);
      EXPECT_FALSE(HintShows()) << "4 s after the drop, not before";
      StepSeconds(0.6f);
      EXPECT_TRUE(HintShows());
    }
    context->Dispose();
  }
}

TEST_F(MarwenPickIguanaActivityTest, APressOnAPictureFlyingBackHoldsItUnderTheFinger) {
  Start({"F", "S"});
  // The way home from here to (-3, -3) is about 4.2 units long, so after 0.1 s of the 0.3 s flight
  // the picture is still well short of its place.
  DropAt(1, Vector3(0.0f, 0.0f, 0.0f));
  StepSeconds(0.1f);
  const Vector3 caught = Where(1);
  ASSERT_GT(Distance(caught, Item(1).StartPosition()), 0.1f) << "still on its way";
  const auto& draggable = ItemHierarchy(1)->DraggableBehaviour;
  PressAt(draggable, caught);
  MoveTo(draggable, caught, caught + Vector3(1.0f, 0.0f, 0.0f));
  // Longer than the whole flight back. A tween still running would have carried the picture home
  // by now, so staying at the finger shows that the press ended it.
  StepSeconds(0.5f);
  EXPECT_LT(Distance(Where(1), caught + Vector3(1.0f, 0.0f, 0.0f)), 1e-4f)
      << "the flight back no longer pulls it";
  EXPECT_EQ(Order(1), ItemOrder + 100);
}

TEST_F(MarwenPickIguanaActivityTest, ARightPictureFliesInSaysItsWordAndGoesBehindEverything) {
  Start({"F", "S", "F"});
  const auto& item = ItemHierarchy(2);
  // The press alone raises the picture to the top order; the shadow goes only once the drag has
  // begun.
  PressAt(item->DraggableBehaviour, Where(2));
  EXPECT_EQ(Order(2), ItemOrder + 100);
  MoveTo(item->DraggableBehaviour, Where(2), Vector3(0.0f, 0.0f, 0.0f));
  EXPECT_FALSE(Item(2).ShadowEnabled());
  // Let go 1 unit from the catcher's centre: a flight of 0.1 s at 10 units a second.
  const Vector3 near = IguanaZone + Vector3(0.8f, -0.6f, 0.0f);
  DragTo(item->DraggableBehaviour, Vector3(0.0f, 0.0f, 0.0f), near);
  ReleaseAt(item->DraggableBehaviour, near, true);
  EXPECT_FALSE(Fired(item->Animator, "Tap")) << "a release after a drag is no tap";
  // The flight takes 0.1 s, so 0.07 s is still under way and 0.12 s is past the landing.
  // Completion belongs to the landing, not to the release.
  StepSeconds(0.07f);
  EXPECT_FALSE(Item(2).IsCompleted());
  StepSeconds(0.05f);
  EXPECT_TRUE(Item(2).IsCompleted());
  EXPECT_LT(Distance(Where(2), IguanaZone), 1e-4f);
  // The animator needs this step to enter "Right", whose "ChangeOrder" point then sends the
  // picture to the back.
  Step();
  EXPECT_TRUE(InState(2, "Right"));
  EXPECT_EQ(Order(2), MarwenPickIguanaItemController::BackOrder);
  EXPECT_TRUE(Item(2).ShadowEnabled());
  EXPECT_TRUE(Fired(Lumo(), MarwenHeroController::RightAnswerShort));
  EXPECT_TRUE(Said(WordPath("Item2")));
  EXPECT_FALSE(Said(Right1)) << "only the word for a right picture that is not the last";
  // Item0 also shows an "F" and is still on the field, so the activity is not finished and no
  // ready signal may come.
  EXPECT_EQ(readies, 0);
  // The picture takes no more input.
  TapAt(item->DraggableBehaviour, IguanaZone);
  Step();
  EXPECT_FALSE(InState(2, "Tap"));
  // About 5.6 s after the landing the hint must still be absent; the next 0.6 s crosses the 6 s
  // limit.
  StepSeconds(5.5f);
  EXPECT_FALSE(HintShows());
  StepSeconds(0.6f);
  EXPECT_TRUE(HintShows());
}

TEST_F(MarwenPickIguanaActivityTest, AWrongDropCostsAMistakeAndThenTheHintCarriesOnlyTheLetter) {
  Start({"F", "S", "B", "F"});
  // Before a mistake any picture may ride along: the draw picks the third, a "B".
  Platform::Random::Script({2});
  // A delay of 0 replaces the waiting time, and one Step is enough for the ghost to appear.
  Controller().StartTutorial(0.0f);
  Step();
  ASSERT_TRUE(Ghost());
  EXPECT_LT(Distance(Ghost()->Transform()->Position(), Item(2).StartPosition()), 1e-4f);
  DropInZone(1);
  EXPECT_FALSE(Controller().Tutorial()) << "a press removes the hint";
  Step();
  EXPECT_TRUE(InState(1, "Wrong"));
  EXPECT_EQ(Controller().Mistakes, 1);
  EXPECT_EQ(Controller().ContinuousMistakes, 1);
  EXPECT_TRUE(Fired(Lumo(), MarwenHeroController::WrongAnswer1));
  EXPECT_TRUE(Said(WordPath("Item1")));
  EXPECT_TRUE(Said(Wrong1));
  // The two steps bracket the 3 s delay, at 2.8 s and 3.2 s after the drop.
  StepSeconds(2.8f);
  EXPECT_FALSE(HintShows());
  StepSeconds(0.4f);
  ASSERT_TRUE(HintShows()) << "3 s after a wrong picture";
  // From now on the draw is among the pictures of the letter only.
  for (const auto& [draw, carried] : {std::pair{0, 0u}, std::pair{1, 3u}}) {
    Platform::Random::Script({draw});
    Controller().StartTutorial(0.0f);
    Step();
    ASSERT_TRUE(Ghost());
    EXPECT_LT(Distance(Ghost()->Transform()->Position(), Item(carried).StartPosition()), 1e-4f);
  }
}

TEST_F(MarwenPickIguanaActivityTest, ATapSaysTheWordFiresTapAndBringsTheHintBackAfterFourSeconds) {
  Start({"F", "S"});
  // Nothing has been touched yet, so this is the hint that comes by itself after the start.
  StepSeconds(6.5f);
  ASSERT_TRUE(HintShows());
  const auto& item = ItemHierarchy(1);
  PressAt(item->DraggableBehaviour, Where(1));
  EXPECT_FALSE(Controller().Tutorial()) << "the press removes the hint";
  // The false flag tells the release that no drag took place, which is what makes it a tap.
  ReleaseAt(item->DraggableBehaviour, Where(1), false);
  Step();
  EXPECT_TRUE(InState(1, "Tap"));
  EXPECT_TRUE(Said(WordPath("Item1")));
  EXPECT_EQ(Controller().Mistakes, 0);
  EXPECT_FALSE(Item(1).IsCompleted());
  StepSeconds(3.8f);
  EXPECT_FALSE(HintShows());
  StepSeconds(0.3f);
  EXPECT_TRUE(HintShows());
  // The speaker button says the word too.
  ClearLog();
  Press(item->SpeakerButton->SimpleDraggableBehaviour);
  Release(item->SpeakerButton->SimpleDraggableBehaviour);
  Step();
  EXPECT_TRUE(Said(WordPath("Item1")));
}

TEST_F(MarwenPickIguanaActivityTest, TheLastRightPictureShrinksTheOthersAndCompletesSixSecondsOn) {
  Start({"F", "S", "F", "B"});
  // Dropped exactly on the zone's centre, the picture has no distance left to fly, so one Step is
  // enough to complete it.
  DropInZone(0);
  Step();
  DropInZone(2);
  Step();
  ASSERT_TRUE(Item(2).IsCompleted());
  EXPECT_EQ(readies, 1);
  EXPECT_TRUE(RightReaction(Lumo()));
  EXPECT_TRUE(Said(Right1));
  EXPECT_FALSE(Controller().Tutorial());
  // Completion is set before the shrinking has finished: the scale is still above zero here and
  // reaches zero within the next half second.
  EXPECT_TRUE(Item(1).IsCompleted() && Item(3).IsCompleted()) << "hidden at once";
  EXPECT_GT(ItemHierarchy(1)->Root->LocalScale().x, 0.0f);
  StepSeconds(0.5f);
  EXPECT_EQ(ItemHierarchy(1)->Root->LocalScale(), Vector3::Zero());
  EXPECT_EQ(ItemHierarchy(3)->Root->LocalScale(), Vector3::Zero());
  EXPECT_EQ(Controller().Mistakes, 0) << "the shrunk pictures cost nothing";
  // 5.7 s after the ready signal there must be no result yet; at 6.1 s there must be exactly one.
  StepSeconds(5.2f);
  EXPECT_TRUE(results.empty());
  StepSeconds(0.4f);
  ASSERT_EQ(results.size(), 1u) << "6 s after the ready signal";
  EXPECT_TRUE(results.front().Successful);
  EXPECT_EQ(results.front().Mistakes, 0);
}

// Two ways to have no right picture: letters that do not match, "f" among them, and a field with
// no pictures at all.
TEST_F(MarwenPickIguanaActivityTest, APlayFieldWithNoPictureOfTheLetterOffersThePassAtOnce) {
  for (const std::vector<std::string>& letters :
       {std::vector<std::string>{"S", "f"}, std::vector<std::string>{}}) {
    ClearLog();
    // The counter belongs to the fixture and the loop starts the activity twice, so it is set back
    // for the check to count this round alone.
    readies = 0;
    Start(letters);
    EXPECT_TRUE(ExpectLog("has no picture of the letter F"));
    EXPECT_EQ(readies, 1);
    // Longer than the wait after which an untouched field showed its hint in the tap test, so the
    // absence checked next is not merely a matter of time.
    StepSeconds(7.0f);
    EXPECT_FALSE(Controller().Tutorial());
    context->Signals().InvokePassButtonClicked();
    EXPECT_EQ(results.size(), 1u);
    results.clear();
    context->Dispose();
  }
}

TEST_F(MarwenPickIguanaActivityTest, AMissingTemplateOrSceneComponentFailsTheStartNamingIt) {
  // Every case puts its own field in the pack just before its start. Only the last one changes the
  // path, so it needs no field and its spoil step does nothing.
  struct Case {
    const char* what;
    std::function<void()> spoil;
    std::string named;
    const char* objectTemplate = FieldPath;
  };
  const Case cases[] = {
      {"no hierarchy", [this] { commonPack->Put(FieldPath, CreateObject("Bare")); },
       "MarwenPickIguanaHierarchy"},
      {"no catch area", [this] { MakeField({"F"})->DropZone = nullptr; }, "DropZone"},
      {"no animator",
       [this] {
         // The second picture is spoiled, not the first, so the message has to name the picture at
         // fault to match "Item1".
         MakeField({"F", "S"})->Items[1]->Animator = nullptr;
       },
       "Item1 has no Animator"},
      {"no reactor", [this] { MakeField({"F"}, false); }, "ChangeOrder"},
      {"no object template", [] {}, "Assets/Nowhere.prefab", "Assets/Nowhere.prefab"},
  };
  // One context serves all cases. The states come straight from its factory and are started by
  // hand, outside the state machine, so the exception reaches the test.
  context = std::make_shared<LevelMarwenStateContext>(provider, MakeLevel({MakeActivity()}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.spoil();
    const auto activity = MakeActivity();
    activity->ObjectPrefab = Quarn::Engine::AssetReference<GameObject>(c.objectTemplate);
    auto failing = context->MarwenActivityStateFactory().CreateState(activity);
    try {
      // Start must throw. Getting past it is recorded as a failure, and the remaining cases still
      // run.
      failing->Start();
      ADD_FAILURE() << "started";
    } catch (const Base::Exception& error) {
      EXPECT_NE(error.Message().find(c.named), std::string::npos) << error.Message();
    }
    // Disposing has to work on a state whose start broke off part way, with some of its parts
    // never set.
    failing->Dispose();
  }
}

TEST_F(MarwenPickIguanaActivityTest, ADisposedActivityLeavesNoTweenTimerPlaybackOrObject) {
  // Taken before the start, so the later comparison counts only the tweens this activity has
  // added.
  const int tweensBefore = Platform::Tweens::TotalActiveTweens();
  Start({"F", "S", "F"});
  StepSeconds(6.6f);
  ASSERT_TRUE(HintShows());
  // Leaves much in progress at once: Item1 is 0.1 s into its 0.3 s flight back, and Item0 has just
  // been caught, with its word and the next hint to follow.
  DropAt(1, Vector3(0.0f, 0.0f, 0.0f));
  DropInZone(0);
  StepSeconds(0.1f);
  const Ref<GameObject> clone = Controller().Hierarchy()->GameObject();
  context->StateMachine().Stop();
  // Destroyed objects go away as frames pass; the reference taken above then tests as false.
  Step(2);
  EXPECT_FALSE(clone);
  EXPECT_EQ(Platform::Tweens::TotalActiveTweens(), tweensBefore);
  EXPECT_FALSE(player->PreviousConversation());
  // Longer than the 6 s completion and hint delays, so a timer left behind would have fired by
  // now.
  StepSeconds(8.0f);
  EXPECT_TRUE(results.empty());
}

// ---- the shipped level ----

using EnglishDragShippedTest = EditionTest;

TEST_F(EnglishDragShippedTest, PickIguanaAndChooseFoodPlayOnTheirShippedFieldsToTheResult) {
  PrepareShipped();
  Start("marwen_english");
  ASSERT_TRUE(Provider() && Provider()->MarwenDescription());
  SectionRef section;
  for (const auto& candidate : Provider()->MarwenDescription()->Sections)
    if (candidate->Id == "english_drag") section = candidate;
  ASSERT_TRUE(section);
  Controller()->InvokeStartSection(section);
  Step();
  Controller()->InvokeStartLevel(section, section->Levels.at(0));
  Wait(1.0f);
  const auto level = std::dynamic_pointer_cast<LevelMarwenState>(Controller()->CurrentState());
  ASSERT_TRUE(level && level->Context());
  // Asks the state machine anew on each call, because the current state changes as activities end.
  const auto current = [&] { return level->Context()->StateMachine().State(); };
  // The level's other activities are passed.
  const auto passUntil = [&](auto found) {
    // At most ten passes are made, and the loop also ends when no state is left. If the wanted
    // activity never comes, the assertion after the call fails and the test does not hang.
    for (int i = 0; i < 10 && current() && !found(); ++i) {
      level->Context()->Signals().InvokePassButtonClicked();
      Wait(0.5f);
    }
  };
  using Activities::ChooseFood::MarwenChooseFoodActivityState;
  passUntil([&] { return std::dynamic_pointer_cast<MarwenPickIguanaActivityState>(current()); });
  const auto iguana = std::dynamic_pointer_cast<MarwenPickIguanaActivityState>(current());
  ASSERT_TRUE(iguana && iguana->Controller());
  // The shipped level's camera turns screen points into world points: the pictures are moved
  // by their own entry operations, given the screen points of their world points.
  const auto camera = Provider()->Camera();
  ASSERT_TRUE(camera);
  // Follows the order of a real gesture: down, begin, drag, end, up, the last with true for a
  // release after a drag. Depth is set to 0, as a pointer has only x and y.
  const auto drop = [&](Activities::LetterPickDragItem& item, const Vector3& world) {
    const Vector3 from = camera->WorldToScreenPoint(item.StartPosition());
    const Vector3 to = camera->WorldToScreenPoint(world);
    item.OnHandlePointerDown(Vector3(from.x, from.y, 0.0f));
    item.OnHandleBeginDrag(Vector3(from.x, from.y, 0.0f));
    item.OnHandleDrag(Vector3(to.x, to.y, 0.0f));
    item.OnHandleEndDrag(Vector3(to.x, to.y, 0.0f));
    item.OnHandlePointerUp(Vector3(to.x, to.y, 0.0f), true);
  };
  const Vector3 zone = iguana->Controller()->Hierarchy()->DropZone->Transform()->Position();
  int mistakes = 0;
  for (const auto& item : iguana->Controller()->Items()) {
    // The counter moves only for wrong pictures, since the right side is skipped for targets. The
    // first wrong one is dropped and later ones are passed over. That wrong picture must come
    // before the last target in the list, as the others are completed once the last target lands.
    if (!item->IsTarget() && mistakes++ > 0) continue;
    drop(*item, zone);
    Wait(1.0f);
  }
  EXPECT_EQ(iguana->Controller()->Mistakes, 1);
  EXPECT_TRUE(Logged("Loaded at path Assets/AssetBundle/Marwen/PickIguana/Voices/English/"));
  // Longer than the 6 s between the last right picture and completion, so the next activity should
  // be current.
  Wait(6.5f);
  const auto food = std::dynamic_pointer_cast<MarwenChooseFoodActivityState>(current());
  ASSERT_TRUE(food && food->Controller()) << "the next activity";
  const Vector3 mouth = food->Controller()->Hierarchy()->Panda->FeedZone->Transform()->Position();
  // Set back so that this field too gets one wrong picture, under the same rule as above.
  mistakes = 0;
  for (const auto& item : food->Controller()->Items()) {
    if (!item->IsTarget() && mistakes++ > 0) continue;
    drop(*item, mouth);
    Wait(1.0f);
  }
  EXPECT_EQ(food->Controller()->Mistakes, 1);
  EXPECT_TRUE(Logged("Loaded at path Assets/AssetBundle/Marwen/ChooseFood/Voices/English/"));
  Wait(6.5f);
  passUntil([&] { return level->ResultViewController() != nullptr; });
  EXPECT_TRUE(level->ResultViewController()) << "the result view after the last activity";
  // Polls every half second for up to 10 s and stops as soon as the line is logged; the check
  // after the loop decides the outcome.
  for (int i = 0; i < 20 && !Logged("Level completed english_drag.english_drag_1"); ++i) Wait(0.5f);
  EXPECT_TRUE(Logged("Level completed english_drag.english_drag_1"));
  // Looks over the whole run, so a sound that failed to load in any activity on the way fails the
  // test.
  EXPECT_FALSE(Logged("Error loading AudioClip"));
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
