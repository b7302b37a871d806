// The mark-object activity on a play field built here: objects on a row at y 0 (2 × 2 press and
// drop areas, sticker places at (0.5, -0.5) from them), the sticker template below. One sticker
// per object of the letter, 2 apart and centred; a tap sends a free sticker (5 units a second,
// at most 0.6 s); a right mark grows the object back and says its word, a wrong one shrinks it,
// sends the sticker back and costs a mistake; a drop beside every object returns the sticker
// (hint after 5 s); marked objects and objects a sticker flies to catch no other; the last right
// mark ends the play; fields it cannot play and a disposed activity leaving nothing behind.

#include "edition/english/mark_object/MarwenMarkObjectActivity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "edition/kit/MarwenActivityHelper.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/CircleCollider2D.h"
#include "platform/render/SortingGroup.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/edition/english/UfoStickerFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using namespace Activities::MarkObject;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;

// The tests count from this order: 30 while a sticker is held (+10), 25 while it goes back after a
// drop (+5), 20 at rest.
constexpr int StickerOrder = 20;
// Added to an object's position this gives the landing point: for object 1 at (3, 0) it is (3.5,
// -0.5).
const Vector3 PlaceOffset(0.5f, -0.5f, 0.0f);

// Start has to run before the accessors are used, since they dereference state unchecked. Objects
// and stickers have separate indices: object i follows the order of the letters, while there are
// only as many stickers as objects of the letter.
class MarwenMarkObjectActivityTest : public UfoStickerTest {
 protected:
  static Vector3 ObjectAt(std::size_t i) { return Vector3(3.0f * static_cast<float>(i), 0, 0); }
  static std::string Name(std::size_t i) { return "Object" + std::to_string(i); }

