// The pencil-painting activity on a play field built here: items (a square area, a white drawing
// under a holder, a coloured sprite, an animator with "Action", a speaker button) and a tray of
// pencils. Pointer events carry world points (the kit's context has no camera).
// Covered: the zig-zag path and the stamps along a move; painting by a drop and by a tap (the
// white drawing goes, the colour shows, the stamps go, the return takes 1.5 s) and completion 6 s
// later; a wrong item shrinking as a mistake; the return times of missed drops; selection by a
// tap; taps ignored while busy; overlapping items; the hint's candidates after two mistakes; the
// skeleton materials' overrides; a field without its parts or without an item of the letter.

#include "edition/english/pencil_painting/MarwenPencilPaintingActivity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "platform/animation/SkeletonRenderer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/PolygonCollider2D.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/render/SortingGroup.h"
#include "tests/edition/english/EnglishTapFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using namespace Activities::PencilPainting;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;
using Velmoor::Lib::Util::SimpleDraggableBehaviour;

// An item's `at` is its centre and `size` its full width and height. The name serves as the
// object's name and as its word, and `target` is the letter compared with the activity's.
struct ItemSpec {
  std::string name;
  std::string target;
  Vector2 at;
  Vector2 size{2, 2};
};

const Platform::Color Red(1, 0, 0, 1);
const Platform::Color Blue(0, 0, 1, 1);

// Each Field call builds a new object tree and Start runs an activity on it, so a test can repeat
// the pair once it has stopped and disposed the context of the run before.
class MarwenPencilPaintingTest : public EnglishTapTest {
 protected:
  // Two items carry the letter B, so painting one of them does not complete the activity. The 2 x
  // 2 zones do not overlap, and neither tray position lies in one of them.
  const std::vector<ItemSpec> threeItems = {
      {"Ball", "B", {0, 2}}, {"Cat", "C", {4, 2}}, {"Bus", "B", {0, -2}}};
  const Vector3 trayRed{-6, -3, 0};
  const Vector3 trayBlue{-4, -3, 0};

