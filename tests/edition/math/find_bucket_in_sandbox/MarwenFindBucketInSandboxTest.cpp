// Find bucket in sandbox on a sandbox built here: the mounds (buckets first, copies of the
// shuffled dummies after), the row of found buckets and their numbers, the scoop's queue of
// tapped mounds, drags onto a mound or onto nothing, a dug dummy (a mistake), the finish 3 s
// after the last bucket, a set-free animal, disposal and sandboxes outside the support.

#include "edition/math/find_bucket_in_sandbox/MarwenFindBucketInSandbox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edition/kit/MarwenActivityHelper.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/edition/math/ActivityFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using namespace Activities::FindBucketInSandbox;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;

// Put registers the template and the beach in commonPack under these paths, and Activity refers to
// them by the same strings, so both helpers have to keep using the constants.
constexpr const char* SandboxPath = "Assets/AssetBundle/Marwen/Sandbox/Sandbox.prefab";
constexpr const char* BeachPath = "Assets/AssetBundle/Marwen/Sandbox/Beach.prefab";
// Long enough for any flight and dig of this sandbox.
constexpr float DigSeconds = 16.0f;

// Put builds a sandbox template and registers it, Activity makes the asset that names it, and
// Start runs the two together. From then on the tests read the running controllers through
// Controller(), Scoop() and Mounds() and raise pointer events by hand. `hierarchy` stays on the
// template, while Controller().Hierarchy() is the one the running activity works with.
class MarwenFindBucketInSandboxTest : public TapActivityTest<MarwenFindBucketInSandboxState> {
 protected:
  void SetUp() override {
    TapActivityTest::SetUp();
    // The sorting layers are static state that outlives a test. "Objects" is defined because a
    // found bucket has to end on that layer, and TearDown puts the list back to the default layer
    // alone so that later tests do not see it.
    Platform::SortingLayer::Define({"Default", "Objects"});
  }
  void TearDown() override {
    Platform::SortingLayer::Define({"Default"});
    TapActivityTest::TearDown();
  }
  // Builds one template for a bucket or a dummy. Both have the same parts; the list that Put
  // pushes the mound into is what tells them apart.
  Ref<MarwenFindBucketInSandboxItemHierarchy> Mound(const std::string& name,
                                                    const Ref<GameObject>& root) {
    const auto mound = CreateWith<MarwenFindBucketInSandboxItemHierarchy>(name, root->Transform());
    // A 1 by 1 box on places 2 apart leaves a gap between neighbours: the mound at x 0 covers -0.5
    // to 0.5 and the next one 1.5 to 2.5, so a drop point hits one mound at most unless a test
    // stacks two places.
    mound->GameObject()->AddComponent<Platform::BoxCollider2D>()->SetSize(Vector2(1.0f, 1.0f));
    mound->Collider = mound->GameObject()->GetComponent<Platform::BoxCollider2D>();
    mound->ClickableBehaviour =
        CreateWith<Velmoor::Lib::Util::SimpleClickableBehaviour>("Tap", mound->Transform());
    mound->Item = CreateObject("Item", mound->Transform())->Transform();
    // The tilt gives the "upright" check something to prove: a found bucket must end at angle 0,
    // and an item built straight would pass without ever being turned.
    mound->Item->SetLocalEulerAngles(Vector3(0, 0, 30));
    mound->SpriteRenderers.push_back(CreateWith<Platform::SpriteRenderer>("Picture", mound->Item));
    for (int s = 0; s < 2; ++s)
      mound->Sands.push_back(CreateObject("Sand", mound->Transform())->Transform());
    mound->HintHand = CreateObject("HintHand", mound->Transform())->Transform();
    mound->NumberColor = Platform::Color(0.2f, 0.4f, 0.6f, 1.0f);
    return mound;
  }
  // `places` places in a row at y -1 (x 0, 2, 4 …), `buckets` buckets, `dummies` dummies; the
  // scoop rests at (0, -3).
  Ref<GameObject> Put(int places, int buckets, int dummies, int animals = 0) {
    const Ref<GameObject> root = CreateObject("Sandbox");
    hierarchy = root->AddComponent<MarwenFindBucketInSandboxHierarchy>();
    for (int i = 0; i < places; ++i) {
      const auto place = CreateObject("Place" + std::to_string(i), root->Transform())->Transform();
      place->SetPosition(Vector3(2.0f * static_cast<float>(i), -1.0f, 0.0f));
      hierarchy->PlacesInSandbox.push_back(place);
    }
    for (int i = 0; i < buckets; ++i) {
      const auto bucket = Mound("Bucket" + std::to_string(i), root);
      // The first `animals` buckets get an animal, and AnimalPositions receives one entry for each
      // of them in the same order: (-5, 3) for bucket 0, (-5, 4) for bucket 1.
      if (i < animals) {
        const Ref<GameObject> animal = CreateObject("Animal", root->Transform());
        // A scale other than 1 tells a relative size from an absolute one: 0.3 of 2 is the 0.6
        // that the animal test expects on appearance.
        animal->Transform()->SetLocalScale(Vector3(2, 2, 2));
        bucket->LinkedAnimal = AnimatorWith(animal, {"Fly:Bool"});
        const auto at = CreateObject("AnimalAt", root->Transform())->Transform();
        at->SetPosition(Vector3(-5.0f, 3.0f + static_cast<float>(i), 0.0f));
        hierarchy->AnimalPositions.push_back(at);
      }
      hierarchy->Buckets.push_back(bucket);
    }
    for (int i = 0; i < dummies; ++i)
      hierarchy->Dummies.push_back(Mound("Dummy" + std::to_string(i), root));
    const Ref<GameObject> scoop = CreateObject("Scoop", root->Transform());
    scoop->Transform()->SetPosition(Vector3(0.0f, -3.0f, 0.0f));
    hierarchy->Scoop = scoop->AddComponent<MarwenFindBucketInSandboxScoopHierarchy>();
    hierarchy->Scoop->ScoopAnimator = AnimatorWith(scoop, {"Action:Bool"});
    hierarchy->Scoop->Draggable =
        scoop->AddComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
    hierarchy->Scoop->HintHandPosition = CreateObject("Grip", scoop->Transform())->Transform();
    hierarchy->TutorialHand = CreateObject("Hand", root->Transform());
    hierarchy->NumberPrefab = CreateObject("Number", root->Transform());
    hierarchy->NumberPrefab->AddComponent<Platform::RichTextWorld>();
    commonPack->Put(SandboxPath, root);
    commonPack->Put(BeachPath, CreateObject("Beach"));
    return root;
  }
  Ref<MarwenFindBucketInSandboxActivity> Activity(int target, int numbers = 5) {
    const auto activity = Platform::Object::CreateAsset<MarwenFindBucketInSandboxActivity>();
    activity->Id = "sandbox_1";
    // One mistake is still within this limit: the test that digs a dummy ends with Mistakes 1 and
    // a successful result.
    activity->MaxMistakes = 1;
    activity->EnvironmentPrefab = Quarn::Engine::AssetReference<GameObject>(BeachPath);
    activity->ObjectPrefabs = {Quarn::Engine::AssetReference<GameObject>(SandboxPath)};
    // Nothing is put into the pack under these number paths. The tests vary just the length of the
    // list, which has to cover the buckets: 2 numbers for a target of 3 are refused.
    for (int n = 1; n <= numbers; ++n)
      activity->Numbers.emplace_back("Assets/AssetBundle/Marwen/Numbers/" + std::to_string(n));
    activity->Target = target;
    return activity;
  }
  // With the defaults, five places take three buckets and two dummies. A test that has to alter
  // the template before the run calls Put and Run itself.
  void Start(int target = 3, int places = 5, int buckets = 3, int dummies = 2, int animals = 0) {
    const Ref<GameObject> root = Put(places, buckets, dummies, animals);
    Run(Activity(target));
    root->SetActive(false);
  }
  MarwenFindBucketInSandboxController& Controller() { return *state->Controller(); }
  MarwenFindBucketInSandboxScoopController& Scoop() { return *Controller().Scoop(); }
  // Filters Items() without reordering it and hands out shared pointers, so a test can hold on to
  // a mound while it steps time.
  std::vector<std::shared_ptr<MarwenFindBucketInSandboxItemController>> Mounds(bool target) {
    std::vector<std::shared_ptr<MarwenFindBucketInSandboxItemController>> found;
    for (const auto& mound : Controller().Items())
      if (mound->IsTarget() == target) found.push_back(mound);
    return found;
  }
  // Raises the click on the mound's own clickable without a hit test, so position plays no part
  // here. The choice of a mound by position is exercised through DragScoop.
  static void Tap(const std::shared_ptr<MarwenFindBucketInSandboxItemController>& mound) {
    Platform::PointerEventData data{Platform::Ref<Platform::EventSystem>()};
    mound->Hierarchy()->ClickableBehaviour->PointerClicked.Raise(data);
  }
  // Screen points are world points here.
  void Send(Velmoor::Lib::Util::SimpleDraggableBehaviour::PointerEvent& event, Vector3 at) {
    Platform::PointerEventData data{Platform::Ref<Platform::EventSystem>()};
    data.SetPosition(Vector2(at.x, at.y));
    event.Raise(data);
  }
  // Takes the scoop at its grip and drags it to `to`.
  void DragScoop(Vector3 to) {
    const auto& draggable = Controller().Hierarchy()->Scoop->Draggable;
    // Read before the press, because the scoop moves with the drag. The four events then go out in
    // the order of a real drag: down, begin, move, end.
    const Vector3 from = Scoop().Transform()->Position();
    Send(draggable->PointerDown, from);
    Send(draggable->BeginDrag, (from + to) * 0.5f);
    Send(draggable->Drag, to);
    Send(draggable->EndDrag, to);
  }