  // The second parameter is where the sticker template stands, which becomes the centre of the row
  // of stickers. The returned root is the very object put into the pack, so a test can still
  // change it before Run.
  Ref<GameObject> MakeField(const std::vector<std::string>& letters,
                            const Vector3& stickers = Vector3(0, -2, 0)) {
    const Ref<GameObject> root = CreateObject("Field");
    const auto hierarchy = root->AddComponent<MarwenMarkObjectHierarchy>();
    hierarchy->Lumo = Hero<MarwenHeroWithSignHierarchy>("Lumo", root->Transform());
    hierarchy->TutorialHand = CreateObject("Hand", root->Transform());
    hierarchy->WrongItemHideSound = clip;
    for (std::size_t i = 0; i < letters.size(); ++i) {
      const Ref<GameObject> object = CreateObject(Name(i), root->Transform());
      object->Transform()->SetPosition(ObjectAt(i));
      const auto item = object->AddComponent<MarwenMarkObjectItemHierarchy>();
      // At 3 apart, areas 2 wide leave gaps: object 0 covers x -1 to 1 and object 1 covers 2 to 4,
      // so a point never lies on two objects.
      object->AddComponent<Platform::BoxCollider2D>()->SetSize(Platform::Vector2(2, 2));
      item->SimpleDraggableBehaviour =
          object->AddComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
      const Ref<GameObject> picture = CreateObject("Root", object->Transform());
      item->Root = picture->Transform();
      item->Animator = AnimatorWith(picture, {"Action"});
      item->SignAnimator =
          AnimatorWith(CreateObject("Sign", object->Transform()), {"Right", "Wrong", "Disabled"});
      item->StickerPosition = CreateObject("Place", object->Transform())->Transform();
      // The place hangs on the object and not on its picture, so the pressed scale of the picture
      // does not move the landing point; for the same reason its shrinking is checked separately
      // from Root.
      item->StickerPosition->SetLocalPosition(PlaceOffset);
      item->SpeakerButtonHierarchy = SpeakerButton(Name(i), object->Transform());
      item->Target = letters[i];
      hierarchy->Items.push_back(item);
    }
    const Ref<GameObject> sticker = CreateObject("Sticker", root->Transform());
    sticker->Transform()->SetPosition(stickers);
    const auto template_ = sticker->AddComponent<MarwenMarkObjectStickerHierarchy>();
    // The activity refuses to start without this collider; the test of missing components removes
    // it to show that.
    sticker->AddComponent<Platform::CircleCollider2D>()->SetRadius(0.5f);
    template_->DraggableBehaviour =
        sticker->AddComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
    template_->SortingGroup = sticker->AddComponent<Platform::SortingGroup>();
    template_->SortingGroup->SetSortingOrder(StickerOrder);
    template_->Label = CreateWith<Platform::RichTextWorld>("Label", sticker->Transform());
    template_->BackSprite = CreateWith<Platform::SpriteRenderer>("Back", sticker->Transform());
    template_->TakeSound = template_->PutSound = clip;
    hierarchy->StickerHierarchy = template_;
    commonPack->Put(FieldPath, root);
    return root;
  }
  Ref<MarwenMarkObjectActivity> MakeActivity() {
    const auto activity = Platform::Object::CreateAsset<MarwenMarkObjectActivity>();
    activity->Id = "english_drag_1_5_mark_object";
    activity->MaxMistakes = 1;
    activity->EnvironmentPrefab = Quarn::Engine::AssetReference<GameObject>(RoomPath);
    activity->ObjectPrefab = Quarn::Engine::AssetReference<GameObject>(FieldPath);
    // Case matters here too: an object with Target "s" gets no sticker and is a wrong one to mark.
    activity->Target = "S";
    return activity;
  }
  // The words are named like the objects, so WordPath(Name(i)) is the word of object i. Tests that
  // alter the field between building and running it repeat these steps instead of calling this.
  void Start(const std::vector<std::string>& letters, const Vector3& stickers = Vector3(0, -2, 0)) {
    MakeField(letters, stickers);
    std::vector<std::string> words;
    for (std::size_t i = 0; i < letters.size(); ++i) words.push_back(Name(i));
    Run(MakeActivity(), words);
    state = std::dynamic_pointer_cast<MarwenMarkObjectActivityState>(activityState);
    ASSERT_TRUE(state && state->Controller());
  }
  MarwenMarkObjectController& Controller() { return *state->Controller(); }
  MarwenMarkObjectItemController& Object(std::size_t i) { return *Controller().Items().at(i); }
  MarwenMarkObjectStickerController& Sticker(std::size_t i) {
    return *Controller().Stickers().at(i);
  }
  const Ref<Platform::Animator>& Sign(std::size_t i) { return Object(i).Hierarchy()->SignAnimator; }
  void TapObject(std::size_t i) {
    TapAt(Object(i).Hierarchy()->SimpleDraggableBehaviour, ObjectAt(i));
  }
  // The drag starts where the sticker is now, not at its place in the row.
  void DragSticker(std::size_t s, const Vector3& to) {
    DragFromTo(Sticker(s).Hierarchy()->DraggableBehaviour, Sticker(s).Position(), to);
  }
  // Drops on the object's centre, which is not the sticker place; the sticker still has to fly the
  // last (0.5, -0.5) by itself.
  void DragStickerOnto(std::size_t s, std::size_t object) { DragSticker(s, ObjectAt(object)); }
  int Order(std::size_t s) { return Sticker(s).Hierarchy()->SortingGroup->SortingOrder(); }
  // The sticker that is flying to or lying on the object's place.
  MarwenMarkObjectStickerController* Placed() {
    // Gives the first one found, or null when no sticker is placed. The pointer is borrowed from
    // the controller, so it must not be kept past the disposal of the context.
    for (const auto& sticker : Controller().Stickers())
      if (sticker->IsPlaced()) return sticker.get();
    return nullptr;
  }
  // False without a hint, with a hint of another kind, and with one whose hand is not shown yet.
  // Tests that need to know that the hint itself is gone check Tutorial() instead.
  bool HandShown() {
    const auto hint =
        std::dynamic_pointer_cast<MarwenDragTutorialController>(Controller().Tutorial());
    return hint && hint->TutorialHand() && hint->TutorialHand()->ActiveSelf();
  }
  const Ref<Platform::Animator>& Lumo() { return Controller().Hierarchy()->Lumo->HeroAnimator; }

  std::shared_ptr<MarwenMarkObjectActivityState> state;
};

