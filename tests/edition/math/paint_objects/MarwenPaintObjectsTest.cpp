// Paint objects on a field built here (no camera, so screen points are world points; frame
// events in the edition's layer): the placement of targets and distractors, painting by hovering
// (more than 1 s over one object, counted again after leaving it) and by a drop, the distractor's
// mistake and lost colour, the finish ("Finish" 0.4 s apart, completion 2.5 s later, the painters
// flying off), the automatic painting of the target group, a press on a busy painter, and the
// templates and descriptions that cannot be played.

#include "edition/math/paint_objects/MarwenPaintObjects.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/core/services/ServiceContainer.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingGroup.h"
#include "shell/app/EngineEventProxy.h"
#include "tests/edition/math/ActivityFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using namespace Activities::PaintObjects;
using Behaviour = Velmoor::Lib::Util::SimpleDraggableBehaviour;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;

// PutField stores the prefabs in commonPack under these two paths and Describe names the same
// paths in the activity, so both sides must keep using the constants.
constexpr const char* PaintFieldPath = "Assets/AssetBundle/Marwen/Paint/PaintField.prefab";
constexpr const char* PaintWallPath = "Assets/AssetBundle/Marwen/Paint/Wall.prefab";

// With the defaults the three targets fill the three positions, so no distractor is placed. A test
// that needs one must lower targetCount, as with 2 of 3, or raise positions, as with 4 for 3
// targets.
struct PaintField {
  int positions = 3;
  int templates = 2;
  int targetCount = 3;
  int maxSame = 1;
  bool autoPaint = false;
  // Secondary objects' Target values (they stand at y -4).
  std::vector<int> secondary;
  bool secondaryMandatory = false;
  int painters = 2;
};

class MarwenPaintObjectsTest : public TapActivityTest<MarwenPaintObjectsActivityState> {
 protected:
  using Item = MarwenPaintObjectsItemController;
  using Painter = MarwenObjectPainterController;

  void SetUp() override {
    TapActivityTest::SetUp();
    // Tests that loop over cases call SetUp again by hand, so this registration must be repeatable
    // after a TearDown.
    Quarn::Service::ServiceContainer::Add(MarwenLayerId,
                                          std::make_shared<Velmoor::App::EngineEventProxy>())
        ->Initialize();
  }