  // Set anew by each Put. Changes to the template belong between Put and Run, as in the tests that
  // stack two places or remove the scoop.
  Ref<MarwenFindBucketInSandboxHierarchy> hierarchy;
};

// The slots are 1.15 apart and slot i of n lies at (i - (n - 1) / 2) * 1.15. For three buckets
// that gives -1.15, 0 and 1.15; for two, (0 - 0.5) * 1.15 = -0.575 and 0.575.
TEST_F(MarwenFindBucketInSandboxTest, BucketsLandInARowCentredOnZeroWithTheirNumbersAbove) {
  struct Case {
    int target;
    std::vector<float> xs;
  };
  for (const Case& c : {Case{3, {-1.15f, 0.0f, 1.15f}}, Case{2, {-0.575f, 0.575f}}}) {
    SCOPED_TRACE(c.target);
    Start(c.target, 5, 3, 2);
    const auto buckets = Mounds(true);
    ASSERT_EQ(buckets.size(), static_cast<std::size_t>(c.target));
    // Dummies fill the places the buckets leave: 5 - 3 = 2, then 5 - 2 = 3. In the second case one
    // of the three bucket templates goes unused, as the target sets the count.
    EXPECT_EQ(Mounds(false).size(), 5u - c.target);
    // Each bucket is dug to the end before the next tap, so the order of finding is known and the
    // i-th found must take slot i, wherever it was buried.
    for (std::size_t i = 0; i < buckets.size(); ++i) {
      Tap(buckets[i]);
      StepSeconds(DigSeconds);
      const auto& item = buckets[i]->Hierarchy()->Item;
      EXPECT_NEAR(item->Position().x, c.xs[i], 1e-3f) << "found " << i + 1;
      EXPECT_NEAR(item->Position().y, -0.21f, 1e-3f);
      EXPECT_NEAR(item->LocalEulerAngles().z, 0.0f, 1e-3f) << "upright";
      ASSERT_EQ(Controller().Numbers().size(), i + 1);
      const auto& label = Controller().Numbers()[i];
      EXPECT_NEAR(label->Transform()->Position().x, c.xs[i], 1e-3f);
      // The label stands 2 above its bucket: -0.21 + 2 = 1.79.
      EXPECT_NEAR(label->Transform()->Position().y, 1.79f, 1e-3f);
      const auto text = label->GetComponent<Platform::RichTextWorld>();
      EXPECT_EQ(text->Text(),
                MarwenActivityHelper::ConvertIntToSpriteSequence(static_cast<int>(i) + 1));
      EXPECT_FLOAT_EQ(text->Color().a, 1.0f);
      EXPECT_EQ(buckets[i]->Hierarchy()->SpriteRenderers[0]->SortingLayerName(), "Objects");
    }
    EXPECT_EQ(Controller().Mistakes, 0);
    // Gives the next case a fresh fixture. The pairs stay balanced, since the framework made the
    // first SetUp and will make the last TearDown.
    TearDown();
    SetUp();
  }
}

