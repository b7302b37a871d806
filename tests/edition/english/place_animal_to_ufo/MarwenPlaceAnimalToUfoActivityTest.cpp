// The place-animal-to-UFO activity on a play field built here: animals on a row below, UFOs with
// 2 × 2 catch areas above. A tap or a drop beside the UFOs sends the animal back (0.5 s, the hint
// after 6 s, no mistake), a grab stops a return, a wrong animal shrinks on arrival and costs a
// mistake (hint after 3 s, the UFO free), a right one is taken in and counts 3 s later, a busy
// UFO takes no other, the last right one ends the play (UFOs fly, ready, completed 6 s later),
// fields it cannot play and a disposed activity leaving nothing behind.

#include "edition/english/place_animal_to_ufo/MarwenPlaceAnimalToUfoActivity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Errors.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/CircleCollider2D.h"
#include "platform/render/SortingGroup.h"
#include "tests/edition/english/UfoStickerFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using namespace Activities::PlaceAnimalToUfo;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;

// Each play test lays out a field, stores it in the common pack under the path the activity refers
// to, and runs the activity, so the field has to be stored before the start. Drags go through the
// draggable on an animal's body, StepSeconds moves the clock, and the outcome is read from the
// controllers, the fired animator triggers, the spoken clips and the fixture's readies and
// results. Waits are chosen in pairs, one ending just before a limit and one just after it, so a
// changed duration fails on the side it moved to. The tests of a failing start create the state
// straight from the context's factory, because Start expects a controller to exist.
constexpr int BaseOrder = 10;

// Animals and UFOs are addressed by index throughout, and an index is the position in the list
// given to Start. Controller() and the helpers built on it work only after Start has filled
// `state`.
class MarwenPlaceAnimalToUfoActivityTest : public UfoStickerTest {
 protected:
  static Vector3 AnimalAt(std::size_t i) { return Vector3(3.0f * static_cast<float>(i), -3, 0); }
  // UFOs stand 4 apart and their zones are 2 wide, so zones do not overlap: UFO 0 covers x from -1
  // to 1 and UFO 1 from 3 to 5, both at y from 2 to 4. A drop at a UFO's centre can therefore hit
  // one zone at most.
  static Vector3 UfoAt(std::size_t i) { return Vector3(4.0f * static_cast<float>(i), 3, 0); }
  static std::string Name(std::size_t i) { return "Animal" + std::to_string(i); }

