// The river chunk: its containers and panda, the cargo judged at the containers, the level's end
// with or without a gift, the help timer and the help's choice of cargo and container.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/reflection/Registry.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/scene/SpawnSystem.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "games/common/cargo/CargoController.h"
#include "games/common/cargo/IContainerController.h"
#include "games/common/cargo/SequentialContainerController.h"
#include "games/river_boat/BambooGameTypes.h"
#include "games/river_boat/flow/BambooLevel.h"
#include "games/river_boat/rewards/IRewardsController.h"
#include "games/river_boat/ui/BambooViewController.h"
#include "games/river_boat/ui/BambooViewInformer.h"
#include "games/river_boat/world/BambooSceneController.h"
#include "games/river_boat/world/BambooSceneInformer.h"
#include "games/river_boat/world/IPandaController.h"
#include "games/river_boat/world/PandaInformer.h"
#include "games/river_boat/world/PlayerController.h"
#include "games/river_boat/world/PlayerInformer.h"
#include "platform/animation/SkeletonAnimator.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "shell/app/ui/ControllerFactory.h"
#include "tests/games/river_boat/world/WorldFixture.h"
#include "tests/support/MapAssetProvider.h"

namespace Velmoor::App::Bamboo::Testing {
namespace {

using Common::CargoController;
using Common::IContainerController;
using Platform::Testing::SetField;

// The triggers the test panda's animator accepts. When fired they turn up in TakeEntries, which is
// how the tests see the panda's mood.
const std::vector<std::string> kPandaTriggers = {"Joy", "Sad", "Bye", "Gift", "DontTouch", "Tap"};

// Describes one level for MakeLevel. Tests fill it with designated initialisers, which must follow
// the order of declaration, so reordering the fields breaks them.
struct LevelSpec {
  // Chooses the asset path and the help rules: level 0 waits for the first drag before timing
  // help, later levels do not.
  int id = 1;
  // Allowed tags of each container (and its LockedUntil, -1 for a plain one).
  std::vector<std::pair<std::vector<std::string>, int>> containers;
  // One list of tags per cargo, in the order used by the boat's cargo indexes.
  std::vector<std::vector<std::string>> cargo;
  bool gift = false;
};

// Records the gift flights asked for; the test ends them.
class FakeRewards final : public IRewardsController {
 public:
  // The spawn info is kept as a pointer so that a test can check it is the level's own record and
  // not a copy. It stays good only while the level's resources live.
  struct Flight {
    Vector3 start;
    Ref<Lib::Spawning::SpawnSystem> spawns;
    const Lib::Spawning::SpawnInfo* info;
    Ref<Platform::AudioSource> sound;
  };
  std::vector<Flight> flights;

  IInformer* InformerObject() const override { return nullptr; }
  // Both events are handed out by reference to the members below, so a test raises the very event
  // the chunk subscribed to.
  Base::Event<>& TransitionComplete() override { return transitionComplete; }
  Base::Event<const std::string&>& RewardClick() override { return rewardClick; }
  void ShowReward(const Vector3& start, const Ref<Lib::Spawning::SpawnSystem>& spawns,
                  const Lib::Spawning::SpawnInfo& info,
                  const Ref<Platform::AudioSource>& sound) override {
    // Only notes the request. The flight stays in the air until the test raises
    // transitionComplete, which makes it possible to check the state in between.
    flights.push_back({start, spawns, &info, sound});
  }
  std::shared_ptr<IRewardController> CreateReward(const Ref<Platform::GameObject>&, bool) override {
    return nullptr;
  }
  void Reload() override {}
  void Init(const RewardControllerStartArgs&) override {}
  Ref<IReplaceableRewardInformer> FindReplaceableRewardInformer(const std::string&, int) override {
    return {};
  }

  Base::Event<> transitionComplete;
  Base::Event<const std::string&> rewardClick;
};

// Holds a boat and a view ready for each test; the chunk comes from Start. The tests store Start's
// result in the chunk field, because Drop and TearDown work on it.
class ChunkTest : public WorldTest {
 protected:
  static void SetUpTestSuite() {
    RegisterBambooGameTypes(Base::Reflection::Registry::Global());
    // The provider type is registered before SetUp creates one and adds it to the services.
    Velmoor::Testing::RegisterMapAssetProvider();
  }