  // An object 2 x 2 with an animator and a splash.
  Ref<MarwenPaintObjectsItemHierarchy> Dress(const Ref<MarwenPaintObjectsItemHierarchy>& item) {
    const auto object = item->GameObject();
    const auto collider = object->AddComponent<Platform::BoxCollider2D>();
    // Neighbouring objects stand 3 apart and are 2 wide, which leaves a gap of 1 between them, so
    // a finger at one centre touches a single object.
    collider->SetSize(Platform::Vector2(2.0f, 2.0f));
    item->Collider = collider;
    // ColorOf and Triggered read these parameters by name, so the names here must match the
    // strings the tests use.
    item->Animator =
        AnimatorWith(object, {"Color:Int", "Right:Trigger", "Wrong:Trigger", "Finish:Trigger"});
    item->PS = CreateWith<Platform::ParticleSystem>("Splash", object->Transform());
    return item;
  }
  // Positions 3 apart at y 1 from x -3; painters at y -3, 3 apart from x -1.5, colours 1, 2 ...
  Ref<GameObject> PutField(const PaintField& field) {
    const auto root = CreateObject("PaintField");
    const auto hierarchy = root->AddComponent<MarwenPaintObjectsHierarchy>();
    hierarchy->AutoPaintCorrectGroup = field.autoPaint;
    hierarchy->IsSecondaryItemsMandatory = field.secondaryMandatory;
    for (int i = 0; i < field.positions; ++i) {
      const auto position = CreateObject("Position" + std::to_string(i), root->Transform());
      // Gives x -3, 0 and 3 for three positions. With the 2 x 2 collider an object at y 1 covers y
      // 0 to 2, which keeps the line y -1 free.
      position->Transform()->SetPosition(Vector3(-3.0f + 3.0f * static_cast<float>(i), 1, 0));
      hierarchy->ItemPositions.push_back(position->Transform());
    }
    for (int i = 0; i < field.templates; ++i) {
      // The number in the name makes the templates distinguishable; the shuffle test compares item
      // names to tell which template an object was made from.
      const auto item = Dress(CreateWith<MarwenPaintObjectsItemHierarchy>("T" + std::to_string(i)));
      item->Transform()->SetPosition(Vector3(100, 100, 0));  // out of every finger's way
      hierarchy->ItemPrefabs.push_back(item->GameObject());
    }
    for (std::size_t i = 0; i < field.secondary.size(); ++i) {
      const auto item = CreateWith<MarwenPaintObjectsSecondaryItemHierarchy>(
          "Secondary" + std::to_string(i), root->Transform());
      Dress(item);
      item->Target = field.secondary[i];
      item->Transform()->SetPosition(Vector3(-3.0f + 3.0f * static_cast<float>(i), -6, 0));
      hierarchy->SecondaryItemHierarchies.push_back(item);
    }
    for (int i = 0; i < field.painters; ++i) {
      const auto painter = CreateWith<MarwenObjectPainterHierarchy>("Painter" + std::to_string(i),
                                                                    root->Transform());
      // Colours start at 1 because 0 is what the animator shows once a distractor has lost its
      // colour. The painter at index 1 therefore paints colour 2.
      painter->ColorIndex = i + 1;
      painter->Transform()->SetPosition(Vector3(-1.5f + 3.0f * static_cast<float>(i), -3, 0));
      const auto object = painter->GameObject();
      painter->DraggableBehaviour = object->AddComponent<Behaviour>();
      painter->SortingGroup = object->AddComponent<Platform::SortingGroup>();
      painter->Ps = CreateWith<Platform::ParticleSystem>("Rain", object->Transform());
    }
    hierarchy->TutorialHand = CreateObject("Hand", root->Transform());
    commonPack->Put(PaintFieldPath, root);
    commonPack->Put(PaintWallPath, CreateObject("Wall"));
    return root;
  }
  // Builds just the description. A test can still change it, or the prefabs behind its paths,
  // before the activity is run.
  Ref<MarwenPaintObjectsActivity> Describe(const PaintField& field) {
    const auto activity = Platform::Object::CreateAsset<MarwenPaintObjectsActivity>();
    activity->Id = "paint_1";
    activity->MaxMistakes = 3;
    activity->EnvironmentPrefab = Quarn::Engine::AssetReference<GameObject>(PaintWallPath);
    activity->ObjectPrefabs = {Quarn::Engine::AssetReference<GameObject>(PaintFieldPath)};
    activity->TargetCount = field.targetCount;
    activity->MaxNotTargetSameItems = field.maxSame;
    return activity;
  }
  // The field goes into the pack before the activity that names its path is run.
  void Start(const PaintField& field = {}) {
    PutField(field);
    Run(Describe(field));
  }
  // Valid once the activity has been run. Tests that go through TearDown and SetUp in a loop fetch
  // their painters and items again after the new Start.
  MarwenPaintObjectsController& Controller() { return *state->Controller(); }
  Item& ItemAt(std::size_t i) { return *Controller().Items().at(i); }
  Painter& PainterAt(std::size_t i) { return *Controller().Painters().at(i); }
  // Throws when there is no distractor, since a reference cannot be empty. The default field would
  // end here, because its objects are all targets.
  Item& FirstDistractor() {
    for (const auto& item : Controller().Items())
      if (!item->IsTarget()) return *item;
    throw std::runtime_error("no distractor");
  }

