// The labyrinth's play field on templates built as the content builds them: the fixed world
// rectangle, the pictures' cells and order, collecting by staying, distractors, click hints, the
// parallax, and content that cannot fill the level (bounded, logged).

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/reflection/Registry.h"
#include "english/WordvaleGameTypes.h"
#include "english/locations/labyrinth/LabyrinthItemController.h"
#include "english/locations/labyrinth/LabyrinthLocationController.h"
#include "english/locations/labyrinth/LabyrinthLocationDelayHintController.h"
#include "english/locations/labyrinth/LabyrinthPlayerController.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "shell/app/EngineEventProxy.h"
#include "tests/support/MapAssetProvider.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Platform::Ref;
using Platform::Vector2Int;
using Platform::Vector3;
using Quarn::Service::ServiceContainer;
using Proxy = Quarn::Components::Events::PointerEventProxyComponent;

// Runs a real LabyrinthLocationController on templates and words built in memory. SetUp stores
// each template in a path-keyed provider and fills the args; a test may then change the level, the
// words or a template before it calls Build, which makes the location and turns its events into
// lines of a log. Start announces the first word, Stay acts as the piece resting on a picture, and
// most checks compare the log with the expected lines.
class LabyrinthLocationTest : public Platform::Testing::EngineTest {
 protected:
  static void SetUpTestSuite() {
    RegisterWordvaleGameTypes(Base::Reflection::Registry::Global());
    Velmoor::Testing::RegisterMapAssetProvider();
  }
  void SetUp() override {
    EngineTest::SetUp();
    // The last start position is static and outlives a controller, so without the reset a test's
    // start cell could depend on the tests before it.
    LabyrinthPlayerController::ResetLastPlayerPositionIndex();
    provider = ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                                     std::make_shared<Velmoor::Testing::MapAssetProvider>());
    ServiceContainer::Add(ServiceContainer::PermanentLayerId, std::make_shared<EngineEventProxy>());
    ServiceContainer::Add(LabyrinthLocationDelayHintController::LayerName,
                          std::make_shared<EngineEventProxy>());
    ServiceContainer::InitializeLayer(ServiceContainer::PermanentLayerId);
    ServiceContainer::InitializeLayer(LabyrinthLocationDelayHintController::LayerName);

    description = Platform::ScriptableObject::CreateInstance<LabyrinthDescription>();
    Template(
        "Player",
        [](const Ref<Platform::GameObject>& root) {
          CreateChild(root, "Body")->AddComponent<Platform::Rigidbody2D>()->SetGravityScale(0);
        },
        description->Player);
    Template(
        "Location",
        [this](const Ref<Platform::GameObject>& root) {
          auto h = root->AddComponent<LabyrinthLocationHierarchy>();
          h->Background = CreateChild(root, "Background")->Transform();
          h->ThirdPlan = CreateChild(root, "ThirdPlan")->Transform();
          h->SecondPlan = CreateChild(root, "SecondPlan")->Transform();
          // A world position, so it undoes the (100, 100) offset of the template root; SecondPlan
          // keeps that offset. The parallax test counts on both.
          h->Background->SetPosition({0, 0, 5});
          h->SwipePanel = CreateChild(root, "SwipePanel")->AddComponent<Proxy>();
          for (int i = 0; i < slots; ++i) {
            auto slot = CreateChild(root, "Slot" + std::to_string(i))
                            ->AddComponent<LabyrinthLocationCollectItemHierarchy>();
            slot->SpriteRenderer =
                CreateChild(slot->GameObject(), "Sprite")->AddComponent<Platform::SpriteRenderer>();
            slot->CheckMark = CreateChild(slot->GameObject(), "Check");
            slot->CheckMark->SetActive(false);
            slot->Button = slot->GameObject()->AddComponent<Proxy>();
            h->CollectItems.push_back(slot);
          }
        },
        description->LabyrinthLocation);
    Template(
        "Cell",
        [](const Ref<Platform::GameObject>& root) {
          auto h = root->AddComponent<LabyrinthCellHierarchy>();
          h->WallLeft = CreateChild(root, "WallLeft");
          h->WallBottom = CreateChild(root, "WallBottom");
          h->StandardLeftWallVariants = {CreateChild(root, "L0"), CreateChild(root, "L1")};
          h->StandardBottomWallVariants = {CreateChild(root, "B0")};
        },
        description->Cell);
    Template(
        "Item",
        [](const Ref<Platform::GameObject>& root) {
          auto h = root->AddComponent<LabyrinthItemHierarchy>();
          h->SpriteRenderer = CreateChild(root, "Sprite")->AddComponent<Platform::SpriteRenderer>();
          h->Fx = CreateChild(root, "Fx");
          // Starts off, so an active Fx after a collection can only come from the collection.
          h->Fx->SetActive(false);
          h->Collider2d = root->AddComponent<Platform::BoxCollider2D>();
          h->Button = root->AddComponent<Proxy>();
        },
        description->Item);
    Template(
        "HintSwipe", [](const Ref<Platform::GameObject>&) {}, description->HintSwipe4Sides);
    Template(
        "HintRay",
        [](const Ref<Platform::GameObject>& root) { root->AddComponent<Platform::LineRenderer>(); },
        description->HintRay);

