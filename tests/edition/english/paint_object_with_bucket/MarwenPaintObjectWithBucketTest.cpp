// The bucket-painting activity on a play field built here: items (a square area, a coloured
// sprite under a holder, an animator with "Action", a speaker button; no white drawing) and the
// fixture's tray of two buckets.
// Covered: the pour's diagonal path; the pour's times, tilt and streams on an item of the letter
// and on another; the splashes growing and staying or bursting; both pictures of a bucket fading
// and its ghost; a tray entry that is no bucket.

#include "edition/english/paint_object_with_bucket/MarwenPaintObjectWithBucket.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "edition/kit/MarwenTutorialHands.h"
#include "platform/physics/2d/PolygonCollider2D.h"
#include "tests/edition/english/BucketTrayFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using namespace Activities::PaintObjectWithBucket;
using Activities::PencilPainting::ItemController;
using Activities::PencilPainting::ItemHierarchy;
using Activities::PencilPainting::MarwenPaintObjectWithPencilHierarchy;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;

// An item at `at` takes its zone from `size`, given as full width and height; `target` is the
// letter matched against the activity's "B", so "C" makes a wrong item.
struct BucketItemSpec {
  std::string name;
  std::string target;
  Vector2 at;
  Vector2 size{2, 2};
};

class MarwenPaintObjectWithBucketTest : public BucketTrayTest {
 protected:
  // The items are listed in the order of `specs`, and the tests rely on that: Item(1) is the
  // second spec. No White is set on an item here.
  Ref<GameObject> Field(const std::vector<BucketItemSpec>& specs) {
    const Ref<GameObject> root = CreateObject("Field");
    const auto hierarchy = root->AddComponent<MarwenPaintObjectWithPencilHierarchy>();
    hierarchy->Common = Common(root);
    for (const BucketItemSpec& spec : specs) {
      const Ref<GameObject> object = CreateObject(spec.name, root->Transform());
      object->Transform()->SetPosition(Vector3(spec.at.x, spec.at.y, 0));
      const auto item = object->AddComponent<ItemHierarchy>();
      const auto area = object->AddComponent<Platform::PolygonCollider2D>();
      // The zone's points are relative to the item's object, so half sizes are used. A 1.0 x 0.4
      // item at (0, 2) covers x from -0.5 to 0.5 and y from 1.8 to 2.2.
      const float w = spec.size.x / 2, h = spec.size.y / 2;
      area->SetPoints({{-w, -h}, {w, -h}, {w, h}, {-w, h}});
      item->Area = area;
      const Ref<GameObject> holder = CreateObject("Holder", object->Transform());
      item->ColoredSpriteRenderer =
          CreateWith<Platform::SpriteRenderer>("Colour", holder->Transform());
      item->Animator = AnimatorWith(holder, {"Action"});
      item->SimpleDraggableBehaviour = object->AddComponent<Draggable>();
      item->Target = spec.target;
      item->SpeakerButtonHierarchy = SpeakerButton(spec.name, object->Transform());
      hierarchy->Items.push_back(item);
    }
    return root;
  }
  // The field must be in the pack under FieldPath before Run, because the activity names its
  // prefab by that path. The words come from the items' object names, so they match the names
  // given to the speaker buttons.
  void Start(const Ref<GameObject>& field) {
    commonPack->Put(FieldPath, field);
    const auto activity = Platform::Object::CreateAsset<MarwenPaintObjectWithBucketActivity>();
    activity->Id = "english_paint_1_2_paint_object_with_bucket";
    activity->MaxMistakes = 2;
    activity->Target = "B";
    activity->EnvironmentPrefab = Quarn::Engine::AssetReference<GameObject>(RoomPath);
    activity->ObjectPrefabs = {Quarn::Engine::AssetReference<GameObject>(FieldPath)};
    std::vector<std::string> words;
    for (const auto& item : field->GetComponent<MarwenPaintObjectWithPencilHierarchy>()->Items)
      words.push_back(item->GameObject()->Name());
    Run(activity, words);
    ASSERT_TRUE(State());
  }
  // The cast gives null when the running state is of another type. Start checks this once, so
  // Controller, Item and Painter can dereference without a check of their own afterwards.
  std::shared_ptr<MarwenPaintObjectWithBucketActivityState> State() {
    return std::dynamic_pointer_cast<MarwenPaintObjectWithBucketActivityState>(activityState);
  }
  MarwenPaintObjectWithBucketController& Controller() { return *State()->Controller(); }
  ItemController& Item(int index) { return *Controller().Items()[static_cast<std::size_t>(index)]; }
  // Pencils() is typed for pencils, while the tests need the bucket's own members. The cast to a
  // reference throws std::bad_cast for an entry of another type instead of giving null.
  BucketController& Painter(int index) {
    return dynamic_cast<BucketController&>(
        *Controller().Pencils()[static_cast<std::size_t>(index)]);
  }
  // Lets one test call Start several times: the old state machine is stopped and its context
  // disposed before the next run builds new ones.
  void Stop() {
    context->StateMachine().Stop();
    context->Dispose();
    Step();
  }
};