TEST_F(MarwenMarkObjectActivityTest, EveryRightObjectGetsOneStickerTwoUnitsApartAndCentred) {
  for (const std::vector<std::string>& letters :
       {std::vector<std::string>{"S", "C"}, std::vector<std::string>{"S", "S", "T"},
        std::vector<std::string>{"S", "s", "S", "S"}}) {
    // The template stands at x 1, so a row centred on the origin instead of the template would
    // fail.
    Start(letters, Vector3(1, -2, 0));
    const auto n = static_cast<std::size_t>(std::count(letters.begin(), letters.end(), "S"));
    ASSERT_EQ(Controller().Stickers().size(), n) << "case matters";
    for (std::size_t i = 0; i < n; ++i) {
      // The row is 2(n - 1) wide, so it starts n - 1 to the left of the template: one sticker lies
      // at 1, two at 0 and 2, three at -1, 1 and 3.
      const float x = 1.0f + 2.0f * static_cast<float>(i) - static_cast<float>(n - 1);
      EXPECT_LT(Vector3::Distance(Sticker(i).Position(), Vector3(x, -2, 0)), 1e-4f) << i;
      EXPECT_EQ(Sticker(i).Hierarchy()->Label->Text(),
                MarwenActivityHelper::ConvertToSpriteSequence("S"));
    }
    EXPECT_FALSE(Controller().Hierarchy()->StickerHierarchy->GameObject()->ActiveSelf());
    // Each round starts an activity of its own, so the previous one is disposed before the next
    // field goes up.
    context->Dispose();
  }
}

TEST_F(MarwenMarkObjectActivityTest, ATappedRightObjectGetsAFreeStickerAtFiveUnitsASecond) {
  // Near: the flight takes its distance / 5; far: at most 0.6 s.
  for (const Vector3& row : {Vector3(0, -2, 0), Vector3(0, -8, 0)}) {
    // Both rounds use the same word; without clearing, the second could pass on what the first one
    // said.
    ClearLog();
    Start({"S", "C", "S"}, row);
    TapObject(0);
    MarwenMarkObjectStickerController* sticker = Placed();
    ASSERT_TRUE(sticker) << "a free sticker is on its way";
    // Once a sticker is on its way the object stops listening for presses, so a second tap cannot
    // send another.
    EXPECT_FALSE(Object(0).Hierarchy()->SimpleDraggableBehaviour->PointerDown.HasSubscribers());
    // Two stickers are free and either may be sent, so the time comes from the chosen one. In the
    // near row they lie at (-1, -2) and (1, -2), which gives about 0.42 or 0.32 s to (0.5, -0.5);
    // in the far row even the closer one would need 1.5 s and is held to 0.6.
    const float seconds = std::min(
        Vector3::Distance(sticker->StartPosition(), ObjectAt(0) + PlaceOffset) / 5.0f, 0.6f);
    // Checks 0.04 s before and 0.04 s after the expected landing, so the flight time is pinned to
    // a window of 0.08 s.
    StepSeconds(seconds - 0.04f);
    EXPECT_FALSE(Object(0).IsCompleted());
    // The tolerance lets both a settled 0.95 and a press still shrinking from 1 pass, as a short
    // flight may land early.
    EXPECT_NEAR(Object(0).Root()->LocalScale().x, 0.95f, 0.05f) << "pressed down";
    StepSeconds(0.08f);
    EXPECT_TRUE(Object(0).IsCompleted()) << "landed after " << seconds << " s";
    EXPECT_LT(Vector3::Distance(sticker->Position(), ObjectAt(0) + PlaceOffset), 1e-3f);
    EXPECT_EQ(sticker->Hierarchy()->SortingGroup->SortingOrder(), StickerOrder);
    EXPECT_TRUE(Fired(Object(0).Hierarchy()->Animator, "Action"));
    EXPECT_TRUE(Fired(Sign(0), "Right"));
    EXPECT_TRUE(Fired(Lumo(), MarwenHeroController::RightAnswerShort));
    EXPECT_TRUE(Said(WordPath(Name(0))));
    StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(Object(0).Root()->LocalScale().x, 1.0f) << "grown back in 0.3 s";
    StepSeconds(5.6f);
    EXPECT_TRUE(HandShown()) << "the hint 6 s later";
    EXPECT_EQ(Controller().Mistakes, 0);
    context->Dispose();
  }
}

