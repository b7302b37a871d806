// The order of pointer hits as it stands, pinned over one scene with every kind of raycaster:
// overlay canvases on two sorting layers and several orders, a nested canvas that sorts itself, a
// camera canvas partly behind a 3D blocker, 2D and 3D colliders seen by the main camera;
// graphics that are no raycast target and canvas groups that let the pointer through. A table
// of screen points gives the hits in order, then again after sibling moves, activation changes
// and a copy made during a frame, which must be hit at the end of that same frame.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/reflection/Registry.h"
#include "platform/engine/RectTransform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/3d/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayer.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasBatchBuilder.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/events/Physics2DRaycaster.h"
#include "platform/ui/events/PhysicsRaycaster.h"
#include "platform/ui/graphics/Image.h"
#include "tests/platform/ui/events/EventsFixture.h"

namespace Platform::Testing {
namespace {

using ::testing::ElementsAreArray;

// Copies `original` under `parent` in its Update, once, and notes right after whether a search
// finds the copy and what is hit at `at`.
class Copier : public MonoBehaviour {
 public:
  Ref<Platform::GameObject> original;
  Ref<Platform::Transform> parent;
  Vector2 at;
  Ref<Platform::GameObject> copy;
  bool found = false;
  std::vector<std::string> hits;

 protected:
  void Update() override {
    if (copy || !original) return;
    copy = Object::Instantiate(original, parent);
    copy->SetName("Copy");
    found = parent->GetComponentsInChildren<Platform::Image>().back()->GameObject() == copy;
    auto data = std::make_shared<PointerEventData>(EventSystem::Current());
    data->SetPosition(at);
    std::vector<RaycastResult> results;
    EventSystem::Current()->RaycastAll(*data, results);
    for (const RaycastResult& r : results) hits.push_back(r.gameObject->Name());
  }
};

using Names = std::vector<std::string>;

// The hits at one point: at the start, after the changes, after the copy.
struct HitCase {
  const char* where;
  Vector2 screen;
  Names start, changed, copied;
};

// Screen pixels on the 1920 x 1080 screen; the main camera is orthographic (size 5) at z = -10,
// so a world unit is 108 pixels and the world origin is the screen's centre.
class RaycastPinTest : public CanvasEventsTest {
 protected:
  static void SetUpTestSuite() { RegisterUiTypes(Base::Reflection::Registry::Global()); }

  void SetUp() override {
    CanvasEventsTest::SetUp();
    SortingLayer::Define({"Default", "Front"});

    camera = CreateWith<Camera>("Main Camera");
    camera->GameObject()->SetTag("MainCamera");
    camera->SetOrthographic(true);
    camera->Transform()->SetPosition({0, 0, -10});
    camera->GameObject()->AddComponent<Physics2DRaycaster>();
    camera->GameObject()->AddComponent<PhysicsRaycaster>();
    Collider2D("Crate", {0, 0, 0}, {2, 2});
    Collider2D("Barrel", {0.5f, 0, 0}, {1, 1});
    Collider3D("NearCube", {4, 0, 0});
    Collider3D("FarCube", {4, 0, 3});

    base = MakeCanvas("Base", 0);
    PlaceImage("Back", {960, 540}, {1600, 900}, base->Transform());
    PlaceImage("Mid", {700, 540}, {400, 400}, base->Transform());
    PlaceImage("Top", {800, 540}, {200, 200}, base->Transform());
    PlaceImage("Decor", {800, 540}, {100, 100}, base->Transform())->SetRaycastTarget(false);
    Ref<GameObject> ghosts = Panel("Ghosts", base->Transform());
    ghosts->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    PlaceImage("Ghost", {700, 700}, {100, 100}, ghosts->Transform());
    Ref<GameObject> dim = Panel("Dimmed", base->Transform());
    dim->AddComponent<CanvasGroup>()->SetInteractable(false);
    PlaceImage("Dim", {700, 380}, {100, 100}, dim->Transform());
    Ref<Canvas> nested = MakeCanvas("Nested", 4, base->Transform());
    nested->SetOverrideSorting(true);
    Fill(nested->Transform().As<RectTransform>());
    PlaceImage("Listed", {650, 580}, {60, 60}, nested->Transform());

    Ref<Canvas> lower = MakeCanvas("Lower", 2);
    PlaceImage("Card", {600, 540}, {300, 300}, lower->Transform());
    Ref<Canvas> front = MakeCanvas("FrontCanvas", -5);
    front->SetSortingLayerName("Front");
    PlaceImage("Banner", {620, 600}, {500, 60}, front->Transform());

    // A camera canvas 5 units in front of the camera; a cube 2.5 units away blocks its
    // graphics behind it (at world x = -4: screen x 528).
    Ref<Canvas> world = MakeCanvas("Screen", 0);
    world->SetRenderMode(RenderMode::ScreenSpaceCamera);
    world->SetWorldCamera(camera);
    world->SetPlaneDistance(5);
    world->GetComponent<GraphicRaycaster>()->SetBlockingObjects(
        GraphicRaycaster::BlockingObjects::ThreeD);
    PlaceImage("Sign", {528, 200}, {200, 100}, world->Transform());
    PlaceImage("Plate", {1400, 200}, {200, 100}, world->Transform());
    Ref<GameObject> shield = Collider3D("Shield", {-4, -3.15f, -7.5f});
    shield->GetComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
  }
  Ref<GameObject> Collider2D(std::string name, Vector3 position, Vector2 size) {
    Ref<GameObject> object = CreateObject(std::move(name));
    object->Transform()->SetPosition(position);
    object->AddComponent<BoxCollider2D>()->SetSize(size);
    return object;
  }
  Ref<GameObject> Collider3D(std::string name, Vector3 position) {
    Ref<GameObject> object = CreateObject(std::move(name));
    object->Transform()->SetPosition(position);
    object->AddComponent<BoxCollider>();
    return object;
  }
  Ref<GameObject> Named(const std::string& name) {
    for (const Ref<Transform>& t : Object::FindObjectsOfType<Transform>(true))
      if (t->GameObject()->Name() == name) return t->GameObject();
    return {};
  }
  // The hits at every point of the table, as they are at `stage` (one of HitCase's lists).
  void Check(const std::vector<HitCase>& cases, Names HitCase::*stage) {
    for (const HitCase& c : cases) {
      SCOPED_TRACE(c.where);
      EXPECT_THAT(RaycastNames(c.screen), ElementsAreArray(c.*stage));
    }
  }