  // Takes one target per animal. An animal counts as right when its target equals the activity's,
  // which is "M" in MakeActivity, so {"M", "P"} gives one right and one wrong animal.
  Ref<GameObject> MakeField(const std::vector<std::string>& targets, std::size_t ufos) {
    const Ref<GameObject> root = CreateObject("Field");
    const auto hierarchy = root->AddComponent<MarwenPlaceAnimalToUfoHierarchy>();
    const Ref<GameObject> commonObject = CreateObject("Common", root->Transform());
    const auto common = commonObject->AddComponent<MarwenPlaceAnimalToUfoCommonHierarchy>();
    hierarchy->CommonHierarchy = common;
    common->HeroWithSign = Hero<MarwenHeroWithSignHierarchy>("Lumo", root->Transform());
    common->TutorialHand = CreateObject("Hand", root->Transform());
    common->AudioSource = commonObject->AddComponent<Platform::AudioSource>();
    // All four effects share one clip, so a test cannot tell by the clip which of them sounded.
    common->TakeStickerAudioClip = common->ObjectDisappearanceAudioClip =
        common->UfoFlyAwayAudioClip = common->UfoBlinkingClip = clip;
    for (std::size_t i = 0; i < ufos; ++i) {
      const Ref<GameObject> object = CreateObject("Ufo" + std::to_string(i), root->Transform());
      object->Transform()->SetPosition(UfoAt(i));
      const auto ufo = object->AddComponent<MarwenPlaceAnimalToUfoUfoHierarchy>();
      ufo->Animator = AnimatorWith(object, {"Busy", "Fly"});
      const auto zone = object->AddComponent<Platform::BoxCollider2D>();
      zone->SetSize(Platform::Vector2(2, 2));
      ufo->ZoneCollider2D = zone;
      ufo->ItemAnchor = CreateObject("Anchor", object->Transform())->Transform();
      // The anchor sits half a unit below the UFO's centre, so an animal that flew to the anchor
      // is told apart from one left where it was dropped.
      ufo->ItemAnchor->SetLocalPosition(Vector3(0, -0.5f, 0));
      ufo->Circle = CreateWith<Platform::SpriteRenderer>("Circle", object->Transform());
      common->UfoHierarchies.push_back(ufo);
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
      const Ref<GameObject> object = CreateObject(Name(i), root->Transform());
      object->Transform()->SetPosition(AnimalAt(i));
      const auto item = object->AddComponent<MarwenPlaceAnimalToUfoItemHierarchy>();
      const Ref<GameObject> body = CreateObject("Body", object->Transform());
      // The body is a child of the animal's object and carries the draggable, the collider and the
      // sorting group.
      item->BodyTransform = body->Transform();
      item->SimpleDraggableBehaviour =
          body->AddComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
      body->AddComponent<Platform::CircleCollider2D>()->SetRadius(0.5f);
      item->SortingGroup = body->AddComponent<Platform::SortingGroup>();
      item->SortingGroup->SetSortingOrder(BaseOrder);
      item->Animator = AnimatorWith(body, {"Action"});
      item->Sticker = CreateWith<Platform::SpriteRenderer>("Sticker", body->Transform());
      item->Target = targets[i];
      // The clip path is built from the animal's name, which lets a test ask with
      // Said(WordPath(Name(i))) whether this very animal was spoken.
      item->CompleteConversation = {MarwenConversationPlayer::ClipReference(WordPath(Name(i)))};
      item->SpeakerButtonHierarchy = SpeakerButton(Name(i), object->Transform());
      hierarchy->ItemHierarchies.push_back(item);
    }
    commonPack->Put(FieldPath, root);
    return root;
  }
  Ref<MarwenPlaceAnimalToUfoActivity> MakeActivity() {
    const auto activity = Platform::Object::CreateAsset<MarwenPlaceAnimalToUfoActivity>();
    // The id is repeated as a literal in the test of failing starts, which looks for it in the
    // error message; change both together.
    activity->Id = "english_drag_1_4_place_animal_to_ufo";
    activity->MaxMistakes = 1;
    activity->EnvironmentPrefab = Quarn::Engine::AssetReference<GameObject>(RoomPath);
    activity->ObjectPrefabs = {Quarn::Engine::AssetReference<GameObject>(FieldPath)};
    activity->Target = "M";
    return activity;
  }
  // The ASSERT here leaves only this helper when it fails; the calling test goes on and would then
  // use an empty `state`.
  void Start(const std::vector<std::string>& targets, std::size_t ufos) {
    MakeField(targets, ufos);
    std::vector<std::string> words;
    for (std::size_t i = 0; i < targets.size(); ++i) words.push_back(Name(i));
    Run(MakeActivity(), words);
    state = std::dynamic_pointer_cast<MarwenPlaceStickerActivityState>(activityState);
    ASSERT_TRUE(state && state->Controller());
  }
  MarwenPlaceAnimalToUfoController& Controller() { return *state->Controller(); }
  MarwenPlaceAnimalToUfoItemController& Animal(std::size_t i) {
    return *Controller().Items().at(i);
  }
  MarwenPlaceAnimalToUfoUfoController& Ufo(std::size_t i) { return *Controller().Ufos().at(i); }
  Vector3 Body(std::size_t i) { return Animal(i).Transform()->Position(); }
  int Order(std::size_t i) { return Animal(i).Hierarchy()->SortingGroup->SortingOrder(); }
  // The drag begins at the body's present position, not at its home, so an animal can be picked up
  // again after it has moved.
  void DragAnimal(std::size_t i, const Vector3& to) {
    DragFromTo(Animal(i).Hierarchy()->SimpleDraggableBehaviour, Body(i), to);
  }
  void DragIntoUfo(std::size_t animal, std::size_t ufo) { DragAnimal(animal, UfoAt(ufo)); }
  // The hint's hand is on screen.
  bool HandShown() {
    // A tutorial can exist while its hand is still hidden during the wait, so a non-null
    // Tutorial() is not enough. The cast gives null for no tutorial as well as for one of another
    // kind, and both count as not shown.
    const auto hint =
        std::dynamic_pointer_cast<MarwenDragTutorialController>(Controller().Tutorial());
    return hint && hint->TutorialHand() && hint->TutorialHand()->ActiveSelf();
  }
  const Ref<Platform::Animator>& Lumo() {
    return Controller().Hierarchy()->CommonHierarchy->HeroWithSign->HeroAnimator;
  }

