/*
 * Lets a test drive a real flight controller step by step, without waiting for the rocket to
 * travel or collide. SetUp builds the scene and the level, and Start creates the controller on
 * them. From then on FlyTo and Pick call the controller's handlers directly, and Placed and
 * LinePatterns read the result back from the scene's generated lines. Tests change patterns and
 * missions between SetUp and Start. A derived fixture calls the base SetUp before its own, as it
 * builds on the objects made there.
 */
#pragma once
// A flight run on a flight scene built in code: the scene on "Flight" with its camera mover
// "Mover" carrying the camera, the planet holder (12 units ahead) and the rocket (with its 2D
// shape on a kinematic body); one small template per object kind under an inactive holder; a
// level with one mission of 2 facts of 10 fragments and no fact clips (a fact then ends at
// once). Patterns are made with Pattern(); the run is started with Start().

#include <memory>
#include <string>
#include <vector>

#include "base/reflection/Registry.h"
#include "framework/engine/sound/AudioClipSound.h"
#include "games/rocket/ZorbitFlightObjectsPatternConfig.h"
#include "games/rocket/ZorbitGameTypes.h"
#include "games/rocket/ZorbitSelectableLevel.h"
#include "games/rocket/flight/ZorbitFlightController.h"
#include "games/rocket/flight/ZorbitFlightRocketComponent.h"
#include "games/rocket/lanes/ZorbitConstantMovement.h"
#include "games/rocket/lanes/ZorbitFlightInformer.h"
#include "games/rocket/lanes/ZorbitFlightObjectComponent.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/CircleCollider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/physics/3d/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/testing/EngineTest.h"
#include "shell/app/ui/ControllerFactory.h"

namespace Velmoor::App::Zorbit::Testing {

using Platform::Ref;
using PatternRef = Ref<ZorbitFlightObjectsPatternConfig>;

class FlightRunTest : public Platform::Testing::EngineTest {
 public:
  // Runs once per suite. A derived fixture that declares its own SetUpTestSuite hides this one and
  // has to call it, or the game types are not registered for its suite.
  static void SetUpTestSuite() { RegisterZorbitGameTypes(Base::Reflection::Registry::Global()); }

 protected:
  static constexpr float kPlanetAhead = 12.0f;

  // Parents are created before their children: the flight, then the mover, then what the mover
  // carries. The patterns and the level come last and can be replaced by a test until Start.
  void SetUp() override {
    EngineTest::SetUp();
    templates = CreateObject("Templates");
    // Templates below an inactive parent are not active in the scene, so they take no part in the
    // flight themselves.
    templates->SetActive(false);
    flight = CreateWith<ZorbitFlightInformer>("Flight");
    mover = CreateWith<ZorbitConstantMovement>("Mover", flight->Transform());
    camera = CreateWith<Platform::Camera>("Camera", mover->Transform());
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    camera->Transform()->SetLocalPosition({0.0f, 0.0f, -10.0f});
    planetHolder = CreateObject("PlanetHolder", mover->Transform());
    planetHolder->Transform()->SetLocalPosition({0.0f, kPlanetAhead, 0.0f});
    rocket = CreateWith<ZorbitFlightRocketComponent>("Rocket", mover->Transform());
    rocket->GameObject()->AddComponent<Platform::Rigidbody2D>()->SetBodyType(
        Platform::RigidbodyType2D::Kinematic);
    rocketShape = rocket->GameObject()->AddComponent<Platform::CircleCollider2D>();
    rocketShape->SetIsTrigger(true);
    rocket->_collider2D = rocketShape;
    flight->GameCamera = camera;
    flight->CameraMover = mover;
    flight->Rocket = rocket;
    flight->RocketTransform = rocket->Transform();
    flight->PlanetHolder = planetHolder;

    flight->ShieldPrefab = Template("Shield", FlightObjectType::Shield);
    // One style with one prefab leaves a single possible outcome when a prefab is chosen, so tests
    // need not script that choice.
    flight->MeteorStylesPrefabs = {{{Template("Meteor", FlightObjectType::Meteor)}}};
    flight->SmallRocksStylesPrefabs = {{{Template("Rocks", FlightObjectType::SmallRocks)}}};
    flight->SatellitePartsStylesPrefabs = {{{Template("Parts", FlightObjectType::SatelliteParts)}}};
    flight->SunWindBoost = {{Template("Wind", FlightObjectType::SunWindBoost)}};
    flight->SuperRocketBoost = {{Template("Super", FlightObjectType::SuperRocketBoost)}};
    flight->DustCloudBoost = {{Template("Dust", FlightObjectType::DustCloudBoost)}};
    flight->BlackHoleBoost = {{Template("Hole", FlightObjectType::BlackHoleBoost)}};
    flight->DefaultPattern = Pattern("Default", {{2.0f, "f-f-f-f"}}, 0, 0, 1.0f, 4.0f);
    flight->TutorialPattern = Pattern("Tutorial", {{2.0f, "s-s-s-s"}}, 0, 0, 1.0f, 4.0f);

    level = Platform::ScriptableObject::CreateInstance<ZorbitSelectableLevel>();
    // Fragments have the kind Fact, so a test collects one with Pick(FlightObjectType::Fact).
    level->_object = Template("Fragment", FlightObjectType::Fact)->GameObject();
    level->_skinName = "moon";
    level->_missions = {ZorbitSelectableLevel::Mission{}};
  }