  // The event is passed as a pointer to member, so one helper can raise press, drag and release
  // events alike. The world point serves directly as the screen point, and its z is dropped.
  static void Send(Painter& painter, const Vector3& at, bool dragging,
                   Behaviour::PointerEvent Behaviour::*event) {
    Platform::PointerEventData data{Platform::Ref<Platform::EventSystem>()};
    data.SetPosition(Platform::Vector2(at.x, at.y));
    data.SetDragging(dragging);
    ((*painter.Hierarchy()->DraggableBehaviour).*event).Raise(data);
  }
  // Press the painter at its place and move the finger onto `to` (still held).
  static void Grab(Painter& painter, const Vector3& to) {
    // The drag begins halfway to the goal. From a painter at y -3 to an object at y 1 that is y
    // -1, below the objects, so the begin point does not touch one by accident.
    const Vector3 from = painter.StartPosition();
    Send(painter, from, false, &Behaviour::PointerDown);
    Send(painter, (from + to) * 0.5f, true, &Behaviour::BeginDrag);
    Send(painter, to, true, &Behaviour::Drag);
  }
  static void MoveFinger(Painter& painter, const Vector3& to) {
    // Continues a gesture begun by Grab: it sends neither a press nor a begin, so the count of
    // hovering goes on as for a finger that was not lifted.
    Send(painter, to, true, &Behaviour::Drag);
  }
  static void Release(Painter& painter, const Vector3& at) {
    // The pointer goes up before the drag ends, and both events still carry the dragging flag.
    // That is how a release after a drag differs from the tap, which sends the flag as false.
    Send(painter, at, true, &Behaviour::PointerUp);
    Send(painter, at, true, &Behaviour::EndDrag);
  }
  static void DropOn(Painter& painter, const Vector3& at) {
    // No time passes between the grab and the release, so hovering cannot reach its second and any
    // paint that follows comes from the drop.
    Grab(painter, at);
    Release(painter, at);
  }
  static int ColorOf(const Item& item) { return item.Hierarchy()->Animator->GetInteger("Color"); }
  static bool Triggered(const Item& item, const char* trigger) {
    // The tests rely on a raised trigger staying readable: the finish test still expects the first
    // object's "Finish" 0.8 s after it was raised.
    return item.Hierarchy()->Animator->GetBool(trigger);
  }
  bool Completed() const { return !results.empty(); }

  // Keeps the root that was put into the pack, so the cases that spoil a start can change its
  // templates after PutField.
  Ref<GameObject> field_;
};

TEST_F(MarwenPaintObjectsTest, RunsOfDistractorsShareATemplateAndFollowTheShuffle) {
  PaintField field;
  // Seven positions less three targets leave four distractors. In runs of at most two they need
  // two templates, which with the target's makes three of the four.
  field.positions = 7;
  field.templates = 4;
  field.maxSame = 2;
  Start(field);
  ASSERT_EQ(Controller().Items().size(), 7u);
  const auto templateOf = [this](std::size_t i) { return ItemAt(i).Name(); };
  // Positions 0-2 the target template, 3-4 the second of the shuffle, 5-6 the third.
  const std::vector<std::vector<std::size_t>> runs{{0, 1, 2}, {3, 4}, {5, 6}};
  std::set<std::string> used;
  for (const auto& run : runs) {
    for (std::size_t i : run) {
      EXPECT_EQ(templateOf(i), templateOf(run.front())) << "position " << i;
      // The run that begins at position 0 is the target run, so its front index tells what the
      // whole run should be.
      EXPECT_EQ(ItemAt(i).IsTarget(), run.front() == 0) << "position " << i;
      EXPECT_EQ(ItemAt(i).IsMandatory(), ItemAt(i).IsTarget());
      EXPECT_EQ(ItemAt(i).Hierarchy()->Transform()->Parent(),
                Controller().Hierarchy()->ItemPositions[i]);
    }
    // A set drops duplicates, so a size of 3 at the end also proves that no two runs share a
    // template.
    used.insert(templateOf(run.front()));
  }
  EXPECT_EQ(used.size(), 3u) << "one template is left out";
}