// The number of moves is the larger of width and height divided by the 0.4 cell, rounded up: 1.0 /
// 0.4 = 2.5 gives 3, and 2.0 / 0.4 gives 5. The path has one point more than that, as both corners
// belong to it.
TEST(BucketPathTest, ThePourPointRunsAlongTheDiagonalInTheLargerCellCount) {
  struct Case {
    Vector2 size;
    int count;
  };
  const Vector3 offset(0.5f, -0.5f, 0);
  for (const Case& c : {Case{{1.0f, 0.4f}, 3}, Case{{0.4f, 1.2f}, 3}, Case{{0.4f, 0.4f}, 1},
                        Case{{2.0f, 2.0f}, 5}}) {
    SCOPED_TRACE(c.size.x);
    // The corner lies away from the origin, so a path that forgot to add the box's minimum would
    // fail.
    const Vector3 min(2, -1, 0);
    Platform::Bounds bounds;
    bounds.SetMinMax(min, min + Vector3(c.size.x, c.size.y, 0));
    const std::vector<Vector3> path = BucketPath(bounds, {0.4f, 0.4f}, offset);
    ASSERT_EQ(path.size(), static_cast<std::size_t>(c.count + 1));
    for (std::size_t i = 0; i < path.size(); ++i) {
      const float k = static_cast<float>(i) / static_cast<float>(c.count);
      // The path holds positions of the bucket, not of its pour point, so the offset is added back
      // before comparing. With the minimum x at 2 and an offset of 0.5, the first position has x =
      // 1.5.
      EXPECT_NEAR(path[i].x + offset.x - min.x, c.size.x * k, 1e-4f) << i;
      EXPECT_NEAR(path[i].y + offset.y - min.y, c.size.y * k, 1e-4f) << i;
    }
  }
  Platform::Bounds box;
  box.SetMinMax(Vector3::Zero(), Vector3(1.0f, 0.4f, 0));
  const std::vector<Vector3> path = BucketPath(box, {0.4f, 0.4f}, Vector3::Zero());
  EXPECT_NEAR(path[1].x, 0.333f, 1e-3f);
  EXPECT_NEAR(path[1].y, 0.133f, 1e-3f);
}

