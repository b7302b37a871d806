// Steering the labyrinth's piece: the swipe rule (press, drags, lift) with its 7-pixel threshold
// and accumulated turns, the five start places never repeated, and the piece's velocity and
// position reports on the physics steps; the delay hints' timings on unscaled time.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/reflection/Registry.h"
#include "english/WordvaleGameTypes.h"
#include "english/awards/UfoController.h"
#include "english/locations/labyrinth/LabyrinthLocationDelayHintController.h"
#include "english/locations/labyrinth/LabyrinthPlayerController.h"
#include "english/locations/labyrinth/LabyrinthSwipeController.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/app/EngineEventProxy.h"
#include "tests/support/MapAssetProvider.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Platform::Vector2;
using Platform::Vector2Int;
using Platform::Vector3;
using Quarn::Components::Events::PointerEventProxyComponent;
using Quarn::Service::ServiceContainer;

// Drives the labyrinth's controllers directly, without the game around them. The swipe tests raise
// pointer events by hand on a panel's proxy and collect the directions and stops that come back.
// The piece tests serve a small player object from an in-memory asset provider, build the player
// controller from it and step the engine, then read velocity, position and the collected reports.
// Service layers are initialised before a piece or the hints exist, and the piece is dropped
// before its layers are disposed. The last drawn start place and the time scale outlive a single
// test, so they are put back around the tests that use them.
class LabyrinthSwipeTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // No later call hooks up the panel, so it has to be in args before the controller is
    // constructed.
    args.SwipePanel = CreateWith<PointerEventProxyComponent>("Panel");
    swipe = std::make_unique<LabyrinthSwipeController>(args);
    subscriptions.push_back(
        swipe->OnDirectionChanged().Subscribe([this](Vector2 d) { moves.push_back(d); }));
    subscriptions.push_back(swipe->OnStop().Subscribe([this] { ++stops; }));
  }
  void TearDown() override {
    // The handlers write into this fixture's moves and stops, so they are detached while the
    // controller still exists.
    for (auto& s : subscriptions) s.Dispose();
    swipe.reset();
    EngineTest::TearDown();
  }
  // Sends PointerDown and then BeginDrag with the same event data; an empty `on` means the panel.
  void Press(Vector2 at, const Platform::Ref<PointerEventProxyComponent>& on = {}) {
    Platform::PointerEventData data({});
    data.SetPosition(at);
    // Remembered because each Drag adds its delta to this point and Lift ends the drag there.
    position = at;
    (on ? on : args.SwipePanel)->PointerDown.Raise(data);
    EXPECT_FALSE(data.UseDragThreshold()) << "a drag starts with the first movement";
    (on ? on : args.SwipePanel)->BeginDrag.Raise(data);
  }
  // Sends the new absolute position together with the delta, so the two agree as they would in a
  // real pointer event.
  void Drag(Vector2 delta, const Platform::Ref<PointerEventProxyComponent>& on = {}) {
    Platform::PointerEventData data({});
    position = position + delta;
    data.SetPosition(position);
    data.SetDelta(delta);
    (on ? on : args.SwipePanel)->Drag.Raise(data);
  }
  // Ends the drag on the panel at the last position; PointerUp is not raised, so EndDrag alone has
  // to produce the stop.
  void Lift() {
    Platform::PointerEventData data({});
    data.SetPosition(position);
    args.SwipePanel->EndDrag.Raise(data);
  }

  LabyrinthLocationControllerArgs args;
  std::unique_ptr<LabyrinthSwipeController> swipe;
  std::vector<Base::Subscription> subscriptions;
  std::vector<Vector2> moves;
  Vector2 position;
  int stops = 0;
};

// The distance is summed from the press over several events: 6, then 7, then 8 pixels. The limit
// is strict, so only the third drag steers.
TEST_F(LabyrinthSwipeTest, ADragSteersOnlyPastSevenPixels) {
  Press({100, 100});
  Drag({6, 0});
  EXPECT_TRUE(moves.empty()) << "6 pixels do not steer";
  Drag({1, 0});
  EXPECT_TRUE(moves.empty()) << "7 pixels are not more than 7";
  Drag({1, 0});
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0], (Vector2{1, 0}));
  // The way from the press is now (8, 1). This step alone points up, but the larger x part keeps
  // the swipe going right.
  Drag({0, 1});
  ASSERT_EQ(moves.size(), 2u) << "every move that gives a direction raises it";
  EXPECT_EQ(moves[1], (Vector2{1, 0}));

  moves.clear();
  Press({100, 100});
  Drag({8, 0});
  EXPECT_EQ(moves, (std::vector<Vector2>{{1, 0}})) << "one 8-pixel move steers at once";
}