TEST_F(MarwenPaintObjectsTest, SecondaryObjectsFollowTheirTargetAndTheMandatoryFlag) {
  PaintField field;
  // Without positions nothing is placed from the templates, so the item list holds just the
  // secondary objects, in the order of their hierarchies.
  field.positions = 0;
  // The first value makes a target and the second does not, while the flag makes both mandatory.
  // This separates being mandatory from being a target, which coincide for placed objects.
  field.secondary = {3, 2};
  field.secondaryMandatory = true;
  Start(field);
  ASSERT_EQ(Controller().Items().size(), 2u);
  EXPECT_TRUE(ItemAt(0).IsTarget());
  EXPECT_FALSE(ItemAt(1).IsTarget());
  EXPECT_TRUE(ItemAt(0).IsMandatory());
  EXPECT_TRUE(ItemAt(1).IsMandatory());
}

TEST_F(MarwenPaintObjectsTest, HoveringPaintsAtTheFirstCheckAfterMoreThanOneSecond) {
  Start();
  Painter& painter = PainterAt(1);
  Item& item = ItemAt(0);
  Grab(painter, item.Position());
  EXPECT_FALSE(painter.IsRaining()) << "the first check only starts the count";
  StepSeconds(0.25f, 0.25f);
  EXPECT_TRUE(painter.IsRaining());
  // Four quarter-second frames since the grab add up to 1 s. A quarter is exact in binary floating
  // point, so the sum hits the limit without rounding; the next frame, at 1.25 s, is the first
  // beyond it.
  StepSeconds(0.75f, 0.25f);
  EXPECT_FALSE(item.IsPainted()) << "exactly 1 s does not paint";
  EXPECT_TRUE(painter.IsRaining());
  StepSeconds(0.25f, 0.25f);
  EXPECT_TRUE(item.IsPainted());
  EXPECT_EQ(ColorOf(item), 2);
  EXPECT_FALSE(painter.IsRaining());
  // The finger stays on the painted object for two more seconds, long enough for another count, to
  // show that a painted target is neither painted again nor counted as a mistake.
  StepSeconds(2.0f, 0.25f);
  EXPECT_EQ(Controller().Mistakes, 0);
  EXPECT_EQ(ColorOf(item), 2) << "a target keeps its colour";
  EXPECT_TRUE(Triggered(item, "Right"));
}

TEST_F(MarwenPaintObjectsTest, LeavingAnObjectAndComingBackRestartsTheCount) {
  Start();
  Painter& painter = PainterAt(0);
  Item& a = ItemAt(0);
  Item& b = ItemAt(1);
  Grab(painter, a.Position());
  StepSeconds(0.75f, 0.25f);
  MoveFinger(painter, b.Position());
  // Half a second over the second object is too short to paint it but enough to break the count on
  // the first.
  StepSeconds(0.5f, 0.25f);
  MoveFinger(painter, a.Position());
  // The first object has now had 0.75 + 0.75 = 1.5 s in total, which would paint it if the visits
  // were added up. After the next half second the second visit alone lasts 1.25 s.
  StepSeconds(0.75f, 0.25f);
  EXPECT_FALSE(a.IsPainted());
  EXPECT_FALSE(b.IsPainted());
  StepSeconds(0.5f, 0.25f);
  EXPECT_TRUE(a.IsPainted());
  EXPECT_FALSE(b.IsPainted());
}