TEST_F(MarwenMarkObjectActivityTest, AWrongMarkShrinksTheObjectSendsTheStickerBackCostsAMistake) {
  Start({"S", "C"});
  TapObject(1);
  // From (0, -2) to (3.5, -0.5) is about 3.8 units, or 0.76 s at full length, so the 0.6 s limit
  // applies and the mark is 0.05 s old here.
  StepSeconds(0.65f);
  ASSERT_TRUE(Object(1).IsCompleted());
  EXPECT_EQ(Controller().Mistakes, 1);
  EXPECT_EQ(Controller().ContinuousMistakes, 1);
  EXPECT_TRUE(Fired(Sign(1), "Wrong"));
  EXPECT_FALSE(Fired(Sign(1), "Disabled"));
  EXPECT_TRUE(Fired(Lumo(), MarwenHeroController::WrongAnswer1));
  EXPECT_TRUE(Said(WordPath(Name(1))));
  EXPECT_TRUE(Said(Wrong1));
  // 0.05 + 0.55 = 0.6 s after the mark: past both the shrinking and the 0.5 s flight back.
  StepSeconds(0.55f);
  EXPECT_FLOAT_EQ(Object(1).Root()->LocalScale().x, 0.0f);
  EXPECT_FLOAT_EQ(Object(1).Hierarchy()->StickerPosition->LocalScale().x, 0.0f);
  EXPECT_LT(Vector3::Distance(Sticker(0).Position(), Sticker(0).StartPosition()), 1e-3f)
      << "back in 0.5 s";
  // A wrong mark uses up the object but not the sticker, which must be free again for the object
  // of the letter that still waits.
  EXPECT_FALSE(Sticker(0).IsPlaced());
  EXPECT_TRUE(Sticker(0).Hierarchy()->DraggableBehaviour->PointerDown.HasSubscribers())
      << "draggable again";
  // 2.1 s after the mark; the step below makes it 3.1, so each delay is passed by a tenth of a
  // second.
  StepSeconds(1.5f);
  EXPECT_TRUE(Fired(Sign(1), "Disabled")) << "2 s after the mark";
  EXPECT_FALSE(HandShown());
  StepSeconds(1.0f);
  EXPECT_TRUE(HandShown()) << "the hint 3 s after the mistake";
}

TEST_F(MarwenMarkObjectActivityTest, AfterAMistakeTheHintPointsOnlyAtRightObjects) {
  Start({"C", "S", "T"});
  TapObject(0);
  StepSeconds(0.7f);
  ASSERT_EQ(Controller().Mistakes, 1);
  // Each new hint draws again: over several, the hand always travels to the right object.
  for (int round = 0; round < 6; ++round) {
    // A delay of zero replaces the running hint at once, so the step below measures from the start
    // of the new one.
    Controller().StartTutorial(0.0f);
    StepSeconds(2.45f);
    const auto hint =
        std::dynamic_pointer_cast<MarwenDragTutorialController>(Controller().Tutorial());
    ASSERT_TRUE(hint && hint->TutorialHand());
    // The hand is expected on the sticker place of object 1, (3.5, -0.5), and not on the object's
    // centre.
    EXPECT_LT(
        Vector3::Distance(hint->TutorialHand()->Transform()->Position(), ObjectAt(1) + PlaceOffset),
        0.05f);
  }
}

TEST_F(MarwenMarkObjectActivityTest, ADropBesideEveryObjectReturnsTheStickerAndHintsAfterFive) {
  Start({"S", "C"});
  StepSeconds(6.1f);
  ASSERT_TRUE(HandShown());
  EXPECT_FALSE(PressAt(Sticker(0).Hierarchy()->DraggableBehaviour, Sticker(0).Position()))
      << "the first movement drags";
  EXPECT_FALSE(Controller().Tutorial()) << "a press stops the hint";
  // The press alone raises the sticker from 20 to 30, before any movement.
  EXPECT_EQ(Order(0), StickerOrder + 10);
  // Nowhere near an object: the press areas span x -1 to 1 and 2 to 4, and y -1 to 1.
  DragSticker(0, Vector3(-5, 4, 0));
  EXPECT_EQ(Order(0), StickerOrder + 5) << "dropped";
  StepSeconds(0.55f);
  EXPECT_LT(Vector3::Distance(Sticker(0).Position(), Sticker(0).StartPosition()), 1e-3f);
  EXPECT_EQ(Order(0), StickerOrder);
  EXPECT_EQ(Controller().Mistakes, 0);
  // 0.55 + 4.3 = 4.85 s after the drop, just before the hint is due; 0.3 s more makes 5.15.
  StepSeconds(4.3f);
  EXPECT_FALSE(HandShown());
  StepSeconds(0.3f);
  EXPECT_TRUE(HandShown()) << "5 s after the drop";
}

TEST_F(MarwenMarkObjectActivityTest, APressWithoutMovementLeavesTheStickerInTheRow) {
  Start({"S"});
  // Waits for the hint to appear after 6 s, so that the check below shows the press removing it.
  StepSeconds(6.1f);
  const Vector3 start = Sticker(0).Position();
  PressAt(Sticker(0).Hierarchy()->DraggableBehaviour, start);
  StepSeconds(1.0f);
  EXPECT_FALSE(Controller().Tutorial());
  EXPECT_LT(Vector3::Distance(Sticker(0).Position(), start), 1e-4f);
  EXPECT_FALSE(Sticker(0).IsPlaced());
}

