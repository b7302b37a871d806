// Find number on stickers on a template built here (no camera: screen points are world points):
// the places' numbers, the drop radius, a wrong place's scratch and return, the paws' queue in
// drop order, a press without a drag, the hint, the finish 3 s after the last sticker, and the
// templates the activity cannot play.

#include "edition/math/find_number_on_stickers/MarwenFindNumberOnSticker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edition/kit/MarwenActivityHelper.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/edition/math/ActivityFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using namespace Activities::FindNumberOnStickers;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;

constexpr const char* StickersPath = "Assets/AssetBundle/Marwen/Stickers/Stickers.prefab";
constexpr const char* WallPath = "Assets/AssetBundle/Marwen/Stickers/Wall.prefab";

// The defaults give two stickers and three places, hence two target places and one distractor.
// Tests override just the lists they need.
struct Field {
  std::vector<Vector3> stickers{{-2, -3, 0}, {2, -3, 0}};
  std::vector<Vector3> places{{-4, 2, 0}, {0, 2, 0}, {4, 2, 0}};
  int paws = 2;
};

// Put builds and registers a template from a Field, Activity makes the asset that refers to it,
// and Start runs them. The tests then drag stickers by raising pointer events on their draggables
// and read the outcome from the places, the paws and the animators. Most checks follow a timeline,
// so the amounts of stepped time within a test depend on each other.
class MarwenFindNumberOnStickerTest
    : public TapActivityTest<MarwenFindNumberOnStickerActivityState> {
 protected:
  void Put(const Field& field) {
    const Ref<GameObject> root = CreateObject("Stickers");
    const auto hierarchy = root->AddComponent<MarwenFindNumberOnStickerHierarchy>();
    for (const Vector3& at : field.places) {
      const auto place = CreateWith<MarwenStickerPlaceHierarchy>("Place", root->Transform());
      place->Transform()->SetPosition(at);
      place->Label = CreateWith<Platform::RichTextWorld>("Label", place->Transform());
    }
    for (const Vector3& at : field.stickers) {
      const auto sticker = CreateWith<MarwenStickerHierarchy>("Sticker", root->Transform());
      sticker->Transform()->SetPosition(at);
      const Ref<GameObject> object = sticker->GameObject();
      object->AddComponent<Platform::BoxCollider2D>();
      sticker->DraggableBehaviour =
          object->AddComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
      sticker->SortingGroup = object->AddComponent<Platform::SortingGroup>();
      // The resting order that the tests compare with: a pressed sticker goes to 30, one back home
      // has 20 again, and the hint's ghost is drawn at 500.
      sticker->SortingGroup->SetSortingOrder(20);
      sticker->BackSprite = CreateWith<Platform::SpriteRenderer>("Back", sticker->Transform());
      // One scratch for each paw: index 0 shows when the left paw scratches, index 1 when the
      // right one does.
      for (int i = 0; i < 2; ++i)
        sticker->Scratches.push_back(
            CreateWith<Platform::SpriteRenderer>("Scratch", sticker->Transform()));
      sticker->Label = CreateWith<Platform::RichTextWorld>("Label", sticker->Transform());
    }
    for (int i = 0; i < field.paws; ++i) {
      const Ref<GameObject> paw = CreateObject("Paw", root->Transform());
      // Index 0 is the left paw at x -7 and index 1 the right one at x 7. With `paws` set to 1
      // just the left one exists, which the activity refuses.
      paw->Transform()->SetPosition(Vector3(i == 0 ? -7.0f : 7.0f, 0.0f, 0.0f));
      const auto component = paw->AddComponent<MarwenFindNumberOnStickerPawHierarchy>();
      component->PawTransform = paw->Transform();
      component->PawAnimator =
          AnimatorWith(paw, {"Raised:Bool", "StickOn:Trigger", "Scratch:Trigger"});
      hierarchy->Paws.push_back(component);
    }
    hierarchy->TutorialHand = CreateObject("Hand", root->Transform());
    commonPack->Put(StickersPath, root);
    commonPack->Put(WallPath, CreateObject("Wall"));
  }
  // `maxNumber` is the inclusive upper bound for the numbers on the other places: with 3 as the
  // target and 5 as the bound they come from 0, 1, 2, 4 and 5.
  Ref<MarwenFindNumberOnStickerActivity> Activity(int target = 3, int maxNumber = 5) {
    const auto activity = Platform::Object::CreateAsset<MarwenFindNumberOnStickerActivity>();
    activity->Id = "stickers_1";
    activity->MaxMistakes = 2;
    activity->EnvironmentPrefab = Quarn::Engine::AssetReference<GameObject>(WallPath);
    activity->ObjectPrefab = Quarn::Engine::AssetReference<GameObject>(StickersPath);
    activity->TargetNumber = target;
    activity->MaxNumber = maxNumber;
    return activity;
  }
  void Start(const Field& field = {}, int target = 3, int maxNumber = 5) {
    Put(field);
    Run(Activity(target, maxNumber));
  }
  MarwenFindNumberOnSticker& Controller() { return *state->Controller(); }
  MarwenStickerController& Sticker(std::size_t i) { return *Controller().Stickers()[i]; }
  // Returns the nth place of the kind, counted from 0 in the order of Places(), and throws when
  // there are too few.
  MarwenStickerPlaceController& PlaceOf(bool target, std::size_t nth = 0) {
    for (const auto& place : Controller().Places())
      if (place->IsTarget() == target && nth-- == 0) return *place;
    throw std::runtime_error("no such place");
  }
  Ref<Platform::Animator> Paw(std::size_t i) {
    return Controller().Hierarchy()->Paws[i]->PawAnimator;
  }
  // The event is passed as a pointer to member, so one helper serves press, drag and release. It
  // is looked up on the sticker's own draggable, without a hit test.
  static void Send(MarwenStickerController& sticker, const Vector3& at,
                   Base::Event<Platform::PointerEventData&>
                       Velmoor::Lib::Util::SimpleDraggableBehaviour::*event) {
    Platform::PointerEventData data{Platform::Ref<Platform::EventSystem>()};
    data.SetPosition(Platform::Vector2(at.x, at.y));
    ((*sticker.Hierarchy()->DraggableBehaviour).*event).Raise(data);
  }
  // Press on the sticker, drag it by its offset to `to` and let go there.
  static void DragTo(MarwenStickerController& sticker, const Vector3& to) {
    using Behaviour = Velmoor::Lib::Util::SimpleDraggableBehaviour;
    // Taken before the press, since the sticker moves during the drag. Pressing at its own
    // position leaves no offset, so the sticker is released at `to` itself.
    const Vector3 from = sticker.Position();
    Send(sticker, from, &Behaviour::PointerDown);
    Send(sticker, (from + to) * 0.5f, &Behaviour::BeginDrag);
    Send(sticker, to, &Behaviour::Drag);
    Send(sticker, to, &Behaviour::EndDrag);
  }
  // Compares x and y and leaves z unchecked, so a difference in depth does not fail a position
  // check.
  static void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  }
};