// Measured from the press, 20 right and 8 up would still be a swipe to the right. Expecting up
// here shows that the reference point follows the steering and does not stay at the press.
TEST_F(LabyrinthSwipeTest, ATurnNeedsMoreThanSevenPixelsInTheNewDirection) {
  Press({100, 100});
  Drag({20, 0});
  Drag({0, 4});
  Drag({0, 3});
  EXPECT_EQ(moves.back(), (Vector2{1, 0})) << "7 pixels up are not yet a turn";
  Drag({0, 1});
  EXPECT_EQ(moves.back(), (Vector2{0, 1}));
  // 3 pixels are below the limit. Reading only the last entry accepts both a repeated up and no
  // report at all.
  Drag({-3, 0});
  EXPECT_EQ(moves.back(), (Vector2{0, 1})) << "from the turning point the whole way counts";
  // Since the point where up was reached, the pointer has gone 3 left and 9 down: 9 is past 7 and
  // larger than 3, so the turn goes down.
  Drag({0, -9});
  EXPECT_EQ(moves.back(), (Vector2{0, -1}));
}

TEST_F(LabyrinthSwipeTest, LiftingStopsAndAPictureDragKeepsThePanelsStart) {
  Press({100, 100});
  Drag({10, 0});
  Lift();
  EXPECT_EQ(stops, 1);
  const auto picture = CreateWith<PointerEventProxyComponent>("Picture");
  swipe->AddDragHandlers(picture);
  // Cleared so that the lists below hold only what the drags after the lift raise.
  moves.clear();
  // No press reaches the controller from a picture: the panel's last press still counts.
  Drag({0, 2}, picture);
  EXPECT_EQ(moves, (std::vector<Vector2>{{1, 0}}));
  // Dispose detaches the panel only. The panel's drag still moves the tracked position to (130,
  // 102), so the picture's drag after it ends at (150, 102) and steers right.
  swipe->Dispose();
  Drag({20, 0});
  EXPECT_EQ(moves.size(), 1u) << "the panel is left on disposal";
  Drag({20, 0}, picture);
  EXPECT_EQ(moves.size(), 2u) << "the pictures' handlers stay";
}

// Uses static functions alone, so it runs without the engine fixture.
TEST(LabyrinthSwipe, DirectionVectorsAndTheirClassification) {
  using D = LabyrinthSwipeController::Direction;
  const std::vector<std::pair<D, Vector2>> table = {{D::Up, {0, 1}},
                                                    {D::Down, {0, -1}},
                                                    {D::Left, {-1, 0}},
                                                    {D::Right, {1, 0}},
                                                    {D::Stop, {0, 0}}};
  // Checks both mappings in one pass: the direction gives its unit vector, and that vector times
  // 8, just past the limit of 7, gives the direction back. Stop works too, as zero times 8 stays
  // zero.
  for (const auto& [direction, vector] : table) {
    EXPECT_EQ(LabyrinthSwipeController::GetDirectionVector(direction), vector);
    EXPECT_EQ(LabyrinthSwipeController::GetDirection(vector * 8, 7), direction);
  }
  EXPECT_EQ(LabyrinthSwipeController::GetDirection({7, 0}, 7), D::Stop);
  EXPECT_EQ(LabyrinthSwipeController::GetDirection({8, 8}, 7), D::Up) << "a tie goes vertical";
  // A value outside the table throws; returning a zero vector would look the same as Stop.
  EXPECT_THROW(LabyrinthSwipeController::GetDirectionVector(static_cast<D>(5)),
               Base::ArgumentOutOfRangeException);
}