    // Eight distinct words are more than the six pictures a level takes here, so no count is
    // lowered unless a test cuts the list.
    general = Platform::ScriptableObject::CreateInstance<GeneralDescription>();
    for (const char* name : {"Apple", "Ball", "Cat", "Dog", "Egg", "Fish", "Goat", "Hat"})
      AddWord(name);
    WordvaleGameState::SetGeneralDescription(general);

    // Size and MaxItemsCount keep their defaults, and the tests rely on them: a 10 by 10 grid and
    // six pictures, so three words leave three distractors.
    level = Platform::ScriptableObject::CreateInstance<LabyrinthLevelDescription>();
    level->SetName("Level10");
    level->ItemsCount = 3;
    args.Level = level;
    args.GameDescription = description;
  }
  void TearDown() override {
    // The location goes first, while the services and the word list it was built on are still
    // there.
    location.reset();
    WordvaleGameState::SetGeneralDescription(nullptr);
    ServiceContainer::Dispose(LabyrinthLocationDelayHintController::LayerName);
    ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
    EngineTest::TearDown();
  }

  static Ref<Platform::GameObject> CreateChild(const Ref<Platform::GameObject>& parent,
                                               const std::string& name) {
    auto child = Platform::GameObject::Create(name);
    child->Transform()->SetParent(parent->Transform(), false);
    return child;
  }
  // Builds an inactive object, stores it under a path made from its name and points the
  // description's field at that path. "Location" becomes "Assets/Labyrinth/Location.prefab", which
  // a test below spells out, so the pattern must not change alone.
  template <class Build>
  void Template(const std::string& name, Build build,
                Quarn::Engine::AssetReference<Platform::GameObject>& field) {
    auto root = CreateObject(name);
    // Moved before build runs, so a world position set inside build is not shifted afterwards.
    root->Transform()->SetPosition({100, 100, 0});
    build(root);
    root->SetActive(false);
    const std::string path = "Assets/Labyrinth/" + name + ".prefab";
    provider->Assets[path] = root;
    field = Quarn::Engine::AssetReference<Platform::GameObject>(path);
  }
  // The text id comes from the name, so adding a name twice gives two words with one id, which the
  // location counts once.
  void AddWord(const std::string& name, int avatarLevel = 0) {
    auto word = Platform::ScriptableObject::CreateInstance<WordDescription>();
    word->NameTextIds = {"Say_" + name};
    word->AvatarLevel = avatarLevel;
    word->Sprite = Quarn::Engine::AssetReference<Platform::Sprite>("Assets/Words/" + name + ".png");
    general->Words.push_back(word);
  }
  // Seeding right before the constructor makes the maze and the pictures repeat for a given seed.
  // The handlers are attached before a test calls Start, so the first "start" line is not lost. A
  // line reads like "start 1 Say_Apple Say_Cat": index, previous word, new word.
  void Build(int seed = 1) {
    Platform::Random::InitState(seed);
    args.Root = CreateObject("LabyrinthRoot");
    location = std::make_shared<LabyrinthLocationController>(args);
    subscriptions.push_back(
        location->ItemStarted().Subscribe([this](int index, std::string prev, std::string name) {
          log.push_back("start " + std::to_string(index) + " " + prev + " " + name);
        }));
    subscriptions.push_back(location->WrongItemCollected().Subscribe(
        [this](std::string tid) { log.push_back("wrong " + tid); }));
    subscriptions.push_back(
        location->ClickHint().Subscribe([this](std::string tid) { log.push_back("hint " + tid); }));
    subscriptions.push_back(
        location->CollectItemFinished().Subscribe([this] { log.push_back("finished"); }));
    subscriptions.push_back(location->Completed().Subscribe(
        [this](std::string tid) { log.push_back("completed " + tid); }));
  }
  // The piece stays over the picture for `seconds`, then leaves.
  void Stay(int item, float seconds, bool leave = true) {
    const auto& hierarchy = location->Items()[static_cast<std::size_t>(item)]->Hierarchy();
    // The handlers are called by hand, so no physics contact is needed. Steps of 0.02 s keep 1.9 s
    // clearly below the two-second limit and 2.1 s clearly above it. With leave false the stay
    // goes on, and a later StepSeconds adds to it.
    hierarchy->OnTriggerEnter2D(nullptr);
    StepSeconds(seconds, 0.02f);
    if (leave) hierarchy->OnTriggerExit2D(nullptr);
  }
  std::string Tid(int item) const {
    return location->Items()[static_cast<std::size_t>(item)]->NameTextTid();
  }

  std::shared_ptr<Velmoor::Testing::MapAssetProvider> provider;
  Ref<LabyrinthDescription> description;
  Ref<GeneralDescription> general;
  Ref<LabyrinthLevelDescription> level;
  LabyrinthLocationControllerArgs args;
  std::shared_ptr<LabyrinthLocationController> location;
  std::vector<Base::Subscription> subscriptions;
  std::vector<std::string> log;
  const int slots = 3;
};

