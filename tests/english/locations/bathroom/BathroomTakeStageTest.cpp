// The bathroom's belt: how many things it carries, their spacing around the loop, taps on right
// things and stubs, the inactivity hint and the stage's end. The stage's conversations are left
// out of these documents, so each one counts as over at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "english/learning/PlayerModel.h"
#include "english/learning/WordStatisticProvider.h"
#include "english/locations/bathroom/BathroomTakeStage.h"
#include "english/speech/RecognitionAvailabilityService.h"
#include "framework/engine/assets/IAssetProviderService.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/storage/FileStorageService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/english/avatar/AvatarFixture.h"
#include "tests/english/locations/bathroom/BathroomToolFixture.h"
#include "tests/english/speech/FakeRecognitionManager.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Platform::Ref;
using Platform::Vector3;
using Quarn::Service::ServiceContainer;
using Item = Ref<BathroomLevelItemDescription>;

// Runs the belt stage with items made in code. Thing supplies an item, its template and its scene
// element, Start hands them to a new stage, and Tap and Find act on the stage's items as a player
// would.
class BathroomTakeStageTest : public BathroomToolFixture {
 protected:
  void AddEnglishServices() override {
    assets = std::make_shared<PathAssetProvider>();
    // The asset provider goes into a container of its own, "Permanent", which this fixture must
    // dispose itself at the end.
    ServiceContainer::Add<Quarn::Engine::IAssetProviderService>("Permanent", assets);
    ServiceContainer::Add("WQK", std::make_shared<Code::Lib::Quarn::Storage::FileStorageService>(
                                     "wordvale-settings.json"));
    ServiceContainer::Add("WQK", std::make_shared<EngineEventProxy>());
    // The statistics service is kept in a member so that a test can read the answers the stage has
    // counted.
    stats = ServiceContainer::Add("WQK", std::make_shared<WordStatisticProvider>());
    ServiceContainer::Add<IRecognitionManager>("WQK", std::make_shared<FakeRecognitionManager>());
    ServiceContainer::Add("WQK", std::make_shared<PlayerModel>());
    ServiceContainer::Add(
        "WQK", std::make_shared<RecognitionAvailabilityService>([] { return std::string(); }));
  }
  void SetUp() override {
    BathroomToolFixture::SetUp();
    auto root = CreateObject("Location");
    location = root->AddComponent<BathroomLocationHierarchy>();
    location->ItemsRoot = CreateObject("Items", root->Transform())->Transform();
    // The root starts at y −3; the last step of the stage moves it down to −10, which a test
    // checks.
    location->ItemsRoot->SetPosition(Vector3(-8, -3, 0));
    location->TutorialClickHand = CreateObject("Hand", root->Transform());
    location->TutorialClickHand->SetActive(false);
    level = Platform::ScriptableObject::CreateInstance<BathroomLevelDescription>();
  }
  void TearDown() override {
    // The stage is disposed while its services still exist, then the base fixture clears up, and
    // the asset container goes last. Dispose must bear a second call, because one test has already
    // disposed its last stage by this point.
    if (stage) stage->Dispose();
    stage.reset();
    BathroomToolFixture::TearDown();
    ServiceContainer::Dispose("Permanent");
  }

  // A thing of the word `name` with its belt template, and an element of the scene for it.
  Item Thing(const std::string& name) {
    auto item = Platform::ScriptableObject::CreateInstance<BathroomLevelItemDescription>();
    item->SetName(name);
    item->Word = Platform::ScriptableObject::CreateInstance<WordDescription>();
    item->Word->NameTextIds = {"Word_" + name};
    // The path here and the key under which the template is stored below must be the same text, or
    // the stage can't find the template.
    item->Prefab = Quarn::Engine::AssetReference<Platform::GameObject>("Things/" + name);
    auto thing = CreateObject(name + "Template");
    auto hierarchy = thing->AddComponent<BathroomItemHierarchy>();
    hierarchy->SimpleDraggableBehaviour =
        thing->AddComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
    hierarchy->SpriteRenderer = CreateWith<Platform::SpriteRenderer>("Sprite", thing->Transform());
    assets->Assets["Things/" + name] = thing;
    auto element = CreateWith<BathroomElementHierarchy>(name + "Element", location->Transform());
    // The element is tied to its item by the shared word object, not by name; the stage uses this
    // link to hide and show the right elements.
    element->AssociatedWord = item->Word;
    // Elements are stored in the order of creation, stubs included, so a test that creates W0, W1
    // and then Towel finds them at 0, 1 and 2.
    elements.push_back(element);
    return item;
  }
  std::vector<Item> Things(const std::string& prefix, int count) {
    std::vector<Item> items;
    for (int i = 0; i < count; ++i) items.push_back(Thing(prefix + std::to_string(i)));
    return items;
  }
  void Start(const std::vector<Item>& selected, const std::vector<Item>& all) {
    // The full list goes into the arguments and the chosen items into the selection. The stage
    // needs both to tell which words belong on the belt and which are already in the room.
    BathroomStageArgs args{description, location, location->GameObject(), level, nullptr, all};
    stage = std::make_shared<BathroomTakeStage>(std::move(args));
    // The subscription comes before Start, so that a completion raised during the start would be
    // counted too.
    completedSubscription = stage->Completed().Subscribe([this] { ++completed; });
    BathroomTakeStage::Selection selection;
    selection.SelectedItems = selected;
    stage->Start(selection);
  }
  void Tap(const std::shared_ptr<BathroomItemController>& item) {
    const auto relay =
        item->SceneObject()->GetComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
    Platform::PointerEventData data({});
    // Down and up with no drag between them make a tap. The events go straight to the behaviour on
    // the belt's copy, so the item's place on the screen doesn't matter.
    relay->OnPointerDown(data);
    relay->OnPointerUp(data);
  }
  std::shared_ptr<BathroomItemController> Find(bool stub) {
    // Returns the first match in belt order, or null if there is none. The tests use the result
    // unchecked, so they call this only while such an item is on the belt.
    for (const auto& item : stage->Items())
      if (item->IsStub() == stub) return item;
    return nullptr;
  }