TEST_F(MarwenMarkObjectActivityTest, AMarkedObjectOrOneASickerFliesToCatchesNoOtherSticker) {
  Start({"S", "S", "S", "C"});
  DragStickerOnto(0, 0);
  ASSERT_TRUE(Sticker(0).IsPlaced());
  // Sticker 0 is placed but has not landed, as no time has passed: the object is not completed yet
  // and must refuse a second sticker all the same.
  DragStickerOnto(1, 0);
  EXPECT_FALSE(Sticker(1).IsPlaced()) << "a sticker is on its way there";
  StepSeconds(0.7f);
  ASSERT_TRUE(Object(0).IsCompleted());
  DragStickerOnto(1, 0);
  EXPECT_FALSE(Sticker(1).IsPlaced()) << "already marked";
  // Gives the refused sticker its 0.5 s to fly back before its position is compared.
  StepSeconds(0.6f);
  EXPECT_LT(Vector3::Distance(Sticker(1).Position(), Sticker(1).StartPosition()), 1e-3f);
  TapObject(1);
  // Stickers 1 and 2 are both free and the tap may send either, so the test finds out which one
  // went and uses the other below.
  const MarwenMarkObjectStickerController* sent = nullptr;
  for (std::size_t s : {1u, 2u})
    if (Sticker(s).IsPlaced()) sent = &Sticker(s);
  ASSERT_TRUE(sent);
  const std::size_t other = sent == &Sticker(1) ? 2 : 1;
  DragStickerOnto(other, 1);
  EXPECT_FALSE(Sticker(other).IsPlaced()) << "a tapped object waits for its own sticker";
  // Long enough for the sent sticker to land (at most 0.6 s) and for the refused one to return
  // (0.5 s), so it can be dragged again.
  StepSeconds(0.7f);
  // The third and last object of the letter; the unmarked "C" does not keep the play from ending.
  DragStickerOnto(other, 2);
  StepSeconds(0.7f);
  EXPECT_EQ(readies, 1) << "every object of the letter is marked: the play can end";
  EXPECT_EQ(Controller().Mistakes, 0);
}

TEST_F(MarwenMarkObjectActivityTest, TheLastRightMarkHidesTheOthersAndCompletesSixSecondsLater) {
  Start({"S", "C", "S"});
  TapObject(0);
  StepSeconds(0.7f);
  TapObject(2);
  // Object 2 is more than 3 units from both stickers, so the flight takes the full 0.6 s and the
  // last mark is 0.2 s old at the checks below.
  StepSeconds(0.8f);
  EXPECT_EQ(readies, 1);
  EXPECT_TRUE(RightReaction(Lumo()));
  EXPECT_TRUE(Said(Right1));
  EXPECT_FALSE(Controller().Tutorial());
  EXPECT_FALSE(Object(1).IsCompleted());
  StepSeconds(0.35f);
  EXPECT_FLOAT_EQ(Object(1).Root()->LocalScale().x, 0.0f) << "shrunk away in 0.3 s";
  EXPECT_FLOAT_EQ(Object(1).Hierarchy()->StickerPosition->LocalScale().x, 0.0f);
  EXPECT_EQ(Controller().Mistakes, 0) << "no mistake for the unmarked ones";
  // 0.2 + 0.35 + 5.2 = 5.75 s after the last mark, still before completion; the next step reaches
  // 6.05.
  StepSeconds(5.2f);
  EXPECT_TRUE(results.empty());
  StepSeconds(0.3f);
  ASSERT_EQ(results.size(), 1u) << "6 s after the last mark";
  EXPECT_TRUE(results[0].Successful);
}

