// The melt-ice activity on a play field built here: a sun at (0, 3) whose ray points down at
// angle 0, and frozen items with their areas, bodies, ice (a "Heat" float, heat and boom effects)
// and speaker buttons. Swings are the ray's pointer events at world points (the kit's context has
// no camera), and once screen points through a camera. Covered: the turn per unit and its limits
// (also through the camera); heating in steps of 0.02 up to the 51st, kept heat, the first
// listed item under the ray, a direct switch and heating on after a freed item; a wrong item
// (mistake, word and remark, hint after 3 s), the target (others hidden, completion 6 s later); the
// hint and its ghost ray; a field without its parts or its one target.

#include "edition/english/melt_ice/MarwenMeltIceActivity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "tests/edition/english/EnglishTapFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using namespace Activities::MeltIce;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;
using Velmoor::Lib::Util::SimpleDraggableBehaviour;

struct FrozenSpec {
  std::string name;
  std::string target;
  Vector2 at;
};

class MarwenMeltIceActivityTest : public EnglishTapTest {
 protected:
  // The bee straight below the sun, the apple (the answer) at 30 degrees, the cat at -30.
  const std::vector<FrozenSpec> items = {
      {"Bee", "B", {0, -1}}, {"Apple", "A", {2, -0.46f}}, {"Cat", "C", {-2, -0.46f}}};

