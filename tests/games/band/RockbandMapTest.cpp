// The band map: the drag camera's deltas and inertia, the parallax materials, the world's turn
// with its limits and layers, the smoothstep centring a drag cuts short, and the markers' states
// from the player level with the turn to the next location after one was finished.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "games/band/flow/RockbandController.h"
#include "games/band/map/MaterialOffseter.h"
#include "games/band/map/RockbandLevelSelectController.h"
#include "games/band/map/RockbandLevelSelectItemInformer.h"
#include "games/band/map/RockbandLevelSelectViewInformer.h"
#include "games/band/map/RoundDragCamera.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/events/ScriptedPointerInput.h"
#include "tests/games/band/BandFixture.h"

namespace Velmoor::App::Rockband::Testing {
namespace {

using Platform::Vector2;
using Platform::Vector3;
using State = MapLevelSelectItemIconState;

// Checks the map from its separate parts up to the whole. The drag tests script a pointer and
// gather the deltas the camera raises, the view tests feed such deltas and angles straight in, and
// the marker tests put a game and its controller on top of the view. They share the camera built
// here, orthographic and 10 world units high, on which the pixel and corner figures below rest.
// The map's root stays inactive while the view is wired and its markers are added, and Show then
// activates it and runs one frame. The level select controller is made after that, because it
// works on a view already shown.
Platform::Ref<Platform::Camera> MapCamera() {
  const auto object = Platform::GameObject::Create("MapCamera");
  const auto camera = object->AddComponent<Platform::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5.0f);
  object->Transform()->SetPosition({0.0f, 0.0f, -10.0f});
  return camera;
}

class RoundDragCameraTest : public BandTest {
 protected:
  void SetUp() override {
    BandTest::SetUp();
    // The scripted pointer replaces the input source before the drag component exists, so the
    // component can read no other position from its first frame on.
    Platform::Input::SetSource(pointer);
    camera = MapCamera();
    drag = camera->GameObject()->AddComponent<RoundDragCamera>();
    // Each raise is stored in order, so a test can count the updates as well as read their deltas.
    // Tests clear the list between two phases to look at one of them alone.
    subscription = drag->OnCameraDrag.Subscribe(
        [this](Vector2 delta, bool dragging) { raised.push_back({delta, dragging}); });
  }
  // Runs a frame after the move, so the new position is in place before a test calls the next drag
  // handler by hand.
  void MovePointer(Vector2 position) {
    pointer->MoveTo(position);
    Step();
  }
  struct Raised {
    Vector2 delta;
    bool dragging;
  };
  // Screen pixels per world unit: 1080 pixels show 10 units.
  static constexpr float kPixels = 108.0f;

  std::shared_ptr<Platform::ScriptedPointerInput> pointer =
      std::make_shared<Platform::ScriptedPointerInput>();
  Platform::Ref<Platform::Camera> camera;
  Platform::Ref<RoundDragCamera> drag;
  Base::Subscription subscription;
  std::vector<Raised> raised;
  // The handlers are called directly and not through an event system, so the reference in here is
  // empty. The tests put no position into it either: the finger's place comes from the scripted
  // pointer.
  Platform::PointerEventData data{Platform::Ref<Platform::EventSystem>()};
};

TEST_F(RoundDragCameraTest, ADragRaisesWorldDeltasThenALinearInertiaCountedInFrames) {
  MovePointer({960, 540});
  drag->OnBeginDrag(data);
  // 216 pixels to the left are 2 world units. The delta is the old position minus the new one,
  // (960 - 744) / 108 = 2, so the view moves against the finger.
  MovePointer({960 - 2 * kPixels, 540});
  // Drops whatever the frame of the move raised, so that the single entry expected below comes
  // from OnDrag alone.
  raised.clear();
  drag->OnDrag(data);
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_NEAR(raised[0].delta.x, 2.0f, 1e-3f) << "a finger moving left gives +x";
  EXPECT_NEAR(raised[0].delta.y, 0.0f, 1e-3f);
  EXPECT_TRUE(raised[0].dragging);

  drag->OnEndDrag(data);
  raised.clear();
  Step(3);
  ASSERT_EQ(raised.size(), 3u);
  // The first update after the release still has the full last delta and each later one loses 0.02
  // of it: 2.0, 1.96, 1.92.
  const float factors[] = {1.0f, 0.98f, 0.96f};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(raised[i].delta.x, 2.0f * factors[i], 1e-3f) << i;
    EXPECT_FALSE(raised[i].dragging);
  }
  // 63 frames have run since the release, but only 51 raise a delta: one at full strength and 50
  // more while the factor falls by 0.02 each time. The remaining 12 frames have to be silent.
  Step(60);
  EXPECT_EQ(raised.size(), 51u) << "the factor reaches 0 after 51 updates";
  EXPECT_EQ(drag->CurrentFalloff(), 0.0f);
}