  std::shared_ptr<PathAssetProvider> assets;
  std::shared_ptr<WordStatisticProvider> stats;
  Ref<BathroomLocationHierarchy> location;
  Ref<BathroomLevelDescription> level;
  std::vector<Ref<BathroomElementHierarchy>> elements;
  std::shared_ptr<BathroomTakeStage> stage;
  Base::Subscription completedSubscription;
  int completed = 0;
};

TEST_F(BathroomTakeStageTest, StubsFillTheBeltUpToSevenThingsWhenFewWordsWereChosen) {
  struct Case {
    int selected, stubs;
    std::size_t onBelt;
  };
  // Stubs fill up to seven: with 3 words, 4 of 6 stubs are used, and with just 2 stubs the belt
  // stays at 5. Six words get no stub at all, though one place would be left.
  for (const Case c : {Case{3, 4, 7}, Case{3, 6, 7}, Case{3, 2, 5}, Case{6, 3, 6}, Case{1, 0, 1}}) {
    SCOPED_TRACE(testing::Message() << c.selected << " words, " << c.stubs << " stubs");
    const auto words = Things("W" + std::to_string(c.selected), c.selected);
    level->StubItems = Things("S" + std::to_string(c.stubs), c.stubs);
    Start(words, words);
    EXPECT_EQ(stage->Items().size(), c.onBelt);
    const auto stubs = std::count_if(stage->Items().begin(), stage->Items().end(),
                                     [](const auto& i) { return i->IsStub(); });
    // Every chosen word must be on the belt, so the rest of the count has to be stubs: 3 + 4 = 7
    // in the first case.
    EXPECT_EQ(static_cast<std::size_t>(c.selected) + static_cast<std::size_t>(stubs), c.onBelt);
    // The stage is disposed before the next case starts another one over the same location and
    // items root.
    stage->Dispose();
  }
}

TEST_F(BathroomTakeStageTest, TheThingsKeepEqualSpacingAroundTheLoop) {
  const auto words = Things("W", 3);
  level->StubItems = Things("S", 2);
  Start(words, words);
  const auto& items = stage->Items();
  ASSERT_EQ(items.size(), 5u);
  // The loop follows the camera's view plus 3 units, but is at least 15 wide.
  const float width =
      std::max(WordvaleGameState::GetService<MainCamera>()->GetViewWidth() + 3, 15.0f);
  // Five items have four gaps between them, so the spacing is a quarter of the width. At width 15
  // it is 3.75, the limit is 7.5 + 1.875 = 9.375 and the whole loop is 18.75, which is five
  // spacings, so the gap across the wrap is equal too.
  const float spacing = width / 4;
  EXPECT_NEAR(items[0]->MaxOffset(), width / 2 + spacing / 2, 1e-4f);
  std::vector<float> xs;
  for (const auto& item : items) xs.push_back(item->SceneObject()->Transform()->Position().x);
  // The order in the list need not be the order on the belt, so the positions are sorted before
  // the gaps are measured.
  std::sort(xs.begin(), xs.end());
  for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], spacing, 1e-3f);

  // Past the limit a thing goes one whole loop back.
  const float limit = items[0]->MaxOffset();
  // With a limit of 9.375, the item is put at 9.875 and comes out at 9.875 − 18.75 = −8.875, so
  // the half unit beyond the limit is kept.
  items[0]->SetPosition(Vector3(limit + 0.5f, 0, 0));
  EXPECT_NEAR(items[0]->SceneObject()->Transform()->Position().x, 0.5f - limit, 1e-4f);
  const float before = items[1]->SceneObject()->Transform()->Position().x;
  StepSeconds(1.0f);
  const float moved = items[1]->SceneObject()->Transform()->Position().x - before;
  // The item may pass the limit during this second. It then jumps back by a loop and the
  // difference is negative, so both results are accepted.
  EXPECT_TRUE(std::abs(moved - 1.0f) < 0.05f || moved < 0) << "one unit a second, or wrapped";
}