// The grid's last row and column only carry outer walls, so playable cells run from 0 to size - 2.
// The same rectangle is shared by fewer or more cells: at 10 by 10 nine cells split the width of
// 13.09, about 1.454 each; at 6 by 4 five do, about 2.618 each.
TEST_F(LabyrinthLocationTest, TheGridCoversOneRectangleAtAnySize) {
  for (const Vector2Int size : {Vector2Int{10, 10}, Vector2Int{6, 4}, Vector2Int{12, 8}}) {
    level->Size = size;
    Build();
    ASSERT_TRUE(location->Valid());
    const auto cell = location->CellSize();
    const Vector3 first = location->CellCenter({0, 0});
    const Vector3 last = location->CellCenter({size.x - 2, size.y - 2});
    EXPECT_NEAR(first.x - cell.x / 2, -6.56f, 1e-4);
    EXPECT_NEAR(first.y - cell.y / 2, -4.74f, 1e-4);
    EXPECT_NEAR(last.x + cell.x / 2 - first.x + cell.x / 2, 13.09f, 1e-3) << size.x;
    EXPECT_NEAR(last.y + cell.y / 2 - first.y + cell.y / 2, 8.33f, 1e-3) << size.y;
    // Without this the next Build would construct its location while the old one still lives,
    // since the assignment frees the old one last.
    location.reset();
  }
}

// Looks up each cell object by its "x:y" name, border included. Walls shown must match the maze,
// and an inner left wall shows exactly one variant unless one of its ends stands free.
TEST_F(LabyrinthLocationTest, EachCellShowsItsOwnWallsWithOneVariantInside) {
  Build(3);
  ASSERT_TRUE(location->Valid());
  const auto cellsRoot = args.Root->Transform()->Find("Cells");
  ASSERT_TRUE(cellsRoot);
  const auto& cells = location->Cells();
  for (int x = 0; x < 10; ++x)
    for (int y = 0; y < 10; ++y) {
      const auto object = cellsRoot->Find(std::to_string(x) + ":" + std::to_string(y));
      ASSERT_TRUE(object) << x << ":" << y;
      const auto walls = object->GetComponent<LabyrinthCellHierarchy>();
      const auto& cell = cells[x][y];
      EXPECT_EQ(walls->WallLeft->ActiveSelf(), cell.WallLeft);
      EXPECT_EQ(walls->WallBottom->ActiveSelf(), cell.WallBottom);
      EXPECT_NEAR(object->Position().x, location->CellCenter({x, y}).x, 1e-4);
      if (cell.WallLeft) {
        const int shown = walls->StandardLeftWallVariants[0]->ActiveSelf() +
                          walls->StandardLeftWallVariants[1]->ActiveSelf();
        const bool outer = x == 0 || x == 9;
        // The upper end is free when no other wall meets it: not the left wall of the cell above,
        // nor the bottom walls of that cell and its left neighbour. The outer test comes before
        // the x - 1 lookup, so column 0 never reads index -1.
        const bool upFree = y < 9 && !cells[x][y + 1].WallLeft && !cells[x][y + 1].WallBottom &&
                            !outer && !cells[x - 1][y + 1].WallBottom;
        // The lower end meets the left wall of the cell below and the bottom walls of this cell
        // and its left neighbour. At y 0 it rests on the closed edge, so it is not free.
        const bool downFree = y > 0 && !outer && !cells[x][y - 1].WallLeft &&
                              !cells[x - 1][y].WallBottom && !cell.WallBottom;
        EXPECT_EQ(shown, outer || upFree || downFree ? 0 : 1) << x << ":" << y;
      }
      if (cell.WallBottom) {
        // Bottom walls follow a simpler rule: rows 1 to 8 show the variant, the outer edges do
        // not, and free ends play no part.
        EXPECT_EQ(walls->StandardBottomWallVariants[0]->ActiveSelf(), y != 0 && y != 9)
            << x << ":" << y;
      }
    }
}

