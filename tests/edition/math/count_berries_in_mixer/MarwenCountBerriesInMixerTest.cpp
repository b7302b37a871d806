// Count berries in mixer on a field built here, with real 2D bodies: each bowl's bottom is a
// trapdoor its animator opens once "Tilt" reaches 1, and the berries fall into a jar below y 1.
// The bowls' berries (the right layout always the first of Target items), the tilt by the drag,
// the pour on release (the rest of 1 s), one fall sound per frame the count in the mixer changes,
// the blending and draining times, the wrong pour (one mistake, bowls out and back with new
// berries, locked meanwhile), a bowl without berries, disposal and bad play fields; then the
// shipped play field, poured wrong and right, every berry landing on the jar's floor.

#include "edition/math/count_berries_in_mixer/MarwenCountBerriesInMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "edition/core/MarwenGameController.h"
#include "edition/core/level/LevelMarwenState.h"
#include "edition/kit/MarwenActivityHelper.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "framework/core/services/ServiceContainer.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/CircleCollider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichTextWorld.h"
#include "shell/app/EngineEventProxy.h"
#include "tests/edition/EditionFixture.h"
#include "tests/edition/math/ActivityFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using namespace Activities::CountBerriesInMixer;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;
using Bowl = MarwenCountBerriesInMixerBowlController;
using Mixer = MarwenCountBerriesInMixerMixerController;

// Put stores the field and the kitchen in the common pack under these two paths, and Activity
// refers to them by the same paths, so the two sides have to change together.
constexpr const char* MixerFieldPath = "Assets/AssetBundle/Marwen/Mixer/Field.prefab";
constexpr const char* KitchenPath = "Assets/AssetBundle/Marwen/Mixer/Kitchen.prefab";
// Row3 and High3 match this count; Stack4 and Row2 do not. Changing it means changing the layouts
// too, or the default field has no right bowl to fill.
constexpr int Target = 3;
// The mixer starts 0.1 + 5 x 0.5 s after the last berry is in; a right juice drains 3.3 s, a
// wrong one 1.2 s.
constexpr float BlendSeconds = 2.6f;

using Layout = std::vector<Vector2>;
// One row of three resting on the bowl's bottom.
const Layout Row3{{-0.6f, -0.15f}, {0.0f, -0.15f}, {0.6f, -0.15f}};
// Three in the bottom row and one on top of the middle one.
const Layout Stack4{{-0.6f, -0.15f}, {0.0f, -0.15f}, {0.6f, -0.15f}, {0.0f, 0.4f}};
const Layout Row2{{-0.4f, -0.15f}, {0.4f, -0.15f}};
// Another layout of three, after Row3.
const Layout High3{{-0.6f, 0.3f}, {0.0f, 0.3f}, {0.6f, 0.3f}};

// The defaults make a playable field: two bowls, one layout of Target berries, one of another
// count and a berry kind for each bowl. A test overrides just the part it is about.
struct MixerField {
  int bowls = 2;
  std::vector<Layout> sets{Row3, Stack4};
  int kinds = 3;
};

class MarwenCountBerriesInMixerTest : public TapActivityTest<MarwenCountBerriesInMixerState> {
 protected:
  // The event proxy is registered after the base set-up, under the layer id of this edition.
  // Several tests call TearDown and SetUp themselves, so whatever is added here must stand being
  // run many times in one test.
  void SetUp() override {
    TapActivityTest::SetUp();
    Quarn::Service::ServiceContainer::Add(MarwenLayerId,
                                          std::make_shared<Velmoor::App::EngineEventProxy>())
        ->Initialize();
  }