  Ref<Camera> camera;
  Ref<Canvas> base;
};

TEST_F(RaycastPinTest, HitsComeInTheOrderTheyDidAcrossChanges) {
  // Overlay canvases by sorting order (the front layer's banner, at order -5, comes last), then
  // the camera canvas and the cameras' colliders; the 2D colliders as Box2D reports them, the
  // cubes by distance.
  const std::vector<HitCase> table = {
      {"centre", {960, 540}, {"Back", "Crate", "Barrel"}, {"Back", "Crate"}, {"Back", "Crate"}},
      {"top over decor",
       {800, 540},
       {"Top", "Mid", "Back"},
       {"Mid", "Decor", "Back"},
       {"Mid", "Decor", "Back"}},
      {"nested, lower, banner",
       {650, 590},
       {"Listed", "Card", "Mid", "Back", "Banner"},
       {"Listed", "Card", "Mid", "Back", "Banner"},
       {"Listed", "Card", "Copy", "Mid", "Back", "Banner"}},
      {"ghost", {700, 700}, {"Mid", "Back"}, {"Mid", "Ghost", "Back"}, {"Mid", "Ghost", "Back"}},
      {"dimmed",
       {700, 380},
       {"Dim", "Mid", "Back"},
       {"Mid", "Dim", "Back"},
       {"Mid", "Dim", "Back"}},
      {"crate and barrel",
       {1000, 540},
       {"Back", "Crate", "Barrel"},
       {"Back", "Crate"},
       {"Back", "Crate"}},
      {"cubes",
       {1392, 540},
       {"Back", "NearCube", "FarCube"},
       {"Back", "NearCube", "FarCube"},
       {"Back", "NearCube", "FarCube"}},
      {"sign behind the shield",
       {528, 200},
       {"Back", "Shield"},
       {"Back", "Shield"},
       {"Back", "Shield"}},
      {"sign beside the shield", {600, 200}, {"Back", "Sign"}, {"Back", "Sign"}, {"Back", "Sign"}},
      {"plate", {1400, 200}, {"Back", "Plate"}, {"Back", "Plate"}, {"Back", "Plate"}},
      {"nothing", {20, 20}, {}, {}, {}},
  };
  Step();
  Check(table, &HitCase::start);

  // The moved image goes in front, the hidden ones go, the decoration and the ghost now block.
  Named("Mid")->Transform()->SetAsLastSibling();
  Named("Top")->SetActive(false);
  Named("Decor")->GetComponent<Platform::Image>()->SetRaycastTarget(true);
  Named("Ghosts")->GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);
  Named("Barrel")->SetActive(false);
  Step();
  Check(table, &HitCase::changed);

  // A copy of the lower canvas's card, made under the base canvas during an Update: found by
  // searches at once, but hit only once a frame has drawn it (until then it has no depth), and
  // then in its place in the hierarchy.
  Ref<Copier> copier = CreateObject("Copier")->AddComponent<Copier>();
  copier->original = Named("Card");
  copier->parent = base->Transform();
  copier->at = {650, 590};
  Step();
  ASSERT_TRUE(copier->copy);
  EXPECT_TRUE(copier->found);
  EXPECT_THAT(copier->hits, ElementsAreArray(table[2].changed));
  Check(table, &HitCase::copied);
}

}  // namespace
}  // namespace Platform::Testing