TEST_F(RoundDragCameraTest, ANewDragStopsTheInertiaAndAnAxisSwitchedOffStaysStill) {
  drag->isAllowYAxisDrag = false;
  MovePointer({960, 540});
  drag->OnBeginDrag(data);
  // The pointer moves on both axes, one unit right and three up. Only x may come through, and y
  // has to be exactly 0, not merely small.
  MovePointer({960 + kPixels, 540 + 3 * kPixels});
  drag->OnDrag(data);
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_NEAR(raised[0].delta.x, -1.0f, 1e-3f);
  EXPECT_EQ(raised[0].delta.y, 0.0f);
  drag->OnEndDrag(data);
  // The new drag begins with no frame after the release, so the inertia is armed but has not
  // raised anything yet. If it survived, the five frames below would each add an entry.
  drag->OnBeginDrag(data);
  raised.clear();
  Step(5);
  EXPECT_TRUE(raised.empty());
}

TEST_F(RoundDragCameraTest, EveryEnableMakesTheScreenWideColliderAfterATenthKeepingOne) {
  // One frame is far less than the tenth of a second the collider waits for, so it must still be
  // missing.
  Step();
  EXPECT_FALSE(drag->DragCollider());
  StepSeconds(0.15f);
  ASSERT_TRUE(drag->DragCollider());
  EXPECT_EQ(drag->DragCollider()->Name(), "DragCollider");
  // Enabling again starts the delay a second time with a collider already there. The count below
  // includes inactive children, so a second collider that was only switched off would be found
  // too.
  drag->SetEnabled(false);
  drag->SetEnabled(true);
  StepSeconds(0.15f);
  int colliders = 0;
  for (const auto& child : camera->GetComponentsInChildren<Platform::Transform>(true))
    if (child->Name() == "DragCollider") ++colliders;
  EXPECT_EQ(colliders, 1);
}

TEST_F(BandTest, AMaterialOffsetGrowsByTheShiftTimesItsCoefficient) {
  const auto object = Platform::GameObject::Create("Back");
  const auto offseter = object->AddComponent<MaterialOffseter>();
  const auto material = Platform::Material::Create(Platform::Shader::Find("Standard"));
  material->SetMainTextureOffset({0.2f, 0.7f});
  offseter->_parallaxCoef = 0.01f;
  // The second entry is empty on purpose: an unassigned slot in the list must be passed over.
  offseter->_materials = {material, {}};
  // 10 × 0.01 adds 0.1 to the x offset of 0.2. The shift adds to the offset the material already
  // had, and y is left as it was.
  offseter->ApplyShift(10.0f);
  EXPECT_NEAR(material->MainTextureOffset().x, 0.3f, 1e-6f);
  EXPECT_EQ(material->MainTextureOffset().y, 0.7f);
}

class RockbandMapViewTest : public BandTest {
 protected:
  void SetUp() override {
    BandTest::SetUp();
    camera = MapCamera();
    root = Platform::GameObject::Create("Map");
    // Keeps the view inactive until Show, so a test can still set its centre, limits, layers and
    // markers before the view is activated.
    root->SetActive(false);
    view = root->AddComponent<RockbandLevelSelectViewInformer>();
    view->_camera = camera;
  }
  // Adds a marker to the view's list, to be called before Show. The parent is set before the
  // position, so `at` is a place in the world, not relative to the root.
  Platform::Ref<RockbandLevelSelectItemInformer> Marker(const std::string& scene, Vector3 at) {
    const auto object = Platform::GameObject::Create(scene + "Marker");
    object->Transform()->SetParent(root->Transform(), false);
    object->Transform()->SetPosition(at);
    const auto marker = object->AddComponent<RockbandLevelSelectItemInformer>();
    marker->_sceneName = scene;
    view->_levelInformers.push_back(marker);
    return marker;
  }
  void Show() {
    root->SetActive(true);
    Step();
  }