  Ref<Platform::Animator> IceAnimator(const Ref<GameObject>& object) {
    const nlohmann::json document = {
        {"parameters", {{{"name", "Heat"}, {"type", "Float"}}}},
        {"clips", {{{"name", "Idle"}, {"length", 1}}}},
        {"layers",
         {{{"name", "Base Layer"}, {"states", {{{"name", "Idle"}, {"motion", "Idle"}}}}}}}};
    const auto animator = object->AddComponent<Platform::Animator>();
    animator->SetRuntimeAnimatorController(
        Platform::AnimatorController::FromJson(document, object->Name()));
    return animator;
  }
  Ref<Platform::ParticleSystem> Effect(const std::string& name, const Ref<GameObject>& parent) {
    const auto effect = CreateWith<Platform::ParticleSystem>(name, parent->Transform());
    effect->Main().playOnAwake = false;
    effect->Stop(true, Platform::ParticleSystemStopBehavior::StopEmittingAndClear);
    return effect;
  }
  Ref<GameObject> Field(const std::vector<FrozenSpec>& specs) {
    const Ref<GameObject> root = CreateObject("Field");
    const auto hierarchy = root->AddComponent<MarwenMeltIceHierarchy>();
    const Ref<GameObject> commonObject = CreateObject("Common", root->Transform());
    const auto common = commonObject->AddComponent<MarwenMeltIceCommonHierarchy>();
    hierarchy->Common = common;
    common->TutorialHand = CreateObject("Hand", root->Transform());
    common->AudioSource = commonObject->AddComponent<Platform::AudioSource>();
    common->AudioSource->SetClip(clip);
    common->AudioSource->SetLoop(true);
    common->HeroWithSign = Hero<MarwenHeroWithSignHierarchy>("Lumo", commonObject->Transform());
    const auto sun = Hero<MarwenMeltIceSunHierarchy>("Sun", commonObject->Transform());
    sun->Transform()->SetPosition(Vector3(0, 3, 0));
    sun->HeatingAudioSource = sun->GameObject()->AddComponent<Platform::AudioSource>();
    sun->HeatingAudioSource->SetVolume(0.5f);
    common->Sun = sun;
    const Ref<GameObject> rayObject = CreateObject("Ray", sun->Transform());
    const auto ray = rayObject->AddComponent<MarwenMeltIceRayHierarchy>();
    ray->RayTransform = rayObject->Transform();
    ray->SpriteRenderer = rayObject->AddComponent<Platform::SpriteRenderer>();
    ray->ParticleSystem = rayObject->AddComponent<Platform::ParticleSystem>();
    const Ref<GameObject> handle = CreateObject("Handle", rayObject->Transform());
    ray->SimpleDraggableBehaviour = handle->AddComponent<SimpleDraggableBehaviour>();
    sun->RayHierarchy = ray;
    for (const FrozenSpec& spec : specs) {
      const Ref<GameObject> object = CreateObject(spec.name, root->Transform());
      object->Transform()->SetPosition(Vector3(spec.at.x, spec.at.y, 0));
      const auto item = object->AddComponent<MarwenMeltIceItemHierarchy>();
      item->Target = spec.target;
      const Ref<GameObject> body = CreateObject("Body", object->Transform());
      item->BodyTransform = body->Transform();
      item->Body = AnimatorWith(body, {"Action"});
      const Ref<GameObject> iceObject = CreateObject("Ice", object->Transform());
      const auto ice = iceObject->AddComponent<MarwenMeltIceIceHierarchy>();
      ice->Ice = IceAnimator(iceObject);
      ice->HeatPs = Effect("HeatPs", iceObject);
      ice->BoomPs = Effect("BoomPs", iceObject);
      item->Ice = ice;
      const auto area = object->AddComponent<Platform::BoxCollider2D>();
      area->SetSize(Vector2(1, 1));
      item->Area = area;
      item->SpeakerButtonHierarchy = SpeakerButton(spec.name, object->Transform());
      hierarchy->Items.push_back(item);
    }
    return root;
  }
  // A field at a path of its own for each template a test makes (the pack keeps the first).
  Ref<MarwenMeltIceActivity> Activity(const Ref<GameObject>& field,
                                      const std::string& path = FieldPath) {
    commonPack->Put(path, field);
    const auto activity = Platform::Object::CreateAsset<MarwenMeltIceActivity>();
    activity->Id = "english_paint_1_4_melt_ice";
    activity->MaxMistakes = 5;
    activity->Target = "A";
    activity->EnvironmentPrefab = Quarn::Engine::AssetReference<GameObject>(RoomPath);
    activity->ObjectPrefabs = {Quarn::Engine::AssetReference<GameObject>(path)};
    return activity;
  }
  void Start(const Ref<GameObject>& field, const std::string& path = FieldPath) {
    const auto activity = Activity(field, path);
    std::vector<std::string> words;
    for (const auto& hierarchy : field->GetComponent<MarwenMeltIceHierarchy>()->Items)
      words.push_back(hierarchy->GameObject()->Name());
    Run(activity, words);
    ASSERT_TRUE(State());
    Step();
  }
  std::shared_ptr<MarwenMeltIceActivityState> State() {
    return std::dynamic_pointer_cast<MarwenMeltIceActivityState>(activityState);
  }
  MarwenMeltIceController& Controller() { return *State()->Controller(); }
  MarwenMeltIceSunController& Sun() { return *Controller().Sun(); }
  MarwenMeltIceItemController& Item(int index) {
    return *Controller().Items()[static_cast<std::size_t>(index)];
  }
  Ref<SimpleDraggableBehaviour> Ray() {
    return Controller().Hierarchy()->Common->Sun->RayHierarchy->SimpleDraggableBehaviour;
  }
  static void Raise(SimpleDraggableBehaviour::PointerEvent& event, float x) {
    Platform::PointerEventData data{Ref<Platform::EventSystem>()};
    data.SetPosition(Vector2(x, 0));
    event.Raise(data);
  }
  // A press, a drag by `units` to the right and a release.
  void Swing(float units) {
    Raise(Ray()->PointerDown, 0);
    Raise(Ray()->Drag, units);
    Raise(Ray()->PointerUp, units);
  }
  bool HeatPlaying(int index) { return Item(index).Hierarchy()->Ice->HeatPs->IsEmitting(); }
  float IceHeat(int index) { return Item(index).Hierarchy()->Ice->Ice->GetFloat("Heat"); }
};

TEST_F(MarwenMeltIceActivityTest, HorizontalDragsTurnTheRayTenDegreesAUnitWithinSixty) {
  Start(Field(items));
  struct Case {
    float units;
    float angle;
  };
  Raise(Ray()->PointerDown, 0);
  float x = 0;
  // From straight down to the left a little each frame, and back.
  for (int frame = 0; frame < 76; ++frame) Raise(Ray()->Drag, x -= 0.05f);
  EXPECT_NEAR(Sun().Angle(), -38.0f, 1e-2f);
  for (int frame = 0; frame < 76; ++frame) Raise(Ray()->Drag, x += 0.05f);
  EXPECT_NEAR(Sun().Angle(), 0.0f, 1e-2f);
  // 3 units right, 4 more (held at 60), 13 left (held at -60), 2 right; vertical moves count not.
  for (const Case& c : {Case{3, 30}, Case{4, 60}, Case{-13, -60}, Case{2, -40}}) {
    x += c.units;
    Raise(Ray()->Drag, x);
    EXPECT_NEAR(Sun().Angle(), c.angle, 1e-3f) << x;
  }
  // A finger moving a little each frame adds up the same, either way.
  for (const float step : {0.05f, -0.05f}) {
    const float start = Sun().Angle();
    for (int frame = 0; frame < 76; ++frame) {
      x += step;
      Raise(Ray()->Drag, x);
    }
    EXPECT_NEAR(Sun().Angle(), start + step * 760.0f, 1e-2f) << step;
  }
  Raise(Ray()->PointerUp, x);
  Raise(Ray()->EndDrag, x + 5);
  Raise(Ray()->Drag, x + 5);
  EXPECT_NEAR(Sun().Angle(), -40, 1e-3f) << "after the release a drag turns nothing";
}