  // `distance` is the spacing of the stamps along a step. Pencils and items are listed in the
  // order they are built, which the index accessors rely on: Pencil(0) is red and Pencil(1) is
  // blue.
  Ref<GameObject> Field(const std::vector<ItemSpec>& specs, float distance = 0.5f) {
    const Ref<GameObject> root = CreateObject("Field");
    const auto hierarchy = root->AddComponent<MarwenPaintObjectWithPencilHierarchy>();
    const Ref<GameObject> commonObject = CreateObject("Common", root->Transform());
    const auto common = commonObject->AddComponent<MarwenPaintObjectWithPencilCommonHierarchy>();
    hierarchy->Common = common;
    common->Mask = CreateObject("Mask", root->Transform());
    common->Distance = distance;
    common->TutorialHand = CreateObject("Hand", root->Transform());
    common->Lumo = Hero<MarwenHeroWithSignHierarchy>("Lumo", root->Transform());
    common->AudioSource = commonObject->AddComponent<Platform::AudioSource>();
    common->DrawAudioSource = CreateWith<Platform::AudioSource>("Draw", root->Transform());
    common->DrawAudioSource->SetClip(clip);
    common->ObjectDisappearanceClip = clip;
    // Red gets the sorting order 100 and Blue 110. The tests expect the controllers to add their
    // offsets to these values and to restore them after a return.
    int order = 100;
    for (const auto& [name, colour, at] :
         {std::tuple{"Red", Red, trayRed}, std::tuple{"Blue", Blue, trayBlue}}) {
      const Ref<GameObject> object = CreateObject(name, root->Transform());
      object->Transform()->SetPosition(at);
      const auto pencil = object->AddComponent<PencilHierarchy>();
      pencil->Color = colour;
      pencil->SimpleDraggableBehaviour = object->AddComponent<SimpleDraggableBehaviour>();
      pencil->SortingGroup = object->AddComponent<Platform::SortingGroup>();
      pencil->SortingGroup->SetSortingOrder(order);
      pencil->SpriteRenderer = object->AddComponent<Platform::SpriteRenderer>();
      common->Pencils.push_back(pencil);
      order += 10;
    }
    for (const ItemSpec& spec : specs) {
      const Ref<GameObject> object = CreateObject(spec.name, root->Transform());
      object->Transform()->SetPosition(Vector3(spec.at.x, spec.at.y, 0));
      const auto item = object->AddComponent<ItemHierarchy>();
      const auto area = object->AddComponent<Platform::PolygonCollider2D>();
      const float w = spec.size.x / 2, h = spec.size.y / 2;
      area->SetPoints({{-w, -h}, {w, -h}, {w, h}, {-w, h}});
      item->Area = area;
      // The white drawing and the coloured sprite hang under one holder, which also has the
      // animator, so scaling the holder shrinks both pictures at once.
      const Ref<GameObject> holder = CreateObject("Holder", object->Transform());
      item->White = CreateObject("White", holder->Transform());
      item->ColoredSpriteRenderer =
          CreateWith<Platform::SpriteRenderer>("Colour", holder->Transform());
      item->Animator = AnimatorWith(holder, {"Action"});
      item->SimpleDraggableBehaviour = object->AddComponent<SimpleDraggableBehaviour>();
      item->Target = spec.target;
      item->SpeakerButtonHierarchy = SpeakerButton(spec.name, object->Transform());
      hierarchy->Items.push_back(item);
    }
    return root;
  }
  // The field goes into the pack first, because the activity finds its prefab by FieldPath. The
  // words follow the order of the items.
  void Start(const Ref<GameObject>& field, const std::string& target = "B") {
    commonPack->Put(FieldPath, field);
    const auto activity = Platform::Object::CreateAsset<MarwenPaintObjectWithPencilActivity>();
    activity->Id = "english_paint_1_1_pencil_painting";
    activity->MaxMistakes = 2;
    activity->Target = target;
    activity->EnvironmentPrefab = Quarn::Engine::AssetReference<GameObject>(RoomPath);
    activity->ObjectPrefabs = {Quarn::Engine::AssetReference<GameObject>(FieldPath)};
    std::vector<std::string> words;
    for (const auto& item : field->GetComponent<MarwenPaintObjectWithPencilHierarchy>()->Items)
      words.push_back(item->GameObject()->Name());
    Run(activity, words);
    ASSERT_TRUE(State());
  }
  // Null when the running state has another type, which Start asserts against; the accessors below
  // dereference it unchecked and are meant for use after Start.
  std::shared_ptr<MarwenPaintObjectWithPencilActivityState> State() {
    return std::dynamic_pointer_cast<MarwenPaintObjectWithPencilActivityState>(activityState);
  }
  MarwenPaintObjectWithPencilController& Controller() { return *State()->Controller(); }
  ItemController& Item(int index) { return *Controller().Items()[static_cast<std::size_t>(index)]; }
  PencilController& Pencil(int index) {
    return *Controller().Pencils()[static_cast<std::size_t>(index)];
  }
  // Builds the event data without an event system and raises the event directly. A pointer
  // position is flat, so z is dropped. The dragging flag is what sets the release of a drag apart
  // from a tap.
  static void Raise(SimpleDraggableBehaviour::PointerEvent& event, Vector3 at, bool dragging) {
    Platform::PointerEventData data{Ref<Platform::EventSystem>()};
    data.SetPosition({at.x, at.y});
    data.SetDragging(dragging);
    event.Raise(data);
  }
  // Pressed where the pencil is, dragged to `to` and dropped there.
  void DropAt(PencilController& pencil, Vector3 to) {
    const auto behaviour = pencil.Hierarchy()->SimpleDraggableBehaviour;
    // Copied before the first event, as the pencil moves with the pointer and the half-way point
    // must be measured from where it lay.
    const Vector3 from = pencil.Transform()->Position();
    Raise(behaviour->PointerDown, from, false);
    Raise(behaviour->BeginDrag, from + (to - from) * 0.5f, true);
    Raise(behaviour->Drag, to, true);
    Raise(behaviour->EndDrag, to, true);
    // The release still counts as dragging, so it is taken as a drop and not as a tap that selects
    // the pencil.
    Raise(behaviour->PointerUp, to, true);
  }
  // A press and a release at one point, with no drag events between them and the dragging flag
  // off.
  void TapPencil(PencilController& pencil) {
    const auto behaviour = pencil.Hierarchy()->SimpleDraggableBehaviour;
    const Vector3 at = pencil.Transform()->Position();
    Raise(behaviour->PointerDown, at, false);
    Raise(behaviour->PointerUp, at, false);
  }
  // An item reacts to the release alone, so no press is raised. It is painted with the pencil
  // selected at that time.
  void TapItem(int index) {
    Raise(Item(index).Hierarchy()->SimpleDraggableBehaviour->PointerUp,
          Item(index).Hierarchy()->Transform()->Position(), false);
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
};

// The box is cut into cells of at most 0.4, 3 x 1 for 1.0 x 0.4 and 1 x 2 for 0.4 x 0.8. The path
// swings between the lower right and the upper left edges and repeats its last corner. Both cases
// have twice the sum of the cell counts plus two points: 10 and 8. The same sum gives 22 for a 2 x
// 2 box of 5 x 5 cells.
TEST(PencilPathTest, ZigZagsOverTheBoxFromItsMinimumCorner) {
  struct Case {
    Vector2 size;
    std::vector<Vector2> path;  // relative to the minimum corner
  };
  // The width of 1.0 holds 2.5 cells of 0.4, which is rounded up to three, so the cells shrink to
  // a third to fit the box exactly.
  const float third = 1.0f / 3.0f;
  for (const Case& c : {Case{{1.0f, 0.4f},
                             {{0, 0},
                              {third, 0},
                              {0, 0.4f},
                              {2 * third, 0},
                              {third, 0.4f},
                              {1, 0},
                              {2 * third, 0.4f},
                              {1, 0},
                              {1, 0.4f},
                              {1, 0.4f}}},
                        Case{{0.4f, 0.8f},
                             {{0, 0},
                              {0.4f, 0},
                              {0, 0.4f},
                              {0.4f, 0},
                              {0, 0.8f},
                              {0.4f, 0.4f},
                              {0.4f, 0.8f},
                              {0.4f, 0.8f}}}}) {
    SCOPED_TRACE(c.size.x);
    const Vector3 min(2, -1, 0);
    Platform::Bounds bounds;
    bounds.SetMinMax(min, min + Vector3(c.size.x, c.size.y, 0));
    const std::vector<Vector3> path = PencilPath(bounds, {0.4f, 0.4f});
    ASSERT_EQ(path.size(), c.path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
      EXPECT_NEAR(path[i].x - min.x, c.path[i].x, 1e-4f) << i;
      EXPECT_NEAR(path[i].y - min.y, c.path[i].y, 1e-4f) << i;
    }
  }
}

// A step of exactly the distance does get its stamp, at its end. From a step of 1.2 come stamps at
// 0.5 and 1.0, and the remaining 0.2 gets none.
TEST(PencilPathTest, StampsFallEveryDistanceAlongAStepAndNoneOnAShortOne) {
  struct Case {
    float length;
    std::vector<float> at;
  };
  for (const Case& c : {Case{0.4f, {}}, Case{0.5f, {0.5f}}, Case{1.2f, {0.5f, 1.0f}}}) {
    std::vector<Vector3> stamps;
    // The step starts at x = 1, so stamps measured from the origin instead of from the start would
    // fail.
    StampsAlong({1, 1, 0}, {1 + c.length, 1, 0}, 0.5f, stamps);
    ASSERT_EQ(stamps.size(), c.at.size()) << c.length;
    for (std::size_t k = 0; k < stamps.size(); ++k)
      EXPECT_NEAR(stamps[k].x, 1 + c.at[k], 1e-4f) << c.length;
  }
}

TEST_F(MarwenPencilPaintingTest, ADropOnAnItemOfTheLetterPaintsItAndTheLastOneCompletesLater) {
  // Ball is the only item of the letter, so painting it completes the activity although Cat is
  // still white.
  Start(Field({{"Ball", "B", {0, 2}, {1.0f, 0.4f}}, {"Cat", "C", {4, 2}}}));
  const auto& ball = Item(0).Hierarchy();
  DropAt(Pencil(0), {0, 2, 0});
  EXPECT_TRUE(Controller().IsBusy());
  // The item stops being white and takes its colour as soon as the pencil starts, while IsPainted
  // turns true only after the last move. Between the two the stamps uncover the colour.
  EXPECT_FALSE(Item(0).IsWhite());
  EXPECT_EQ(ball->ColoredSpriteRenderer->Color(), Red);
  EXPECT_EQ(Pencil(0).SortingOrder(), 100 + PencilController::PaintingOrder);
  StepSeconds(0.5f);
  EXPECT_EQ(Item(0).Masks().size(), 5u) << "a stamp at the end of each move so far";
  EXPECT_TRUE(ball->White->ActiveSelf());
  StepSeconds(0.55f);  // ten moves of 0.1 s
  EXPECT_TRUE(Item(0).IsPainted());
  EXPECT_FALSE(ball->White->ActiveSelf());
  // The stamps are needed only while the white drawing is there; both go together at the end.
  EXPECT_TRUE(Item(0).Masks().empty());
  EXPECT_TRUE(Fired(ball->Animator, "Action"));
  EXPECT_EQ(readies, 1);
  EXPECT_TRUE(Said(WordPath("Ball")));
  EXPECT_TRUE(Said(Right1));
  // The clock is at 1.4 s after the painting, still inside the 1.5 s return. The next 0.2 s
  // completes the return, and the 4.45 s further below bring the total to 6.05 s, just past the 6
  // s delay.
  StepSeconds(1.35f);
  EXPECT_GT(Distance(Pencil(0).Transform()->Position(), trayRed), 1e-3f) << "returns in 1.5 s";
  StepSeconds(0.2f);
  EXPECT_LT(Distance(Pencil(0).Transform()->Position(), trayRed), 1e-4f);
  EXPECT_FALSE(Controller().IsBusy());
  ASSERT_TRUE(results.empty());
  StepSeconds(4.45f);
  ASSERT_EQ(results.size(), 1u) << "6 s after the last item";
  EXPECT_TRUE(results[0].Successful);
  EXPECT_EQ(results[0].Mistakes, 0);
}

TEST_F(MarwenPencilPaintingTest, AMoveShorterThanTheDistanceStampsOnlyAtItsEnd) {
  // The large distance is never reached within a step, which leaves the stamps at the ends of the
  // moves. The small one adds many between them.
  for (const float distance : {10.0f, 0.05f}) {
    SCOPED_TRACE(distance);
    Start(Field({{"Ball", "B", {0, 2}, {1.0f, 0.4f}}, {"Bus", "B", {0, -2}}}, distance));
    DropAt(Pencil(0), {0, 2, 0});
    // Half-way through the sixth move of 0.1 s, so exactly five moves have ended.
    StepSeconds(0.55f);
    if (distance > 1.0f)
      EXPECT_EQ(Item(0).Masks().size(), 5u) << "one per finished move";
    else
      EXPECT_GT(Item(0).Masks().size(), 10u);
    context->StateMachine().Stop();
    context->Dispose();
    Step();
  }
}

TEST_F(MarwenPencilPaintingTest, AnItemOfAnotherLetterShrinksAwayAsAMistake) {
  Start(Field(threeItems));
  const auto& cat = Item(1).Hierarchy();
  DropAt(Pencil(1), {4, 2, 0});
  StepSeconds(2.3f);  // 22 moves over a 2 x 2 box
  // A wrong item ends as painted too; the mistake count, the missing animation and the spoken line
  // are what set it apart.
  EXPECT_TRUE(Item(1).IsPainted());
  EXPECT_EQ(Controller().Mistakes, 1);
  EXPECT_FALSE(Fired(cat->Animator, "Action"));
  EXPECT_TRUE(Said(Wrong1));
  // The clock is now about 0.95 s past the end of the 2.2 s of painting, when the shrinking has
  // ended. The parent of the white drawing is the holder.
  StepSeconds(0.85f);
  EXPECT_LT(cat->White->Transform()->Parent()->LocalScale().x, 1e-4f) << "the holder shrank";
  // The painted item takes no further paint: a drop there misses and the pencil goes back.
  StepSeconds(0.7f);
  // At 3.85 s the pencil is back, since 2.2 s of painting and 1.5 s of return make 3.7 s. The drop
  // is thus refused because of the item and not because the controller is busy.
  DropAt(Pencil(1), {4, 2, 0});
  // A missed drop returns within 0.5 s at most. From (4, 2) to the tray is about 9.4 units, and a
  // fifth of that would be 1.9 s without the limit.
  StepSeconds(0.6f);
  EXPECT_LT(Distance(Pencil(1).Transform()->Position(), trayBlue), 1e-4f);
  EXPECT_FALSE(Controller().IsBusy());
  EXPECT_EQ(Controller().Mistakes, 1);
}

TEST_F(MarwenPencilPaintingTest, AMissedDropReturnsInAFifthOfItsDistanceUpToHalfASecond) {
  struct Case {
    Vector3 to;
    float seconds;
  };
  for (const Case& c :
       {Case{trayRed + Vector3(0, 2, 0), 0.4f}, Case{trayRed + Vector3(10, 0, 0), 0.5f}}) {
    SCOPED_TRACE(c.seconds);
    Start(Field(threeItems));
    bool returned = false;
    // The handler writes to a local of this loop pass, so the subscription is disposed below
    // before the variable goes out of scope.
    auto subscription = Pencil(0).Returned.Subscribe([&] { returned = true; });
    DropAt(Pencil(0), c.to);
    // The raised order stays while the pencil travels back, and the tray's order returns once it
    // has arrived.
    EXPECT_EQ(Pencil(0).SortingOrder(), 100 + PencilController::PressedOrder);
    StepSeconds(c.seconds - 0.05f);
    EXPECT_FALSE(returned);
    StepSeconds(0.1f);
    EXPECT_TRUE(returned);
    EXPECT_LT(Distance(Pencil(0).Transform()->Position(), trayRed), 1e-4f);
    EXPECT_EQ(Pencil(0).SortingOrder(), 100);
    EXPECT_TRUE(Controller().Tutorial()) << "the hint follows a return";
    subscription.Dispose();
    context->StateMachine().Stop();
    context->Dispose();
    Step();
  }
}

TEST_F(MarwenPencilPaintingTest, ATappedPencilIsSelectedAndATappedItemIsPaintedWithIt) {
  Start(Field(threeItems));
  // Read before the tap, because selecting enlarges the pencil to 1.1 times this scale.
  const Vector3 trayScale = Pencil(1).Transform()->LocalScale();
  TapPencil(Pencil(1));
  EXPECT_EQ(Controller().SelectedPencil(), &Pencil(1));
  EXPECT_FALSE(Controller().IsBusy()) << "the release reports a return";
  StepSeconds(0.35f);
  EXPECT_NEAR(Pencil(1).Transform()->LocalScale().x, trayScale.x * 1.1f, 1e-3f);
  EXPECT_NEAR(Pencil(0).Transform()->LocalScale().x, trayScale.x, 1e-3f);
  StepSeconds(0.5f);
  EXPECT_NEAR(Pencil(0).Hierarchy()->SpriteRenderer->Color().a, 1.0f, 1e-3f)
      << "all pencils are back";
  TapItem(2);
  EXPECT_TRUE(Controller().IsBusy());
  // Blue shows that the selected pencil did the painting, not the first one in the tray.
  EXPECT_EQ(Item(2).Hierarchy()->ColoredSpriteRenderer->Color(), Blue);
  // Taps while a pencil paints, and on an item no longer white, are ignored.
  TapItem(0);
  TapItem(2);
  EXPECT_TRUE(Item(0).IsWhite());
  // Covers the 22 moves of 0.1 s over a 2 x 2 box but ends before the pencil is back, so the other
  // pencil is still faded at the check below.
  StepSeconds(2.3f);
  EXPECT_TRUE(Item(2).IsPainted());
  EXPECT_FALSE(Item(0).IsPainted());
  EXPECT_NEAR(Pencil(0).Hierarchy()->SpriteRenderer->Color().a, 0.0f, 1e-3f)
      << "the other pencil is faded while one paints";
}

TEST_F(MarwenPencilPaintingTest, ADropOnOverlappingItemsPaintsTheFirstListed) {
  // At x = 0.3 the drop lies in both Cat, from -1 to 1, and Ball, from -0.5 to 1.5. Cat is listed
  // first and wins although it has the wrong letter, so the letter gives an item no precedence.
  Start(Field({{"Cat", "C", {0, 2}}, {"Ball", "B", {0.5f, 2}}, {"Bus", "B", {0, -2}}}));
  DropAt(Pencil(0), {0.3f, 2, 0});
  EXPECT_FALSE(Item(0).IsWhite());
  EXPECT_TRUE(Item(1).IsWhite());
}

TEST_F(MarwenPencilPaintingTest, AfterTwoMistakesTheHintPointsOnlyAtItemsOfTheLetter) {
  Start(Field({{"Cat", "C", {4, 2}},
               {"Dog", "D", {4, -2}},
               {"Egg", "E", {0, -2}},
               {"Fox", "F", {-2, 2}},
               {"Ball", "B", {0, 2}}}));
  for (int wrong = 0; wrong < 2; ++wrong) {
    DropAt(Pencil(0), Item(wrong).Hierarchy()->Transform()->Position());
    // Long enough for 2.2 s of painting and 1.5 s of return, so the pencil lies in the tray again
    // before the next drop.
    StepSeconds(4.0f);
  }
  ASSERT_EQ(Controller().Mistakes, 2);
  // Egg, Fox and Ball are still white, and only Ball has the letter. The hint is started eight
  // times because a free choice among the three could hit Ball by chance in a single run.
  for (int run = 0; run < 8; ++run) {
    Controller().StartTutorial(0.0f);
    const auto hint =
        std::dynamic_pointer_cast<MarwenDragTutorialController>(Controller().Tutorial());
    ASSERT_TRUE(hint);
    StepSeconds(2.6f);  // 0.5 s of the ghost showing, 2 s of moving
    ASSERT_TRUE(hint->TutorialHand());
    EXPECT_LT(Distance(hint->TutorialHand()->Transform()->Position(), Vector3(0, 2, 0)), 1e-3f);
  }
}

TEST_F(MarwenPencilPaintingTest, TheHintsGhostIsACopyThatLeavesThePencilItsInput) {
  Start(Field(threeItems));
  Controller().StartTutorial(0.0f);
  const auto hint =
      std::dynamic_pointer_cast<MarwenDragTutorialController>(Controller().Tutorial());
  ASSERT_TRUE(hint);
  StepSeconds(0.6f);
  const Ref<GameObject> ghost = hint->UnderlineObject();
  ASSERT_TRUE(ghost);
  const auto copy = ghost->GetComponent<PencilHierarchy>();
  ASSERT_TRUE(copy);
  EXPECT_FALSE(copy->SimpleDraggableBehaviour) << "the ghost takes no input";
  const int order = copy->SortingGroup->SortingOrder();
  // The hint may show either pencil, so the ghost's order can start from 100 or from 110.
  EXPECT_TRUE(order == 100 + PencilController::GhostOrder ||
              order == 110 + PencilController::GhostOrder)
      << order;
  EXPECT_NEAR(copy->SpriteRenderer->Color().a, 0.5f, 1e-3f) << "shown at half alpha";
  // Taking the input off the ghost and fading it must not reach the pencils it was copied from:
  // both keep their behaviour and their full alpha.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(Pencil(i).Hierarchy()->SimpleDraggableBehaviour) << i;
    EXPECT_NEAR(Pencil(i).Hierarchy()->SpriteRenderer->Color().a, 1.0f, 1e-3f) << i;
  }
  DropAt(Pencil(0), {0, 2, 0});
  EXPECT_FALSE(Item(0).IsWhite()) << "a pencil with a ghost still paints";
  EXPECT_FALSE(Controller().Tutorial()) << "pressing a pencil clears the hint";
}