  // A trapdoor: the bottom is on while "Tilt" stays below 1.
  static Ref<Platform::AnimatorController> BowlController() {
    // Both keys hold the same value, so the clip is a constant: it keeps the child named Bottom on
    // or off for as long as its state plays. The curve's path has to equal the name Put gives to
    // that box.
    auto clip = [](const char* name, int on) {
      return nlohmann::json{{"name", name},
                            {"length", 0.1},
                            {"wrapMode", "ClampForever"},
                            {"events", nlohmann::json::array()},
                            {"curves",
                             {{{"path", "Bottom"},
                               {"type", "GameObject"},
                               {"property", "m_IsActive"},
                               {"keys", {{0.0, on}, {0.1, on}}}}}}};
    };
    // The threshold is 0.99 rather than 1, so a tilt that ends a rounding error short of 1 still
    // opens the bottom. At 0.5 neither transition out of Upright fires; at 1 the bowl goes to
    // Poured, and back at 0 to Upright, without a blend.
    auto state = [](const char* name, const char* to, const char* mode) {
      return nlohmann::json{
          {"name", name},
          {"motion", name},
          {"transitions",
           {{{"to", to},
             {"duration", 0.0},
             {"conditions", {{{"mode", mode}, {"parameter", "Tilt"}, {"threshold", 0.99}}}}}}}};
    };
    // Upright is the default state, so a new bowl holds its berries before the tilt is first
    // written.
    const nlohmann::json document = {
        {"name", "Bowl"},
        {"parameters", {{{"name", "Tilt"}, {"type", "Float"}}}},
        {"clips", {clip("Upright", 1), clip("Poured", 0)}},
        {"layers",
         {{{"name", "Base Layer"},
           {"defaultWeight", 1},
           {"defaultState", "Upright"},
           {"states",
            {state("Upright", "Poured", "Greater"), state("Poured", "Upright", "Less")}}}}}};
    return Platform::AnimatorController::FromJson(document, "Bowl");
  }
  Ref<GameObject> Box(const std::string& name, const Ref<Platform::Transform>& parent, Vector2 at,
                      Vector2 size) {
    // The position is local, so a box under a mirrored bowl is mirrored with it; the bowl's boxes
    // are symmetrical, which keeps both kinds of bowl the same shape.
    const Ref<GameObject> box = CreateObject(name, parent);
    box->Transform()->SetLocalPosition(Vector3(at.x, at.y, 0.0f));
    box->AddComponent<Platform::BoxCollider2D>()->SetSize(size);
    return box;
  }
  // Bowls at y 3 from x -1.5, 3 apart (every second one mirrored), above a jar whose floor is at
  // y -3.2; berry kinds far away, kinematic, with colour indexes 0, 1, 2 ...
  Ref<GameObject> Put(const MixerField& field) {
    const Ref<GameObject> root = CreateObject("Field");
    const auto hierarchy = root->AddComponent<MarwenCountBerriesInMixerHierarchy>();
    const Ref<GameObject> mixer = CreateObject("Mixer", root->Transform());
    const auto jar = mixer->AddComponent<MarwenCountBerriesInMixerMixerHierarchy>();
    // These are the parameters the tests read back to follow the mixer: the hint, the colour,
    // level and opacity of the liquid, and the blend triggers.
    jar->Animator = AnimatorWith(
        mixer, {"Hint:Bool", "Liquid_color:Int", "Liquid_level:Float", "Liquid_opacity:Float",
                "BlendRight:Trigger", "BlendWrong:Trigger", "Mixed:Trigger"});
    jar->HintLabel = CreateWith<Platform::RichTextWorld>("Label", mixer->Transform());
    jar->DropsParticleSystem = CreateWith<Platform::ParticleSystem>("Drops", mixer->Transform());
    jar->AudioSource = mixer->AddComponent<Platform::AudioSource>();
    jar->BerriesFallAudioClip = jar->RightAudioClip = jar->WrongAudioClip = clip;
    jar->WorksAudioSource = CreateWith<Platform::AudioSource>("Works", mixer->Transform());
    jar->WorksAudioSource->SetClip(clip);
    jar->WorksAudioSource->SetLoop(true);
    // The floor's top is at -3.3 + 0.1 = -3.2, so a berry of radius 0.25 rests at y -2.95, and one
    // lying on top of another at -2.45 at the highest. Both are below the -2.3 under which the
    // tests expect berries to be hiding.
    Box("Floor", mixer->Transform(), {0.0f, -3.3f}, {8.0f, 0.2f});
    // The inner sides of the jar are at x -3.5 and 3.5. The first two bowls reach from -2.7 to 2.7
    // with their walls, so what drops straight out of them lands inside; a third bowl at x 4.5
    // stands beside the jar and is used without berries.
    Box("Left", mixer->Transform(), {-3.6f, -1.0f}, {0.2f, 4.6f});
    Box("Right", mixer->Transform(), {3.6f, -1.0f}, {0.2f, 4.6f});
    hierarchy->Mixer = jar;
    const auto controller = BowlController();
    for (int i = 0; i < field.bowls; ++i) {
      const Ref<GameObject> object = CreateObject("Bowl" + std::to_string(i), root->Transform());
      object->Transform()->SetPosition(Vector3(-1.5f + 3.0f * static_cast<float>(i), 3.0f, 0.0f));
      // The negative x scale is what marks a bowl that pours to the left. Pour reads the same sign
      // to turn its drags round.
      if (i % 2 == 1) object->Transform()->SetLocalScale(Vector3(-1.0f, 1.0f, 1.0f));
      const auto bowl = object->AddComponent<MarwenCountBerriesInMixerBowlHierarchy>();
      bowl->Button = object->AddComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
      bowl->Animator = object->AddComponent<Platform::Animator>();
      bowl->Animator->SetRuntimeAnimatorController(controller);
      bowl->TakeAudioSource = object->AddComponent<Platform::AudioSource>();
      // The bottom's top side is at -0.5 + 0.1 = -0.4. A berry of radius 0.25 placed at y -0.15
      // touches it exactly, so the bottom rows of the layouts neither overlap the collider nor
      // drop when the berries come loose.
      Box("Bottom", object->Transform(), {0.0f, -0.5f}, {2.0f, 0.2f});
      Box("WallL", object->Transform(), {-1.1f, 0.0f}, {0.2f, 1.2f});
      Box("WallR", object->Transform(), {1.1f, 0.0f}, {0.2f, 1.2f});
      hierarchy->Bowls.push_back(bowl);
    }
    // Each layout becomes a set of empty transforms, whose positions relative to the set are the
    // places of the berries in a bowl.
    for (std::size_t s = 0; s < field.sets.size(); ++s) {
      const auto set = CreateWith<MarwenCountBerriesInMixerSetHierarchy>("Set" + std::to_string(s),
                                                                         root->Transform());
      for (const Vector2& at : field.sets[s]) {
        const auto item = CreateObject("Item", set->Transform())->Transform();
        item->SetLocalPosition(Vector3(at.x, at.y, 0.0f));
        set->Items.push_back(item);
      }
      hierarchy->Sets.push_back(set);
    }
    for (int k = 0; k < field.kinds; ++k) {
      const Ref<GameObject> berry = CreateObject("Berry" + std::to_string(k));
      // The templates stand 5 apart from x 100 on, out of reach of the bowls and the jar. Being
      // kinematic they stay there instead of falling during a test.
      berry->Transform()->SetPosition(Vector3(100.0f + 5.0f * static_cast<float>(k), 0.0f, 0.0f));
      const auto kind = berry->AddComponent<MarwenCountBerriesInMixerBerryHierarchy>();
      kind->Rigidbody2D = berry->AddComponent<Platform::Rigidbody2D>();
      kind->Rigidbody2D->SetBodyType(Platform::RigidbodyType2D::Kinematic);
      berry->AddComponent<Platform::CircleCollider2D>()->SetRadius(0.25f);
      // The index and the colour both follow k, so two bowls with different kinds can be told
      // apart by the index alone.
      kind->LiquidColorIndex = k;
      kind->Color = Platform::Color(0.2f * static_cast<float>(k), 0.0f, 1.0f, 1.0f);
      hierarchy->Berries.push_back(berry);
    }
    hierarchy->TutorialHand = CreateObject("Hand");
    commonPack->Put(MixerFieldPath, root);
    commonPack->Put(KitchenPath, CreateObject("Kitchen"));
    return root;
  }
  // The id ends up in the log line that the test of unplayable fields looks for, so renaming it
  // breaks that test.
  static Ref<MarwenCountBerriesInMixerActivity> Activity(int target = Target) {
    const auto activity = Platform::Object::CreateAsset<MarwenCountBerriesInMixerActivity>();
    activity->Id = "mixer_1";
    activity->MaxMistakes = 3;
    activity->EnvironmentPrefab = Quarn::Engine::AssetReference<GameObject>(KitchenPath);
    activity->ObjectPrefabs = {Quarn::Engine::AssetReference<GameObject>(MixerFieldPath)};
    activity->Target = target;
    return activity;
  }
  // The field must be in the pack before Run, since the activity gets it by its path. Tests that
  // change the template or expect the start to fail call Put and StartError instead.
  void Start(const MixerField& field = {}) {
    const Ref<GameObject> root = Put(field);
    Run(Activity());
    // The template's own colliders leave the physics world; the copy plays.
    root->SetActive(false);
  }
  // Valid after a successful Start; before it there is no controller to dereference.
  MarwenCountBerriesInMixerController& Controller() { return *state->Controller(); }
  // For false, bowls without berries are passed over, so a test can read the first berry of the
  // result. Ask again after a wrong pour: the bowls are filled anew, and the tests do not assume
  // that the right one is where it was.
  Bowl& BowlWhere(bool target) {
    for (const auto& bowl : Controller().Bowls())
      if (bowl->IsTarget() == target && (target || !bowl->Berries().empty())) return *bowl;
    throw std::logic_error("no such bowl");
  }
  // Just x is passed in; y stays 0, as the tilt is tested by horizontal distance alone.
  static void Send(Velmoor::Lib::Util::SimpleDraggableBehaviour::PointerEvent& event, float x,
                   bool dragging = false) {
    Platform::PointerEventData data{Platform::Ref<Platform::EventSystem>()};
    data.SetPosition(Vector2(x, 0.0f));
    data.SetDragging(dragging);
    event.Raise(data);
  }
  // A press at x 500, drags by the distances towards the bowl's pouring side, a release at the
  // last.
  static void Pour(Bowl& bowl, std::vector<float> drags = {}) {
    // Callers give distances as for an unmirrored bowl. For a mirrored one 50 becomes -50, so the
    // pointer goes from 500 to 450 and the bowl still tilts by half.
    const auto& button = bowl.Hierarchy()->Button;
    if (bowl.Hierarchy()->Transform()->LocalScale().x < 0.0f)
      for (float& drag : drags) drag = -drag;
    // The press comes first because the drags are measured from it: 100 pixels from x 500 make a
    // full tilt.
    Send(button->PointerDown, 500.0f);
    // The first distance is sent as the beginning of a drag and the others as its continuation.
    // With no distances neither is sent and the release comes at x 500 without the dragging flag,
    // which makes a tap.
    for (std::size_t i = 0; i < drags.size(); ++i)
      Send(i == 0 ? button->BeginDrag : button->Drag, 500.0f + drags[i], true);
    if (!drags.empty()) Send(button->EndDrag, 500.0f + drags.back(), true);
    Send(button->PointerUp, 500.0f + (drags.empty() ? 0.0f : drags.back()), !drags.empty());
  }
  // Steps until every berry of the bowl is in the mixer (at most 5 s); the seconds it took.
  float UntilAllIn(Bowl& bowl) {
    // A bowl that tracks nothing returns 0 at once. Reaching the limit is no failure here, so a
    // test that depends on the berries being in has to check IsTracking afterwards.
    float waited = 0.0f;
    while (bowl.IsTracking() && waited < 5.0f) {
      Step();
      waited += 1.0f / 60.0f;
    }
    return waited;
  }
  // This is the value the animator was given, while TiltReached is the bowl's own record; the drag
  // test compares both.
  float Tilt(Bowl& bowl) { return bowl.Hierarchy()->Animator->GetFloat("Tilt"); }
  Ref<Platform::Animator> MixerAnimator() { return Controller().Hierarchy()->Mixer->Animator; }
};