TEST_F(MarwenFindNumberOnStickerTest, AsManyPlacesAsStickersShowTheTargetAndTheOthersDistractors) {
  Field field;
  // Two stickers on five places give two target places and three others. With target 2 and bound
  // 3, the others can show 0, 1 or 3.
  field.places = {{-6, 2, 0}, {-3, 2, 0}, {0, 2, 0}, {3, 2, 0}, {6, 2, 0}};
  Start(field, 2, 3);
  int targets = 0;
  for (const auto& place : Controller().Places()) {
    EXPECT_EQ(place->Hierarchy()->Label->Text(),
              MarwenActivityHelper::ConvertIntToSpriteSequence(place->Number()));
    if (place->IsTarget()) {
      ++targets;
      EXPECT_EQ(place->Number(), 2);
    } else {
      EXPECT_TRUE(place->Number() >= 0 && place->Number() <= 3 && place->Number() != 2)
          << place->Number();
    }
  }
  EXPECT_EQ(targets, 2);
  EXPECT_TRUE(Controller().Places()[0]->IsTarget()) << "the target places come first";
  // The literal text pins down the sprite format, which the comparison with the helper's own
  // output in the loop cannot do.
  EXPECT_EQ(Sticker(0).Hierarchy()->Label->Text(), "<sprite=2>");
  EXPECT_EQ(Sticker(0).Hierarchy()->Scratches[1]->Color().a, 0.0f);
}