TEST_F(MarwenMeltIceActivityTest, ScreenSwingsTurnTheRayThroughTheEditionCameraEitherWay) {
  // As in the app: the pointer's screen points become world points through the edition's camera
  // (orthographic, 5 units half height, at z -10, away from the origin).
  const Ref<Platform::Camera> camera = CreateWith<Platform::Camera>("MarwenCamera");
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5.0f);
  camera->Transform()->SetPosition(Vector3(20, 0, -10));
  provider->SetCamera(camera);
  Start(Field(items));
  auto raise = [&](SimpleDraggableBehaviour::PointerEvent& event, float x) {
    const Vector3 at = camera->WorldToScreenPoint(Vector3(20 + x, 1.5f, 0));
    Platform::PointerEventData data{Ref<Platform::EventSystem>()};
    data.SetPosition(Vector2(at.x, at.y));
    event.Raise(data);
  };
  struct Case {
    float units;  // finger movement to the right since the last row, a unit a frame
    float angle;
  };
  float x = 0;
  for (const auto& swing :
       {std::vector<Case>{{3, 30}, {4, 60}}, std::vector<Case>{{-3, 30}, {-10, -60}, {2, -40}}}) {
    raise(Ray()->PointerDown, x);
    for (const Case& c : swing) {
      const float step = c.units > 0 ? 1.0f : -1.0f;
      for (float moved = 0; std::abs(moved) < std::abs(c.units); moved += step)
        raise(Ray()->Drag, x += step);
      EXPECT_NEAR(Sun().Angle(), c.angle, 0.05f) << x;
    }
    raise(Ray()->PointerUp, x);
  }
}

TEST_F(MarwenMeltIceActivityTest, AnItemFreesOnTheFiftyFirstStepAfterTwoPointFiftyFiveSeconds) {
  // In single precision fifty steps of 0.02 stay below 1.
  float heat = 0.0f;
  for (int i = 0; i < 50; ++i) heat += MarwenMeltIceSunController::HeatStep;
  EXPECT_LT(heat, 1.0f);
  {
    Start(Field(items));
    Swing(0);  // onto the bee
    EXPECT_EQ(Sun().HeatedItem(), &Item(0));
    int steps = 0;
    while (!Item(0).IsCompleted() && steps < 100) {
      Sun().ProcessHeat();
      ++steps;
    }
    EXPECT_EQ(steps, 51);
    EXPECT_FLOAT_EQ(IceHeat(0), 1.0f);
    context->StateMachine().Stop();
    context->Dispose();
    Step();
  }
  Start(Field(items));
  Swing(0);
  EXPECT_TRUE(HeatPlaying(0));
  EXPECT_TRUE(Logged("Start heating"));
  StepSeconds(2.45f);
  EXPECT_FALSE(Item(0).IsCompleted());
  EXPECT_NEAR(IceHeat(0), 0.98f, 0.021f);
  StepSeconds(0.2f);
  EXPECT_TRUE(Item(0).IsCompleted());
}