// Items are ordered by walking distance from the start, ties allowed, and the first ItemsCount are
// the words: of six pictures, 0 to 2 are asked for and 3 to 5 are distractors.
TEST_F(LabyrinthLocationTest, PicturesTakeFreeCellsAndTheNearestAreTheWords) {
  for (int seed = 1; seed <= 6; ++seed) {
    Build(seed);
    ASSERT_TRUE(location->Valid());
    const auto& items = location->Items();
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(location->ItemsCount(), 3);
    std::set<std::pair<int, int>> cells;
    const Vector2Int start = location->StartCell();
    int previous = 0;
    std::set<std::string> words;
    for (const auto& item : items) {
      const Vector2Int p = item->Position();
      EXPECT_TRUE(cells.insert({p.x, p.y}).second) << "two pictures on one cell";
      EXPECT_NE(p, start);
      // At 10 by 10 the room is (7, 8) and (8, 8), which the piece cannot reach. Its cells carry
      // distance 0, so a picture there would also sort ahead of reachable ones.
      EXPECT_FALSE(p.y == 8 && (p.x == 7 || p.x == 8)) << "a picture in the sealed room";
      const int distance = location->Cells()[p.x][p.y].DistanceFromStart;
      EXPECT_GE(distance, previous) << "nearest first";
      previous = distance;
      EXPECT_TRUE(words.insert(item->NameTextTid()).second);
    }
    location.reset();
  }
}

// Leaving early gives "finished" and no result. Two full seconds give "finished" and then the next
// "start", and the exit after that adds no second "finished".
TEST_F(LabyrinthLocationTest, StayingTwoSecondsCollectsLeavingEarlierAborts) {
  Build();
  location->Start();
  ASSERT_EQ(log, (std::vector<std::string>{"start 0  " + Tid(0)}));
  log.clear();
  Stay(0, 1.9f);
  EXPECT_EQ(log, (std::vector<std::string>{"finished"})) << "left at 1.9 s";
  EXPECT_EQ(location->ItemIndex(), 0);
  log.clear();
  // Had the first stay's time been kept, the sum of 3.8 s would have collected the picture.
  Stay(0, 1.9f, false);
  EXPECT_TRUE(log.empty()) << "re-entering starts from 0";
  StepSeconds(0.2f, 0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"finished", "start 1 " + Tid(0) + " " + Tid(1)}));
  EXPECT_FALSE(location->Items()[0]->Hierarchy()->Collider2d->Enabled());
  EXPECT_TRUE(location->Items()[0]->Hierarchy()->Fx->ActiveSelf());

  log.clear();
  Stay(1, 2.1f);
  Stay(2, 2.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"finished", "start 2 " + Tid(1) + " " + Tid(2),
                                           "finished", "completed " + Tid(2)}));
  log.clear();
  Stay(3, 2.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"finished"}))
      << "after the last word the rest is scenery";
}

// The event names the wanted word, not the picture touched, and the target index does not move. A
// later word is as wrong as a distractor until its turn comes, and a wrong picture can be tried
// again.
TEST_F(LabyrinthLocationTest, ADistractorOrALaterWordIsOneMistakeNamingTheTarget) {
  Build();
  location->Start();
  log.clear();
  Stay(5, 2.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"finished", "wrong " + Tid(0)}));
  log.clear();
  Stay(1, 2.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"finished", "wrong " + Tid(0)})) << "out of order";
  log.clear();
  Stay(5, 2.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"finished", "wrong " + Tid(0)}))
      << "again after leaving";
  EXPECT_EQ(location->ItemIndex(), 0);
}