// In both cases the first move ends at about 1.0 s. The three moves left share 0.9 s on an item of
// the letter and 3.0 s on another, which gives the totals of 1.9 s and 4.0 s.
TEST_F(MarwenPaintObjectWithBucketTest, APourTiltsStreamsAndLevelsInTheTimesOfItsItem) {
  struct Case {
    const char* item;
    int index;
    float pour;  // the moves; levelling takes 1 s more
    bool splashesOff;
    int mistakes;
  };
  for (const Case& c :
       {Case{"of the letter", 0, 1.9f, false, 0}, Case{"another", 1, 4.0f, true, 1}}) {
    SCOPED_TRACE(c.item);
    // Boxes of 1.0 x 0.4: four points along the diagonal.
    Start(Field({{"Ball", "B", {0, 2}, {1.0f, 0.4f}},
                 {"Cat", "C", {4, 2}, {1.0f, 0.4f}},
                 {"Bus", "B", {0, -2}}}));
    BucketController& bucket = Painter(0);
    const auto& hierarchy = bucket.Bucket();
    DropAt(bucket, Item(c.index).Hierarchy()->Transform()->Position());
    EXPECT_EQ(bucket.SortingOrder(), 100 + PencilController::PaintingOrder);
    EXPECT_EQ(hierarchy->FlowParticleSystem->Main().startColor.Evaluate(0.0f), Red);
    StepSeconds(0.95f);
    EXPECT_FALSE(hierarchy->FlowParticleSystem->IsEmitting()) << "not before the first move ends";
    StepSeconds(0.1f);
    EXPECT_NEAR(TiltOf(hierarchy), 35.0f, 0.5f);
    EXPECT_TRUE(hierarchy->FlowParticleSystem->IsEmitting());
    EXPECT_EQ(hierarchy->OutParticleSystem->IsEmitting(), c.splashesOff);
    EXPECT_TRUE(Controller().Hierarchy()->Common->DrawAudioSource->IsPlaying());
    // The clock stands at 1.05 s here, so this step ends 0.05 s before the pour does, and the next
    // one ends 0.05 s after it: 1.85 s and 1.95 s for the item of the letter.
    StepSeconds(c.pour - 1.1f);
    EXPECT_TRUE(hierarchy->FlowParticleSystem->IsEmitting()) << "still pouring";
    StepSeconds(0.1f);
    EXPECT_FALSE(hierarchy->FlowParticleSystem->IsEmitting());
    EXPECT_FALSE(hierarchy->OutParticleSystem->IsEmitting());
    EXPECT_FALSE(Controller().Hierarchy()->Common->DrawAudioSource->IsPlaying());
    // The level bucket's pour point would be on the box's top-right corner.
    const Vector3 corner = Item(c.index).GetBounds().Max();
    // The last path point is the box's maximum less the offset, so adding the offset gives the
    // corner itself: (0.5, 2.2) for Ball.
    EXPECT_LT(Distance(bucket.Transform()->Position() + pourOffset, corner), 1e-3f);
    // This brings the clock to 0.9 s after the pour, still inside the 1 s of levelling; the next
    // 0.1 s completes it.
    StepSeconds(0.85f);
    EXPECT_FALSE(Item(c.index).IsPainted()) << "the bucket levels first";
    StepSeconds(0.1f);
    EXPECT_TRUE(Item(c.index).IsPainted());
    EXPECT_NEAR(TiltOf(hierarchy), 0.0f, 0.5f);
    EXPECT_EQ(Controller().Mistakes, c.mistakes);
    // The animation must have run for the item of the letter and must not have run for the other,
    // so one comparison covers both cases.
    EXPECT_EQ(Fired(Item(c.index).Hierarchy()->Animator, "Action"), c.mistakes == 0);
    StepSeconds(1.55f);
    EXPECT_LT(Distance(bucket.Transform()->Position(), trayRed), 1e-4f) << "back in 1.5 s";
    EXPECT_FALSE(Controller().IsBusy());
    Stop();
  }
}

TEST_F(MarwenPaintObjectWithBucketTest, SplashesGrowAndStayOnTheLetterAndBurstElsewhere) {
  Start(Field({{"Ball", "B", {0, 2}, {1.0f, 0.4f}},
               {"Cat", "C", {4, 2}, {1.0f, 0.4f}},
               {"Bus", "B", {0, -2}}}));
  DropAt(Painter(0), {0, 2, 0});
  StepSeconds(1.02f);
  ASSERT_EQ(Item(0).Masks().size(), 1u) << "a splash at the end of the first move";
  const Ref<GameObject> first = Item(0).Masks()[0];
  // At 3.02 s the first splash has had about 2 s to grow. It is held by its own Ref, so later
  // splashes in the list do not matter.
  StepSeconds(2.0f);
  EXPECT_NEAR(first->Transform()->LocalScale().x, 15.0f, 1e-3f);
  StepSeconds(2.0f);
  EXPECT_TRUE(Item(0).IsPainted());
  // Neighbouring points are a third of the diagonal apart: the root of 0.333² + 0.133² is about
  // 0.36. Four moves therefore leave four splashes, and unlike a pencil's stamps they outlast the
  // painting.
  ASSERT_EQ(Item(0).Masks().size(), 4u) << "one a move; none between points 0.36 apart";
  for (const auto& splash : Item(0).Masks()) {
    EXPECT_TRUE(splash);
    EXPECT_NEAR(splash->Transform()->LocalScale().x, 15.0f, 1e-3f);
  }
  StepSeconds(1.0f);

  DropAt(Painter(1), {4, 2, 0});
  StepSeconds(1.02f);
  ASSERT_EQ(Item(1).Masks().size(), 1u);
  const Ref<GameObject> burst = Item(1).Masks()[0];
  // The splash falls at about 1.0 s, so this looks at it near the peak of its burst. The next move
  // on a wrong item ends much later, so the burst can be followed to its end.
  StepSeconds(0.09f);
  EXPECT_GT(burst->Transform()->LocalScale().x, 2.0f) << "three times its size in 0.1 s";
  StepSeconds(0.2f);
  EXPECT_NEAR(burst->Transform()->LocalScale().x, 0.0f, 1e-3f) << "gone 0.3 s after placed";
}