TEST_F(MarwenCountBerriesInMixerTest, TheRightBowlHoldsTheFirstLayoutOfTargetBerriesOfOneKind) {
  // Row3 is second in the list and High3 last, so taking the first or the last layout would both
  // fail. The wrong bowl can get Stack4 or Row2, that is four berries or two.
  Start({2, {Stack4, Row3, Row2, High3}, 3});
  ASSERT_EQ(Controller().Bowls().size(), 2u);
  Bowl& right = BowlWhere(true);
  Bowl& wrong = BowlWhere(false);
  ASSERT_EQ(right.Berries().size(), 3u);
  for (std::size_t i = 0; i < Row3.size(); ++i) {
    const auto& berry = right.Berries()[i];
    const Vector3 at = berry->Transform()->Position();
    // The expected x is not mirrored: if the right bowl is the one with x scale -1, its first
    // berry must still lie 0.6 to the left. The y tells the two layouts of three apart, -0.15
    // against 0.3.
    EXPECT_NEAR(at.x, right.StartPosition().x + Row3[i].x, 1e-4f) << "Row3, not High3";
    EXPECT_NEAR(at.y, right.StartPosition().y + Row3[i].y, 1e-4f);
    // Held in place until the bowl is pressed; the drag test checks that a press lets them loose.
    EXPECT_TRUE(berry->Hierarchy()->Rigidbody2D->IsKinematic());
  }
  EXPECT_NE(wrong.Berries().size(), 3u);
  EXPECT_NE(right.Berries()[0]->Hierarchy()->LiquidColorIndex,
            wrong.Berries()[0]->Hierarchy()->LiquidColorIndex);
  const auto& mixer = Controller().Hierarchy()->Mixer;
  EXPECT_EQ(mixer->HintLabel->Text(), MarwenActivityHelper::ConvertIntToSpriteSequence(Target));
  EXPECT_TRUE(mixer->Animator->GetBool("Hint"));
  EXPECT_TRUE(Logged("[MarwenCountBerriesInMixerController] Bowls: the right one at x "));
  // The tap hint shows after 2 s, over one of the bowls.
  StepSeconds(1.9f);
  ASSERT_TRUE(Controller().Tutorial());
  // The cast is needed to reach the hand, and it also proves that the hint is a tap hint.
  const auto hint =
      std::dynamic_pointer_cast<MarwenClickTutorialHandController>(Controller().Tutorial());
  ASSERT_TRUE(hint);
  EXPECT_FALSE(hint->Hand());
  StepSeconds(0.2f);
  ASSERT_TRUE(hint->Hand());
  const float x = hint->Hand()->Transform()->Position().x;
  EXPECT_TRUE(std::abs(x - right.StartPosition().x) < 1e-4f ||
              std::abs(x - wrong.StartPosition().x) < 1e-4f);
}