  Platform::Ref<Platform::Camera> camera;
  Platform::Ref<Platform::GameObject> root;
  Platform::Ref<RockbandLevelSelectViewInformer> view;
};

TEST_F(RockbandMapViewTest, TheViewAngleStopsWhereTheWorldsCornerWouldShow) {
  // The bottom-left corner of the view (-8.89, -5) lies 40 degrees left of up from the centre.
  const float radians = 40.0f * 3.14159265f / 180.0f;
  const Vector3 corner = camera->ViewportToWorldPoint({0, 0, 0});
  // Puts the centre 10 units from the corner, 6.43 to its right and 7.66 below it, so that the
  // corner is seen from there at exactly 40 degrees left of up.
  view->_worldCenter = {corner.x + 10.0f * std::sin(radians), corner.y - 10.0f * std::cos(radians)};
  view->_worldViewAngleMin = -30.0f;
  Show();
  EXPECT_NEAR(view->WorldScreenAngleMin(), 10.0f, 1e-3f);
  // The limit is the corner's 40 degrees plus the world's own minimum of -30, which makes 10. A
  // request for -50 therefore ends at 10 and is not refused.
  view->SetWorldViewAngle(-50.0f);
  EXPECT_NEAR(view->CurrentViewAngle(), 10.0f, 1e-3f);
}

TEST_F(RockbandMapViewTest, LayersTurnAroundTheCentreByTheirCoefficient) {
  const auto near = Platform::GameObject::Create("Near");
  near->Transform()->SetPosition({0, 5, 0});
  const auto far = Platform::GameObject::Create("Far");
  far->Transform()->SetPosition({0, 5, 0});
  // At a view angle of 90 the near layer turns the full 90 degrees and the far one, with half the
  // coefficient, 45. From (0, 5) that gives x = -5 and x = -3.54.
  view->_worldLayers = {{1.0f, {near->Transform()}}, {0.5f, {far->Transform()}}};
  Show();
  view->SetWorldViewAngle(90.0f);
  EXPECT_NEAR(near->Transform()->Position().x, -5.0f, 1e-3f) << "counter-clockwise";
  EXPECT_NEAR(near->Transform()->Position().y, 0.0f, 1e-3f);
  EXPECT_NEAR(far->Transform()->Position().x, -5.0f * std::sin(3.14159265f / 4.0f), 1e-3f);
  // The delta is added to the current angle: 90 - 30 = 60.
  view->OnCameraDragDelta({-30.0f, 4.0f}, true);
  EXPECT_NEAR(view->CurrentViewAngle(), 60.0f, 1e-4f) << "one unit, one degree; y ignored";
}

TEST_F(RockbandMapViewTest, ACentringWaitsThenTurnsWithASmoothstepAndADragEndsIt) {
  // 45 degrees right of up, turning with the world.
  view->_worldLayers = {{1.0f, {Marker("Club", {5, 5, 0})->Transform()}}};
  Show();
  int ended = 0;
  // The wait is 2 s and the turn after it takes 1 s, so 1.9 s is still inside the wait and 2.5 s
  // is halfway through the turn.
  view->CenterToScene("Club", 2.0f, 0.0f, [&ended] { ++ended; });
  StepSeconds(1.9f);
  EXPECT_EQ(view->CurrentViewAngle(), 0.0f);
  StepSeconds(0.6f);  // half of the turn's time
  const float quarter = view->CurrentViewAngle();
  EXPECT_GT(quarter, 0.0f);
  EXPECT_LT(quarter, 45.0f);
  view->OnCameraDragDelta({3.0f, 0.0f}, false);
  EXPECT_EQ(view->CurrentViewAngle(), quarter) << "inertia does not end a centring";
  view->OnCameraDragDelta({3.0f, 0.0f}, true);
  EXPECT_EQ(ended, 1) << "a drag runs the end action at once";
  EXPECT_NEAR(view->CurrentViewAngle(), quarter + 3.0f, 1e-4f);
  // Longer than the rest of the turn would have taken. The cut centring must not go on and run its
  // end action a second time.
  StepSeconds(2.0f);
  EXPECT_EQ(ended, 1);

  // A new centring works after a cut one. It has no wait, so 1.1 s covers the whole turn, which
  // ends at 45 degrees although it set out from the angle the drag left.
  view->CenterToScene("Club", 0.0f, std::nullopt, [&ended] { ++ended; });
  StepSeconds(1.1f);
  EXPECT_EQ(ended, 2);
  EXPECT_NEAR(view->CurrentViewAngle(), 45.0f, 1e-3f);
}