  std::shared_ptr<MarwenPlaceStickerActivityState> state;
};

// The drop at (-4, 0) is well outside UFO 0's zone, whose left edge is at x = -1 and lower edge at
// y = 2.
TEST_F(MarwenPlaceAnimalToUfoActivityTest, ADropBesideTheUfosFliesBackAndHintsAfterSixSeconds) {
  Start({"M", "P"}, 1);
  StepSeconds(6.1f);
  ASSERT_TRUE(HandShown()) << "the first hint after 6 s";
  EXPECT_FALSE(PressAt(Animal(0).Hierarchy()->SimpleDraggableBehaviour, Body(0)))
      << "the first movement drags";
  EXPECT_FALSE(Controller().Tutorial()) << "a press stops the hint";
  // While held, the animal is sorted 500 above its own order, 510 here; the order is back to 10
  // once it is home.
  EXPECT_EQ(Order(0), BaseOrder + 500);
  DragAnimal(0, Vector3(-4, 0, 0));
  EXPECT_TRUE(Vector3::Distance(Body(0), Vector3(-4, 0, 0)) < 1e-4f) << "follows the finger";
  StepSeconds(0.25f);
  EXPECT_GT(Vector3::Distance(Body(0), AnimalAt(0)), 0.1f);
  StepSeconds(0.3f);
  EXPECT_LT(Vector3::Distance(Body(0), AnimalAt(0)), 1e-4f) << "back in 0.5 s";
  EXPECT_EQ(Order(0), BaseOrder);
  EXPECT_EQ(Controller().Mistakes, 0);
  ASSERT_TRUE(Controller().Tutorial()) << "the hint restarts";
  // The return has already used 0.55 s since the drop, so this wait ends at 5.75 s and the next
  // one at 6.15 s, on either side of the 6 s.
  StepSeconds(5.2f);
  EXPECT_FALSE(HandShown());
  StepSeconds(0.4f);
  EXPECT_TRUE(HandShown()) << "6 s after the drop";
}

// Covers a press during the return flight and a release without movement, which sends the animal
// home but, unlike a drop, brings no new hint.
TEST_F(MarwenPlaceAnimalToUfoActivityTest, AGrabStopsAReturnWhereItIsAndATapSendsItBack) {
  Start({"M", "P"}, 1);
  DragAnimal(0, Vector3(-4, 0, 0));
  StepSeconds(0.25f);
  const Vector3 halfway = Body(0);
  PressAt(Animal(0).Hierarchy()->SimpleDraggableBehaviour, halfway);
  // With the 0.25 s already flown this makes 0.65 s, longer than the whole return, so a tween
  // still running would have brought the animal home by now.
  StepSeconds(0.4f);
  EXPECT_LT(Vector3::Distance(Body(0), halfway), 1e-4f) << "the return stopped at the press";
  ReleaseAt(Animal(0).Hierarchy()->SimpleDraggableBehaviour, halfway);
  EXPECT_FALSE(Controller().Tutorial()) << "a tap does not restart the hint";
  StepSeconds(0.55f);
  EXPECT_LT(Vector3::Distance(Body(0), AnimalAt(0)), 1e-4f) << "a tap sends it back in 0.5 s";
  EXPECT_FALSE(Controller().Tutorial());
  EXPECT_EQ(Controller().Mistakes, 0);
}