TEST_F(MarwenFindBucketInSandboxTest, DummyMoundsAreCopiesOfTheShuffledDummiesInTurn) {
  // Six places less three buckets leave three dummy mounds for two templates, so the third wraps
  // round to index 2 % 2 = 0. The names are compared with each other because the shuffle decides
  // which dummy comes first.
  Start(3, 6, 3, 2);
  const auto others = Mounds(false);
  ASSERT_EQ(others.size(), 3u);
  std::vector<std::string> names;
  for (const auto& mound : others) names.push_back(mound->Name());
  EXPECT_NE(others[0]->Hierarchy(), hierarchy->Dummies[0]) << "a copy, not the template";
  EXPECT_EQ(names[2], names[0]) << "the third copies the first shuffled dummy again";
  EXPECT_NE(names[1], names[0]);
  for (const auto& mound : Controller().Items()) {
    // Put sets every place to z 0, so the -0.1 comes from the activity: a tenth of y -1. The mound
    // sits exactly on its parent place.
    const Vector3 place = mound->Hierarchy()->Transform()->Parent()->Position();
    EXPECT_FLOAT_EQ(place.z, -0.1f) << "z is a tenth of y";
    EXPECT_EQ(mound->Position(), place);
  }
}

TEST_F(MarwenFindBucketInSandboxTest, TappedMoundsQueueAndAreDugInOrderWithoutAReturnBetween) {
  Start(3, 5, 3, 2);
  const auto& items = Controller().Items();
  // The first tap starts a dig at once and does not count as queued. Mounds 1 and 3 then wait, and
  // the repeated taps on 1 and 4 add nothing, which leaves 2 in the queue.
  Tap(items[4]);
  Tap(items[1]);
  Tap(items[3]);
  Tap(items[1]);
  Tap(items[4]);
  EXPECT_EQ(Scoop().CurrentItem(), items[4].get());
  EXPECT_EQ(Scoop().Queued(), 2u) << "a queued or digging mound tapped again does nothing";
  EXPECT_TRUE(Scoop().IsBusy());
  // The scoop cannot be taken while it digs.
  DragScoop(Vector3(-6, -6, 0));
  EXPECT_EQ(Scoop().Queued(), 2u);
  std::vector<MarwenFindBucketInSandboxItemController*> order;
  bool rested = false;
  // Samples the scoop every 0.05 s and notes each change of the current mound. A moment without a
  // mound is recorded as null and erased before the comparison.
  while (Scoop().IsBusy()) {
    if (order.empty() || order.back() != Scoop().CurrentItem())
      order.push_back(Scoop().CurrentItem());
    // The scoop rests at y -3 and the mounds lie at y -1, so a direct flight between mounds keeps
    // well away from the 0.5 circle around the rest position.
    if (items[4]->IsCompleted() &&
        (Scoop().Transform()->Position() - Scoop().StartPosition()).Magnitude() < 0.5f)
      rested = true;
    StepSeconds(0.05f);
  }
  order.erase(std::remove(order.begin(), order.end(), nullptr), order.end());
  EXPECT_EQ(order, (std::vector<MarwenFindBucketInSandboxItemController*>{
                       items[4].get(), items[1].get(), items[3].get()}));
  EXPECT_FALSE(rested) << "straight from mound to mound";
  EXPECT_TRUE(Logged("Start process "));
  for (const std::size_t i : {1u, 3u, 4u}) {
    EXPECT_TRUE(items[i]->IsCompleted());
    EXPECT_FALSE(items[i]->Hierarchy()->ClickableBehaviour->GameObject()->ActiveSelf());
    // The sand starts at scale 1, so the three digs together take 0.45 off its height.
    EXPECT_NEAR(items[i]->Hierarchy()->Sands[0]->LocalScale().y, 0.55f, 1e-4f) << "three digs";
  }
  StepSeconds(DigSeconds);
  EXPECT_NEAR((Scoop().Transform()->Position() - Scoop().StartPosition()).Magnitude(), 0.0f, 1e-3f)
      << "back at rest once the queue is empty";
}