// Gives each test a player object, a description that refers to it and the two service layers. The
// tests build the piece themselves, so they can change the player or the description first.
class LabyrinthPieceTest : public Platform::Testing::EngineTest {
 protected:
  static void SetUpTestSuite() {
    RegisterWordvaleGameTypes(Base::Reflection::Registry::Global());
    Velmoor::Testing::RegisterMapAssetProvider();
  }
  void SetUp() override {
    EngineTest::SetUp();
    // The last start place is static and survives from test to test; without the reset, the
    // scripted draws would depend on the order of the tests.
    LabyrinthPlayerController::ResetLastPlayerPositionIndex();
    provider = ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                                     std::make_shared<Velmoor::Testing::MapAssetProvider>());
    // The permanent layer and the hints' layer each get their own event proxy, added before its
    // layer is initialised.
    ServiceContainer::Add(ServiceContainer::PermanentLayerId, std::make_shared<EngineEventProxy>());
    ServiceContainer::Add(LabyrinthLocationDelayHintController::LayerName,
                          std::make_shared<EngineEventProxy>());
    ServiceContainer::InitializeLayer(ServiceContainer::PermanentLayerId);
    ServiceContainer::InitializeLayer(LabyrinthLocationDelayHintController::LayerName);
    const auto player = CreateObject("Player");
    // The rigid body sits on a child and not on the root. Gravity scale 0 leaves the steering
    // velocity as the only thing that moves it.
    const auto body = CreateObject("Body", player->Transform());
    body->AddComponent<Platform::Rigidbody2D>()->SetGravityScale(0);
    // This key and the path in the description's reference below must stay the same, or the piece
    // finds no player.
    provider->Assets["Assets/Labyrinth/Player.prefab"] = player;
    description = Platform::ScriptableObject::CreateInstance<LabyrinthDescription>();
    description->Player =
        Quarn::Engine::AssetReference<Platform::GameObject>("Assets/Labyrinth/Player.prefab");
    args.GameDescription = description;
    args.Root = CreateObject("LabyrinthRoot");
    args.PlayerScale = {0.5f, 0.5f, 1};
  }
  void TearDown() override {
    // The piece goes first, then the layers in the reverse order of their setup.
    piece.reset();
    ServiceContainer::Dispose(LabyrinthLocationDelayHintController::LayerName);
    ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
    EngineTest::TearDown();
  }

  std::shared_ptr<Velmoor::Testing::MapAssetProvider> provider;
  // The same object that args refers to, so a test can replace Player after SetUp and the next
  // piece sees the change.
  Platform::Ref<LabyrinthDescription> description;
  LabyrinthLocationControllerArgs args;
  std::unique_ptr<LabyrinthPlayerController> piece;
};

TEST_F(LabyrinthPieceTest, FiveStartPlacesNeverTwiceInARow) {
  const std::vector<std::pair<int, Vector2Int>> table = {
      {0, {4, 4}}, {1, {0, 0}}, {2, {8, 0}}, {3, {6, 8}}, {4, {0, 8}}};
  // On a 10 by 10 field each index maps to one fixed cell. Consecutive indices differ, so a single
  // scripted draw is enough for each call.
  for (const auto& [index, cell] : table) {
    Platform::Random::Script({index});
    EXPECT_EQ(LabyrinthPlayerController::GetRandomPlayerPosition({10, 10}), cell)
        << "index " << index;
  }
  // The loop ended on index 4, so both scripted 4s are rejected and the 2 gives (8, 0).
  Platform::Random::Script({4, 4, 2});
  EXPECT_EQ(LabyrinthPlayerController::GetRandomPlayerPosition({10, 10}), (Vector2Int{8, 0}))
      << "the last game's place is drawn again";
  Vector2Int last = LabyrinthPlayerController::GetRandomPlayerPosition({12, 8});
  for (int game = 0; game < 40; ++game) {
    const Vector2Int next = LabyrinthPlayerController::GetRandomPlayerPosition({12, 8});
    // Cells are compared, not indices, so the five places must also be distinct on a 12 by 8
    // field.
    EXPECT_NE(next, last);
    last = next;
  }
}

TEST_F(LabyrinthPieceTest, MovesAtTwoUnitsASecondAndReportsFromTheOrigin) {
  piece = std::make_unique<LabyrinthPlayerController>(args, Vector3{1, 2, 0});
  ASSERT_TRUE(piece->RigidBody());
  EXPECT_EQ(piece->RigidBody()->Transform()->LocalScale(), (Vector3{0.5f, 0.5f, 1}));
  std::vector<Vector3> reports;
  auto subscription = piece->PositionChanged().Subscribe([&](Vector3 d) { reports.push_back(d); });
  Step(2);  // the first physics step falls in the second frame
  ASSERT_FALSE(reports.empty());
  // The first report is the whole offset from the origin, (1, 2), and not zero: the piece counts
  // as having been at the origin before.
  EXPECT_NEAR(reports[0].x, 1, 1e-4);
  EXPECT_NEAR(reports[0].y, 2, 1e-4);
  // Emptied again so that the sum further down starts from x = 1.
  reports.clear();
  Step(10);
  EXPECT_TRUE(reports.empty()) << "a still piece reports nothing";

  piece->ChangeDirection({1, 0});
  EXPECT_EQ(piece->RigidBody()->Velocity(), (Vector2{2, 0}));
  // One second at 2 units a second takes the piece from x = 1 to about 3.
  StepSeconds(1.0f);
  EXPECT_NEAR(piece->Position().x, 3, 0.1);
  float moved = 0;
  // Each report is the change since the one before, so their sum is the way travelled, about 2.
  for (const Vector3& d : reports) moved += d.x;
  // Reports run before the step's physics, so they trail the body by at most one step.
  EXPECT_NEAR(moved, piece->Position().x - 1, 2 * 0.02 + 1e-3);
  piece->Stop();
  EXPECT_EQ(piece->RigidBody()->Velocity(), (Vector2{0, 0}));
  // Stop has to forget the last direction; if a repeated direction were simply ignored, the piece
  // would stay still here.
  piece->ChangeDirection({1, 0});
  EXPECT_EQ(piece->RigidBody()->Velocity(), (Vector2{2, 0}))
      << "the same direction again after a stop";
  // The handler refers to the local list, while the piece lives on until TearDown.
  subscription.Dispose();
}