TEST_F(MarwenCountBerriesInMixerTest, OnlyADragTowardsThePouringSideTiltsAndTheTiltNeverGoesBack) {
  struct Case {
    const char* name;
    bool mirrored;
    std::vector<float> drags;
    float tilt;
  };
  // With 100 pixels for a full tilt, 50 gives 0.5. After 80 and then 20 the tilt stays at the
  // largest value, 0.8, and 150 is cut to 1. These distances are raw screen pixels, so the
  // mirrored cases carry their own sign.
  const std::vector<Case> cases{
      {"half way right", false, {50.0f}, 0.5f},
      {"back after more", false, {80.0f, 20.0f}, 0.8f},
      {"away from the side", false, {-80.0f}, 0.0f},
      {"beyond a full tilt", false, {150.0f}, 1.0f},
      {"mirrored: half way left", true, {-50.0f}, 0.5f},
      {"mirrored: right is away", true, {60.0f}, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    // Put mirrors every second bowl, so index 1 is a mirrored one.
    Bowl& bowl = *Controller().Bowls()[c.mirrored ? 1 : 0];
    const auto& button = bowl.Hierarchy()->Button;
    Send(button->PointerDown, 500.0f);
    // Sent directly rather than through Pour, which would turn the sign round and release the
    // bowl.
    for (const float dx : c.drags) Send(button->Drag, 500.0f + dx, true);
    Step();
    EXPECT_FLOAT_EQ(bowl.TiltReached(), c.tilt);
    EXPECT_FLOAT_EQ(Tilt(bowl), c.tilt);
    for (const auto& berry : bowl.Berries())
      EXPECT_FALSE(berry->Hierarchy()->Rigidbody2D->IsKinematic()) << "loose once pressed";
    EXPECT_FALSE(bowl.IsTracking()) << "nothing pours before the release";
    // GoogleTest sets up once for the whole test, so each case renews the fixture by hand. The
    // SetUp after the last case leaves a fixture for the framework's own TearDown.
    TearDown();
    SetUp();
  }
}

TEST_F(MarwenCountBerriesInMixerTest,
       EveryReleasePoursFullyInWhatIsLeftOfOneSecondAndLocksTheBowls) {
  struct Case {
    std::vector<float> drags;
    float seconds;
  };
  // The tilt reached by the drag is taken off the second: none leaves 1 s, 50 pixels leave 0.5 s
  // and 100 pixels nothing.
  for (const Case& c : std::vector<Case>{{{}, 1.0f}, {{50.0f}, 0.5f}, {{100.0f}, 0.0f}}) {
    SCOPED_TRACE(c.seconds);
    Start();
    Bowl& bowl = BowlWhere(true);
    Bowl& other = BowlWhere(false);
    int tilted = 0;
    const auto subscription = bowl.Tilted.Subscribe([&tilted](bool right) {
      EXPECT_TRUE(right);
      ++tilted;
    });
    Pour(bowl, c.drags);
    // Checked without a step in between: the bowl reports its pour on the release itself, not when
    // the tilt is complete.
    EXPECT_EQ(tilted, 1);
    EXPECT_FALSE(Controller().Tutorial()) << "the hint goes with the pour";
    EXPECT_FALSE(MixerAnimator()->GetBool("Hint"));
    // After a full drag nothing is left to wait for, so there is no moment before the end to look
    // at. Otherwise the two steps look 0.05 s before and 0.05 s after the expected end.
    if (c.seconds > 0.0f) {
      StepSeconds(c.seconds - 0.05f);
      EXPECT_LT(Tilt(bowl), 1.0f);
    }
    StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(Tilt(bowl), 1.0f);
    // Locked: a press on either bowl reaches nothing.
    Send(other.Hierarchy()->Button->PointerDown, 500.0f);
    Send(other.Hierarchy()->Button->PointerUp, 500.0f);
    EXPECT_EQ(tilted, 1);
    // The counter above listens to the poured bowl alone, so the other bowl's berries are the sign
    // that its press was ignored: a press that counts makes them loose.
    for (const auto& berry : other.Berries())
      EXPECT_TRUE(berry->Hierarchy()->Rigidbody2D->IsKinematic());
    // On real physics: every berry ends in the mixer and the mixer starts.
    UntilAllIn(bowl);
    EXPECT_FALSE(bowl.IsTracking());
    for (const auto& berry : bowl.Berries()) EXPECT_TRUE(berry->InMixer());
    EXPECT_EQ(MixerAnimator()->GetInteger("Liquid_color"),
              bowl.Berries()[0]->Hierarchy()->LiquidColorIndex);
    EXPECT_TRUE(Controller().Hierarchy()->Mixer->WorksAudioSource->IsPlaying());
    TearDown();
    SetUp();
  }
}

TEST_F(MarwenCountBerriesInMixerTest, EachFrameInWhichTheCountInTheMixerChangesGivesOneFallSound) {
  // The right bowl's row falls as one; the wrong bowl's top berry comes after its row.
  struct Case {
    bool right;
    int sounds;
  };
  // In the default field the right bowl holds Row3 and the wrong one Stack4. Three berries
  // arriving in one frame give one sound; the fourth, starting 0.55 higher, arrives in a later
  // frame and gives a second.
  for (const Case& c : std::vector<Case>{{true, 1}, {false, 2}}) {
    SCOPED_TRACE(c.right ? "a row of three" : "a row and one on top");
    Start();
    Bowl& bowl = BowlWhere(c.right);
    int sounds = 0;
    const auto subscription = bowl.BerryFault.Subscribe([&sounds] { ++sounds; });
    int all = 0;
    // The sounds are compared inside the handler, which proves the order: the sound for the last
    // berry is raised before the result, even though both belong to the same berry.
    const auto done = bowl.AllBerriesFault.Subscribe([&](const BerriesFaultResult& result) {
      ++all;
      EXPECT_EQ(result.Result, c.right);
      EXPECT_EQ(result.Bowl, &bowl);
      EXPECT_EQ(result.LiquidColorIndex, bowl.Berries()[0]->Hierarchy()->LiquidColorIndex);
      EXPECT_EQ(sounds, c.sounds) << "the last sound comes before";
    });
    Pour(bowl);
    UntilAllIn(bowl);
    EXPECT_EQ(sounds, c.sounds);
    EXPECT_EQ(all, 1);
    EXPECT_EQ(bowl.BerriesInMixer(), static_cast<int>(bowl.Berries().size()));
    StepSeconds(1.0f);
    EXPECT_EQ(sounds, c.sounds) << "the check ends with the last berry";
    TearDown();
    SetUp();
  }
}

TEST_F(MarwenCountBerriesInMixerTest, ARightPourIsReadyAtTheJuiceAndCompletesAfterTheDraining) {
  Start();
  Bowl& bowl = BowlWhere(true);
  Pour(bowl);
  UntilAllIn(bowl);
  ASSERT_FALSE(bowl.IsTracking());
  EXPECT_EQ(MixerAnimator()->GetInteger("Liquid_color"),
            bowl.Berries()[0]->Hierarchy()->LiquidColorIndex);
  EXPECT_TRUE(MixerAnimator()->GetBool("BlendRight"));
  StepSeconds(0.15f);
  EXPECT_FLOAT_EQ(MixerAnimator()->GetFloat("Liquid_opacity"), 1.0f);
  // 0.15 + 2.35 = 2.5 s after the last berry, 0.1 s before the juice is due, so the activity must
  // not be ready yet.
  StepSeconds(BlendSeconds - 0.25f);
  EXPECT_EQ(readies, 0);
  EXPECT_GT(MixerAnimator()->GetFloat("Liquid_level"), 0.7f);
  for (const auto& berry : bowl.Berries()) EXPECT_TRUE(berry->IsHiding()) << "resting below -2.3";
  StepSeconds(0.15f);
  EXPECT_EQ(readies, 1) << "praise and the pass button at the juice";
  EXPECT_FALSE(Controller().Hierarchy()->Mixer->WorksAudioSource->IsPlaying());
  for (const auto& berry : bowl.Berries())
    EXPECT_FALSE(berry->Hierarchy()->GameObject()->ActiveSelf());
  // The juice is due at 2.6 s and its draining ends at 5.9 s. This step stops at 5.85 s, still
  // without a result, and the next one passes the end by 0.05 s.
  StepSeconds(3.2f);
  EXPECT_TRUE(results.empty());
  StepSeconds(0.1f);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].Successful);
  EXPECT_EQ(results[0].Mistakes, 0);
}