TEST_F(MarwenFindBucketInSandboxTest, ADropIsJudgedByThePointerOnTheFirstMoundCreated) {
  const Ref<GameObject> root = Put(5, 3, 2);
  // Two places on top of each other.
  hierarchy->PlacesInSandbox[1]->SetPosition(hierarchy->PlacesInSandbox[0]->Position());
  Run(Activity(3));
  root->SetActive(false);
  StepSeconds(1.0f);
  const auto& items = Controller().Items();
  std::shared_ptr<MarwenFindBucketInSandboxItemController> first, second;
  // Finds the stacked pair by position: the first match in Items() goes into `first`, the next
  // into `second`. The other places are at x 4, 6 and 8, so no third mound matches.
  for (const auto& mound : items)
    if (mound->Position().x == 0.0f) (first ? second : first) = mound;
  ASSERT_TRUE(first && second);
  DragScoop(first->Position());
  EXPECT_EQ(Scoop().CurrentItem(), first.get());
  StepSeconds(DigSeconds);
  EXPECT_TRUE(first->IsCompleted());
  EXPECT_FALSE(second->IsCompleted());
}

TEST_F(MarwenFindBucketInSandboxTest, ADropOnNoMoundFliesBackWithoutMistakeAndHintsAgainLater) {
  Start();
  StepSeconds(6.05f);
  auto hint = std::dynamic_pointer_cast<MarwenDrawPathTutorialController>(Controller().Tutorial());
  ASSERT_TRUE(hint && hint->TutorialHand()) << "the dig hint 6 s after the start";
  // The point is 3 below and 4 to the left of the nearest mound's centre, far outside its
  // half-unit box.
  DragScoop(Vector3(-4, -4, 0));
  EXPECT_TRUE(hint->IsDisposed()) << "a move of the scoop disposes it";
  // Tutorial() now returns a different controller. The old one could still be asked above because
  // `hint` shared its ownership.
  hint = std::dynamic_pointer_cast<MarwenDrawPathTutorialController>(Controller().Tutorial());
  ASSERT_TRUE(hint);
  EXPECT_FALSE(hint->IsDisposed()) << "the next hint, shown 6 s later";
  StepSeconds(12.0f);
  EXPECT_NEAR((Scoop().Transform()->Position() - Scoop().StartPosition()).Magnitude(), 0.0f, 1e-3f)
      << "flown back";
  EXPECT_EQ(Controller().Mistakes, 0);
}