// EnableClickHint is needed again for each word, as a correct collection switches hints off. Maze
// pictures and panel slots share one event, and slot 1 reports the word of item 1.
TEST_F(LabyrinthLocationTest, TapsGiveClickHintsOnlyOnceEnabled) {
  Build();
  location->Start();
  log.clear();
  Platform::PointerEventData tap({});
  location->Items()[4]->Hierarchy()->Button->PointerUp.Raise(tap);
  EXPECT_TRUE(log.empty()) << "before the word was announced";
  location->EnableClickHint();
  location->Items()[4]->Hierarchy()->Button->PointerUp.Raise(tap);
  location->Hierarchy()->CollectItems[1]->Button->PointerUp.Raise(tap);
  tap.SetDragging(true);
  location->Items()[4]->Hierarchy()->Button->PointerUp.Raise(tap);
  EXPECT_EQ(log, (std::vector<std::string>{"hint " + Tid(4), "hint " + Tid(1)}))
      << "a drag is no tap";
  log.clear();
  tap.SetDragging(false);
  Stay(0, 2.1f);
  location->Items()[4]->Hierarchy()->Button->PointerUp.Raise(tap);
  EXPECT_EQ(log, (std::vector<std::string>{"finished", "start 1 " + Tid(0) + " " + Tid(1)}))
      << "disabled again from a correct collection";
}

// The checked layers stand at their authored position minus a share of the piece's. With the piece
// at x 2, the background would be at -0.2 and SecondPlan, authored at 100 through its template
// root, at 99.96.
TEST_F(LabyrinthLocationTest, ParallaxLayersFollowThePieceFromTheOrigin) {
  Build();
  Step(3);
  const auto piece = location->PlayerController()->Position();
  const Vector3 background = location->Hierarchy()->Background->Position();
  EXPECT_NEAR(background.x, 0 - 0.1f * piece.x, 1e-4);
  EXPECT_NEAR(background.y, 0 - 0.1f * piece.y, 1e-4);
  EXPECT_NEAR(background.z, 5, 1e-4);
  EXPECT_NEAR(location->Hierarchy()->SecondPlan->Position().x, 100 - 0.02f * piece.x, 1e-4)
      << "as authored, minus";
}

// Only Apple and Ball count, so six pictures become 2, and the single panel slot lowers three
// words to 1. Both the list and the template must be cut before Build reads them. The location
// still plays, and its first collection completes it.
TEST_F(LabyrinthLocationTest, TooFewWordsOrSlotsLowerTheCountsWithALog) {
  general->Words.resize(2);
  AddWord("Apple");   // a duplicate name counts once
  AddWord("Ice", 5);  // above the player's level
  provider->Assets["Assets/Labyrinth/Location.prefab"]
      .As<Platform::GameObject>()
      ->GetComponent<LabyrinthLocationHierarchy>()
      ->CollectItems.resize(1);
  Build();
  EXPECT_EQ(location->Items().size(), 2u);
  EXPECT_EQ(location->ItemsCount(), 1);
  EXPECT_EQ(
      CountLog("MaxItemsCount 6 of the level \"Level10\" lowered to 2", Platform::LogType::Error),
      1);
  EXPECT_EQ(
      CountLog("ItemsCount 3 of the level \"Level10\" lowered to 1", Platform::LogType::Error), 1);
  location->Start();
  log.clear();
  Stay(0, 2.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"finished", "completed " + Tid(0)}));
}

// A path with no entry in the provider makes the location invalid, yet Build can still subscribe
// to it and Start returns without raising an event.
TEST_F(LabyrinthLocationTest, AMissingTemplateIsNamedAndTheLocationIsNotValid) {
  description->LabyrinthLocation =
      Quarn::Engine::AssetReference<Platform::GameObject>("Assets/Labyrinth/Gone.prefab");
  Build();
  EXPECT_FALSE(location->Valid());
  EXPECT_EQ(
      CountLog(
          "No template for LabyrinthDescription.LabyrinthLocation \"Assets/Labyrinth/Gone.prefab\"",
          Platform::LogType::Error),
      1);
  location->Start();
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