TEST_F(MarwenCountBerriesInMixerTest, AWrongPourIsOneMistakeAndTheBowlsComeBackLockedUntilInPlace) {
  // Stack4 is the one layout with another count, so the wrong bowl has four berries. High3 is
  // there to show that the refilled right bowl gets Row3 again.
  Start({2, {Row3, Stack4, High3}, 3});
  Bowl& wrong = BowlWhere(false);
  Pour(wrong);
  UntilAllIn(wrong);
  StepSeconds(BlendSeconds + 0.1f);
  EXPECT_EQ(readies, 0);
  EXPECT_EQ(Controller().Mistakes, 0) << "the juice drains first";
  // The wrong juice has drained at 2.6 + 1.2 = 3.8 s; the checks stand at 2.7 s and 3.9 s, on
  // either side of it.
  StepSeconds(1.2f);
  EXPECT_EQ(Controller().Mistakes, 1);
  // Out in 2 s: the new berries appear at the raised bowls.
  StepSeconds(1.0f);
  // About 1.1 s after the mistake the bowls are on their way up, so a range is checked instead of
  // a height.
  for (const auto& bowl : Controller().Bowls()) {
    EXPECT_GT(bowl->Position().y, bowl->StartPosition().y + 1.0f);
    EXPECT_LT(bowl->Position().y, bowl->StartPosition().y + 9.0f);
  }
  StepSeconds(1.0f);
  // Looked up now because the berries have just been replaced.
  Bowl& right = BowlWhere(true);
  ASSERT_EQ(right.Berries().size(), 3u);
  // On the way back the berries keep their place in the bowl.
  EXPECT_GT(right.Position().y, right.StartPosition().y + 5.0f);
  for (std::size_t i = 0; i < Row3.size(); ++i) {
    const Vector3 at = right.Berries()[i]->Transform()->Position();
    EXPECT_NEAR(at.x - right.Position().x, Row3[i].x, 0.05f);
    // The tolerance is wide as bowl and berries are moving, yet narrow enough to tell the layouts
    // apart: High3 lies 0.45 above Row3.
    EXPECT_NEAR(at.y - right.Position().y, Row3[i].y, 0.3f);
  }
  // The bowl poured before is upright again, so its bottom is closed under the new berries.
  EXPECT_FLOAT_EQ(Tilt(wrong), 0.0f);
  // Still on the way back: no press counts.
  Send(right.Hierarchy()->Button->PointerDown, 500.0f);
  Send(right.Hierarchy()->Button->PointerUp, 500.0f);
  EXPECT_FALSE(right.IsTracking());
  StepSeconds(2.0f);
  for (const auto& bowl : Controller().Bowls())
    EXPECT_NEAR(bowl->Position().y, bowl->StartPosition().y, 1e-3f);
  EXPECT_NEAR(right.Berries()[0]->Transform()->Position().y, right.StartPosition().y + Row3[0].y,
              0.05f)
      << "the berries came down with their bowl";
  EXPECT_TRUE(MixerAnimator()->GetBool("Hint"));
  // In place: the right bowl now completes, with the one mistake.
  Pour(right);
  UntilAllIn(right);
  StepSeconds(BlendSeconds + 3.5f);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].Mistakes, 1);
  EXPECT_TRUE(results[0].Successful);
}