class RockbandMapMarkersTest : public RockbandMapViewTest {
 protected:
  // Locations of 3, 4 and 2 levels give Garage the player levels 1 to 3, Club 4 to 7 and Beach 8
  // and 9. `completed` names the location just finished, or is empty when the map is simply
  // opened. Seen from the origin, Garage lies straight up, Club 45 degrees and Beach 135 degrees
  // to the right.
  void Open(std::int32_t playerLevel, const std::optional<std::string>& completed) {
    config = MakeConfig({Location("Garage", 3), Location("Club", 4), Location("Beach", 2)});
    game = MakeGame(config, MakeStorage("{\"Level\": " + std::to_string(playerLevel) + "}"));
    // A returning player without the location bundles: the controller asks for the map.
    game->ApplyGameState(game->Data());
    garage = Marker("Garage", {0, 5, 0});
    club = Marker("Club", {5, 5, 0});
    beach = Marker("Beach", {5, -5, 0});
    const auto sprite = beach->GameObject()->AddComponent<Platform::SpriteRenderer>();
    beach->_sprites = {sprite};
    beach->_disabledColor = Platform::Color(0.3f, 0.3f, 0.3f, 1.0f);
    const auto hand = Platform::GameObject::Create("Hand");
    // Starts switched off, so a test that later finds it active knows that the map switched it on.
    hand->SetActive(false);
    view->_helpHand = hand->Transform();
    Show();
    map = std::make_shared<RockbandLevelSelectController>(view);
    map->Initialize(*game->Controller(), completed);
  }

  Platform::Ref<RockBandConfig> config;
  std::shared_ptr<RockbandGameState> game;
  std::shared_ptr<RockbandLevelSelectController> map;
  Platform::Ref<RockbandLevelSelectItemInformer> garage, club, beach;
};

TEST_F(RockbandMapMarkersTest, MarkersShowThePlayersPlaceAmongTheLocations) {
  // Level 5 is the second level of Club: the location before it is done, its own is open and the
  // one after it is locked. Only the locked marker takes the disabled colour.
  Open(5, std::nullopt);
  EXPECT_EQ(game->Controller()->PlayerLevel(), 5);
  EXPECT_EQ(garage->State(), State::Completed);
  EXPECT_EQ(club->State(), State::Available);
  EXPECT_EQ(beach->State(), State::Locked);
  EXPECT_EQ(beach->_sprites[0]->Color(), Platform::Color(0.3f, 0.3f, 0.3f, 1.0f));
}

TEST_F(RockbandMapMarkersTest, AFinishedLocationTurnsTheWorldToTheNextAndPointsAtIt) {
  // Level 4 is the first one of Club, which is where a player stands right after the last level of
  // Garage.
  Open(4, std::string("Garage"));
  EXPECT_EQ(garage->State(), State::Completed);
  EXPECT_EQ(club->State(), State::Locked) << "shown locked until the turn";
  EXPECT_NEAR(view->CurrentViewAngle(), 0.0f, 1e-3f) << "centred on Garage";
  StepSeconds(1.9f);
  EXPECT_EQ(club->State(), State::Locked);
  // 3.1 s in all, just past the 2 s wait and the 1 s turn. Club is unlocked and the hand appears
  // only when the turn is over.
  StepSeconds(1.2f);
  EXPECT_EQ(club->State(), State::Available);
  EXPECT_NEAR(view->CurrentViewAngle(), 45.0f, 1e-3f);
  EXPECT_TRUE(view->HelpHand()->GameObject()->ActiveSelf());
  StepSeconds(3.1f);
  EXPECT_FALSE(view->HelpHand()->GameObject()->ActiveSelf());
}

TEST_F(RockbandMapMarkersTest, AfterTheLastLocationNothingTurns) {
  // There are nine levels, so 10 lies past the last one and no location follows Beach. Four
  // seconds would be enough for the wait and the turn seen in the previous test.
  Open(10, std::string("Beach"));
  StepSeconds(4.0f);
  EXPECT_EQ(view->CurrentViewAngle(), 0.0f);
  EXPECT_FALSE(view->HelpHand()->GameObject()->ActiveSelf());
}

}  // namespace
}  // namespace Velmoor::App::Rockband::Testing
