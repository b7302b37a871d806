// The one-object colouring activity on an object built here: parts (a square zone, a sprite
// renderer with a green material of its own), the object's animator with "Action", its speaker
// button saying "Car", and the fixture's tray of two buckets.
// Covered: the circle path; a part blended from white to red, then red to blue, in the circle's
// times; overlapping parts; completion with the speaker button hidden and the object's
// animation; the hint only at unpainted parts; a tray entry that is no bucket.

#include "edition/english/paint_one_object_with_buckets/MarwenPaintOneObjectWithBuckets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "edition/kit/MarwenTutorialHands.h"
#include "platform/physics/2d/PolygonCollider2D.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "tests/edition/english/BucketTrayFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using namespace Activities::PaintOneObjectWithBuckets;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;

// The parts carry no letter, so every one of them has to be painted and none can be a mistake. The
// object as a whole has the one word and the one animation.
class MarwenPaintOneObjectWithBucketsTest : public BucketTrayTest {
 protected:
  // Differs from White, Red and Blue, so a first blend that started from the material's own colour
  // instead of white would be noticed.
  const Platform::Color Green{0, 1, 0, 1};

  // Parts of 2 x 2 centred at `centres`.
  Ref<GameObject> Field(const std::vector<Vector2>& centres) {
    const Ref<GameObject> root = CreateObject("Car");
    const auto hierarchy = root->AddComponent<MarwenPaintOneObjectHierarchy>();
    hierarchy->Common = Common(root);
    hierarchy->ObjectAnimator = AnimatorWith(CreateObject("Body", root->Transform()), {"Action"});
    hierarchy->SpeakerButtonHierarchy = SpeakerButton("Car", root->Transform());
    // One material instance is shared by all the parts, so the tests read a part's colour through
    // its controller and not from this material.
    const auto material = Platform::Material::Create(Platform::Shader::Find("Sprites/Default"));
    material->SetColor(Green);
    for (const Vector2& at : centres) {
      const Ref<GameObject> object = CreateObject("Part", root->Transform());
      object->Transform()->SetPosition(Vector3(at.x, at.y, 0));
      const auto part = object->AddComponent<MarwenPaintOneObjectItemHierarchy>();
      const auto zone = object->AddComponent<Platform::PolygonCollider2D>();
      // Corners relative to the part's centre: a part at (0, 2) covers x from -1 to 1 and y from 1
      // to 3.
      zone->SetPoints({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
      part->Zone = zone;
      part->SimpleDraggableBehaviour = object->AddComponent<Draggable>();
      const auto sprite = object->AddComponent<Platform::SpriteRenderer>();
      sprite->SetSharedMaterial(material);
      part->MeshRenderer = sprite;
      hierarchy->Items.push_back(part);
    }
    return root;
  }
  // Run gets a single word, the object's name, however many parts the field has. The state is
  // checked here because the accessors below dereference it.
  void Start(const Ref<GameObject>& field) {
    commonPack->Put(FieldPath, field);
    const auto activity = Platform::Object::CreateAsset<MarwenPaintOneObjectActivity>();
    activity->Id = "english_paint_1_3_paint_one_object_with_buckets";
    activity->MaxMistakes = 2;
    activity->Target = "C";
    activity->EnvironmentPrefab = Quarn::Engine::AssetReference<GameObject>(RoomPath);
    activity->ObjectPrefabs = {Quarn::Engine::AssetReference<GameObject>(FieldPath)};
    Run(activity, {"Car"});
    ASSERT_TRUE(State());
  }
  std::shared_ptr<MarwenPaintOneObjectWithBucketActivityState> State() {
    return std::dynamic_pointer_cast<MarwenPaintOneObjectWithBucketActivityState>(activityState);
  }
  MarwenPaintOneObjectWithBucketController& Controller() { return *State()->Controller(); }
  MarwenPaintOneObjectWithBucketItemController& Part(int index) {
    return *Controller().Items()[static_cast<std::size_t>(index)];
  }
  // These controllers are already typed as buckets, so no cast is needed here.
  BucketWithoutMaskController& Painter(int index) {
    return *Controller().Pencils()[static_cast<std::size_t>(index)];
  }
  // Compares red, green and blue and leaves alpha out. The default tolerance suits a finished
  // blend; a caller looking at one that has just begun passes a wider one.
  static void ExpectColour(const Platform::Color& actual, const Platform::Color& expected,
                           float within = 0.02f) {
    EXPECT_NEAR(actual.r, expected.r, within);
    EXPECT_NEAR(actual.g, expected.g, within);
    EXPECT_NEAR(actual.b, expected.b, within);
  }
  // Tells a running blend from one that has not started or has ended: each channel that changes
  // must lie more than 0.02 inside its two ends. A channel with equal ends is skipped. From white
  // to red that leaves green and blue to check, from red to blue it leaves red and blue.
  static bool Between(const Platform::Color& c, const Platform::Color& a,
                      const Platform::Color& b) {
    auto inside = [](float v, float x, float y) {
      return v > std::min(x, y) + 0.02f && v < std::max(x, y) - 0.02f;
    };
    return (a.r == b.r || inside(c.r, a.r, b.r)) && (a.g == b.g || inside(c.g, a.g, b.g)) &&
           (a.b == b.b || inside(c.b, a.b, b.b));
  }
};

// The eight points are 45 degrees apart at 0.35 from the centre (2, 1). They are positions of the
// bucket, so the offset is added back: the first is (1.85, 1.5), which puts the pour point at
// (2.35, 1).
TEST(CirclePathTest, EightPointsAroundTheCentreCounterClockwiseFromTheRight) {
  Platform::Bounds bounds(Vector3(2, 1, 0), Vector3(1, 1, 0));
  const Vector3 offset(0.5f, -0.5f, 0);
  const std::vector<Vector3> path = CirclePath(bounds, offset);
  ASSERT_EQ(path.size(), 8u);
  // The diagonal points have equal x and y parts, 0.35 times the root of a half, about 0.247.
  const float d = 0.35f * std::sqrt(0.5f);
  const std::vector<Vector2> around = {{0.35f, 0},  {d, d},   {0, 0.35f},  {-d, d},
                                       {-0.35f, 0}, {-d, -d}, {0, -0.35f}, {d, -d}};
  for (std::size_t i = 0; i < path.size(); ++i) {
    EXPECT_NEAR(path[i].x + offset.x - 2, around[i].x, 1e-4f) << i;
    EXPECT_NEAR(path[i].y + offset.y - 1, around[i].y, 1e-4f) << i;
  }
}

TEST_F(MarwenPaintOneObjectWithBucketsTest,
       APartBlendsFromWhiteThenFromItsColourInTheCirclesTimes) {
  const Platform::Color White = Platform::Color::White();
  Start(Field({{0, 2}, {4, 2}}));
  struct Pass {
    int bucket;
    Platform::Color from, to;
  };
  // Both passes paint the same part. The second expects to start from Red, so a repaint blends
  // from the colour the part has and does not go back to white.
  for (const Pass& pass : {Pass{0, White, Red}, Pass{1, Red, Blue}}) {
    SCOPED_TRACE(pass.bucket);
    auto& bucket = Painter(pass.bucket);
    DropAt(bucket, {0, 2, 0});
    EXPECT_TRUE(Controller().IsBusy());
    // The blend begins when the first move ends at 0.5 s. After 0.05 s of its 1.4 s it has covered
    // about 4 percent, which the wider tolerance of 0.1 allows for.
    StepSeconds(0.55f);
    EXPECT_NEAR(TiltOf(bucket.Bucket()), 35.0f, 0.5f) << "tilted over the first 0.5 s";
    EXPECT_TRUE(bucket.Bucket()->FlowParticleSystem->IsEmitting());
    EXPECT_FALSE(bucket.Bucket()->OutParticleSystem->IsEmitting()) << "every part is a target";
    ExpectColour(Part(0).Material()->Color(), pass.from, 0.1f);  // the blend has just begun
    // At 1.2 s the blend has used 0.7 s of its 1.4 s, so it is far from both ends.
    StepSeconds(0.65f);
    EXPECT_TRUE(Between(Part(0).Material()->Color(), pass.from, pass.to)) << "blending";
    StepSeconds(0.75f);  // 1.9 s of moves, the blend over the last 1.4 s
    ExpectColour(Part(0).Material()->Color(), pass.to);
    EXPECT_FALSE(bucket.Bucket()->FlowParticleSystem->IsEmitting());
    // Only the first pass can check this: in the second the part is already painted from the pass
    // before.
    EXPECT_FALSE(Part(0).IsPainted() && pass.bucket == 0) << "the bucket levels first";
    // The clock reaches 2.95 s, just past the 1.9 s of moves and the 1 s of levelling.
    StepSeconds(1.0f);
    EXPECT_TRUE(Part(0).IsPainted());
    ExpectColour(Part(0).Color(), pass.to);
    StepSeconds(1.55f);
    EXPECT_FALSE(Controller().IsBusy()) << "back in 1.5 s";
  }
  // The part at (4, 2) is still unpainted, so the activity is not ready, and painting one part
  // twice counts as no mistake.
  EXPECT_EQ(readies, 0);
  EXPECT_EQ(Controller().Mistakes, 0);
}

TEST_F(MarwenPaintOneObjectWithBucketsTest, TheLastPartCompletesAndNothingPaintsAfter) {
  // The two zones share x from -0.5 to 1, so a drop at x = 0.3 lies in both and the order of the
  // list decides.
  Start(Field({{0, 2}, {0.5f, 2}}));
  Raise(Controller().Hierarchy()->SpeakerButtonHierarchy->SimpleDraggableBehaviour->PointerUp,
        Vector3::Zero(), false);
  Step();
  EXPECT_TRUE(Said(WordPath("Car"))) << "the speaker button says the object's word";
  DropAt(Painter(0), {0.3f, 2, 0});
  StepSeconds(2.95f);
  EXPECT_TRUE(Part(0).IsPainted()) << "the first of overlapping parts";
  EXPECT_FALSE(Part(1).IsPainted());
  // The bucket is back 4.4 s after the drop (1.9 + 1.0 + 1.5), and the clock now stands at 4.55 s,
  // so the next drop meets no busy controller.
  StepSeconds(1.6f);
  DropAt(Painter(1), {0.3f, 2, 0});
  StepSeconds(2.95f);
  EXPECT_FALSE(Part(1).IsPainted()) << "a painted part is painted again first";
  StepSeconds(1.6f);
  // A drop at x = 0.3 would go to the first part again. A tap raised on the second part's own
  // behaviour reaches that part, and no bucket is pressed for it.
  Raise(Part(1).Hierarchy()->SimpleDraggableBehaviour->PointerUp, {0.5f, 2, 0}, false);
  StepSeconds(2.95f);
  ASSERT_TRUE(Part(1).IsPainted());
  EXPECT_EQ(readies, 1);
  EXPECT_TRUE(Fired(Controller().Hierarchy()->ObjectAnimator, "Action"));
  EXPECT_TRUE(Said(Right1));
  StepSeconds(0.8f);
  EXPECT_NEAR(Controller().Hierarchy()->SpeakerButtonHierarchy->Transform()->LocalScale().x, 0.0f,
              1e-3f)
      << "the speaker button hides";
  // The first part is blue by now and this bucket is red, so the colour check at the end shows
  // whether the drop painted anything after completion.
  DropAt(Painter(0), {0, 2, 0});
  EXPECT_FALSE(Controller().Tutorial());
  // The last part was painted about 0.05 s before its check, so with the 0.8 s this reaches 5.85
  // s, short of the 6 s; the next 0.3 s passes it.
  StepSeconds(5.0f);
  EXPECT_TRUE(results.empty());
  StepSeconds(0.3f);
  ASSERT_EQ(results.size(), 1u) << "6 s after the last part";
  EXPECT_TRUE(results[0].Successful);
  ExpectColour(Part(0).Color(), Blue);
}

TEST_F(MarwenPaintOneObjectWithBucketsTest, TheHintPointsOnlyAtUnpaintedParts) {
  Start(Field({{0, 2}, {4, 2}, {4, -2}}));
  DropAt(Painter(0), {4, 2, 0});
  StepSeconds(4.5f);
  ASSERT_TRUE(Part(1).IsPainted());
  // The hint may choose another part in each run, so one run would prove little. A choice made
  // evenly among all three parts would miss the painted one eight times in a row in about 4
  // percent of cases, (2/3)^8.
  for (int run = 0; run < 8; ++run) {
    Controller().StartTutorial(0.0f);
    const auto hint =
        std::dynamic_pointer_cast<MarwenDragTutorialController>(Controller().Tutorial());
    ASSERT_TRUE(hint);
    StepSeconds(2.6f);
    ASSERT_TRUE(hint->TutorialHand());
    // The other two parts are 4 units from the painted one, so 0.5 separates them clearly.
    EXPECT_GT(Distance(hint->TutorialHand()->Transform()->Position(), Vector3(4, 2, 0)), 0.5f);
  }
}

TEST_F(MarwenPaintOneObjectWithBucketsTest, ATrayEntryThatIsNoBucketOffersThePassButton) {
  const Ref<GameObject> field = Field({{0, 2}});
  const auto pencil = CreateObject("Pencil", field->Transform());
  const auto hierarchy = pencil->AddComponent<Activities::PencilPainting::PencilHierarchy>();
  hierarchy->SimpleDraggableBehaviour = pencil->AddComponent<Draggable>();
  // Here the pencil goes to the front of the tray, so the set-up meets it before either bucket.
  // This test therefore makes no use of Painter.
  field->GetComponent<MarwenPaintOneObjectHierarchy>()->Common->Pencils.insert(
      field->GetComponent<MarwenPaintOneObjectHierarchy>()->Common->Pencils.begin(), hierarchy);
  Start(field);
  EXPECT_TRUE(
      Logged("The tray entry Pencil of english_paint_1_3_paint_one_object_with_buckets "
             "is no BucketHierarchy"));
  EXPECT_EQ(readies, 1);
  EXPECT_TRUE(Controller().Items().empty());
  StepSeconds(7.0f);
  EXPECT_TRUE(results.empty());
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