TEST_F(MarwenPaintObjectWithBucketTest, BothPicturesOfABucketFadeAndItsGhostIsHalfSeen) {
  Start(Field({{"Ball", "B", {0, 2}}, {"Cat", "C", {4, 2}}}));
  const auto& other = Painter(1).Bucket();
  const auto press = Painter(0).Hierarchy()->SimpleDraggableBehaviour;
  // A press without a release keeps the other bucket fading. With a 0.1 s delay and a 0.3 s fade
  // it is still visible at 0.35 s and gone by 0.45 s.
  Raise(press->PointerDown, trayRed, false);
  StepSeconds(0.35f);
  EXPECT_GT(other->SpriteRenderer->Color().a, 0.0f) << "faded after 0.1 s, over 0.3 s";
  StepSeconds(0.1f);
  EXPECT_NEAR(other->SpriteRenderer->Color().a, 0.0f, 1e-3f);
  EXPECT_NEAR(other->BackSpriteRenderer->Color().a, 0.0f, 1e-3f);
  Raise(press->PointerUp, trayRed, false);
  StepSeconds(0.35f);
  EXPECT_NEAR(other->SpriteRenderer->Color().a, 1.0f, 1e-3f) << "shown again on the release";
  EXPECT_NEAR(other->BackSpriteRenderer->Color().a, 1.0f, 1e-3f);

  Controller().StartTutorial(0.0f);
  const auto hint =
      std::dynamic_pointer_cast<MarwenDragTutorialController>(Controller().Tutorial());
  ASSERT_TRUE(hint);
  StepSeconds(0.6f);
  ASSERT_TRUE(hint->UnderlineObject());
  // The ghost carries a BucketHierarchy of its own, so both of its pictures can be read apart from
  // those of the bucket in the tray.
  const auto ghost = hint->UnderlineObject()->GetComponent<BucketHierarchy>();
  ASSERT_TRUE(ghost);
  EXPECT_NEAR(ghost->SpriteRenderer->Color().a, 0.5f, 1e-3f);
  EXPECT_NEAR(ghost->BackSpriteRenderer->Color().a, 0.5f, 1e-3f);
}

TEST_F(MarwenPaintObjectWithBucketTest, ATrayEntryThatIsNoBucketOffersThePassButton) {
  const Ref<GameObject> field = Field({{"Ball", "B", {0, 2}}, {"Cat", "C", {4, 2}}});
  const auto common = field->GetComponent<MarwenPaintObjectWithPencilHierarchy>()->Common;
  const auto pencil = CreateObject("Pencil", field->Transform());
  const auto hierarchy = pencil->AddComponent<Activities::PencilPainting::PencilHierarchy>();
  hierarchy->SimpleDraggableBehaviour = pencil->AddComponent<Draggable>();
  // The pencil comes after the two buckets, so these already have controllers when the set-up
  // stops, and Painter(0) can still be used below. Items() stays empty, so the drop finds nothing
  // to paint.
  common->Pencils.push_back(hierarchy);
  Start(field);
  EXPECT_TRUE(
      Logged("The tray entry Pencil of english_paint_1_2_paint_object_with_bucket is no "
             "BucketHierarchy"));
  EXPECT_EQ(readies, 1);
  EXPECT_TRUE(Controller().Items().empty()) << "the set-up stopped";
  DropAt(Painter(0), {0, 2, 0});
  // Offering the pass button is not a completion: no result may arrive by itself, even after this
  // wait.
  StepSeconds(8.0f);
  EXPECT_TRUE(results.empty());
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