  void SetUp() override {
    WorldTest::SetUp();
    // The provider is kept as well as registered, because MakeLevel puts its resources into it
    // under their paths.
    provider = Quarn::Service::ServiceContainer::Add(
        Quarn::Service::ServiceContainer::PermanentLayerId,
        std::make_shared<Velmoor::Testing::MapAssetProvider>());
    // The boat and view must exist before Start, which passes both to the chunk's Init.
    MakeBoat();
    MakeView();
  }

  void TearDown() override {
    // Order matters here. The subscription's callback holds this fixture and goes first; the chunk
    // goes while the services and the engine still exist; the base fixture comes last.
    subscription.Dispose();
    chunk.reset();
    using Quarn::Service::ServiceContainer;
    // The layer is looked up first, so a test that has already disposed of it can still be torn
    // down.
    if (ServiceContainer::GetLayerSafe(ServiceContainer::PermanentLayerId))
      ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
    provider.reset();
    WorldTest::TearDown();
  }

  void MakeBoat() {
    Ref<Platform::GameObject> object = CreateObject("Boat");
    // Twenty units below the containers, so cargo spawned on the boat touches none of them until
    // Drop moves it.
    object->Transform()->SetPosition({0, -20, 0});
    // Without gravity the body stays where it was put while a test steps through many seconds.
    object->AddComponent<Platform::Rigidbody2D>()->SetGravityScale(0.0f);
    object->AddComponent<Lib::Spawning::SpawnSystem>();
    CreateWith<Platform::Animator>("Cat", object->Transform())
        ->SetRuntimeAnimatorController(
            TriggerController({"RequestStop"}, {}, {{{"name", "RequestSwim"}, {"type", "Bool"}}}));
    // Added after the body, the spawn system and the animated child, so they are in place when the
    // view joins the object.
    boatView = object->AddComponent<PlayerInformer>();
    boat = ControllerFactory::Create<IPlayerController>(boatView.As<Platform::Component>());
  }

  // A bare view with only a help button, and empty values for the rest of Initialize. That is
  // enough here, since the chunk tests only look at whether the button shows.
  void MakeView() {
    Ref<Platform::GameObject> object = CreateObject("BambooView", {}, true);
    Ref<Platform::GameObject> help = CreateObject("HelpButton", object->Transform(), true);
    Ref<BambooViewInformer> informer = object->AddComponent<BambooViewInformer>();
    // Set before the controller is built on the informer, so the controller starts with its button
    // in place.
    informer->HelpButton = help->AddComponent<AdvancedButton>();
    view = std::make_shared<BambooViewController>(informer);
    view->Initialize({}, {}, {}, {});
    helpButton = help;
  }

  // Turns a spec into level resources stored in the provider, and returns a level that refers to
  // them by path. The chunk thus gets its resources through the asset system, as it would in the
  // game.
  Ref<BambooLevel> MakeLevel(const LevelSpec& spec) {
    Ref<BambooLevelResources> resources = Platform::Object::CreateAsset<BambooLevelResources>();
    std::vector<Vector3> points;
    for (std::size_t i = 0; i < spec.containers.size(); ++i) {
      const auto& [tags, locked] = spec.containers[i];
      resources->SceneSpawnInfo.Prefabs.push_back(
          ContainerTemplate("Container" + std::to_string(i), tags, 1, locked));
      // Containers stand 4 units apart, so cargo put on one does not reach its neighbour: index 0
      // is at x 0, index 1 at x 4.
      points.push_back({static_cast<float>(i) * 4.0f, 0, 0});
    }
    // Nothing to place: no layout, as the finale's records come.
    if (!points.empty()) resources->SceneSpawnInfo.Layout = Layout(points);
    // The list is reused for the cargo; without clearing it, two containers and two cargoes would
    // give the boat four points, the first two belonging to the containers.
    points.clear();
    for (std::size_t i = 0; i < spec.cargo.size(); ++i) {
      resources->PlayerSpawnInfo.Prefabs.push_back(
          CargoTemplate("Cargo" + std::to_string(i), spec.cargo[i]));
      points.push_back({static_cast<float>(i), 0, 0});
    }
    if (!points.empty()) resources->PlayerSpawnInfo.Layout = Layout(points);
    if (spec.gift) {
      // A gift is one point with one plain object. The fake rewards never spawn it, so it needs no
      // reward view.
      resources->RewardSpawnInfo.Layout = Layout({{0, 0, 0}});
      resources->RewardSpawnInfo.Prefabs.push_back(CreateObject("Gift"));
    }
    const std::string path = "Levels/Level" + std::to_string(spec.id);
    // Stored under the same path as the reference made below; id 2 gives "Levels/Level2".
    provider->Assets[path] = resources;
    Ref<BambooLevel> level = Platform::Object::CreateAsset<BambooLevel>();
    level->_id = spec.id;
    level->BambooLevelResourcesReference =
        Quarn::Engine::AssetReference<BambooLevelResources>(path);
    return level;
  }