TEST_F(MarwenFindNumberOnStickerTest, AReleaseFartherThanTheRadiusReturnsWithoutAMistake) {
  struct Case {
    float offset;
    bool taken;
  };
  // The first two offsets bracket the drop radius between 0.83 and 0.84. At 1.5 the sticker is
  // still closer to this place than to a neighbour 4 away, so no other place can take it.
  for (const Case& c : {Case{0.83f, true}, Case{0.84f, false}, Case{1.5f, false}}) {
    SCOPED_TRACE(testing::Message() << "offset " << c.offset);
    Start();
    MarwenStickerController& sticker = Sticker(0);
    MarwenStickerPlaceController& place = PlaceOf(true);
    DragTo(sticker, place.Position() + Vector3(c.offset, 0.0f, 0.0f));
    EXPECT_EQ(place.IsBusy(), c.taken);
    // Read before any time passes: an accepted drop is pending at once, and a refused one never
    // reaches the paws.
    EXPECT_EQ(Controller().Paws()->Pending(), c.taken ? 1u : 0u);
    if (!c.taken) {
      EXPECT_FALSE(Paw(0)->GetBool("Raised") || Paw(1)->GetBool("Raised")) << "both lowered";
    }
    StepSeconds(0.55f);
    if (!c.taken) {
      ExpectNear(sticker.Position(), sticker.StartPosition(), "home after 0.5 s");
    }
    EXPECT_EQ(Controller().Mistakes, 0);
    TearDown();
    SetUp();
  }
}

TEST_F(MarwenFindNumberOnStickerTest, AWrongPlaceIsScratchedFreedAtOnceAndTheStickerGoesHome) {
  Start();
  MarwenStickerController& sticker = Sticker(1);
  MarwenStickerPlaceController& wrong = PlaceOf(false);
  DragTo(sticker, wrong.Position());
  // The mistake counts at the drop, before the paw has moved.
  EXPECT_EQ(Controller().Mistakes, 1);
  EXPECT_FALSE(wrong.IsBusy()) << "freed as the paw sets off";
  // The paw is chosen by the place's side, and a place at x 0 belongs to the right one. The
  // scratch with the same index must show while the other stays invisible.
  const std::size_t side = wrong.Position().x < 0.0f ? 0 : 1;
  const auto paw = Controller().Hierarchy()->Paws[side]->PawTransform;
  // The readings run on from the drop: the paw is on the place at 0.12 s, the scratch is half
  // visible at 0.32 s and full at 0.52 s. That fits a fade of 0.4 s that begins about when the paw
  // arrives.
  StepSeconds(0.12f);
  ExpectNear(paw->Position(), wrong.Position(), "the paw on the place");
  EXPECT_TRUE(Paw(side)->GetBool("Scratch"));
  StepSeconds(0.2f);
  EXPECT_NEAR(sticker.Hierarchy()->Scratches[side]->Color().a, 0.5f, 1e-4f);
  EXPECT_EQ(sticker.Hierarchy()->Scratches[1 - side]->Color().a, 0.0f);
  StepSeconds(0.2f);
  EXPECT_NEAR(sticker.Hierarchy()->Scratches[side]->Color().a, 1.0f, 1e-4f);
  // Brings the time since the drop to 1.67 s, by which the scratch has faded, the sticker is home
  // and the paw is back at its start.
  StepSeconds(0.1f + 0.5f + 0.55f);
  EXPECT_NEAR(sticker.Hierarchy()->Scratches[side]->Color().a, 0.0f, 1e-3f);
  ExpectNear(sticker.Position(), sticker.StartPosition(), "home");
  ExpectNear(paw->Position(), Controller().Paws()->StartPosition(side), "the paw back");
  EXPECT_FALSE(sticker.IsPlaced());
  EXPECT_EQ(sticker.Hierarchy()->SortingGroup->SortingOrder(), 20);
  // A second drag of the same sticker shows that the wrong drop left it usable and that the target
  // place is still open to it.
  DragTo(sticker, PlaceOf(true).Position());
  EXPECT_TRUE(PlaceOf(true).IsBusy()) << "grabbable again";
}