TEST_F(MarwenPencilPaintingTest, SkeletonMaterialsReplaceTheAtlasMaterialsByTheNewOnes) {
  const auto skeleton = CreateWith<Platform::SkeletonRenderer>("Skeleton");
  const auto custom =
      skeleton->GameObject()->AddComponent<ManagedSkeletonRendererCustomMaterials>();
  custom->skeletonRenderer = skeleton;
  auto material = [](const char* name) {
    const auto made = Platform::Material::Create(Platform::Shader::Find("Sprites/Default"));
    made->SetName(name);
    return made;
  };
  const auto page1 = material("Page1");
  const auto page2 = material("Page2");
  // Both overrides start with a page replaced by itself. SetMaterials fills in the new materials
  // by position, so `tinted` goes to page1 and page2 stays as it was.
  custom->customMaterialOverrides = {{false, page1, page1}, {false, page2, page2}};
  const auto tinted = material("Tinted");
  custom->SetMaterials({tinted, page2});
  EXPECT_EQ(skeleton->MaterialOverride(page1), tinted);
  EXPECT_FALSE(skeleton->MaterialOverride(page2)) << "a page given itself is drawn as it is";
  // An override that would change nothing is switched off rather than removed, so the entries keep
  // their positions and Materials() still returns both.
  EXPECT_TRUE(custom->customMaterialOverrides[1].overrideDisabled);
  EXPECT_EQ(custom->Materials(), (std::vector<Ref<Platform::Material>>{tinted, page2}));

  // A painted item's materials are copies in the pencil's colour, named "<old>New".
  const Ref<GameObject> field = Field(threeItems);
  // The component brings its state from above into the field, with page1 already replaced by
  // `tinted`. The copy is therefore made from `tinted` and is named after it, not after page1.
  field->GetComponent<MarwenPaintObjectWithPencilHierarchy>()->Items[0]->CustomMaterials = custom;
  Start(field);
  DropAt(Pencil(0), {0, 2, 0});
  const auto painted = custom->Materials();
  ASSERT_EQ(painted.size(), 2u);
  EXPECT_EQ(painted[0]->Name(), "TintedNew");
  EXPECT_EQ(painted[0]->Color(), Red);
  // The second override was switched off before. The coloured copy differs from page2, so the
  // override has to work again.
  EXPECT_EQ(skeleton->MaterialOverride(page2), painted[1]);
}