  // A chunk at the origin: its containers from x 0 on at y 0, the panda at (20, 0).
  Ref<BambooSceneInformer> MakeChunk(bool withPanda = true) {
    Ref<Platform::GameObject> object = CreateObject("BambooLevel");
    auto containers =
        CreateWith<Lib::Spawning::SpawnSystem>("ContainerSpawns", object->Transform());
    auto rewards = CreateWith<Lib::Spawning::SpawnSystem>("RewardSpawns", object->Transform());
    // Without this branch the chunk has no panda to find, which is a case of its own in the tests.
    if (withPanda) {
      Ref<Platform::GameObject> pandaObject = CreateObject("Panda", object->Transform());
      pandaObject->Transform()->SetPosition({20, 0, 0});
      // The Gift state carries two behaviours: one reacts halfway through the state, at normalized
      // time 0.5, and gives the hand-over its moment; the other switches off the "gift" slot.
      pandaObject->AddComponent<Platform::Animator>()->SetRuntimeAnimatorController(
          TriggerController(kPandaTriggers,
                            {{"Gift",
                              {{{"type", "Velmoor.Lib.Animation.AnimatorStateReactorBehaviour"},
                                {"fields", {{"normalizedTime", 0.5}}}},
                               {{"type", "Velmoor.Lib.Animation.SkeletonSlotDisablerBehaviour"},
                                {"fields", {{"Slots", {"gift"}}}}}}}}));
      pandaObject->AddComponent<Platform::SkeletonAnimator>();
      // Added last, when the animators it stands beside are already on the object.
      pandaObject->AddComponent<PandaInformer>();
    }
    Ref<BambooSceneInformer> chunk = object->AddComponent<BambooSceneInformer>();
    // The spawn systems are set by field name right after the component is added, before a
    // controller is built on it in Start.
    SetField(chunk, "ContainerSpawns", containers);
    SetField(chunk, "RewardSpawns", rewards);
    return chunk;
  }

  // Builds the level and chunk, then runs the controller through Init, Activate and one frame. On
  // return the counters and the trigger log are clean, so a test sees only what it causes itself.
  std::shared_ptr<BambooSceneController> Start(const LevelSpec& spec, bool disableGift = false,
                                               bool withPanda = true) {
    level = MakeLevel(spec);
    chunkView = MakeChunk(withPanda);
    auto made =
        ControllerFactory::Create<BambooSceneController>(chunkView.As<Platform::Component>());
    made->Init(chunkView->GameObject(), level, disableGift, boat, rewards, view);
    completed = 0;
    // Subscribed before Activate, so a level that completed during activation would be counted
    // too.
    subscription = made->LevelComplete().Subscribe([this] { ++completed; });
    made->Activate(boat);
    Step();
    // Triggers fired while starting are thrown away; otherwise they would stand before the first
    // expected entry of each test.
    TakeEntries();
    return made;
  }

  // Moves the boat's cargo number `index` over container `container` and lets physics see it.
  void Drop(std::size_t index, std::size_t container) {
    // The checked access throws on a wrong index, for instance when a test asks for more cargo
    // than its spec lists.
    const auto& cargo = boat->CargoControllers().at(index);
    const auto target = chunk->Containers().at(container)->InformerObject();
    // The container gives its informer as a general interface, so the transform is reached through
    // IMonoInformer. Inside this method the local name hides the fixture's view.
    const auto* view = dynamic_cast<IMonoInformer*>(target);
    cargo->Informer()->Transform()->SetPosition(view->Transform()->Position());
    // Contacts are noticed by physics, not by the move itself, so two short frames follow.
    Step(2, 0.02f);
  }