// The flight to the anchor takes 0.5 s, and the checks at 0.45 s and 0.55 s show that the mistake
// is counted at its end and not at the drop.
TEST_F(MarwenPlaceAnimalToUfoActivityTest, AWrongAnimalShrinksOnArrivalCostsAMistakeUfoStaysFree) {
  Start({"M", "P", "M"}, 2);
  DragIntoUfo(1, 0);
  EXPECT_TRUE(Animal(1).AttachedToUfo());
  StepSeconds(0.45f);
  EXPECT_EQ(Controller().Mistakes, 0) << "judged on arrival";
  StepSeconds(0.1f);
  EXPECT_LT(Vector3::Distance(Body(1), Ufo(0).Position()), 1e-3f) << "flew to the anchor";
  EXPECT_TRUE(Animal(1).IsCompleted());
  EXPECT_EQ(Controller().Mistakes, 1);
  EXPECT_EQ(Controller().ContinuousMistakes, 1);
  EXPECT_TRUE(Fired(Lumo(), MarwenHeroController::WrongAnswer1));
  EXPECT_TRUE(Said(Wrong1));
  EXPECT_FALSE(Ufo(0).IsBusy()) << "the UFO stays free";
  EXPECT_FALSE(Fired(Ufo(0).Hierarchy()->Animator, "Busy"));
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(Animal(1).Transform()->LocalScale().x, 0.0f) << "shrunk in 0.5 s";
  // The mistake fell at 0.5 s after the drop. This wait ends at 3.45 s, 2.95 s after it, and the
  // next at 3.65 s, 3.15 s after it.
  StepSeconds(2.4f);
  EXPECT_FALSE(HandShown());
  StepSeconds(0.2f);
  EXPECT_TRUE(HandShown()) << "the hint 3 s after the mistake";
}

// Arrival and completion are separate moments: at 0.5 s the UFO becomes busy and the word is
// spoken, while the animal is completed and the hero reacts at 3.5 s.
TEST_F(MarwenPlaceAnimalToUfoActivityTest, ARightAnimalIsTakenInAndCountsThreeSecondsLater) {
  Start({"M", "P", "M"}, 2);
  DragIntoUfo(0, 1);
  StepSeconds(0.55f);
  EXPECT_TRUE(Ufo(1).IsBusy());
  EXPECT_TRUE(Fired(Ufo(1).Hierarchy()->Animator, "Busy"));
  EXPECT_FALSE(Ufo(1).Hierarchy()->Circle->Enabled());
  // The animal is re-parented to the anchor, so it moves along with the UFO from here on.
  EXPECT_EQ(Animal(0).Transform()->Parent(), Ufo(1).Hierarchy()->ItemAnchor);
  EXPECT_TRUE(Fired(Animal(0).Hierarchy()->Animator, "Action"));
  EXPECT_FALSE(Animal(0).Hierarchy()->Sticker->Enabled());
  EXPECT_TRUE(Said(WordPath(Name(0))));
  EXPECT_FALSE(Animal(0).IsCompleted());
  // This ends at 3.45 s after the drop, 2.95 s after the arrival; the next wait passes the 3 s.
  StepSeconds(2.9f);
  EXPECT_FALSE(Fired(Lumo(), MarwenHeroController::RightAnswerShort));
  StepSeconds(0.2f);
  EXPECT_TRUE(Animal(0).IsCompleted()) << "3 s after its arrival";
  EXPECT_TRUE(Fired(Lumo(), MarwenHeroController::RightAnswerShort));
  // Animal 2 is also right and still on the field, so the play is not over.
  EXPECT_EQ(readies, 0);
  EXPECT_EQ(Controller().Mistakes, 0);
  StepSeconds(6.1f);
  ASSERT_TRUE(HandShown()) << "the hint 6 s later";
  const auto hint =
      std::dynamic_pointer_cast<MarwenDragTutorialController>(Controller().Tutorial());
  // Animal 0 now hangs at UFO 1, so a hand more than 1 away from it is not starting there. UFO 0
  // is free and animal 2 is still to be placed, which leaves the hint something to show.
  EXPECT_GT(Vector3::Distance(hint->TutorialHand()->Transform()->Position(), Body(0)), 1.0f)
      << "never from an animal in a UFO";
}