TEST_F(BathroomTakeStageTest, AStubTapNeverLocksTheBeltAndARightTapDoes) {
  const auto words = Things("W", 3);
  level->StubItems = Things("S", 4);
  Start(words, words);
  const auto stub = Find(true);
  Tap(stub);
  EXPECT_FALSE(stub->Locked());
  const auto right = Find(false);
  // The iterator points into the stage's own list, so it holds as long as no item is added or
  // removed. The test ends before the taken item leaves the belt.
  const auto other = std::find_if(stage->Items().begin(), stage->Items().end(),
                                  [&](const auto& i) { return i != right; });
  Tap(right);
  EXPECT_TRUE(right->Locked());
  // The position is copied before the frames run, so the comparison shows whether a neighbour of
  // the tapped item has moved.
  const Vector3 still = (*other)->SceneObject()->Transform()->Position();
  Step(10);
  EXPECT_EQ((*other)->SceneObject()->Transform()->Position(), still) << "the belt stands";
  Tap(*other);
  EXPECT_EQ(stage->Items().size(), 7u) << "a tap on a locked belt does nothing";
}

TEST_F(BathroomTakeStageTest, TheHintComesOnceAfterIdleAndAgainOnlyAfterARightThing) {
  const auto words = Things("W", 2);
  level->StubItems = Things("S", 2);
  Start(words, words);
  // The hint is due after 5 s without a tap: nothing at 4.9 s, the hand at 5.1 s.
  StepSeconds(4.9f);
  EXPECT_FALSE(location->TutorialClickHand->ActiveSelf());
  StepSeconds(0.2f);
  EXPECT_TRUE(location->TutorialClickHand->ActiveSelf());
  EXPECT_TRUE(stage->HintPlayed());
  // The hand is moved under the item it points at, so its parent tells which item was chosen and
  // lets it travel with the belt.
  const auto parent = location->TutorialClickHand->Transform()->Parent();
  const auto onRight =
      std::any_of(stage->Items().begin(), stage->Items().end(),
                  [&](const auto& i) { return !i->IsStub() && i->ItemRootTransform() == parent; });
  EXPECT_TRUE(onRight) << "the hand sits on a right thing";
  Tap(Find(true));
  EXPECT_FALSE(location->TutorialClickHand->ActiveSelf());
  // Six seconds is longer than the idle time, so a hint would have come if the wrong tap had
  // started the wait again.
  StepSeconds(6);
  EXPECT_FALSE(location->TutorialClickHand->ActiveSelf()) << "a wrong tap brings no new hint";
  Tap(Find(false));
  // A right tap clears the flag, and with it the block on a further hint.
  EXPECT_FALSE(stage->HintPlayed());
}

TEST_F(BathroomTakeStageTest, TakingEveryRightThingShowsItsElementsRemovesTheBeltAndCompletesOnce) {
  const auto words = Things("W", 2);
  const auto onlyInBathroom = Thing("Towel");
  level->StubItems = Things("S", 1);
  // Towel is in the full list but not in the selection, so its element stays visible from the
  // start, while the elements of the two chosen words are hidden until the end.
  Start(words, {words[0], words[1], onlyInBathroom});
  EXPECT_FALSE(elements[0]->GameObject()->ActiveSelf());
  EXPECT_TRUE(elements[2]->GameObject()->ActiveSelf())
      << "a word not on the belt is in the bathroom";
  const auto first = Find(false);
  Tap(first);
  // The taken item needs this time to leave; until then the belt is locked and further taps are
  // ignored.
  StepSeconds(1.6f);
  // Two words and one stub were on the belt, so two items are left after the first is taken.
  EXPECT_EQ(stage->Items().size(), 2u) << "the thing taken leaves the belt";
  EXPECT_FALSE(Find(true)->Locked()) << "the belt runs again";
  Tap(Find(false));
  StepSeconds(1.6f);
  EXPECT_EQ(completed, 0) << "the belt is still leaving";
  // The end comes between 1.6 and 2.0 s after the last right tap, because the belt first has to
  // move away.
  StepSeconds(0.4f);
  EXPECT_TRUE(elements[0]->GameObject()->ActiveSelf());
  EXPECT_TRUE(elements[1]->GameObject()->ActiveSelf());
  EXPECT_NEAR(location->ItemsRoot->Position().y, -10.0f, 1e-4f);
  EXPECT_EQ(completed, 1);
  // The stage is already over, so the forced completion must not raise the event again.
  stage->InvokeComplete();
  EXPECT_EQ(completed, 1) << "Completed comes once";
}

TEST_F(BathroomTakeStageTest, TheDebugCompletionCountsTheRightThingsLeftAsAnswered) {
  const auto words = Things("W", 2);
  level->StubItems = Things("S", 2);
  Start(words, words);
  // Nothing has been tapped, so both words are still open when the stage is forced to its end.
  stage->InvokeComplete();
  EXPECT_EQ(completed, 1);
  // Both words must have exactly one correct answer, so ending the stage early still counts for
  // the player's statistics.
  for (const auto& word : words)
    EXPECT_EQ(stats->GetParameter(word->Word->FirstNameTid(),
                                  WordStatisticParameterName::TotalCorrectAnswers),
              1);
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
