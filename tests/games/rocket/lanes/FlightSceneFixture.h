/*
 * Builds, before each test, a small flight that runs without any scene file and hands it to the
 * tests through protected members. SetUp wires camera, mover and rocket into the flight and then
 * fills its template lists; lanes and styles do not exist until a test calls PrepareLanes. Tests
 * that change counts or template lists therefore do so between the two. The fixed values set here,
 * such as the rocket's depth and the template scale, return as expected numbers in the tests.
 */
#pragma once
// A flight scene built in code: the scene component on "Flight", its camera mover "Mover"
// carrying the camera and the rocket, and one small template per object kind (a box with a 3D
// collider) kept under an inactive holder, two meteor styles among them.

#include <map>
#include <vector>

#include "base/reflection/Registry.h"
#include "games/rocket/ZorbitGameTypes.h"
#include "games/rocket/lanes/ZorbitConstantMovement.h"
#include "games/rocket/lanes/ZorbitFlightInformer.h"
#include "games/rocket/lanes/ZorbitFlightObjectComponent.h"
#include "games/rocket/lanes/ZorbitObjectFXComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/testing/EngineTest.h"

namespace Velmoor::App::Zorbit::Testing {

class FlightSceneTest : public Platform::Testing::EngineTest {
 public:
  // gtest calls this once for each suite, and derived fixtures inherit it, so a process that runs
  // several suites registers the same types in the global registry more than once.
  static void SetUpTestSuite() { RegisterZorbitGameTypes(Base::Reflection::Registry::Global()); }

 protected:
  void SetUp() override {
    EngineTest::SetUp();
    templates = CreateObject("Templates");
    // The holder is switched off before any template is put under it, so the templates are never
    // active in the scene, while their own active flags stay on.
    templates->SetActive(false);
    flight = CreateWith<ZorbitFlightInformer>("Flight");
    Platform::Ref<Platform::Transform> root = flight->Transform();
    mover = CreateWith<ZorbitConstantMovement>("Mover", root);
    camera = CreateWith<Platform::Camera>("Camera", mover->Transform());
    camera->SetOrthographic(true);
    // The orthographic size is half the view's height, so 5 shows 10 units from bottom to top.
    camera->SetOrthographicSize(5.0f);
    rocket = CreateObject("Rocket", mover->Transform())->Transform();
    // Placed objects are expected at this depth of 2, and pick-up effects one unit nearer, at 1;
    // changing it breaks those checks.
    rocket->SetLocalPosition({0.0f, 0.0f, 2.0f});
    flight->GameCamera = camera;
    flight->CameraMover = mover;
    flight->RocketTransform = rocket;

    flight->ShieldPrefab = Template("Shield", FlightObjectType::Shield);
    // The outer list holds styles and the inner one the templates of a style. A has two templates
    // and B one, so a scripted style draw of 1 selects B and leaves only MeteorB1 to place.
    flight->MeteorStylesPrefabs = {{{Template("MeteorA1", FlightObjectType::Meteor),
                                     Template("MeteorA2", FlightObjectType::Meteor)}},
                                   {{Template("MeteorB1", FlightObjectType::Meteor)}}};
    flight->SmallRocksStylesPrefabs = {{{Template("Rocks", FlightObjectType::SmallRocks)}}};
    flight->SatellitePartsStylesPrefabs = {{{Template("Parts", FlightObjectType::SatelliteParts)}}};
    flight->SunWindBoost = {{Template("Wind", FlightObjectType::SunWindBoost)}};
    flight->SuperRocketBoost = {{Template("Super", FlightObjectType::SuperRocketBoost)}};
    flight->DustCloudBoost = {{Template("Dust", FlightObjectType::DustCloudBoost)}};
    flight->BlackHoleBoost = {{Template("Hole", FlightObjectType::BlackHoleBoost)}};
    fact = Template("Fact", FlightObjectType::Fact);
    flight->MeteorFXPrefab = Effect("MeteorFx");
    flight->FactFXPrefab = Effect("FactFx");
  }

  // Lanes and styles as the scene's set-up makes them, without the level and the rocket.
  void PrepareLanes() {
    // The start lane that InitLines returns is dropped, so the rocket is not moved; a test that
    // needs it on a lane calls MoveToCurrentLine itself. Count and delta are read at this call,
    // and their defaults give lanes at -1.5, -0.5, 0.5 and 1.5.
    flight->InitLines();
    flight->InitFactsGenerator(fact);
  }

  Platform::Ref<ZorbitFlightObjectComponent> Template(const char* name, FlightObjectType kind) {
    Platform::Ref<ZorbitFlightObjectComponent> object =
        CreateWith<ZorbitFlightObjectComponent>(name, templates->Transform());
    object->ObjectType = kind;
    object->GameObject()->AddComponent<Platform::BoxCollider>()->SetIsTrigger(true);
    // The scale differs from the usual 1, so a test that expects 0.5 fails when an object is shown
    // at unit size.
    object->Transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    return object;
  }

  Platform::Ref<ZorbitObjectFXComponent> Effect(const char* name) {
    return CreateWith<ZorbitObjectFXComponent>(name, templates->Transform());
  }

  // Every object of every generated line, by kind.
  std::map<FlightObjectType, int> KindsInLines() const {
    // Kinds that were not placed get no entry rather than a zero, so an expected map lists only
    // the kinds that are there.
    std::map<FlightObjectType, int> kinds;
    for (const auto& line : flight->GeneratedLines())
      for (const auto& object : line->Objects) ++kinds[object->ObjectType];
    return kinds;
  }

  Platform::Ref<Platform::GameObject> templates;
  Platform::Ref<ZorbitFlightInformer> flight;
  Platform::Ref<ZorbitConstantMovement> mover;
  Platform::Ref<Platform::Camera> camera;
  Platform::Ref<Platform::Transform> rocket;
  // The fact template reaches the flight only through InitFactsGenerator, so it is kept here for
  // PrepareLanes.
  Platform::Ref<ZorbitFlightObjectComponent> fact;
};

}  // namespace Velmoor::App::Zorbit::Testing