TEST_F(MarwenPaintObjectsTest, ADropRainsHalfASecondPaintsAndReturns) {
  struct Case {
    const char* what;
    bool onObject;
    float paintAt;   // after the drop; 0 when nothing is painted
    float returned;  // after the drop
  };
  for (const Case& c :
       {Case{"on an object", true, 0.6f, 1.1f}, Case{"on no object", false, 0.0f, 0.5f}}) {
    SCOPED_TRACE(c.what);
    Start();
    Painter& painter = PainterAt(0);
    int returns = 0;
    auto counting = painter.Returned.Subscribe([&returns] { ++returns; });
    // The empty drop point lies at y -1, between the painters at y -3 and the lower edge of the
    // objects at y 0.
    const Vector3 drop = c.onObject ? ItemAt(2).Position() : Vector3(0, -1, 0);
    DropOn(painter, drop);
    // The lock is expected before a frame has run, so it must be set by the release itself.
    EXPECT_TRUE(painter.IsLocked());
    if (c.onObject) {
      // Looks 0.05 s before and after the paint time, at 0.55 and 0.65 s, which leaves room for
      // the frame length.
      StepSeconds(c.paintAt - 0.05f);
      EXPECT_FALSE(ItemAt(2).IsPainted());
      EXPECT_TRUE(painter.IsRaining());
      StepSeconds(0.1f);
      EXPECT_TRUE(ItemAt(2).IsPainted());
      EXPECT_FALSE(painter.IsRaining());
    }
    // Steps to 0.05 s before the return. After a paint 0.65 s are already spent, so 1.1 - 0.65 -
    // 0.05 = 0.4 s remain; with no object it is 0.5 - 0.05 = 0.45 s.
    StepSeconds(c.returned - (c.onObject ? c.paintAt + 0.05f : 0.0f) - 0.05f);
    EXPECT_EQ(returns, 0);
    StepSeconds(0.1f);
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(painter.IsLocked());
    EXPECT_NEAR(painter.Hierarchy()->Transform()->Position().x, painter.StartPosition().x, 1e-3f);
    // The handler writes to a counter that lives in this pass of the loop, so the subscription
    // ends before the counter and the painter go.
    counting.Dispose();
    // Gives the next case a fresh activity. The order matters: ending on SetUp leaves a live
    // fixture for the TearDown that the test framework runs itself.
    TearDown();
    SetUp();
  }
}

TEST_F(MarwenPaintObjectsTest, ADistractorIsAMistakeAndLosesItsColour) {
  PaintField field;
  // Two targets on three positions leave one place for a distractor.
  field.targetCount = 2;
  Start(field);
  Item& distractor = FirstDistractor();
  DropOn(PainterAt(0), distractor.Position());
  StepSeconds(0.65f);
  EXPECT_EQ(Controller().Mistakes, 1);
  EXPECT_EQ(ColorOf(distractor), 1);
  EXPECT_TRUE(distractor.IsBusy());
  EXPECT_TRUE(distractor.Hierarchy()->PS->IsPlaying()) << "the splash";
  // Now 1.15 s after the drop: the distractor is no longer busy and its colour is back to 0.
  StepSeconds(0.5f);
  EXPECT_FALSE(distractor.IsBusy());
  EXPECT_TRUE(Triggered(distractor, "Wrong"));
  EXPECT_EQ(ColorOf(distractor), 0);
  EXPECT_TRUE(distractor.IsPainted()) << "it stays counted as painted";
  EXPECT_FALSE(Completed());
}

TEST_F(MarwenPaintObjectsTest, TheLastTargetStartsTheFinishAndThePaintersFlyOff) {
  Start();
  int started = 0;
  Controller().Hierarchy()->FinishAnimationStarted.AddListener([&started] { ++started; });
  for (std::size_t i = 0; i < 2; ++i) {
    DropOn(PainterAt(0), ItemAt(i).Position());
    // A painter returns 1.1 s after a drop on an object. Waiting 1.2 s frees it, since a press on
    // a busy painter is ignored and the second target would stay unpainted.
    StepSeconds(1.2f);
  }
  EXPECT_EQ(started, 0);
  Painter& last = PainterAt(1);
  DropOn(last, ItemAt(2).Position());
  // The paint falls at 0.6 s after the drop, so this moment is the zero of the finish times below.
  StepSeconds(0.6f);
  ASSERT_TRUE(ItemAt(2).IsPainted());
  EXPECT_EQ(started, 1);
  // "Finish" at 0, 0.4 and 0.8 s after the last paint, completion at 3.7 s.
  const std::vector<float> finishes{0.0f, 0.4f, 0.8f};
  float now = 0.0f;
  for (std::size_t i = 0; i < finishes.size(); ++i) {
    // Samples 0.02 s after each expected trigger, in steps of 0.02, 0.4 and 0.4 s. Checking the
    // three objects each time also shows that the later ones have not started early.
    StepSeconds(finishes[i] + 0.02f - now);
    now = finishes[i] + 0.02f;
    for (std::size_t k = 0; k < finishes.size(); ++k)
      EXPECT_EQ(Triggered(ItemAt(k), "Finish"), k <= i) << "at " << now << " item " << k;
  }
  // The 3.7 s are three gaps of 0.4 s plus the final 2.5 s, so a gap follows the last object too.
  // The checks fall at 3.65 and 3.75 s.
  StepSeconds(3.7f - 0.05f - now);
  EXPECT_FALSE(Completed());
  StepSeconds(0.1f);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].Successful);
  for (const auto& painter : Controller().Painters()) {
    const Vector3 start = painter->StartPosition();
    // A painter flies 8 units straight away from the origin. From (-1.5, -3), whose length is
    // about 3.35, it ends near (-5.08, -10.16).
    const Vector3 expected = start + start.Normalized() * 8.0f;
    const Vector3 at = painter->Hierarchy()->Transform()->Position();
    EXPECT_NEAR(at.x, expected.x, 1e-3f);
    EXPECT_NEAR(at.y, expected.y, 1e-3f);
    EXPECT_TRUE(painter->IsLocked());
  }
}