TEST_F(MarwenMeltIceActivityTest, HeatIsKeptWhenTheRaySwingsAwayAndGoesOnWhenItComesBack) {
  Start(Field(items));
  const auto source = Controller().Hierarchy()->Common->Sun->HeatingAudioSource;
  const auto melting = Controller().Hierarchy()->Common->AudioSource;
  EXPECT_FLOAT_EQ(source->Volume(), 0.05f) << "idle at a tenth of the base volume";
  Swing(0);
  EXPECT_TRUE(melting->IsPlaying());
  StepSeconds(1.0f);
  EXPECT_NEAR(Item(0).HeatValue(), 0.4f, 0.021f);
  EXPECT_NEAR(source->Volume(), 0.15f, 1e-3f) << "heating at three tenths";
  Swing(-5);  // to -50 degrees: nothing there
  EXPECT_EQ(Sun().HeatedItem(), nullptr);
  EXPECT_FALSE(HeatPlaying(0));
  EXPECT_FALSE(melting->IsPlaying());
  EXPECT_TRUE(Logged("Stop heating"));
  const float kept = Item(0).HeatValue();
  StepSeconds(3.0f);
  EXPECT_FLOAT_EQ(Item(0).HeatValue(), kept);
  EXPECT_NEAR(source->Volume(), 0.05f, 1e-3f);
  Swing(5);  // back to 0
  StepSeconds(1.4f);
  EXPECT_FALSE(Item(0).IsCompleted());
  StepSeconds(0.25f);
  EXPECT_TRUE(Item(0).IsCompleted()) << "1.5 s more after the kept 0.4";
}

TEST_F(MarwenMeltIceActivityTest, TheFirstListedItemInTheRayHeatsAndADirectSwitchMovesTheEffect) {
  // A second bee further down the same line, listed first.
  std::vector<FrozenSpec> specs = items;
  specs.insert(specs.begin(), FrozenSpec{"FarBee", "B", {0, -3}});
  Start(Field(specs));
  Swing(0);
  EXPECT_EQ(Sun().HeatedItem(), &Item(0));
  EXPECT_TRUE(HeatPlaying(0));
  EXPECT_FALSE(HeatPlaying(1));
  StepSeconds(0.5f);
  // Straight on to the cat: the loop runs on, the heat effect follows.
  Raise(Ray()->PointerDown, 0);
  Raise(Ray()->Drag, -3);
  EXPECT_EQ(Sun().HeatedItem(), &Item(3));
  EXPECT_TRUE(Sun().IsHeating());
  EXPECT_FALSE(HeatPlaying(0));
  EXPECT_TRUE(HeatPlaying(3));
  const float far = Item(0).HeatValue();
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(Item(0).HeatValue(), far);
  EXPECT_NEAR(Item(3).HeatValue(), 0.2f, 0.021f);
}

TEST_F(MarwenMeltIceActivityTest, AWrongItemCostsAMistakeAndTheNextItemInTheRayHeatsOn) {
  // The apple (the answer) behind the bee on the ray's line at 0 degrees.
  Start(Field({{"Bee", "B", {0, -1}}, {"Apple", "A", {0, -3}}}));
  Swing(0);
  StepSeconds(2.6f);
  ASSERT_TRUE(Item(0).IsCompleted());
  EXPECT_EQ(Controller().Mistakes, 1);
  EXPECT_TRUE(Said(WordPath("Bee")));
  EXPECT_TRUE(Said(Wrong1));
  EXPECT_TRUE(HeatPlaying(1)) << "heating goes on with the apple";
  EXPECT_EQ(Sun().HeatedItem(), &Item(1));
  EXPECT_TRUE(Item(0).Hierarchy()->Ice->BoomPs->IsPlaying());
  const auto hint =
      std::dynamic_pointer_cast<MarwenRotateTutorialController>(Controller().Tutorial());
  ASSERT_TRUE(hint);
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(Item(0).Hierarchy()->BodyTransform->LocalScale().x, 0.0f);
  EXPECT_FALSE(Sun().IsInRay(Item(0)) && !Item(0).IsCompleted());
  StepSeconds(2.4f);
  EXPECT_TRUE(Item(1).IsCompleted()) << "2.55 s on the apple without another swing";
  EXPECT_EQ(Controller().Mistakes, 1);
  EXPECT_EQ(readies, 1);
}

TEST_F(MarwenMeltIceActivityTest, TheHintShowsAfterThreeSecondsFromAWrongItem) {
  Start(Field(items));
  Swing(0);
  StepSeconds(2.6f);
  ASSERT_TRUE(Item(0).IsCompleted());
  const auto hint =
      std::dynamic_pointer_cast<MarwenRotateTutorialController>(Controller().Tutorial());
  ASSERT_TRUE(hint);
  StepSeconds(2.8f);
  EXPECT_FALSE(hint->TutorialHand());
  StepSeconds(0.4f);
  ASSERT_TRUE(hint->TutorialHand());
  // It starts at the ray's point 4 units below the sun; its ghost ray takes no presses.
  const Vector3 hand = hint->TutorialHand()->Transform()->Position();
  EXPECT_NEAR(hand.x, 0.0f, 1e-3f);
  EXPECT_NEAR(hand.y, -1.0f, 1e-3f);
  ASSERT_TRUE(hint->UnderlineObject());
  EXPECT_EQ(hint->UnderlineObject()->Name(), "RayCopy");
  EXPECT_TRUE(hint->UnderlineObject()->GetComponentsInChildren<SimpleDraggableBehaviour>().empty());
}