TEST_F(MarwenFindNumberOnStickerTest, ThePawsWorkOnTheDropsInDropOrderAndIgnoreAHeldSticker) {
  Field field;
  // Three stickers on three places leave no room for a distractor, so either drop is right. With
  // the third sticker never dropped, the activity cannot finish during the test.
  field.stickers = {{-2, -3, 0}, {2, -3, 0}, {0, -3, 0}};
  field.places = {{-4, 2, 0}, {4, 2, 0}, {0, 2, 0}};
  Start(field);
  // Every place is a target: the right one takes the second sticker, the left one the first.
  MarwenStickerPlaceController* left = nullptr;
  MarwenStickerPlaceController* right = nullptr;
  // Looks the outer places up by position, as their index in Places() says nothing about where
  // they lie. The place at x 0 passes neither condition.
  for (const auto& place : Controller().Places()) {
    if (place->Position().x < -1.0f) left = place.get();
    if (place->Position().x > 1.0f) right = place.get();
  }
  // The right place is served first although its sticker has the higher index, so the order seen
  // below can come from the drops alone.
  DragTo(Sticker(1), right->Position());
  DragTo(Sticker(0), left->Position());
  EXPECT_EQ(Controller().Paws()->Pending(), 2u);
  const auto leftPaw = Controller().Hierarchy()->Paws[0]->PawTransform;
  const auto rightPaw = Controller().Hierarchy()->Paws[1]->PawTransform;
  // A held sticker on the left does not raise the left paw while drops wait.
  using Behaviour = Velmoor::Lib::Util::SimpleDraggableBehaviour;
  Send(Sticker(2), Sticker(2).Position(), &Behaviour::PointerDown);
  // Moves the held sticker to x -1, the side on which a press would raise the left paw if no drops
  // were waiting.
  Send(Sticker(2), Vector3(-1, -3, 0), &Behaviour::Drag);
  EXPECT_FALSE(Paw(0)->GetBool("Raised"));
  // Since the drops, the right paw is on its place at 0.15 s and sticker 1 is stuck by 0.65 s. The
  // left paw is on its place at 1.35 s and sticker 0 is stuck by 1.85 s.
  StepSeconds(0.15f);
  ExpectNear(rightPaw->Position(), right->Position(), "the first drop first");
  ExpectNear(leftPaw->Position(), Controller().Paws()->StartPosition(0), "the second waits");
  StepSeconds(0.5f);
  EXPECT_TRUE(Sticker(1).IsPlaced());
  EXPECT_FALSE(Sticker(0).IsPlaced());
  StepSeconds(0.7f);
  // Pending() still counts the drop a paw is working on: one is finished, and the left paw is busy
  // with the other.
  EXPECT_EQ(Controller().Paws()->Pending(), 1u);
  ExpectNear(leftPaw->Position(), left->Position(), "then the second");
  StepSeconds(0.5f);
  EXPECT_TRUE(Sticker(0).IsPlaced());
  EXPECT_EQ(Controller().StuckCount(), 2);
}

TEST_F(MarwenFindNumberOnStickerTest, APressWithoutADragKeepsTheStickerRaisedAndTheHintStopped) {
  Start();
  ASSERT_TRUE(Controller().Tutorial()) << "the hint starts at once";
  MarwenStickerController& sticker = Sticker(0);
  Send(sticker, sticker.Position(), &Velmoor::Lib::Util::SimpleDraggableBehaviour::PointerDown);
  // Raised by 10 above the resting 20 on the press alone, before any drag event.
  EXPECT_EQ(sticker.Hierarchy()->SortingGroup->SortingOrder(), 30);
  EXPECT_TRUE(Paw(0)->GetBool("Raised")) << "the sticker is on the left";
  EXPECT_FALSE(Paw(1)->GetBool("Raised"));
  EXPECT_FALSE(Controller().Tutorial());
  // Twice the 5 s after which a hint returns following a drop. Without a release that wait never
  // starts, and the paw stays up.
  StepSeconds(10.0f);
  EXPECT_FALSE(Controller().Tutorial());
  EXPECT_TRUE(Paw(0)->GetBool("Raised"));
}

TEST_F(MarwenFindNumberOnStickerTest, TheHintDragsAFadedGhostAndRestartsFiveSecondsAfterADrop) {
  Start();
  // At 0.25 s the fade is caught in progress, and at 0.55 s it has reached its ceiling of 0.75.
  // The open range in between avoids tying the test to an exact curve.
  StepSeconds(0.25f);
  ASSERT_TRUE(Controller().Tutorial());
  const Ref<GameObject> ghost = Controller().Tutorial()->UnderlineObject();
  ASSERT_TRUE(ghost);
  const auto copy = ghost->GetComponent<MarwenStickerHierarchy>();
  EXPECT_GT(copy->BackSprite->Color().a, 0.05f) << "fading in";
  EXPECT_LT(copy->BackSprite->Color().a, 0.7f);
  StepSeconds(0.3f);
  EXPECT_NEAR(copy->BackSprite->Color().a, 0.75f, 1e-3f) << "at most three quarters";
  EXPECT_NEAR(copy->Label->Color().a, 0.75f, 1e-3f);
  EXPECT_EQ(copy->SortingGroup->SortingOrder(), 500);
  // With its collider off, the ghost cannot be hit in place of the real sticker it covers.
  EXPECT_FALSE(ghost->GetComponent<Platform::BoxCollider2D>()->Enabled());
  // The point is 3 below the nearest place, far beyond the drop radius, so the sticker flies home
  // and counts neither as placed nor as a mistake.
  DragTo(Sticker(0), Vector3(0, -1, 0));
  // The new controller exists straight after the drop, but its hand is created later. The checks
  // at 4.9 and 5.1 s enclose the 5 s delay.
  EXPECT_FALSE(Controller().Tutorial()->TutorialHand()) << "a fresh hint waits";
  StepSeconds(4.9f);
  EXPECT_FALSE(Controller().Tutorial()->TutorialHand());
  StepSeconds(0.2f);
  EXPECT_TRUE(Controller().Tutorial()->TutorialHand());
}