TEST_F(MarwenCountBerriesInMixerTest, ABowlBeyondTheFirstTwoHasNoBerriesAndItsPourIsWrongAtOnce) {
  Start({3, {Row3, Row2}, 2});
  Bowl* empty = nullptr;
  // The empty bowl is searched for by its berries, so the test does not depend on which of the
  // three it is.
  for (const auto& bowl : Controller().Bowls())
    if (bowl->Berries().empty()) empty = bowl.get();
  ASSERT_TRUE(empty);
  EXPECT_FALSE(empty->IsTarget());
  Pour(*empty);
  // Two steps are far less than the second a tap needs to tilt the bowl fully: the verdict does
  // not wait for the tilt.
  Step(2);
  EXPECT_FALSE(empty->IsTracking()) << "nothing to wait for";
  EXPECT_TRUE(MixerAnimator()->GetBool("BlendWrong"));
  StepSeconds(BlendSeconds + 1.3f);
  EXPECT_EQ(Controller().Mistakes, 1);
}

TEST_F(MarwenCountBerriesInMixerTest, ADisposedActivityLeavesNoBerryTrackingOrResult) {
  Start();
  Bowl& bowl = BowlWhere(true);
  // The objects are kept rather than the berry controllers, because a reference to a destroyed
  // object tests as false and can still be asked after the disposal.
  std::vector<Ref<GameObject>> berries;
  for (const auto& berry : bowl.Berries()) berries.push_back(berry->Hierarchy()->GameObject());
  Pour(bowl);
  // Inside the one second of tilting, so the disposal comes while the bowl is still tracking its
  // berries.
  StepSeconds(0.3f);
  context->Dispose();
  Step();
  for (const auto& berry : berries) EXPECT_FALSE(berry);
  // Longer than a full pour would need: 1 s of tilting, a short fall, 2.6 s of blending and 3.3 s
  // of draining. A timer left running would show up as a ready or a result.
  StepSeconds(8.0f);
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(readies, 0);
}