TEST_F(MarwenMeltIceActivityTest, FreeingTheTargetHidesTheOthersAndCompletesSixSecondsLater) {
  Start(Field(items));
  Swing(3);  // onto the apple
  EXPECT_EQ(Sun().HeatedItem(), &Item(1));
  StepSeconds(2.6f);
  ASSERT_TRUE(Item(1).IsCompleted());
  EXPECT_TRUE(Fired(Item(1).Hierarchy()->Body, "Action"));
  EXPECT_EQ(readies, 1);
  EXPECT_EQ(Controller().Mistakes, 0);
  EXPECT_FALSE(Controller().Tutorial());
  EXPECT_TRUE(Controller().IsAllCompleted());
  EXPECT_FALSE(Controller().Hierarchy()->Common->AudioSource->IsPlaying());
  StepSeconds(0.4f);
  for (int i : {0, 2}) {
    EXPECT_FALSE(Item(i).IsCompleted());
    EXPECT_FLOAT_EQ(Item(i).Hierarchy()->BodyTransform->LocalScale().x, 0.0f) << i;
    EXPECT_FLOAT_EQ(Item(i).Hierarchy()->Ice->Transform()->LocalScale().x, 0.0f) << i;
  }
  StepSeconds(5.3f);  // 5.75 s after the apple was freed
  EXPECT_TRUE(results.empty());
  StepSeconds(0.4f);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].Successful);
}

TEST_F(MarwenMeltIceActivityTest, TheHintPointsAtAnyFrozenItem) {
  std::vector<bool> pointedAt(items.size(), false);
  for (int seed = 0; seed < 12; ++seed) {
    Platform::Random::InitState(seed);
    Start(Field(items));
    const auto hint =
        std::dynamic_pointer_cast<MarwenRotateTutorialController>(Controller().Tutorial());
    ASSERT_TRUE(hint);
    StepSeconds(6.2f + 0.5f + 2.05f);  // delay, showing, the move
    ASSERT_TRUE(hint->TutorialHand());
    const Vector3 hand = hint->TutorialHand()->Transform()->Position();
    for (std::size_t i = 0; i < items.size(); ++i)
      if (std::abs(hand.x - items[i].at.x) < 0.05f && std::abs(hand.y - items[i].at.y) < 0.05f)
        pointedAt[i] = true;
    context->StateMachine().Stop();
    context->Dispose();
    Step();
  }
  EXPECT_EQ(pointedAt, std::vector<bool>(items.size(), true));
}

TEST_F(MarwenMeltIceActivityTest, AFieldWithoutItsRayFailsItsStart) {
  const Ref<GameObject> noRay = Field(items);
  noRay->GetComponent<MarwenMeltIceHierarchy>()->Common->Sun->RayHierarchy = {};
  const auto activity = Activity(noRay);
  context = std::make_shared<LevelMarwenStateContext>(provider, MakeLevel({activity}));
  const auto failing = context->MarwenActivityStateFactory().CreateState(activity);
  try {
    failing->Start();
    ADD_FAILURE() << "started";
  } catch (const Base::InvalidOperationException& error) {
    EXPECT_NE(error.Message().find("on its ray"), std::string::npos) << error.Message();
  }
  failing->Dispose();
}

TEST_F(MarwenMeltIceActivityTest, AFieldWithoutExactlyOneTargetOnlyOffersThePass) {
  for (const char* target : {"B", "A"}) {  // no apple, two apples
    SCOPED_TRACE(target);
    Start(Field({{"Bee", target, {0, -1}}, {"Cat", target, {2, -0.46f}}}),
          std::string(FieldPath) + target);
    EXPECT_TRUE(Logged("english_paint_1_4_melt_ice has "));
    EXPECT_EQ(readies, 1);
    EXPECT_TRUE(Sun().IsDragDisabled());
    EXPECT_FALSE(Controller().Tutorial());
    Swing(0);
    StepSeconds(3.0f);
    EXPECT_FALSE(Item(0).IsCompleted()) << "the ray does not turn or heat";
    context->StateMachine().Stop();
    context->Dispose();
    Step();
    readies = 0;
  }
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