  // The run is destroyed while the scene still exists, before the engine's own teardown. A test
  // that destroys the run itself must also reset the pointer, or Destroy is called a second time
  // here.
  void TearDown() override {
    if (run) run->Destroy();
    run.reset();
    EngineTest::TearDown();
  }

  Ref<ZorbitFlightObjectComponent> Template(const char* name, FlightObjectType kind) {
    Ref<ZorbitFlightObjectComponent> object =
        CreateWith<ZorbitFlightObjectComponent>(name, templates->Transform());
    object->ObjectType = kind;
    object->GameObject()->AddComponent<Platform::BoxCollider>()->SetIsTrigger(true);
    return object;
  }

  // Each line is a distance and a text with a letter for each object, such as "f-f-f-f" for four
  // fragments. The defaults give a pattern without priority that is open from distance 0 with
  // chance 1.
  PatternRef Pattern(const std::string& name,
                     std::vector<ZorbitFlightObjectsPatternConfig::Line> lines,
                     std::int32_t priority = 0, std::int32_t activate = 0, float chance = 1.0f,
                     float nextPattern = 4.0f) {
    PatternRef pattern =
        Platform::ScriptableObject::CreateInstance<ZorbitFlightObjectsPatternConfig>();
    pattern->SetName(name);
    pattern->Lines = std::move(lines);
    pattern->Priority = priority;
    pattern->ActivateDistance = activate;
    pattern->Chance = chance;
    pattern->NextPatternDistance = nextPattern;
    return pattern;
  }

  Ref<Quarn::Sound::Sound> MakeSound(const std::string& name, float seconds = 4.0f) {
    const auto sound = Platform::ScriptableObject::CreateInstance<Quarn::Sound::AudioClipSound>();
    sound->SetName(name);
    // The clip is mono at 8000 samples a second, so 0.5 s becomes 4000 samples. Timing tests rely
    // on this length, and the cast drops any fraction of a sample.
    sound->Data.Clip = Platform::AudioClip::Create(name, static_cast<int>(8000 * seconds), 1, 8000);
    return sound;
  }

  // Call it once per test, after the patterns and the level are ready: a second call would replace
  // the run without destroying the first. The callbacks are set before Init, so a win or close
  // reported from there on is counted.
  void Start(bool tutorial = false, std::int32_t missionIndex = 0) {
    run = ControllerFactory::Create<ZorbitFlightController>(flight);
    run->Initialize();
    run->OnWinAction = [this] { ++wins; };
    run->OnCloseClickedAction = [this] { ++closes; };
    run->Init({}, level, missionIndex, tutorial);
  }

  // The flown distance the scene reports, as if the rocket had climbed that far.
  void FlyTo(float distance) {
    // Only the height changes and x stays, so the rocket keeps its lane. The handler gets the
    // distance directly, so new lines can be there when the call returns, without stepping a
    // frame. The mover itself stays where it is.
    rocket->Transform()->SetPosition({rocket->Transform()->Position().x, distance, 0.0f});
    run->OnRocketChangeDistanceHandler(distance);
  }

  // The objects of every generated line, by the text of their kind and world y.
  std::vector<std::pair<FlightObjectType, float>> Placed() const {
    // Goes line by line in the order of generation. Unlike Pick it also counts objects that are
    // already hiding.
    std::vector<std::pair<FlightObjectType, float>> placed;
    for (const auto& line : flight->GeneratedLines())
      for (const auto& object : line->Objects)
        placed.emplace_back(object->ObjectType, object->Transform()->Position().y);
    return placed;
  }

  // Has one entry per line and not per pattern, so a pattern of two lines appears twice.
  std::vector<PatternRef> LinePatterns() const {
    std::vector<PatternRef> patterns;
    for (const auto& line : flight->GeneratedLines()) patterns.push_back(line->PatternConfig);
    return patterns;
  }

  // Picks the first placed object of the kind, as the rocket touching it does.
  bool Pick(FlightObjectType kind) {
    // Hiding objects are skipped, so repeated calls take one object after another. The pickup can
    // clear all lines, as the last fragment of a mission does, so the search returns at once and
    // does not go on over a changed list. False means that nothing of the kind is left and the
    // test has to fly further.
    for (const auto& line : flight->GeneratedLines())
      for (const auto& object : line->Objects)
        if (object->ObjectType == kind && !object->IsHiding()) {
          run->CommandObjectPickedUp(object->GameObject());
          return true;
        }
    return false;
  }

  Ref<Platform::GameObject> templates;
  Ref<ZorbitFlightInformer> flight;
  Ref<ZorbitConstantMovement> mover;
  Ref<Platform::Camera> camera;
  Ref<Platform::GameObject> planetHolder;
  Ref<ZorbitFlightRocketComponent> rocket;
  Ref<Platform::CircleCollider2D> rocketShape;
  Ref<ZorbitSelectableLevel> level;
  // Null until Start, and again after a test resets it, which is why TearDown checks it.
  std::shared_ptr<ZorbitFlightController> run;
  // Both counters are raised only by the callbacks set in Start, so a test can check that a win or
  // a close came once or not at all.
  int wins = 0;
  int closes = 0;
};

}  // namespace Velmoor::App::Zorbit::Testing