TEST_F(MarwenFindBucketInSandboxTest, ADugDummyFadesAndIsAMistakeTheLastBucketFinishesLater) {
  // Two buckets and one dummy fill the three places, so both the mistake and the finish can be
  // reached in one run.
  Start(2, 3, 2, 1, 1);
  const auto dummy = Mounds(false)[0];
  Tap(dummy);
  StepSeconds(DigSeconds);
  EXPECT_EQ(Controller().Mistakes, 1);
  const auto picture =
      dummy->Hierarchy()->Item->GameObject()->GetComponentInChildren<Platform::SpriteRenderer>();
  EXPECT_FLOAT_EQ(picture->Color().a, 0.0f);
  EXPECT_TRUE(Controller().Numbers().empty());
  const auto buckets = Mounds(true);
  Tap(buckets[0]);
  Tap(buckets[1]);
  while (!buckets[1]->IsCompleted()) StepSeconds(0.05f);
  EXPECT_EQ(readies, 0) << "not before the bucket lands";
  // Completion of the mound comes before the landing of its bucket. The checks fall 0.55, 3.45 and
  // 3.6 s after completion was seen, which brackets a landing at about 0.5 s followed by the 3 s
  // wait.
  StepSeconds(0.55f);
  EXPECT_EQ(readies, 1);
  EXPECT_FALSE(Controller().Hierarchy()->Scoop->Draggable->GameObject()->ActiveSelf());
  StepSeconds(2.9f);
  EXPECT_TRUE(results.empty());
  StepSeconds(0.15f);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].Mistakes, 1);
  EXPECT_TRUE(results[0].Successful);
}