// A UFO becomes busy when a right animal arrives, not when one is dropped on it. Both halves of
// the test follow from that: a drop after the arrival is refused, and a second drop during the
// flight is accepted.
TEST_F(MarwenPlaceAnimalToUfoActivityTest, ABusyUfoTakesNoOtherAndOneFreeUfoTakesTwoQuickDrops) {
  Start({"M", "M", "M", "P"}, 3);
  DragIntoUfo(0, 0);
  StepSeconds(0.6f);
  ASSERT_TRUE(Ufo(0).IsBusy());
  DragIntoUfo(1, 0);
  EXPECT_FALSE(Animal(1).AttachedToUfo()) << "tested against the next UFOs, none there";
  StepSeconds(0.6f);
  EXPECT_LT(Vector3::Distance(Body(1), AnimalAt(1)), 1e-4f);
  DragIntoUfo(1, 1);
  StepSeconds(0.2f);
  DragIntoUfo(2, 1);
  EXPECT_TRUE(Animal(2).AttachedToUfo()) << "still free until the first arrives";
  // By now 0.8 s have passed since animal 1's drop and 0.6 s since animal 2's, so both flights of
  // 0.5 s are over.
  StepSeconds(0.6f);
  EXPECT_EQ(Animal(1).Transform()->Parent(), Ufo(1).Hierarchy()->ItemAnchor);
  EXPECT_EQ(Animal(2).Transform()->Parent(), Ufo(1).Hierarchy()->ItemAnchor);
}

// The end is decided at the drop of the last right animal: input is cut and the leftover animal
// shrinks at once, but ready waits until that animal has arrived and been counted.
TEST_F(MarwenPlaceAnimalToUfoActivityTest, TheLastRightAnimalEndsThePlayAndTheUfosFlyAway) {
  Start({"M", "P", "M"}, 2);
  DragIntoUfo(0, 0);
  // Past 3.5 s, so the first animal is completed before the last one is dropped.
  StepSeconds(3.6f);
  DragIntoUfo(2, 1);
  EXPECT_FALSE(Animal(1).Hierarchy()->SimpleDraggableBehaviour->PointerDown.HasSubscribers())
      << "the others take no more input";
  StepSeconds(0.55f);
  EXPECT_FLOAT_EQ(Animal(1).Transform()->LocalScale().x, 0.0f) << "shrunk at once, in 0.5 s";
  EXPECT_FALSE(Animal(1).IsCompleted());
  // Ready falls at 0.5 + 3 = 3.5 s after the drop. This wait ends at 3.45 s and the next at 3.55
  // s.
  StepSeconds(2.9f);
  EXPECT_EQ(readies, 0);
  StepSeconds(0.1f);
  EXPECT_EQ(readies, 1) << "3 s after the last arrival";
  for (std::size_t i = 0; i < 2; ++i) EXPECT_TRUE(Fired(Ufo(i).Hierarchy()->Animator, "Fly"));
  EXPECT_TRUE(RightReaction(Lumo()));
  EXPECT_TRUE(Said(Right1));
  EXPECT_FALSE(Controller().Tutorial());
  StepSeconds(5.9f);
  EXPECT_TRUE(results.empty());
  StepSeconds(0.2f);
  ASSERT_EQ(results.size(), 1u) << "completed 6 s after ready";
  EXPECT_TRUE(results[0].Successful);
  EXPECT_EQ(results[0].Mistakes, 0);
}

// Animal 0 is dropped at 0 s and counts at 3.5 s; animal 1 is dropped at 1 s and counts at 4.5 s.
// The check at 3.6 s falls between the two, when a right animal has just been counted but both
// UFOs are taken.
TEST_F(MarwenPlaceAnimalToUfoActivityTest, NoHintWhileEveryUfoIsBusyAndRightAnimalsSettle) {
  Start({"M", "M", "P"}, 2);
  DragIntoUfo(0, 0);
  StepSeconds(1.0f);
  DragIntoUfo(1, 1);
  StepSeconds(2.6f);
  ASSERT_TRUE(Animal(0).IsCompleted());
  ASSERT_FALSE(Animal(1).IsCompleted());
  EXPECT_FALSE(Controller().Tutorial()) << "no free UFO to show";
}

// Two fields that cannot be played out: three right animals for two UFOs, and no right animal at
// all. Ready is raised during the start, before any time is stepped, and the pass button then
// gives the result.
TEST_F(MarwenPlaceAnimalToUfoActivityTest, AFieldThatCannotBeFinishedOffersThePassAtOnce) {
  struct Case {
    std::vector<std::string> targets;
    std::size_t ufos;
  };
  for (const Case& c : {Case{{"M", "M", "M"}, 2}, Case{{"P", "D"}, 2}}) {
    ClearLog();
    readies = 0;
    Start(c.targets, c.ufos);
    EXPECT_TRUE(ExpectLog("UFOs"));
    EXPECT_EQ(readies, 1);
    // Longer than the 6 s after which a playable field shows its first hint.
    StepSeconds(7.0f);
    EXPECT_FALSE(Controller().Tutorial());
    context->Signals().InvokePassButtonClicked();
    EXPECT_EQ(results.size(), 1u);
    results.clear();
    // The next round builds a new context and puts a new field under the same path, so this one is
    // disposed first; readies, results and the log are reset for the same reason.
    context->Dispose();
  }
}