TEST_F(LabyrinthPieceTest, AWallStopsThePiece) {
  // The collider is added to the served player before the piece is built from it.
  provider->Assets["Assets/Labyrinth/Player.prefab"]
      .As<Platform::GameObject>()
      ->Transform()
      ->Find("Body")
      ->GameObject()
      ->AddComponent<Platform::BoxCollider2D>()
      ->SetSize({0.5f, 0.5f});
  const auto wall = CreateObject("Wall");
  wall->Transform()->SetPosition({2, 0, 0});
  wall->AddComponent<Platform::BoxCollider2D>()->SetSize({0.2f, 4});
  piece = std::make_unique<LabyrinthPlayerController>(args, Vector3{0, 0, 0});
  piece->ChangeDirection({1, 0});
  // Unhindered, the piece would reach x = 6. Touching the wall leaves its centre near 1.9 - 0.125
  // = 1.775, between the two bounds below.
  StepSeconds(3.0f);
  // The piece's half width is 0.25 x its scale 0.5; the wall's near face is at 1.9.
  EXPECT_LT(piece->Position().x, 1.9f - 0.1f);
  EXPECT_GT(piece->Position().x, 1.5f);
}

TEST_F(LabyrinthPieceTest, WithoutARigidBodyThePieceIsLoggedAndInert) {
  // Nothing is stored under this path, so the controller gets no player; one error is logged and
  // construction still succeeds.
  description->Player =
      Quarn::Engine::AssetReference<Platform::GameObject>("Assets/Labyrinth/Missing.prefab");
  piece = std::make_unique<LabyrinthPlayerController>(args, Vector3{1, 2, 0});
  EXPECT_EQ(CountLog("has no 2D rigid body", Platform::LogType::Error), 1);
  piece->ChangeDirection({1, 0});
  Step(3);
  // Without a body the position reads as zero and not as the start (1, 2) passed in, and steering
  // and stepping do not change it.
  EXPECT_EQ(piece->Position(), (Vector2{0, 0}));
}

// The swipe hint waits 10 s and the ray hint 20 s. Restart begins only the swipe wait again, which
// the two timelines below tell apart.
TEST_F(LabyrinthPieceTest, RayHintAfterItsDelayWhateverTheSteeringSwipeHintOnlyWhenIdle) {
  piece = std::make_unique<LabyrinthPlayerController>(args, Vector3{0, 0, 0});
  const auto swipeHint = CreateObject("Swipe");
  const auto ray = CreateObject("Ray");
  const auto line = ray->AddComponent<Platform::LineRenderer>();
  auto hints = std::make_shared<LabyrinthLocationDelayHintController>(
      LabyrinthLocationDelayHintArgs{10, swipeHint, 20, ray, nullptr});
  // Both hints are hidden by construction alone, before Start.
  EXPECT_FALSE(swipeHint->ActiveSelf());
  EXPECT_FALSE(ray->ActiveSelf());
  EXPECT_EQ(line->PositionCount(), 21);
  Platform::Time::SetTimeScale(0);  // both waits are on unscaled time
  hints->Start();
  hints->StartRayHint({4, 0.194f, 0});
  // Steering once a second never lets the swipe wait pass 1 s, while the ray's wait reaches 19 of
  // its 20 s.
  for (int second = 0; second < 19; ++second) {
    StepSeconds(1.0f);
    hints->Restart();  // steering all along
  }
  EXPECT_FALSE(ray->ActiveSelf());
  EXPECT_FALSE(swipeHint->ActiveSelf());
  // Takes the ray's wait to 20.1 s, but the swipe wait only to 1.1 s after the last Restart.
  StepSeconds(1.1f);
  EXPECT_TRUE(ray->ActiveSelf()) << "20 s after the word, steering or not";
  EXPECT_FALSE(swipeHint->ActiveSelf());
  // The way is divided by 21, the number of points, and not by 20, so the last point lies at about
  // 3.905, one part short of 4.1.
  EXPECT_NEAR(line->GetPosition(20).x, 4.1f * 20 / 21, 1e-4);
  EXPECT_NEAR(line->GetPosition(0).y, 0.194f, 1e-4);
  // 1.1 + 9 = 10.1 s since the last Restart, just past the swipe hint's delay.
  StepSeconds(9.0f);
  EXPECT_TRUE(swipeHint->ActiveSelf()) << "10 s without steering";
  hints->HideRayHint();
  EXPECT_FALSE(ray->ActiveSelf());
  hints->Dispose();
  // The time scale is global, so it is put back for the tests that follow.
  Platform::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