TEST_F(MarwenCountBerriesInMixerTest, AMissingTemplateOrSceneComponentFailsTheStartNamingIt) {
  struct Case {
    const char* name;
    // Changes the template between Put and the start, so the activity loads a field with exactly
    // one part gone. The errors count from 1: Bowls[1] is bowl 2 and Berries[0] is berry 1.
    std::function<void(const Ref<GameObject>&)> breakIt;
    const char* error;
  };
  const std::vector<Case> cases{
      {"no hierarchy",
       [](const Ref<GameObject>& root) {
         Platform::Object::DestroyImmediate(
             root->GetComponent<MarwenCountBerriesInMixerHierarchy>());
       },
       "has no MarwenCountBerriesInMixerHierarchy"},
      {"no mixer",
       [](const Ref<GameObject>& root) {
         root->GetComponent<MarwenCountBerriesInMixerHierarchy>()->Mixer = nullptr;
       },
       "has no Mixer"},
      {"a bowl without its button",
       [](const Ref<GameObject>& root) {
         root->GetComponent<MarwenCountBerriesInMixerHierarchy>()->Bowls[1]->Button = nullptr;
       },
       "has no bowl 2 with its Button"},
      {"a berry without its body",
       [](const Ref<GameObject>& root) {
         root->GetComponent<MarwenCountBerriesInMixerHierarchy>()
             ->Berries[0]
             ->GetComponent<MarwenCountBerriesInMixerBerryHierarchy>()
             ->Rigidbody2D = nullptr;
       },
       "berry 1 has no MarwenCountBerriesInMixerBerryHierarchy with its Rigidbody2D"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.breakIt(Put({}));
    EXPECT_NE(StartError(Activity()).find(c.error), std::string::npos);
    TearDown();
    SetUp();
  }
  // The fixture is fresh from the last SetUp, so the pack has the kitchen but no field, and the
  // error has to name the field's path.
  commonPack->Put(KitchenPath, CreateObject("Kitchen"));
  const std::string error = StartError(Activity());
  EXPECT_NE(error.find(MixerFieldPath), std::string::npos) << error;
}

TEST_F(MarwenCountBerriesInMixerTest, AFieldOutsideWhatTheActivityPlaysIsLoggedAndOffersThePass) {
  struct Case {
    const char* name;
    MixerField field;
    const char* why;
  };
  // Each field breaks one condition and keeps the others, so the logged reason is unambiguous. In
  // the last one both layouts have three berries, which leaves nothing for a wrong bowl.
  const std::vector<Case> cases{
      {"one bowl", {1, {Row3, Row2}, 2}, "1 bowls"},
      {"one berry kind", {2, {Row3, Row2}, 1}, "1 berry kinds"},
      {"no layout of three", {2, {Row2, Stack4}, 2}, "no layout of 3 berries"},
      {"no other layout", {2, {Row3, High3}, 2}, "no layout of another count than 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.field);
    EXPECT_TRUE(Logged(std::string("cannot be played for mixer_1: ") + c.why));
    EXPECT_EQ(readies, 1);
    EXPECT_TRUE(Controller().Bowls().empty());
    // Past the 2 s after which a tap hint would appear in a playable field.
    StepSeconds(3.0f);
    EXPECT_FALSE(Controller().Tutorial());
    EXPECT_TRUE(results.empty());
    TearDown();
    SetUp();
  }
}

// ---- the shipped level ----

using CountBerriesInMixerShippedTest = EditionTest;

TEST_F(CountBerriesInMixerShippedTest,
       CountBerriesInMixerLandsEveryBerryInTheJarAndFinishesAfterAWrongPour) {
  PrepareShipped();
  Start();
  ASSERT_TRUE(Provider() && Provider()->MarwenDescription());
  SectionRef section;
  for (const auto& candidate : Provider()->MarwenDescription()->Sections)
    if (candidate->Id == "math_paint") section = candidate;
  ASSERT_TRUE(section);
  Controller()->InvokeStartSection(section);
  Step();
  Controller()->InvokeStartLevel(section, section->Levels.at(0));
  Wait(1.0f);
  const auto level = std::dynamic_pointer_cast<LevelMarwenState>(Controller()->CurrentState());
  ASSERT_TRUE(level && level->Context());
  // Gives null while another activity of the level is playing, which drives the loop below and, at
  // the end, shows that the level has gone on.
  const auto current = [&] {
    return std::dynamic_pointer_cast<MarwenCountBerriesInMixerState>(
        level->Context()->StateMachine().State());
  };
  // The level's activities before it are passed.
  for (int i = 0; i < 10 && !current(); ++i) {
    // At most ten passes; if the activity has not come up by then, the assertion after the loop
    // stops the test.
    level->Context()->Signals().InvokePassButtonClicked();
    Wait(0.5f);
  }
  const auto mixer = current();
  ASSERT_TRUE(mixer && mixer->Controller());
  std::vector<MarwenActivityCompleteResult> completed;
  const auto completions = Provider()->Signals().ActivityCompleted.Subscribe(
      [&](const SectionRef&, const LevelRef&, const ActivityRef& activity,
          const MarwenActivityCompleteResult& result) {
        // The passed activities complete too, so the results are filtered by id.
        if (activity->Id == "math_paint_1_5_count_berries_in_mixer") completed.push_back(result);
      });
  auto& controller = *mixer->Controller();
  // A press, a drag of `pixels` towards the pouring side in one move (none: a tap) and a release
  // pour a bowl; its berries land on the jar's floor.
  const auto pour = [&](bool right, float pixels) {
    for (const auto& bowl : controller.Bowls()) {
      // Bowls without berries are skipped, as pouring one would test nothing about the landing.
      if (bowl->IsTarget() != right || bowl->Berries().empty()) continue;
      const float side = bowl->Hierarchy()->Transform()->LocalScale().x < 0.0f ? -1.0f : 1.0f;
      const Vector3 press(640.0f, 200.0f, 0.0f);
      const Vector3 end = press + Vector3(side * pixels, 0.0f, 0.0f);
      bowl->OnHandlePointerDown(press);
      if (pixels > 0.0f) bowl->OnHandleDrag(end);
      bowl->OnHandlePointerUp(end, pixels > 0.0f);
      // Up to 60 waits of 0.1 s, ended early once the last berry is in.
      for (int i = 0; i < 60 && bowl->IsTracking(); ++i) Wait(0.1f);
      EXPECT_FALSE(bowl->IsTracking()) << "every berry below y 1 within 6 s";
      // The second blending step comes 0.1 + 0.5 = 0.6 s after the last berry, so at 0.7 s the
      // berries must already have settled low enough to hide.
      Wait(0.7f);
      for (const auto& berry : bowl->Berries()) {
        const Vector3 at = berry->Transform()->Position();
        EXPECT_LT(std::abs(at.x), 2.6f) << "inside the jar";
        EXPECT_TRUE(berry->IsHiding()) << "resting below -2.3 by the second blending step";
      }
      return;
    }
    ADD_FAILURE() << "no bowl to pour";
  };
  // A full tilt at once: the bowl still turns at its own pace and throws nothing out.
  pour(false, 100.0f);
  // Blending, draining and the bowls' way out and back, with some time to spare: the next pour
  // would be ignored if the bowls were still locked.
  Wait(BlendSeconds + 1.2f + 4.5f);
  EXPECT_EQ(controller.Mistakes, 1);
  // A tap this time, so the shipped bowl is also poured by the timed tilt and not just by a drag.
  pour(true, 0.0f);
  Wait(BlendSeconds + 3.5f);
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_EQ(completed[0].Mistakes, 1);
  EXPECT_TRUE(completed[0].Successful);
  EXPECT_FALSE(current()) << "the level moved on";
  EXPECT_FALSE(Logged("Error loading AudioClip"));
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
