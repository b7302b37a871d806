/*
 * Checks which pointer hits EventSystem::RaycastAll returns and in what order. The first group
 * feeds it raycasters with prepared hits, so each sorting rule can be tried without any geometry;
 * the second puts the 2D and 3D physics raycasters on a real camera and aims at colliders. Taken
 * together, the ordering tests show that the raycasters are compared first, by camera depth and
 * priorities, and then the hits by sorting layer, order, depth and distance. Results are compared
 * as object names, front hit first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "platform/physics/3d/BoxCollider.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayer.h"
#include "platform/ui/events/Physics2DRaycaster.h"
#include "platform/ui/events/PhysicsRaycaster.h"
#include "tests/platform/ui/events/EventsFixture.h"

namespace Platform::Testing {
namespace {

using ::testing::ElementsAre;

// Reports the hits it was given, as one raycaster of the scene.
class FixedRaycaster : public BaseRaycaster {
 public:
  std::vector<RaycastResult> hits;
  // The lowest possible value, so a raycaster that keeps it ranks behind one that sets a priority,
  // even 0.
  int sortOrder = INT_MIN;
  int renderOrder = INT_MIN;
  Ref<Camera> camera;

  void Raycast(PointerEventData&, std::vector<RaycastResult>& out) override {
    // Copies each hit, so the stored list stays unmarked and the same raycaster can be asked again
    // after a change.
    for (RaycastResult hit : hits) {
      hit.module = Ref<BaseRaycaster>(this);
      // The index is the number of hits already in the list, which gives hits that tie on
      // everything else a fixed order.
      hit.index = static_cast<float>(out.size());
      out.push_back(hit);
    }
  }
  Ref<Camera> EventCamera() const override { return camera; }
  int SortOrderPriority() const override { return sortOrder; }
  int RenderOrderPriority() const override { return renderOrder; }
};

// The pointer's position plays no part here, since FixedRaycaster ignores the event data; only the
// prepared values and the raycasters' settings decide the result.
class RaycastOrderTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    system = CreateWith<EventSystem>("EventSystem");
    data = std::make_shared<PointerEventData>(system);
  }
  Ref<FixedRaycaster> Raycaster(std::string name, Ref<Transform> parent = {}) {
    return CreateObject(std::move(name), parent)->AddComponent<FixedRaycaster>();
  }
  // Every key defaults to 0, so a test names just the keys it wants to differ. The module and
  // index are filled in later by the raycaster that reports the hit.
  RaycastResult Hit(std::string name, int layer = 0, int order = 0, int depth = 0,
                    float distance = 0) {
    RaycastResult r;
    r.gameObject = CreateObject(std::move(name));
    r.sortingLayer = layer;
    r.sortingOrder = order;
    r.depth = depth;
    r.distance = distance;
    return r;
  }
  // Raycasts afresh into an empty list on every call, so a test can switch cameras on or off
  // between calls and compare the results.
  std::vector<std::string> Order() {
    std::vector<RaycastResult> results;
    system->RaycastAll(*data, results);
    std::vector<std::string> names;
    for (const auto& r : results) names.push_back(r.gameObject->Name());
    return names;
  }
  Ref<EventSystem> system;
  std::shared_ptr<PointerEventData> data;
};

TEST_F(RaycastOrderTest, WithinOneRaycasterLayerThenOrderThenDepthThenDistance) {
  // Layers are listed from back to front. Hits left at layer 0 belong to Default, between the
  // other two.
  SortingLayer::Define({"Back", "Default", "Front"});
  const int back = SortingLayer::NameToID("Back");
  const int front = SortingLayer::NameToID("Front");
  Ref<FixedRaycaster> r = Raycaster("R");
  // Each hit is given a weaker key that points the other way. FrontLayer wins despite order -5,
  // BackLayer comes last despite order 50, and Deep beats Near by depth 3 although it is 20 away.
  // Near and NearToo tie on every key, so their indices, 2 and 6, decide.
  r->hits = {Hit("BackLayer", back, 50), Hit("Far", 0, 0, 0, 9), Hit("Near", 0, 0, 0, 1),
             Hit("Deep", 0, 0, 3, 20),   Hit("HighOrder", 0, 2), Hit("FrontLayer", front, -5),
             Hit("NearToo", 0, 0, 0, 1)};
  EXPECT_THAT(Order(), ElementsAre("FrontLayer", "HighOrder", "Deep", "Near", "NearToo", "Far",
                                   "BackLayer"));
}

TEST_F(RaycastOrderTest, RaycasterPrioritiesComeBeforeSorting) {
  Ref<FixedRaycaster> overlay = Raycaster("Overlay");
  overlay->sortOrder = 0;
  overlay->renderOrder = 1;
  overlay->hits = {Hit("OnOverlay", 0, -100)};
  Ref<FixedRaycaster> later = Raycaster("Later");
  later->sortOrder = 0;
  later->renderOrder = 2;
  // Order -200 would lose to -100 if hits were compared directly; render priority 2 against 1 puts
  // this one in front. World's order of 100 does not help it either, as its priorities stay at the
  // minimum.
  later->hits = {Hit("OnLater", 0, -200)};
  Ref<FixedRaycaster> world = Raycaster("World");
  world->hits = {Hit("InWorld", 0, 100)};
  EXPECT_THAT(Order(), ElementsAre("OnLater", "OnOverlay", "InWorld"));
}

TEST_F(RaycastOrderTest, TheDeeperCameraWinsBetweenCameraRaycasters) {
  Ref<Camera> low = CreateWith<Camera>("LowCamera");
  low->SetDepth(1);
  Ref<Camera> high = CreateWith<Camera>("HighCamera");
  high->SetDepth(5);
  Ref<FixedRaycaster> a = Raycaster("A");
  a->camera = low;
  // Both the raycaster priority and the hit's order favour the low camera, yet depth 5 against 1
  // decides first.
  a->sortOrder = 100;
  a->hits = {Hit("SeenLow", 0, 100)};
  Ref<FixedRaycaster> b = Raycaster("B");
  b->camera = high;
  b->hits = {Hit("SeenHigh")};
  EXPECT_THAT(Order(), ElementsAre("SeenHigh", "SeenLow"));
}

TEST_F(RaycastOrderTest, DepthComparesOnlyUnderOneRootRaycaster) {
  Ref<FixedRaycaster> root = Raycaster("Root");
  root->hits = {Hit("RootFar", 0, 0, 1, 5)};
  Ref<FixedRaycaster> nested = Raycaster("Nested", root->Transform());
  // Depth 9 against 1 puts this hit ahead of RootFar, although it is farther away, 7 against 5.
  nested->hits = {Hit("NestedDeep", 0, 0, 9, 7)};
  Ref<FixedRaycaster> separate = Raycaster("Separate");
  // Depth 50 would come first if depths were compared across roots. By distance, 6 falls behind
  // RootFar's 5.
  separate->hits = {Hit("SeparateDeep", 0, 0, 50, 6)};
  // Root and nested share a root: depth decides; the separate one is ordered by distance.
  EXPECT_THAT(Order(), ElementsAre("NestedDeep", "RootFar", "SeparateDeep"));
}

TEST_F(RaycastOrderTest, OnlyCamerasThatDrawTakePointerEvents) {
  // The game's camera in front of a camera left behind, switched off, with a catcher of its own.
  Ref<Camera> game = CreateWith<Camera>("GameCamera");
  Ref<Camera> behind = CreateWith<Camera>("BehindCamera");
  // The greater depth puts this camera's hit ahead of the game's while it draws, so the first
  // check proves that it does take part before it is switched off.
  behind->SetDepth(10);
  Ref<FixedRaycaster> seen = Raycaster("Seen");
  seen->camera = game;
  seen->hits = {Hit("Apple")};
  Ref<FixedRaycaster> left = Raycaster("Left");
  left->camera = behind;
  left->hits = {Hit("DragCollider")};
  Ref<FixedRaycaster> overlay = Raycaster("Overlay");  // no camera: the screen's own
  overlay->sortOrder = 0;
  overlay->hits = {Hit("Button")};
  EXPECT_THAT(Order(), ElementsAre("Button", "DragCollider", "Apple"));
  behind->SetEnabled(false);
  EXPECT_THAT(Order(), ElementsAre("Button", "Apple")) << "a camera switched off";
  // Enabled again first, so that the inactive object alone can be the reason the hit disappears.
  behind->SetEnabled(true);
  behind->GameObject()->SetActive(false);
  EXPECT_THAT(Order(), ElementsAre("Button", "Apple")) << "a camera whose object is off";
  game->SetEnabled(false);
  EXPECT_THAT(Order(), ElementsAre("Button"));
}

TEST_F(RaycastOrderTest, DisabledRaycastersAreLeftOut) {
  Ref<FixedRaycaster> on = Raycaster("On");
  on->hits = {Hit("Seen")};
  Ref<FixedRaycaster> off = Raycaster("Off");
  off->hits = {Hit("Hidden")};
  // Switches off the component only; its object stays active and its hit stays prepared.
  off->SetEnabled(false);
  EXPECT_THAT(Order(), ElementsAre("Seen"));
}

class PhysicsRaycasterTest : public EventSystemTest {
 protected:
  void SetUp() override {
    EventSystemTest::SetUp();
    // The fixture's own raycaster is switched off, so the hits come only from the physics
    // raycasters that a test adds to the camera.
    raycaster->SetEnabled(false);
    camera = CreateWith<Camera>("Camera");
    camera->GameObject()->SetTag("MainCamera");
    camera->SetOrthographic(true);
    // The size is half the height of the view, which therefore spans y from -5 to 5 around the
    // world origin.
    camera->SetOrthographicSize(5);
    camera->Transform()->SetPosition({0, 0, -10});
  }
  // The screen point of a world point.
  Vector2 Screen(Vector3 world) {
    // Goes through the camera, so the point stays right when a test changes the camera's rect or
    // projection.
    Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // The PressHandler is what makes taps on the object show up in the log; the collider alone is
  // enough for a hit.
  Ref<GameObject> Sprite2D(std::string name, Vector3 position) {
    Ref<GameObject> object = CreateObject(std::move(name));
    object->Transform()->SetPosition(position);
    object->AddComponent<BoxCollider2D>();
    object->AddComponent<PressHandler>();
    return object;
  }
  std::vector<std::string> HitsAt(Vector2 screen) { return RaycastNames(screen); }
  Ref<Camera> camera;
};

TEST_F(PhysicsRaycasterTest, TwoDimensionalCollidersUnderThePointerAreHit) {
  camera->GameObject()->AddComponent<Physics2DRaycaster>();
  Sprite2D("Apple", {0, 0, 0});
  Sprite2D("Pear", {3, 0, 0});
  Sprite2D("Leaf", {0.3f, 0.2f, 0});
  // The point is 0.2 left of and 0.1 below Leaf's centre, inside both boxes. Both objects lie at z
  // 0, so distance cannot separate them and either order is accepted.
  EXPECT_THAT(HitsAt(Screen({0.1f, 0.1f, 0})), ::testing::UnorderedElementsAre("Apple", "Leaf"));
  EXPECT_THAT(HitsAt(Screen({3, 0, 0})), ElementsAre("Pear"));
  EXPECT_THAT(HitsAt(Screen({-3, 0, 0})), ::testing::IsEmpty());

  TapAt(Screen({3, 0, 0}));
  EXPECT_THAT(TakeLog(), ElementsAre("Pear:Down", "Pear:Up", "Pear:Click"));
}

TEST_F(PhysicsRaycasterTest, TheEventMaskAndTheCullingMaskFilterLayers) {
  Ref<Physics2DRaycaster> r = camera->GameObject()->AddComponent<Physics2DRaycaster>();
  Sprite2D("Default", {0, 0, 0});
  Ref<GameObject> other = Sprite2D("Other", {0, 0, 0});
  other->SetLayer(8);
  // The mask holds one bit per layer: 1 << 8 lets layer 8 through and leaves out layer 0, where
  // the object named Default stays.
  r->SetEventMask(LayerMask{1 << 8});
  EXPECT_THAT(HitsAt(Screen({0, 0, 0})), ElementsAre("Other"));
  // Mask 1 draws layer 0 only. The final mask is the overlap of the two, 256 & 1 = 0, so no layer
  // is left to hit.
  camera->SetCullingMask(1);
  EXPECT_THAT(HitsAt(Screen({0, 0, 0})), ::testing::IsEmpty());
  EXPECT_EQ(r->FinalEventMask(), 0);
}

TEST_F(PhysicsRaycasterTest, PointersOutsideTheCameraRectHitNothing) {
  camera->GameObject()->AddComponent<Physics2DRaycaster>();
  camera->SetRect(Rect(0.5f, 0, 0.5f, 1));  // the right half of the screen
  Sprite2D("Box", {0, 0, 0});
  EXPECT_THAT(HitsAt(Screen({0, 0, 0})), ElementsAre("Box"));
  // An x of 100 lies in the left half of the screen, outside the camera's rect.
  EXPECT_THAT(HitsAt({100, 540}), ::testing::IsEmpty());
}

TEST_F(PhysicsRaycasterTest, ABodyThatIsNotSimulatedTakesNoTapButATapAreaOfItsOwnDoes) {
  camera->GameObject()->AddComponent<Physics2DRaycaster>();
  Ref<GameObject> fruit = Sprite2D("Fruit", {0, 0, 0});
  // A body that is not simulated takes its collider out of the physics queries, so Fruit cannot be
  // hit for now.
  fruit->AddComponent<Rigidbody2D>()->SetSimulated(false);
  Ref<GameObject> area = CreateObject("TapArea", fruit->Transform());
  // The area needs a body of its own: without one its collider would belong to the parent's body
  // and drop out with it. Being kinematic, it does not fall.
  area->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  Ref<BoxCollider2D> box = area->AddComponent<BoxCollider2D>();
  box->SetSize({1.5f, 1.5f});
  // A trigger does not push other bodies but is still found by the raycaster.
  box->SetIsTrigger(true);
  area->AddComponent<PressHandler>();
  Step(1);
  EXPECT_THAT(HitsAt(Screen({0, 0, 0})), ElementsAre("TapArea"));
  TapAt(Screen({0, 0, 0}));
  EXPECT_THAT(TakeLog(), ElementsAre("TapArea:Down", "TapArea:Up", "TapArea:Click"));
  // Simulating the parent again brings its collider back beside the area, which shows that the
  // body's setting was what hid it.
  fruit->GetComponent<Rigidbody2D>()->SetSimulated(true);
  EXPECT_THAT(HitsAt(Screen({0, 0, 0})), ::testing::UnorderedElementsAre("Fruit", "TapArea"));
}

TEST_F(PhysicsRaycasterTest, ThreeDimensionalCollidersOrderByDistance) {
  camera->SetOrthographic(false);
  camera->GameObject()->AddComponent<PhysicsRaycaster>();
  // Far is created first, so the order of creation cannot account for Near coming out in front.
  for (auto [name, z] : {std::pair{"Far", 5.0f}, {"Near", 0.0f}}) {
    Ref<GameObject> cube = CreateObject(name);
    cube->Transform()->SetPosition({0, 0, z});
    cube->AddComponent<BoxCollider>();
  }
  std::vector<RaycastResult> results;
  auto data = std::make_shared<PointerEventData>(system);
  data->SetPosition(Screen({0, 0, 0}));
  system->RaycastAll(*data, results);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].gameObject->Name(), "Near");
  // The cube's front face is at z -0.5, 9.5 from the camera at z -10; the near plane lies 0.3
  // ahead of the camera, which leaves 9.2.
  EXPECT_NEAR(results[0].distance, 9.2f, 1e-3f);  // from the near plane
  EXPECT_EQ(results[1].gameObject->Name(), "Far");
}

}  // namespace
}  // namespace Platform::Testing