// Three fields: letters that do not match (lower case included), no objects at all, and two
// objects of the letter with only one sticker place between them.
TEST_F(MarwenMarkObjectActivityTest, AFieldThatCannotBeFinishedOffersThePassAtOnce) {
  struct Case {
    std::vector<std::string> letters;
    bool placeless;  // the first object has no sticker place
    std::string logged;
  };
  for (const Case& c : {Case{{"C", "s"}, false, "has no object of the letter S"},
                        Case{{}, false, "has no object of the letter S"},
                        Case{{"S", "S"}, true, "has 1 sticker places for 2 stickers"}}) {
    ClearLog();
    // The counter runs on across rounds, so it is reset for the check of exactly one ready signal;
    // results is cleared at the end of the round for the same reason.
    readies = 0;
    const Ref<GameObject> field = MakeField(c.letters);
    if (c.placeless)
      field->GetComponent<MarwenMarkObjectHierarchy>()->Items[0]->StickerPosition = {};
    std::vector<std::string> words;
    for (std::size_t i = 0; i < c.letters.size(); ++i) words.push_back(Name(i));
    Run(MakeActivity(), words);
    state = std::dynamic_pointer_cast<MarwenMarkObjectActivityState>(activityState);
    ASSERT_TRUE(state && state->Controller());
    EXPECT_TRUE(ExpectLog(c.logged));
    EXPECT_EQ(readies, 1);
    // Longer than the 6 s after which a hint would otherwise show, so its absence means that none
    // was started.
    StepSeconds(7.0f);
    EXPECT_FALSE(Controller().Tutorial());
    // With nothing to finish, the pass button is what brings the result.
    context->Signals().InvokePassButtonClicked();
    EXPECT_EQ(results.size(), 1u);
    results.clear();
    context->Dispose();
  }
}

// One round each for a prefab without its hierarchy component, a sticker without a collider and a
// path the pack does not hold; the error has to name what is missing.
TEST_F(MarwenMarkObjectActivityTest, AMissingTemplateOrSceneComponentFailsTheStartNamingIt) {
  struct Case {
    std::string prefab;
    bool stickerCollider;
    std::string named;
  };
  for (const Case& c : {Case{FieldPath, true, "MarwenMarkObjectHierarchy"},
                        Case{FieldPath, false, "2D collider on its sticker"},
                        Case{"Assets/Nowhere.prefab", true, "Assets/Nowhere.prefab"}}) {
    if (c.named == "MarwenMarkObjectHierarchy") {
      commonPack->Put(FieldPath, CreateObject("Bare"));
    } else {
      const Ref<GameObject> field = MakeField({"S"});
      // Destroyed immediately, because the activity starts in this same frame and would still find
      // a component merely scheduled for removal.
      if (!c.stickerCollider)
        Platform::Object::DestroyImmediate(field->GetComponent<MarwenMarkObjectHierarchy>()
                                               ->StickerHierarchy->GameObject()
                                               ->GetComponent<Platform::CircleCollider2D>());
    }
    const auto activity = MakeActivity();
    activity->ObjectPrefab = Quarn::Engine::AssetReference<GameObject>(c.prefab);
    // The state is created by hand instead of through Run, so that the exception from Start
    // reaches the catch below.
    context = std::make_shared<LevelMarwenStateContext>(provider, MakeLevel({activity}));
    auto failing = context->MarwenActivityStateFactory().CreateState(activity);
    try {
      failing->Start();
      // Records the failure without leaving the test, so the state and the context are still
      // disposed.
      ADD_FAILURE() << "started without " << c.named;
    } catch (const Base::Exception& error) {
      EXPECT_NE(error.Message().find(c.named), std::string::npos) << error.Message();
    }
    // A state whose start failed must still accept disposal, and it goes before the context that
    // made it.
    failing->Dispose();
    context->Dispose();
  }
}

TEST_F(MarwenMarkObjectActivityTest, ADisposedActivityLeavesNoTweenTimerPlaybackOrObject) {
  const int tweensBefore = Platform::Tweens::TotalActiveTweens();
  Start({"S", "C", "S"});
  // Past the 6 s wait, so the hint has appeared before the taps and drags that follow.
  StepSeconds(6.5f);
  TapObject(1);
  DragSticker(1, Vector3(-5, 4, 0));
  // Flights last up to 0.6 s and returns 0.5 s, so 0.1 s stops the activity with a sticker still
  // in the air.
  StepSeconds(0.1f);
  const Ref<GameObject> clone = Controller().Hierarchy()->GameObject();
  context->StateMachine().Stop();
  Step(2);
  EXPECT_FALSE(clone);
  EXPECT_EQ(Platform::Tweens::TotalActiveTweens(), tweensBefore);
  EXPECT_FALSE(player->PreviousConversation());
  // Outlasts the hint and completion delays, so a timer that survived the stop would have run out
  // by the last check.
  StepSeconds(8.0f);
  EXPECT_TRUE(results.empty());
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