// Each case expects a different name in the message: the component the template lacks, the path
// that cannot be found, or the activity's id when it lists no prefab at all.
TEST_F(MarwenPlaceAnimalToUfoActivityTest, AMissingTemplateOrSceneComponentFailsTheStartNamingIt) {
  commonPack->Put(FieldPath, CreateObject("Bare"));
  context = std::make_shared<LevelMarwenStateContext>(provider, MakeLevel({MakeActivity()}));
  struct Case {
    std::vector<std::string> prefabs;
    std::string named;
  };
  for (const Case& c : {Case{{FieldPath}, "MarwenPlaceAnimalToUfoHierarchy"},
                        Case{{"Assets/Nowhere.prefab"}, "Assets/Nowhere.prefab"},
                        Case{{}, "english_drag_1_4_place_animal_to_ufo"}}) {
    const auto activity = MakeActivity();
    // MakeActivity already lists FieldPath, so without this the empty case would have a prefab and
    // the second case would have two.
    activity->ObjectPrefabs.clear();
    for (const auto& path : c.prefabs)
      activity->ObjectPrefabs.emplace_back(Quarn::Engine::AssetReference<GameObject>(path));
    auto failing = context->MarwenActivityStateFactory().CreateState(activity);
    // EXPECT_THROW would check the type alone; the message is needed here, so the exception is
    // caught by hand and a start that succeeds is reported as a failure.
    try {
      failing->Start();
      ADD_FAILURE() << "started with " << c.named;
    } catch (const Base::Exception& error) {
      EXPECT_NE(error.Message().find(c.named), std::string::npos) << error.Message();
    }
    failing->Dispose();
  }
}

TEST_F(MarwenPlaceAnimalToUfoActivityTest, AFieldWithoutAnAnimalsColliderFailsTheStart) {
  // MakeField returns the same object it stored in the pack, so a collider removed from it is gone
  // from the template before the activity starts.
  const Ref<GameObject> field = MakeField({"M"}, 1);
  Platform::Object::DestroyImmediate(field->GetComponent<MarwenPlaceAnimalToUfoHierarchy>()
                                         ->ItemHierarchies[0]
                                         ->BodyTransform->GameObject()
                                         ->GetComponent<Platform::CircleCollider2D>());
  context = std::make_shared<LevelMarwenStateContext>(provider, MakeLevel({MakeActivity()}));
  auto failing = context->MarwenActivityStateFactory().CreateState(MakeActivity());
  EXPECT_THROW(failing->Start(), Base::InvalidOperationException);
  failing->Dispose();
}

TEST_F(MarwenPlaceAnimalToUfoActivityTest, ADisposedActivityLeavesNoTweenTimerPlaybackOrObject) {
  // Taken before the start, so tweens that belong to the fixture do not count against the
  // activity.
  const int tweensBefore = Platform::Tweens::TotalActiveTweens();
  Start({"M", "P", "M"}, 2);
  // Past 6 s, so the first hint has already begun before the drags.
  StepSeconds(6.5f);
  DragIntoUfo(0, 0);
  DragAnimal(1, Vector3(-4, 0, 0));
  // Stops the activity with animal 0 still flying to its UFO and animal 1 still returning, as both
  // flights take 0.5 s.
  StepSeconds(0.1f);
  // The reference is taken while the controller is still alive; after the stop it reads false once
  // the object is destroyed.
  const Ref<GameObject> clone = Controller().Hierarchy()->GameObject();
  context->StateMachine().Stop();
  Step(2);
  EXPECT_FALSE(clone);
  EXPECT_EQ(Platform::Tweens::TotalActiveTweens(), tweensBefore);
  EXPECT_FALSE(player->PreviousConversation());
  // Longer than the 0.5 s flight, the 3 s settling and the 6 s hint delay, so any of these still
  // running would have come due.
  StepSeconds(8.0f);
  EXPECT_TRUE(results.empty());
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
