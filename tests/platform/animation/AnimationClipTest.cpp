/*
 * Checks how animation curves evaluate, how clips built from JSON or by code are sampled onto
 * objects, and how an Animator mixes clips through states, layers and parameters. The curve tests
 * need no engine objects, while the clip tests run on AnimationClipTest, whose set-up also
 * registers the Tinted component so that a clip can address its colour. Documents enter as raw
 * JSON through Clip or Controller, time moves on with Step, and results are read back from the
 * posed objects. Expected values depend on the time accumulated by earlier Step calls, so an added
 * step shifts the later checks of the same test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/Errors.h"
#include "platform/animation/AnimationBindings.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "tests/platform/animation/AnimationFixture.h"

namespace Platform::Testing {
namespace {

using namespace AnimationSupport;

// One row of the evaluation table. The name serves twice: it is printed when the check fails and
// it becomes the suffix of the generated test name, so it has to be unique within the table.
struct CurveCase {
  const char* name;
  AnimationCurve curve;
  float time;
  float expected;
};

AnimationCurve Hermite() {
  // Flat at both ends: the smoothstep between the keys.
  return AnimationCurve({Keyframe{0, 0, 0, 0}, Keyframe{2, 10, 0, 0}});
}

// With the flat tangents given to the constructor the curve would ease between keys; MakeConstant
// turns each stretch into a hold of its left key. At 0.99 the value is still 1, and exactly at
// time 1 it is already 5, so a key belongs to the stretch it begins.
AnimationCurve Stepped() {
  AnimationCurve curve({Keyframe{0, 1, 0, 0}, Keyframe{1, 5, 0, 0}, Keyframe{2, 9, 0, 0}});
  curve.MakeConstant();
  return curve;
}

// Rises from 0 to 10 over one second, then falls back to 0 over two. Time 2 is halfway down the
// second stretch, which gives 5 and shows that the right pair of keys is picked.
AnimationCurve ThreeLines() {
  AnimationCurve curve({Keyframe{0, 0, 0, 0}, Keyframe{1, 10, 0, 0}, Keyframe{3, 0, 0, 0}});
  curve.MakeLinear();
  return curve;
}

class AnimationCurveEvaluation : public ::testing::TestWithParam<CurveCase> {};

TEST_P(AnimationCurveEvaluation, GivesTheKeyedValues) {
  EXPECT_NEAR(GetParam().curve.Evaluate(GetParam().time), GetParam().expected, 1e-5f)
      << GetParam().name;
}

// The rows cover the edges as well as the middle. An empty curve gives 0, times outside the keys
// take the nearest key's value (3 before time 1, 10 after time 2), and a time that is not a number
// gives the first key's value, 4. The Hermite quarter point is 10 * (3 * 0.25^2 - 2 * 0.25^3) =
// 1.5625, where a straight line would give 2.5.
INSTANTIATE_TEST_SUITE_P(
    AnimationCurves, AnimationCurveEvaluation,
    ::testing::Values(CurveCase{"empty", AnimationCurve(), 1, 0},
                      CurveCase{"linear middle", AnimationCurve::Linear(0, 0, 2, 10), 0.5f, 2.5f},
                      CurveCase{"before first key", AnimationCurve::Linear(1, 3, 2, 10), 0, 3},
                      CurveCase{"after last key", AnimationCurve::Linear(1, 3, 2, 10), 9, 10},
                      CurveCase{"hermite quarter", Hermite(), 0.5f, 1.5625f},
                      CurveCase{"hermite middle", Hermite(), 1, 5},
                      CurveCase{"stepped holds", Stepped(), 0.99f, 1},
                      CurveCase{"stepped at key", Stepped(), 1, 5},
                      CurveCase{"second line", ThreeLines(), 2, 5},
                      CurveCase{"not a number", AnimationCurve::Linear(0, 4, 1, 8),
                                std::numeric_limits<float>::quiet_NaN(), 4}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in a parameter's name, so the
      // spaces of the readable names are replaced: "linear middle" becomes "linear_middle".
      std::string name = info.param.name;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

TEST(AnimationCurveKeys, StaySortedAndRejectDuplicateTimes) {
  AnimationCurve curve;
  EXPECT_EQ(curve.AddKey(2, 1), 0);
  // AddKey returns the index at which the key landed. Time 1 goes in front of time 2, so it also
  // gets index 0 and pushes the earlier key to index 1.
  EXPECT_EQ(curve.AddKey(1, 0), 0);
  // A second key at an existing time is refused with -1 and leaves the curve as it was, hence the
  // length of 2 on the next line.
  EXPECT_EQ(curve.AddKey(2, 5), -1);
  EXPECT_EQ(curve.Length(), 2);
  EXPECT_FLOAT_EQ(curve.EndTime(), 2);
  curve.RemoveKey(0);
  EXPECT_FLOAT_EQ(curve.Keys()[0].time, 2);
  // One key is left by now, so index 3 is past the end and must throw instead of being ignored.
  EXPECT_THROW(curve.RemoveKey(3), Base::ArgumentOutOfRangeException);
}

// A component with a colour, as the render and UI modules have, to bind through the registry.
class Tinted : public MonoBehaviour {
 public:
  Color color = Color::White();
};

// The reader and the writer exchange the colour as four floats whose order must match the suffix
// list r, g, b, a. The writer sets all four channels, so a clip that animates just m_Color.g keeps
// the others only if they are first filled from the component.
void RegisterTinted() {
  AnimationBindings::RegisterComponent<Tinted>(
      "Tinted", "m_Color", {"r", "g", "b", "a"}, false,
      [](const Tinted& t, float* v) {
        v[0] = t.color.r;
        v[1] = t.color.g;
        v[2] = t.color.b;
        v[3] = t.color.a;
      },
      [](Tinted& t, const float* v) { t.color = Color(v[0], v[1], v[2], v[3]); });
}

class AnimationClipTest : public AnimationTest {
 protected:
  // The base set-up goes first, because it brings up the engine and the animation types. The
  // Tinted binding is registered again before each test of this fixture, so repeated registration
  // has to be harmless.
  void SetUp() override {
    AnimationTest::SetUp();
    RegisterTinted();
  }
  // The second argument is the clip's fallback name and shows up in format errors. A "name" in the
  // document takes precedence, as kPose shows with "Pose". Text that is not valid JSON fails in
  // the parser, before the clip code sees it.
  static Ref<AnimationClip> Clip(std::string_view document) {
    return AnimationClip::FromJson(nlohmann::json::parse(document), "Clip");
  }
};

// One curve for each kind of target: the root itself (empty path), a child, a grandchild's active
// flag, a registered component and a path that no object has. The last must be passed over without
// disturbing the rest. The clip states no length, so it comes from the last key, at 1.
constexpr const char* kPose = R"({
  "name": "Pose", "wrapMode": "Loop", "curves": [
    {"path": "", "type": "Transform", "property": "m_LocalPosition.x", "keys": [[0, 0], [1, 10]]},
    {"path": "Arm", "type": "Transform", "property": "localEulerAnglesRaw.z",
     "keys": [[0, 0], [1, 90]]},
    {"path": "Arm", "type": "Transform", "property": "m_LocalScale.y",
     "interpolation": "Constant", "keys": [[0, 1], [0.5, 2], [1, 2]]},
    {"path": "Arm/Hat", "type": "GameObject", "property": "m_IsActive",
     "keys": [[0, 1], [0.4, 1], [0.5, 0], [1, 0]]},
    {"path": "Arm", "type": "Tinted", "property": "m_Color.g", "keys": [[0, 1], [1, 0]]},
    {"path": "Missing", "type": "Transform", "property": "m_LocalPosition.y", "keys": [[0, 5]]}]})";

TEST_F(AnimationClipTest, SamplingPosesTransformsActivityAndBoundProperties) {
  Ref<AnimationClip> clip = Clip(kPose);
  EXPECT_EQ(clip->Name(), "Pose");
  EXPECT_FLOAT_EQ(clip->Length(), 1.0f);
  EXPECT_TRUE(clip->IsLooping());
  Ref<GameObject> root = CreateObject("Root");
  Ref<GameObject> arm = CreateObject("Arm", root->Transform());
  Ref<GameObject> hat = CreateObject("Hat", arm->Transform());
  Ref<Tinted> tint = arm->AddComponent<Tinted>();
  // Gives y and z values that the clip has no curves for, so the checks below can tell whether
  // writing x leaves its neighbours alone.
  root->Transform()->SetLocalPosition({0, 7, 3});

  // At 0.75 the linear curves give x = 7.5, z = 0.75 * 90 = 67.5 and green = 1 - 0.75 = 0.25. The
  // constant scale curve holds the 2 keyed at 0.5, and the active curve has reached 0, which
  // switches the hat off.
  clip->SampleAnimation(root, 0.75f);
  EXPECT_NEAR(root->Transform()->LocalPosition().x, 7.5f, 1e-4f);
  EXPECT_FLOAT_EQ(root->Transform()->LocalPosition().y, 7);  // other channels stay
  EXPECT_FLOAT_EQ(root->Transform()->LocalPosition().z, 3);
  EXPECT_NEAR(arm->Transform()->LocalEulerAngles().z, 67.5f, 1e-3f);
  EXPECT_FLOAT_EQ(arm->Transform()->LocalScale().y, 2);
  EXPECT_FLOAT_EQ(arm->Transform()->LocalScale().x, 1);
  EXPECT_FALSE(hat->ActiveSelf());
  EXPECT_NEAR(tint->color.g, 0.25f, 1e-5f);
  EXPECT_FLOAT_EQ(tint->color.r, 1);

  // 1.25 wraps to 0.25 in a clip of length 1. Going back in time must also undo earlier results:
  // the hat is switched on again and the scale returns to 1.
  clip->SampleAnimation(root, 1.25f);  // loops
  EXPECT_NEAR(root->Transform()->LocalPosition().x, 2.5f, 1e-4f);
  EXPECT_TRUE(hat->ActiveSelf());
  EXPECT_FLOAT_EQ(arm->Transform()->LocalScale().y, 1);
}

// Uses a clip with a length of 2 and no curves, so the stated length alone drives the mapping. The
// three expected values belong to times 3, -0.5 and 6. Once and ClampForever limit the time to
// 0..2. Loop gives 1, 1.5 and 0, so negative time counts back from the end and a whole multiple
// lands on the start. PingPong has a period of 4: 3 folds back to 1, -0.5 mirrors to 0.5, and 6 is
// 2 into the second round, at the far end.
TEST_F(AnimationClipTest, WrapModesMapTimeIntoTheClip) {
  Ref<AnimationClip> clip = Clip(R"({"length": 2})");
  const std::pair<WrapMode, std::array<float, 3>> cases[] = {{WrapMode::Once, {2, 0, 2}},
                                                             {WrapMode::ClampForever, {2, 0, 2}},
                                                             {WrapMode::Loop, {1, 1.5f, 0}},
                                                             {WrapMode::PingPong, {1, 0.5f, 2}}};
  for (const auto& [mode, expected] : cases) {
    clip->SetWrapMode(mode);
    EXPECT_FLOAT_EQ(clip->WrapTime(3), expected[0]) << static_cast<int>(mode);
    EXPECT_FLOAT_EQ(clip->WrapTime(-0.5f), expected[1]) << static_cast<int>(mode);
    EXPECT_FLOAT_EQ(clip->WrapTime(6), expected[2]) << static_cast<int>(mode);
  }
}

TEST_F(AnimationClipTest, CurvesAndEventsSetByCode) {
  Ref<AnimationClip> clip = Object::CreateAsset<AnimationClip>("Code");
  clip->SetCurve("", "Transform", "m_LocalScale.x", AnimationCurve::Linear(0, 1, 2, 3));
  EXPECT_FLOAT_EQ(clip->Length(), 2);
  // Same path, type and property as before, so the curve is replaced and not added. The length
  // follows the remaining curves and can shrink, here from 2 to 1.
  clip->SetCurve("", "Transform", "m_LocalScale.x", AnimationCurve::Linear(0, 1, 1, 3));
  EXPECT_EQ(clip->Curves().size(), 1u);
  EXPECT_FLOAT_EQ(clip->Length(), 1);
  EXPECT_THROW(clip->SetCurve("", "Transform", "m_Nothing.x", AnimationCurve()),
               Base::ArgumentException);
  AnimationEvent b;
  b.time = 0.5f;
  b.functionName = "B";
  AnimationEvent a = b;
  a.time = 0.25f;
  a.functionName = "A";
  // Added out of order on purpose: B at 0.5 goes in before A at 0.25, and Events must still list
  // them by time.
  clip->AddEvent(b);
  clip->AddEvent(a);
  ASSERT_EQ(clip->Events().size(), 2u);
  EXPECT_EQ(clip->Events()[0].functionName, "A");
}

TEST_F(AnimationClipTest, BadClipDocumentsAreFormatErrors) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"curves": [{"type": "Transform", "property": "m_Nope.x", "keys": [[0, 1]]}]})",
       "no animatable property"},
      {R"({"curves": [{"type": "Transform", "property": "m_LocalScale.x", "keys": []}]})",
       "at least one key"},
      {R"({"curves": [{"type": "Transform", "property": "m_LocalScale.x",
                       "keys": [[1, 1], [0.5, 2]]}]})",
       "key times must increase"},
      {R"({"wrapMode": "Sometimes"})", "'wrapMode' must be"},
      {R"({"events": [{"time": 1}]})", "'function' is missing"},
      {R"({"length": -1})", "'length' must not be negative"}};
  // Each document breaks one rule and is paired with a fragment of the message it should cause.
  // Loading without an exception counts as a failure, and an exception of another type escapes the
  // catch and fails the test too.
  for (const auto& [document, message] : cases) {
    try {
      Clip(document);
      ADD_FAILURE() << document;
    } catch (const Base::FormatException& e) {
      EXPECT_NE(e.Message().find(message), std::string::npos) << e.Message();
      // rfind with position 0 can match only at the very start, so this checks that the message
      // opens with the clip's name.
      EXPECT_EQ(e.Message().rfind("clip 'Clip'", 0), 0u) << e.Message();
    }
  }
}

// Idle holds x at 0, Walk at 10; the trigger cross-fades in 0.5 s. A second layer moves y.
constexpr const char* kBlend = R"({
  "parameters": [{"name": "Go", "type": "Trigger"}],
  "clips": [
    {"name": "Idle", "length": 1, "wrapMode": "Loop", "curves": [
      {"type": "Transform", "property": "m_LocalPosition.x", "keys": [[0, 0], [1, 0]]}]},
    {"name": "Walk", "length": 1, "wrapMode": "Loop", "curves": [
      {"type": "Transform", "property": "m_LocalPosition.x", "keys": [[0, 10], [1, 10]]}]},
    {"name": "Bob", "length": 1, "curves": [
      {"type": "Transform", "property": "m_LocalPosition.y", "keys": [[0, 4], [1, 4]]}]}],
  "layers": [
    {"name": "Base Layer", "states": [
      {"name": "Idle", "motion": "Idle", "transitions": [
        {"to": "Walk", "duration": 0.5, "conditions": [{"mode": "If", "parameter": "Go"}]}]},
      {"name": "Walk", "motion": "Walk"}]},
    {"name": "Top", "defaultWeight": 0.5, "states": [{"name": "Bob", "motion": "Bob"}]}]})";

// Base layer x goes from 0 to 10 while the Top layer, at weight 0.5, pulls y towards 4. With
// nothing beneath it y blends from 0, giving 0.5 * 4 = 2, and at full weight it reaches 4.
TEST_F(AnimationClipTest, AnimatorWritesCurvesBlendingTransitionsAndLayers) {
  Ref<Animator> animator = MakeAnimator(Controller(kBlend));
  Ref<Transform> transform = animator->Transform();
  Step(1, 0.25f);
  EXPECT_FLOAT_EQ(transform->LocalPosition().x, 0);
  EXPECT_FLOAT_EQ(transform->LocalPosition().y, 2);  // half of the top layer over 0
  animator->SetTrigger("Go");
  // The first frame consumes the trigger and starts the fade at weight 0; the second moves it on
  // by 0.25 of its 0.5 seconds. Weight 0.5 between 0 and 10 gives x = 5, and one more frame
  // completes the fade.
  Step(2, 0.25f);  // halfway through the cross-fade
  EXPECT_NEAR(transform->LocalPosition().x, 5, 1e-4f);
  Step(1, 0.25f);
  EXPECT_NEAR(transform->LocalPosition().x, 10, 1e-4f);
  animator->SetLayerWeight(1, 1);
  Step(1, 0.25f);
  EXPECT_NEAR(transform->LocalPosition().y, 4, 1e-4f);
}

// A carriage on its track and a hook below it, each posed by a float parameter through a state
// of its own layer whose normalised time is that parameter; the base layer's clip calls back at
// its end.
constexpr const char* kPosed = R"({
  "parameters": [{"name": "Horizontal", "type": "Float"}, {"name": "Vertical", "type": "Float"}],
  "clips": [
    {"name": "Idle", "length": 0.5, "events": [{"time": 0.5, "function": "OnStart"}]},
    {"name": "Track", "length": 1, "curves": [
      {"path": "Carriage", "type": "Transform", "property": "m_LocalPosition.x",
       "keys": [[0, -5], [1, 5]]}]},
    {"name": "Hook", "length": 1, "curves": [
      {"path": "Carriage/Hook", "type": "Transform", "property": "m_LocalPosition.y",
       "keys": [[0, 0], [1, -4]]},
      {"path": "Carriage/Hook", "type": "Transform", "property": "m_LocalScale.y",
       "keys": [[0, 1], [1, 3]]}]}],
  "layers": [
    {"name": "Base Layer", "states": [{"name": "Idle", "motion": "Idle"}]},
    {"name": "Track", "defaultWeight": 1, "states": [
      {"name": "Track", "motion": "Track", "timeParameter": "Horizontal"}]},
    {"name": "Hook", "defaultWeight": 1, "states": [
      {"name": "Hook", "motion": "Hook", "timeParameter": "Vertical"}]}]})";

TEST_F(AnimationClipTest, AStateWithATimeParameterIsPosedByIt) {
  Ref<Animator> animator = MakeAnimator(Controller(kPosed));
  Ref<GameObject> carriage = CreateObject("Carriage", animator->Transform());
  Ref<GameObject> hook = CreateObject("Hook", carriage->Transform());
  animator->GameObject()->AddComponent<AnimationEventScript>();
  // The carriage and the hook were created after the animator got its controller, and the clips
  // address them by path, so the bindings are made again once the hierarchy stands.
  animator->Rebind();
  struct Pose {
    float horizontal, vertical, x, y, scale;
  };
  // Horizontal moves x by -5 + 10 * h; Vertical sets y to -4 * v and the scale to 1 + 2 * v. So
  // 0.25 and 0.5 give -2.5, -2 and 2. The values also go backwards between rows, which elapsed
  // time could not do. The last row leaves 0..1 on both sides and the pose stays at the nearest
  // end of the clip.
  const Pose poses[] = {{0, 0, -5, 0, 1}, {0.25f, 0, -2.5f, 0, 1}, {0.25f, 0.5f, -2.5f, -2, 2},
                        {1, 1, 5, -4, 3},  {0.5f, 0, 0, 0, 1},      {2, -1, 5, 0, 1}};
  for (const Pose& pose : poses) {
    animator->SetFloat("Horizontal", pose.horizontal);
    animator->SetFloat("Vertical", pose.vertical);
    Step(1, 0.1f);  // however long the frame, the parameters decide
    SCOPED_TRACE(::testing::Message() << pose.horizontal << " " << pose.vertical);
    EXPECT_NEAR(carriage->Transform()->LocalPosition().x, pose.x, 1e-4f);
    EXPECT_NEAR(hook->Transform()->LocalPosition().y, pose.y, 1e-4f);
    EXPECT_NEAR(hook->Transform()->LocalScale().y, pose.scale, 1e-4f);
  }
  // The pose was limited to the clip's end, yet the reported normalised time is the raw parameter
  // value, 2.
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(1).NormalizedTime(), 2);
  // Six frames of 0.1 add up to 0.6 seconds, past the event at 0.5, so the base layer's clip calls
  // back once while the other layers stand where their parameters put them.
  EXPECT_EQ(AnimationLog(), std::vector<std::string>{"OnStart"}) << "the base layer still plays";
}

TEST_F(AnimationClipTest, AClipNamesTheUiAndRenderComponentsProperties) {
  Ref<Animator> animator = MakeAnimator(Controller(R"({
    "clips": [{"name": "Fade", "length": 1, "curves": [
      {"path": "Sprite", "type": "SpriteRenderer", "property": "m_Color.a", "keys": [[0, 1], [1, 0]]},
      {"path": "Image", "type": "Image", "property": "m_Color.r", "keys": [[0, 1], [1, 0]]},
      {"path": "Image", "type": "Image", "property": "m_FillAmount", "keys": [[0, 0], [1, 1]]},
      {"path": "Group", "type": "CanvasGroup", "property": "m_Alpha", "keys": [[0, 1], [1, 0.5]]},
      {"path": "Sprite", "type": "SpriteRenderer", "property": "m_Enabled",
       "keys": [[0, 1], [0.5, 1], [0.6, 0], [1, 0]]}]}],
    "layers": [{"name": "Base Layer", "states": [{"name": "Fade", "motion": "Fade"}]}]})"));
  Ref<SpriteRenderer> sprite =
      CreateObject("Sprite", animator->Transform())->AddComponent<SpriteRenderer>();
  Ref<Image> image = CreateObject("Image", animator->Transform(), true)->AddComponent<Image>();
  Ref<CanvasGroup> group =
      CreateObject("Group", animator->Transform(), true)->AddComponent<CanvasGroup>();
  animator->Rebind();
  // At 0.25 the group's alpha is 1 - 0.25 * 0.5 = 0.875. Enabled is a flag driven by a float curve
  // whose drop lies between 0.5 and 0.6; the samples at 0.25 and 0.75 stay clear of that slope.
  Step(1, 0.25f);
  EXPECT_NEAR(sprite->Color().a, 0.75f, 1e-4f);
  EXPECT_NEAR(image->Color().r, 0.75f, 1e-4f);
  EXPECT_NEAR(image->FillAmount(), 0.25f, 1e-4f);
  EXPECT_NEAR(group->Alpha(), 0.875f, 1e-4f);
  EXPECT_TRUE(sprite->Enabled());
  Step(2, 0.25f);
  EXPECT_NEAR(sprite->Color().a, 0.25f, 1e-4f);
  EXPECT_FALSE(sprite->Enabled());
}

TEST_F(AnimationClipTest, PlayingClipsGiveClipTimesAndWeights) {
  Ref<Animator> animator = MakeAnimator(Controller(kBlend));
  ASSERT_EQ(animator->PlayingClips(0).size(), 1u);  // not started: where it will start
  EXPECT_EQ(animator->PlayingClips(0)[0].clip->Name(), "Idle");
  // A layer index beyond the controller's two layers yields an empty list, not an error.
  EXPECT_TRUE(animator->PlayingClips(5).empty());
  Step(1, 0.25f);
  animator->SetTrigger("Go");
  Step(2, 0.25f);
  auto clips = animator->PlayingClips(0);
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[0].clip->Name(), "Idle");
  // Idle has run for all three frames, 0.75 in total, while Walk began at 0 on the frame that took
  // the trigger and has advanced one frame since.
  EXPECT_FLOAT_EQ(clips[0].time, 0.75f);
  // The weights are not shares that add up to 1. The clip being left keeps weight 1 and the
  // incoming one carries the fade's progress, 0.5, as if laid over it.
  EXPECT_FLOAT_EQ(clips[0].weight, 1);
  EXPECT_EQ(clips[1].clip->Name(), "Walk");
  EXPECT_FLOAT_EQ(clips[1].time, 0.25f);
  EXPECT_FLOAT_EQ(clips[1].weight, 0.5f);
  // Counts the clips of the whole controller, so Bob from the second layer is included although
  // layer 0 does not play it.
  EXPECT_EQ(animator->RuntimeAnimatorController()->AnimationClips().size(), 3u);
}

// No Step is called here: the queries must answer from the pending Play request alone. The third
// argument of Play is a normalised time, and since Walk is 1 second long, 0.25 appears both as the
// clip time and as the normalised time.
TEST_F(AnimationClipTest, BeforeTheFirstUpdateAPendingPlayIsWhereTheLayerStarts) {
  Ref<Animator> animator = MakeAnimator(Controller(kBlend));
  animator->Play("Walk", 0, 0.25f);
  ASSERT_EQ(animator->PlayingClips(0).size(), 1u);
  EXPECT_EQ(animator->PlayingClips(0)[0].clip->Name(), "Walk");
  EXPECT_FLOAT_EQ(animator->PlayingClips(0)[0].time, 0.25f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.25f);
  // A later Play replaces the pending one completely. The 0.25 asked for with Walk must not carry
  // over to Idle.
  animator->Play("Idle");  // no time given: the start
  EXPECT_EQ(animator->PlayingClips(0)[0].clip->Name(), "Idle");
  EXPECT_EQ(animator->PlayingClips(0)[0].time, 0.0f);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.0f);
}

}  // namespace
}  // namespace Platform::Testing