TEST_F(MarwenPaintObjectsTest, HoveringOverTheLastTargetEndsTheGestureAtOnce) {
  PaintField field;
  field.targetCount = 1;
  Start(field);
  Painter& painter = PainterAt(0);
  Grab(painter, ItemAt(0).Position());
  StepSeconds(1.25f, 0.25f);
  ASSERT_TRUE(ItemAt(0).IsPainted());
  EXPECT_FALSE(painter.Gesture());
  // The finger is lifted over an object that is not a target. Had the gesture gone on, this would
  // be a drop and a mistake after 0.6 s, within the 0.7 s waited.
  Release(painter, ItemAt(1).Position());
  StepSeconds(0.7f);
  EXPECT_FALSE(ItemAt(1).IsPainted()) << "the rest of the gesture is ignored";
  EXPECT_EQ(Controller().Mistakes, 0);
}

TEST_F(MarwenPaintObjectsTest, WithAutoPaintADropOnATargetGoesOnToTheRestOfTheGroup) {
  PaintField field;
  field.positions = 4;
  field.autoPaint = true;
  Start(field);
  DropOn(PainterAt(0), ItemAt(0).Position());
  // 0.6 s rain and paint, then 1 s of travel and 0.6 s over each next target.
  StepSeconds(0.65f);
  EXPECT_TRUE(ItemAt(0).IsPainted());
  // The second target is due at 0.6 + 1.6 = 2.2 s and the third at 3.8 s; the checks come at 2.25
  // and 3.85 s.
  StepSeconds(1.6f);
  // Counts painted targets instead of naming one, so the test does not depend on which of the
  // remaining two is visited first.
  int painted = 0;
  for (std::size_t i = 0; i < 3; ++i) painted += ItemAt(i).IsPainted() ? 1 : 0;
  EXPECT_EQ(painted, 2);
  StepSeconds(1.6f);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(ItemAt(i).IsPainted()) << i;
  EXPECT_FALSE(ItemAt(3).IsPainted()) << "the distractor is skipped";
  EXPECT_EQ(Controller().Mistakes, 0);
  // The finish takes 3.7 s from the last paint, so completion is due at 7.5 s; this step reaches
  // 7.85 s.
  StepSeconds(4.0f);
  EXPECT_EQ(results.size(), 1u);
}

TEST_F(MarwenPaintObjectsTest, APressOnAPainterCarryingOutADropIsIgnored) {
  Start();
  Painter& painter = PainterAt(0);
  DropOn(painter, ItemAt(0).Position());
  // At 0.2 s the painter is still raining for its first drop and locked. The 2 s after the second
  // drop would be ample for painting the second object if that press were accepted.
  StepSeconds(0.2f);
  DropOn(painter, ItemAt(1).Position());
  StepSeconds(2.0f);
  EXPECT_TRUE(ItemAt(0).IsPainted());
  EXPECT_FALSE(ItemAt(1).IsPainted());
}