// With nothing to paint for the letter the activity could not be completed by play, so it reports
// ready at the start and logs the reason.
TEST_F(MarwenPencilPaintingTest, AFieldWithoutAnItemOfTheLetterOffersThePassButtonAtOnce) {
  Start(Field({{"Cat", "C", {4, 2}}}));
  EXPECT_EQ(readies, 1);
  EXPECT_TRUE(Logged("has no item of the letter B"));
}

// Each case takes one needed part out of an otherwise complete field, so the message can come from
// that part alone.
TEST_F(MarwenPencilPaintingTest, AFieldWithoutItsPartsFailsItsStart) {
  struct Case {
    const char* what;
    void (*spoil)(MarwenPaintObjectWithPencilHierarchy&);
    const char* message;
  };
  for (const Case& c :
       {Case{"no area", [](MarwenPaintObjectWithPencilHierarchy& h) { h.Items[0]->Area = {}; },
             "has no Area"},
        Case{"no pencils",
             [](MarwenPaintObjectWithPencilHierarchy& h) { h.Common->Pencils.clear(); },
             "has no pencil"},
        Case{"no Lumo", [](MarwenPaintObjectWithPencilHierarchy& h) { h.Common->Lumo = {}; },
             "has no Lumo"}}) {
    SCOPED_TRACE(c.what);
    const Ref<GameObject> field = Field(threeItems);
    // Done before the field is put into the pack, so the activity loads the field without the
    // part.
    c.spoil(*field->GetComponent<MarwenPaintObjectWithPencilHierarchy>());
    commonPack->Put(FieldPath, field);
    const auto activity = Platform::Object::CreateAsset<MarwenPaintObjectWithPencilActivity>();
    activity->EnvironmentPrefab = Quarn::Engine::AssetReference<GameObject>(RoomPath);
    activity->ObjectPrefabs = {Quarn::Engine::AssetReference<GameObject>(FieldPath)};
    context = std::make_shared<LevelMarwenStateContext>(provider, MakeLevel({activity}));
    // The state is created and started by hand instead of through Run, so that the exception from
    // Start can be caught here.
    const auto failing = context->MarwenActivityStateFactory().CreateState(activity);
    try {
      failing->Start();
      // Reached when Start throws nothing. An exception of another type is not caught below and
      // fails the test by leaving its body.
      ADD_FAILURE() << "started";
    } catch (const Base::InvalidOperationException& error) {
      EXPECT_NE(error.Message().find(c.message), std::string::npos) << error.Message();
    }
    // A state whose start has failed is still disposed, and before its context, so the next case
    // begins with new ones.
    failing->Dispose();
    context->Dispose();
  }
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