  bool HelpVisible() const { return helpButton->ActiveSelf(); }

  std::shared_ptr<Velmoor::Testing::MapAssetProvider> provider;
  Ref<PlayerInformer> boatView;
  std::shared_ptr<IPlayerController> boat;
  std::shared_ptr<BambooViewController> view;
  Ref<Platform::GameObject> helpButton;
  Ref<BambooLevel> level;
  Ref<BambooSceneInformer> chunkView;
  std::shared_ptr<BambooSceneController> chunk;
  // Shared by the fixture and the chunk, so a test can read the flights and raise the events while
  // the chunk uses it.
  std::shared_ptr<FakeRewards> rewards = std::make_shared<FakeRewards>();
  // Counts completions instead of setting a flag, so a level that ends twice is caught.
  int completed = 0;
  Base::Subscription subscription;
};

TEST_F(ChunkTest, SpawnsItsContainersFindsItsPandaAndLoadsTheBoat) {
  // The second container has a lock count of 2, not -1, and so must come out as a sequential one.
  chunk = Start({.containers = {{{"a"}, -1}, {{"b"}, 2}}, .cargo = {{"a"}, {"b"}, {"a", "b"}}});
  ASSERT_EQ(chunk->Containers().size(), 2u);
  EXPECT_TRUE(
      std::dynamic_pointer_cast<Common::SequentialContainerController>(chunk->Containers()[1]));
  ASSERT_TRUE(chunk->Panda());
  EXPECT_EQ(boat->CargoControllers().size(), 3u);
  // No gift on this level: the panda keeps it and will only wave goodbye.
  EXPECT_TRUE(chunk->Panda()->IsGiftShown());
}

// One mistake, one fitting drop and one finishing drop in a row, each with its own single trigger.
// Reading the entries empties the log, so each check covers only the drop before it.
TEST_F(ChunkTest, FittingDropsArePlacedWrongOnesSadden) {
  chunk = Start({.containers = {{{"a"}, -1}, {{"b"}, -1}}, .cargo = {{"a"}, {"b"}}});
  Drop(0, 1);  // a over b's container
  StepSeconds(0.2f);
  EXPECT_EQ(TakeEntries(), (std::vector<std::string>{"Sad"}));
  EXPECT_FALSE(chunk->Containers()[1]->IsFull());
  // A refused cargo must stay usable: the same one is dropped on its proper container next.
  EXPECT_TRUE(boat->CargoControllers()[0]->CanEnter());

  Drop(0, 0);
  StepSeconds(0.2f);
  EXPECT_TRUE(chunk->Containers()[0]->IsFull());
  EXPECT_TRUE(boat->CargoControllers()[0]->Placed());
  EXPECT_EQ(TakeEntries(), (std::vector<std::string>{"Joy"}));
  // One of the two containers is still empty, so the level goes on.
  EXPECT_EQ(completed, 0);

  // The last fitting drop ends the level with a goodbye instead of a joy.
  Drop(1, 1);
  StepSeconds(0.2f);
  EXPECT_EQ(TakeEntries(), (std::vector<std::string>{"Bye"}));
  EXPECT_EQ(completed, 1);
}

TEST_F(ChunkTest, APlacedOrReturningCargoIsNotJudgedAgain) {
  chunk = Start({.containers = {{{"a"}, -1}, {{"b"}, -1}}, .cargo = {{"a"}, {"b"}}});
  Drop(0, 0);
  StepSeconds(0.2f);
  TakeEntries();
  // The placed cargo touching another container saddens nobody.
  const auto& container = chunk->Containers()[1];
  // The contact is raised by hand, so the placed cargo need not be moved. The container is still
  // open and takes only b, so judging a again would give a "Sad".
  container->CargoEnter().Raise(*container, boat->CargoControllers()[0]->Informer());
  StepSeconds(0.2f);
  EXPECT_TRUE(TakeEntries().empty());
}

// Follows the hand-over in stages: the trigger at once, the flight only when the gift state
// reaches its moment, and the end of the level only when the flight is over.
TEST_F(ChunkTest, TheLastDropHandsTheGiftOverAndItsFlightEndsTheLevel) {
  chunk = Start({.containers = {{{"a"}, -1}}, .cargo = {{"a"}}, .gift = true});
  EXPECT_TRUE(chunk->Panda()->IsGiftShown());
  Drop(0, 0);
  Step();
  EXPECT_EQ(TakeEntries(), (std::vector<std::string>{"Gift"}));
  // The gift animation has begun but the flight has not been asked for, so the trigger alone does
  // not launch it.
  EXPECT_TRUE(rewards->flights.empty());
  StepSeconds(0.5f);  // the gift state's hand-over moment
  ASSERT_EQ(rewards->flights.size(), 1u);
  const auto panda = chunkView->GameObject()->GetComponentInChildren<PandaInformer>();
  EXPECT_EQ(rewards->flights[0].start, panda->RewardPosition());
  EXPECT_EQ(rewards->flights[0].spawns, chunkView->RewardSpawns());
  // Compared by address: the chunk must pass on the level's own spawn record.
  EXPECT_EQ(rewards->flights[0].info, &level->Resources()->RewardSpawnInfo);
  EXPECT_EQ(completed, 0);
  rewards->transitionComplete.Raise();
  EXPECT_EQ(completed, 1);
  rewards->transitionComplete.Raise();  // a later gift's flight is not this chunk's
  EXPECT_EQ(completed, 1);
}

TEST_F(ChunkTest, APassedLevelHidesTheGiftAndEndsWithAGoodbye) {
  // The level does have a gift, but the second argument switches it off. The container with an
  // empty tag list takes the cargo tagged x.
  chunk = Start({.containers = {{{}, -1}}, .cargo = {{"x"}}, .gift = true}, true);
  EXPECT_FALSE(chunk->Panda()->IsGiftShown());
  Drop(0, 0);
  StepSeconds(0.2f);
  EXPECT_EQ(TakeEntries(), (std::vector<std::string>{"Bye"}));
  EXPECT_EQ(completed, 1);
}

// The quiet period is about 20 s: hidden at 19.5 and shown at 20.5. After the button is hidden by
// hand it is still hidden at 39.5 and back at 40.5, so the timer repeats without being attached
// again.
TEST_F(ChunkTest, HelpButtonAfterEachQuietPeriodOnLaterLevels) {
  chunk = Start({.id = 2, .containers = {{{"a"}, -1}, {{"b"}, -1}}, .cargo = {{"a"}, {"b"}}});
  EXPECT_FALSE(HelpVisible());
  chunk->BeginPandaGiveItems();
  EXPECT_TRUE(chunk->IsHelpTimerAttached());
  StepSeconds(19.5f);
  EXPECT_FALSE(HelpVisible());
  StepSeconds(1.0f);
  EXPECT_TRUE(HelpVisible());
  // Hidden through the view, with no cargo placed, so the chunk's timer is not restarted by this.
  view->SetHelpButtonVisible(false);
  StepSeconds(19.0f);
  EXPECT_FALSE(HelpVisible());
  StepSeconds(1.0f);
  EXPECT_TRUE(HelpVisible());

  // A correct drop hides the button and restarts the quiet period.
  Drop(0, 0);
  EXPECT_FALSE(HelpVisible());
  StepSeconds(19.0f);
  EXPECT_FALSE(HelpVisible());
  StepSeconds(1.5f);
  EXPECT_TRUE(HelpVisible());

  // All placed: the help is over.
  Drop(1, 1);
  EXPECT_FALSE(chunk->IsHelpTimerAttached());
  // Longer than a whole period, so a timer left running would have shown the button.
  StepSeconds(30.0f);
  EXPECT_FALSE(HelpVisible());
}

TEST_F(ChunkTest, FirstLevelStartsTheHelpTimerAtTheFirstDrag) {
  // Two cargoes for one container, so the drag below can use the second one: any cargo's first
  // drag must count.
  chunk = Start({.id = 0, .containers = {{{"a"}, -1}}, .cargo = {{"a"}, {"a"}}});
  // Nothing dragged yet: the block point asks for the drag tutorial, not for the timer.
  chunk->BeginPandaGiveItems();
  EXPECT_FALSE(chunk->IsHelpTimerAttached());
  const auto& cargo = boat->CargoControllers()[1];
  // Starts the drag on the draggable itself. Nothing is dropped, so the timer is attached by the
  // drag alone.
  cargo->Informer()->DraggableObject()->CallBeginDrag(Base::DateTime::Now());
  EXPECT_TRUE(chunk->IsHelpTimerAttached());
  StepSeconds(20.5f);
  EXPECT_TRUE(HelpVisible());
}

TEST_F(ChunkTest, HelpNeverOffersALockedOrFullContainer) {
  // Containers in order: {a}, then a sequential {b} locked until one placement.
  chunk = Start({.containers = {{{"a"}, -1}, {{"b"}, 1}}, .cargo = {{"a"}, {"b"}}});
  std::shared_ptr<CargoController> cargo;
  std::shared_ptr<IContainerController> container;
  // The answer comes back through the two arguments, which later calls in this test reuse.
  chunk->GetFirstEmptyCargoAndContainerCoords(cargo, container);
  ASSERT_TRUE(container);
  EXPECT_EQ(container, chunk->Containers()[0]);  // the last one is still locked
  EXPECT_EQ(cargo, boat->CargoControllers()[0]);

  // One drop changes both answers: container 0 is full and drops out, and the lock count of 1 on
  // container 1 is reached.
  Drop(0, 0);  // fills {a} and unlocks {b}
  chunk->GetFirstEmptyCargoAndContainerCoords(cargo, container);
  EXPECT_EQ(container, chunk->Containers()[1]);
  EXPECT_EQ(cargo, boat->CargoControllers()[1]);

  Drop(1, 1);
  // Both variables still hold the last pair, so finding them empty shows that the call clears them
  // when nothing is left.
  chunk->GetFirstEmptyCargoAndContainerCoords(cargo, container);
  EXPECT_FALSE(cargo);
  EXPECT_FALSE(container);
}

// A container is open, but the only cargo does not fit it. Both results stay empty, so a caller
// never gets a container without a cargo.
TEST_F(ChunkTest, HelpFindsNothingWhenNoCargoFitsTheOpenContainer) {
  chunk = Start({.containers = {{{"a"}, -1}}, .cargo = {{"b"}}});
  std::shared_ptr<CargoController> cargo;
  std::shared_ptr<IContainerController> container;
  chunk->GetFirstEmptyCargoAndContainerCoords(cargo, container);
  EXPECT_FALSE(cargo);
  EXPECT_FALSE(container);
}

TEST_F(ChunkTest, WithoutAPandaTheLevelStillEnds) {
  chunk = Start({.containers = {{{}, -1}}, .cargo = {{"x"}}, .gift = true}, false, false);
  EXPECT_FALSE(chunk->Panda());
  Drop(0, 0);
  // Complete right after the drop, although the level has a gift: with no panda there is no
  // hand-over and no flight to wait for.
  EXPECT_EQ(completed, 1);
}

TEST_F(ChunkTest, AFinaleWithNothingToSortSpawnsNothingQuietly) {
  chunk = Start({.id = 5, .containers = {}, .cargo = {}});
  EXPECT_TRUE(chunk->Containers().empty());
  EXPECT_TRUE(boat->CargoControllers().empty());
  // No point lists means no layouts, and the empty spawn records must pass without a logged
  // complaint.
  EXPECT_EQ(CountLog("cannot be"), 0);
}

TEST_F(ChunkTest, DisposeRemovesTheChunkOnce) {
  chunk = Start({.containers = {{{"a"}, -1}}, .cargo = {{"a"}}});
  // Taken before disposal, so that its turning empty shows the object itself was destroyed.
  const Ref<Platform::GameObject> object = chunkView->GameObject();
  chunk->BeginPandaGiveItems();
  chunk->Dispose();
  // The second call must do nothing, as an owner may dispose of a chunk that is already gone.
  chunk->Dispose();
  Step();
  EXPECT_FALSE(object);
  // Past the 20 s period, so a help timer that outlived its chunk would show the button.
  StepSeconds(25.0f);
  EXPECT_FALSE(HelpVisible());
}

}  // namespace
}  // namespace Velmoor::App::Bamboo::Testing