TEST_F(MarwenFindBucketInSandboxTest, ABucketWithAnAnimalSetsItFreeToItsPlace) {
  // No dummies are needed here, because two buckets fill both places.
  Start(2, 2, 2, 0, 1);
  std::shared_ptr<MarwenFindBucketInSandboxItemController> withAnimal;
  for (const auto& mound : Mounds(true))
    if (mound->Hierarchy()->LinkedAnimal) withAnimal = mound;
  ASSERT_TRUE(withAnimal);
  const auto animal = withAnimal->Hierarchy()->LinkedAnimal;
  EXPECT_FALSE(animal->GameObject()->ActiveSelf());
  Tap(withAnimal);
  while (!animal->GameObject()->ActiveSelf()) StepSeconds(0.05f);
  EXPECT_TRUE(animal->GetBool("Fly"));
  EXPECT_NEAR(animal->Transform()->LocalScale().x, 0.6f, 0.05f) << "0.3 of its scale";
  StepSeconds(5.1f);
  EXPECT_NEAR(animal->Transform()->Position().x, -5.0f, 1e-3f);
  EXPECT_NEAR(animal->Transform()->Position().y, 3.0f, 1e-3f);
  EXPECT_NEAR(animal->Transform()->LocalScale().x, 2.0f, 1e-3f);
  EXPECT_FALSE(animal->GetBool("Fly"));
}

TEST_F(MarwenFindBucketInSandboxTest, DisposalMidDigLeavesNoTweenDelayedCallOrObject) {
  // The count is compared with this baseline instead of zero, so tweens that were already running
  // do not matter.
  const int before = Platform::Tweens::TotalActiveTweens();
  Start();
  Tap(Mounds(true)[0]);
  // With one mound being dug and another queued, the stop hits both running and waiting work.
  Tap(Mounds(false)[0]);
  StepSeconds(3.0f);
  const Ref<GameObject> copy = Controller().Hierarchy()->GameObject();
  context->StateMachine().Stop();
  EXPECT_EQ(Platform::Tweens::TotalActiveTweens(), before);
  // The tweens must be gone as soon as the state machine stops, whereas the object reference is
  // checked after one more step.
  Step();
  EXPECT_FALSE(copy);
  // Runs past the time the dig would have taken, so a delayed call that survived the stop would
  // have had time to report a result.
  StepSeconds(DigSeconds);
  EXPECT_TRUE(results.empty());
}

TEST_F(MarwenFindBucketInSandboxTest, ASandboxOutsideTheSupportLogsAndOffersThePassAtOnce) {
  struct Case {
    int target, places, buckets, dummies, numbers;
    const char* logged;
  };
  // Each case departs in one number from the playable set of target 3, 5 places, 3 buckets, 2
  // dummies and 5 numbers, so the logged text can be tied to that number.
  for (const Case& c : {Case{3, 5, 2, 2, 5, "2 buckets for a target of 3"},
                        Case{3, 5, 3, 0, 5, "no dummies for the other places"},
                        Case{3, 5, 3, 2, 2, "2 numbers for 3 buckets"},
                        Case{3, 2, 3, 2, 5, "2 places for 3 buckets"}}) {
    SCOPED_TRACE(c.logged);
    const Ref<GameObject> root = Put(c.places, c.buckets, c.dummies);
    Run(Activity(c.target, c.numbers));
    root->SetActive(false);
    EXPECT_TRUE(Logged(c.logged));
    // No time is stepped before this check: the pass is offered during the start itself, and no
    // mound is created.
    EXPECT_EQ(readies, 1);
    EXPECT_TRUE(Controller().Items().empty());
    TearDown();
    SetUp();
  }
}

TEST_F(MarwenFindBucketInSandboxTest, AMissingTemplateOrScoopIsAnErrorNamingIt) {
  Put(5, 3, 2);
  const auto gone = Activity(3);
  gone->ObjectPrefabs = {
      Quarn::Engine::AssetReference<GameObject>("Assets/AssetBundle/Marwen/Sandbox/Gone.prefab")};
  EXPECT_NE(StartError(gone).find("Sandbox/Gone.prefab"), std::string::npos);
  TearDown();
  SetUp();
  Put(5, 3, 2);
  // Cleared on the template after Put and before the start, so the prefab is found and the failure
  // comes from its content.
  hierarchy->Scoop = nullptr;
  EXPECT_NE(StartError(Activity(3)).find("has no scoop"), std::string::npos);
  EXPECT_TRUE(results.empty());
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