TEST_F(MarwenFindNumberOnStickerTest, TheLastStickerStuckCompletesThreeSecondsLater) {
  Start();
  DragTo(Sticker(0), PlaceOf(true, 0).Position());
  // Lets the first sticker be stuck before the second is dropped. The second drop is then known to
  // be the last one, and no new hint is made.
  StepSeconds(1.3f);
  DragTo(Sticker(1), PlaceOf(true, 1).Position());
  EXPECT_FALSE(Controller().Tutorial()) << "no hint after the last right drop";
  // Ready is seen 0.65 s after the last drop. The result is still missing at 3.55 s and there at
  // 3.65 s, which encloses the 3 s wait after the sticker is stuck.
  StepSeconds(0.65f);
  EXPECT_EQ(readies, 1);
  StepSeconds(2.9f);
  EXPECT_TRUE(results.empty());
  StepSeconds(0.1f);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].Successful);
}

TEST_F(MarwenFindNumberOnStickerTest, TwoQuickRightDropsLeaveNoHintOnceAllIsStuck) {
  Start();
  DragTo(Sticker(0), PlaceOf(true, 0).Position());
  DragTo(Sticker(1), PlaceOf(true, 1).Position());
  // At this moment StuckCount() does not include the first sticker yet, so the second drop is not
  // recognised as the last and a new hint is set up.
  EXPECT_TRUE(Controller().Tutorial()) << "the second drop came before the first stuck";
  // The paws take the drops one after the other, and the second is stuck by about 1.85 s. The hint
  // must be gone by then, well before its 5 s are up.
  StepSeconds(1.9f);
  EXPECT_EQ(Controller().StuckCount(), 2);
  EXPECT_FALSE(Controller().Tutorial());
  EXPECT_EQ(readies, 1);
}

TEST_F(MarwenFindNumberOnStickerTest, ATemplateItCannotPlayLogsAndOffersThePassButton) {
  struct Case {
    Field field;
    int target, maxNumber;
    const char* logged;
  };
  Field fewPlaces;
  fewPlaces.places = {{0, 2, 0}};
  Field onePaw;
  onePaw.paws = 1;
  // The third case has a full field but the range 0 to 0, which holds nothing besides the target
  // 0, while its third place needs another number.
  for (const Case& c : {Case{fewPlaces, 3, 5, "has 1 places for 2 stickers"},
                        Case{onePaw, 3, 5, "has fewer than two paws"},
                        Case{Field{}, 0, 0, "no number up to 0 other than the target"}}) {
    SCOPED_TRACE(c.logged);
    Start(c.field, c.target, c.maxNumber);
    EXPECT_TRUE(Logged(c.logged));
    EXPECT_EQ(readies, 1);
    // The controller exists in these cases too, but it is left without stickers, so there is
    // nothing to drag and the pass is the way on.
    EXPECT_TRUE(Controller().Stickers().empty());
    TearDown();
    SetUp();
  }
}

TEST_F(MarwenFindNumberOnStickerTest, AMissingTemplateOrHierarchyIsAnErrorNamingIt) {
  Put(Field{});
  auto activity = Activity();
  activity->ObjectPrefab =
      Quarn::Engine::AssetReference<GameObject>("Assets/AssetBundle/Marwen/Stickers/Gone.prefab");
  EXPECT_NE(StartError(activity).find("Stickers/Gone.prefab"), std::string::npos);
  // The object is found under its path but carries no hierarchy component, so this start gets past
  // the lookup and fails on the content.
  commonPack->Put("Assets/AssetBundle/Marwen/Stickers/Bare.prefab", CreateObject("Bare"));
  activity = Activity();
  activity->ObjectPrefab =
      Quarn::Engine::AssetReference<GameObject>("Assets/AssetBundle/Marwen/Stickers/Bare.prefab");
  EXPECT_NE(StartError(activity).find("has no MarwenFindNumberOnStickerHierarchy"),
            std::string::npos);
  EXPECT_TRUE(results.empty());
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