TEST_F(MarwenPaintObjectsTest, ATapGrowsThePainterAndRemovesTheHint) {
  Start();
  // Long enough without a touch for the hint to appear, which the next line requires before the
  // tap can be seen to remove it.
  StepSeconds(6.5f);
  ASSERT_TRUE(Controller().Tutorial());
  Painter& painter = PainterAt(0);
  const Vector3 scale = painter.Hierarchy()->Transform()->LocalScale();
  Send(painter, painter.StartPosition(), false, &Behaviour::PointerDown);
  EXPECT_NEAR(painter.Hierarchy()->Transform()->LocalScale().x, scale.x * 1.1f, 1e-4f);
  EXPECT_FALSE(Controller().Tutorial());
  // A release without a drag restores the scale. The 8 s that follow exceed the 6.5 s that first
  // brought the hint, so its absence is not just a matter of waiting too little.
  Send(painter, painter.StartPosition(), false, &Behaviour::PointerUp);
  EXPECT_NEAR(painter.Hierarchy()->Transform()->LocalScale().x, scale.x, 1e-4f);
  StepSeconds(8.0f);
  EXPECT_FALSE(Controller().Tutorial()) << "off until a painter returns from a drag";
}

TEST_F(MarwenPaintObjectsTest, UnplayableDescriptionsOfferThePassButtonAtOnce) {
  struct Case {
    const char* what;
    int templates;
    int maxSame;
  };
  for (const Case& c : {Case{"MaxNotTargetSameItems 0", 2, 0}, Case{"no distractor template", 1, 1},
                        Case{"no template", 0, 1}}) {
    SCOPED_TRACE(c.what);
    PaintField field;
    // One position more than the three targets, so a distractor is needed. That is what makes a
    // run length of 0, or a single template already taken by the targets, impossible to place.
    field.positions = 4;
    field.templates = c.templates;
    field.maxSame = c.maxSame;
    Start(field);
    // The start itself succeeds and reports ready once, with an empty item list and a log entry,
    // unlike the missing templates in the next test, which fail the start.
    EXPECT_EQ(readies, 1);
    EXPECT_TRUE(Controller().Items().empty());
    EXPECT_TRUE(Logged("cannot place its objects"));
    TearDown();
    SetUp();
  }
}

TEST_F(MarwenPaintObjectsTest, MissingTemplatesAndHierarchiesFailTheStart) {
  struct Case {
    const char* what;
    // Each case damages a valid set-up in one place, either in the description passed in or,
    // through the captured fixture, in the prefabs.
    Base::Action<MarwenPaintObjectsActivity&> spoil;
    const char* error;
  };
  const std::vector<Case> cases{
      {"no template named", [](auto& activity) { activity.ObjectPrefabs.clear(); },
       "names no activity template"},
      {"a template missing",
       [](auto& activity) {
         activity.ObjectPrefabs = {Quarn::Engine::AssetReference<GameObject>("Missing.prefab")};
       },
       "Missing.prefab"},
      {"no root hierarchy",
       [this](auto&) { commonPack->Put(PaintFieldPath, CreateObject("Bare")); },
       "has no MarwenPaintObjectsHierarchy"},
      {"an object template without its hierarchy",
       [this](auto&) {
         // Changes the object already stored in the pack, since field_ refers to that same root.
         // It is set before spoil runs, not when the cases are built.
         for (auto& entry : field_->GetComponent<MarwenPaintObjectsHierarchy>()->ItemPrefabs)
           entry = CreateObject("Plain");
       },
       "has no MarwenPaintObjectsItemHierarchy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PaintField field;
    // Start is not used here because the damage has to happen after the field and description
    // exist and before the activity runs.
    field_ = PutField(field);
    const auto activity = Describe(field);
    c.spoil(*activity);
    const std::string error = StartError(activity);
    // Looks for a part of the message, so the rest of its wording may change; the full text is
    // printed when the part is not found.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    TearDown();
    SetUp();
  }
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
