// The shipped flight scene (tools/rocket/lanes_content.py writes it): its template with every
// reference the scene needs, one template per object kind, the planets' fragments, patterns the
// lanes can read, and a set-up on the real asset manager that puts the rocket on its lane.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "games/rocket/ZorbitConfig.h"
#include "games/rocket/ZorbitFlightObjectsPatternConfig.h"
#include "games/rocket/ZorbitSelectableLevel.h"
#include "games/rocket/flight/ZorbitFlightController.h"
#include "games/rocket/flight/ZorbitFlightRocketComponent.h"
#include "games/rocket/lanes/GameObjectVerticalTileGenerator.h"
#include "games/rocket/lanes/ZorbitConstantMovement.h"
#include "games/rocket/lanes/ZorbitFlightInformer.h"
#include "games/rocket/lanes/ZorbitFlightObjectComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "tests/games/rocket/ShippedContentTest.h"

namespace Velmoor::App::Zorbit {
namespace {

using Platform::Ref;

class FlightContentTest : public Testing::ShippedContentTest {
 protected:
  void SetUp() override {
    ShippedContentTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(config->FlightInformer());
    scene = config->FlightInformer()->GetComponent<ZorbitFlightInformer>();
    ASSERT_TRUE(scene);
  }

  // Every pattern a flight may read: the scene's, the tutorial and default ones, the missions'.
  std::vector<Ref<ZorbitFlightObjectsPatternConfig>> AllPatterns() const {
    std::vector<Ref<ZorbitFlightObjectsPatternConfig>> all = scene->ObjectPatterns;
    all.push_back(scene->TutorialPattern);
    all.push_back(scene->DefaultPattern);
    for (const auto& level : config->Levels())
      for (const auto& mission : level->Missions())
        all.insert(all.end(), mission.ObjectsPatterns.begin(), mission.ObjectsPatterns.end());
    return all;
  }

  Ref<ZorbitFlightInformer> scene;
};

TEST_F(FlightContentTest, TheSceneTemplateHoldsItsCameraMoverRocketHoldersAndSounds) {
  EXPECT_TRUE(scene->GameCamera && scene->GameCamera->Orthographic());
  EXPECT_TRUE(scene->CameraMover && scene->Rocket && scene->RocketTransform);
  EXPECT_EQ(scene->Rocket->Transform(), scene->RocketTransform);
  EXPECT_TRUE(scene->Rocket->Collider2D() && scene->Rocket->Shield);
  EXPECT_TRUE(scene->BackgroundHolder && scene->PlanetHolder && scene->ObjectsCollector);
  EXPECT_GT(scene->PlanetHolder->Transform()->Position().y,
            scene->GameCamera->Transform()->Position().y + scene->GameCamera->OrthographicSize())
      << "new lines start beyond the top of the view";
  EXPECT_TRUE(scene->MeteorFXPrefab && scene->FactFXPrefab);
  EXPECT_TRUE(scene->WinSound && scene->HitSound && scene->ShiedSound && scene->ShiedHitSound &&
              scene->BoostSound);
  EXPECT_TRUE(scene->TutorialLetsGo && scene->TutorialMoveLeftAndRight && scene->TutorialBeCareful);
  EXPECT_FALSE(scene->BonusTutorialTips.empty());
  for (const auto& tip : scene->BonusTutorialTips) EXPECT_TRUE(tip.TutorialTipSound);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(FlightContentTest, EveryTemplateIsOfTheKindItIsUsedFor) {
  using T = FlightObjectType;
  std::vector<std::pair<T, Ref<ZorbitFlightObjectComponent>>> uses = {
      {T::Shield, scene->ShieldPrefab}};
  auto add = [&uses](T kind, const FlightObjectStyle& style) {
    EXPECT_FALSE(style.Prefabs.empty()) << FlightObjectTypeName(kind);
    for (const auto& prefab : style.Prefabs) uses.emplace_back(kind, prefab);
  };
  for (const auto* styles : {&scene->MeteorStylesPrefabs, &scene->SmallRocksStylesPrefabs,
                             &scene->SatellitePartsStylesPrefabs}) {
    EXPECT_FALSE(styles->empty());
    for (const auto& style : *styles)
      add(styles == &scene->MeteorStylesPrefabs       ? T::Meteor
          : styles == &scene->SmallRocksStylesPrefabs ? T::SmallRocks
                                                      : T::SatelliteParts,
          style);
  }
  add(T::SunWindBoost, scene->SunWindBoost);
  add(T::SuperRocketBoost, scene->SuperRocketBoost);
  add(T::DustCloudBoost, scene->DustCloudBoost);
  add(T::BlackHoleBoost, scene->BlackHoleBoost);
  for (const auto& level : config->Levels()) {
    ASSERT_TRUE(level->Object()) << level->Name();
    uses.emplace_back(T::Fact, level->Object()->GetComponent<ZorbitFlightObjectComponent>());
    EXPECT_TRUE(level->Planet()) << level->Name();
  }
  for (const auto& [kind, prefab] : uses) {
    ASSERT_TRUE(prefab) << FlightObjectTypeName(kind);
    EXPECT_EQ(prefab->ObjectType, kind) << prefab->GameObject()->Name();
    // Every one has its 3D trigger: the rocket picks up all but the zones and black holes
    // (which act on its 2D shape), and the collector takes each one the rocket passed.
    EXPECT_TRUE(prefab->Collider()) << prefab->GameObject()->Name();
  }
}

TEST_F(FlightContentTest, PatternLinesUseTheLanesVocabularyAndBlackHolesHaveAnExit) {
  const std::set<std::string> vocabulary = {"f", "m", "s", "r", "p", "W", "R", "D", "B", " ", ""};
  std::vector<Ref<ZorbitFlightObjectsPatternConfig>> withHoles;
  for (const auto& pattern : AllPatterns()) {
    ASSERT_TRUE(pattern);
    ASSERT_FALSE(pattern->Lines.empty()) << pattern->Name();
    bool hole = false;
    for (const auto& line : pattern->Lines) {
      std::vector<std::string> tokens(1);
      for (char c : line.Objects) {
        if (c == '-')
          tokens.emplace_back();
        else
          tokens.back() += c;
      }
      EXPECT_LE(tokens.size(), static_cast<std::size_t>(scene->LinesCount)) << line.Objects;
      for (const auto& token : tokens) EXPECT_TRUE(vocabulary.contains(token)) << line.Objects;
      hole = hole || line.Objects.find('B') != std::string::npos;
    }
    if (hole && std::find(withHoles.begin(), withHoles.end(), pattern) == withHoles.end())
      withHoles.push_back(pattern);
  }
  // A black hole jumps into another pattern with a black-hole line.
  EXPECT_NE(withHoles.size(), 1u);
  // The tutorial is the first pattern only, and it ends when a second one comes: its rows of
  // fragments bring part of the first mission's fragments, never all.
  int rows = 0;
  for (const auto& line : scene->TutorialPattern->Lines) rows += line.Objects == "f-f-f-f";
  const auto& first = config->Levels().at(0)->Missions().at(0);
  EXPECT_GT(rows, 0);
  EXPECT_LT(rows, first.FactsCount * first.FragmentsCount);
}

TEST_F(FlightContentTest, TheSceneSetsUpForAPlanetWithTheRocketOnItsLane) {
  const Ref<ZorbitSelectableLevel> moon = config->Levels().at(0);
  const Ref<Platform::GameObject> clone = Platform::Object::Instantiate(config->FlightInformer());
  const Ref<ZorbitFlightInformer> flight = clone->GetComponent<ZorbitFlightInformer>();
  std::vector<float> reports;
  flight->Init({}, moon, [&reports](float distance) { reports.push_back(distance); });
  EXPECT_EQ(flight->CurrentRocketLineIndex(), scene->LinesCount / 2);
  EXPECT_FLOAT_EQ(flight->RocketTransform->Position().x,
                  flight->LinesXPositions()[static_cast<std::size_t>(scene->LinesCount / 2)]);
  EXPECT_EQ(flight->PlanetHolder->Transform()->ChildCount(), 1);
  for (const auto& column :
       flight->BackgroundHolder->GetComponentsInChildren<GameObjectVerticalTileGenerator>())
    EXPECT_FALSE(column->CurrentTiles().empty()) << column->GameObject()->Name();
  EXPECT_FLOAT_EQ(flight->CameraMover->Speed()->Value(), flight->CameraSpeed);

  const Ref<Platform::Transform> stars = flight->BackgroundHolder->Transform()->Find("Stars");
  ASSERT_TRUE(stars);
  const float starsY = stars->Position().y;
  const float cameraY = flight->GameCamera->Transform()->Position().y;
  StepSeconds(1.0f);
  ASSERT_FALSE(reports.empty());
  EXPECT_NEAR(reports.back(), flight->CameraSpeed, 0.1f);
  // The star layer is bound to the flight's camera: it follows 0.6 of the climb.
  EXPECT_NEAR(stars->Position().y - starsY,
              0.6f * (flight->GameCamera->Transform()->Position().y - cameraY), 0.02f);
  const float x = flight->GetScreenLinesPositions()[0];
  EXPECT_LT(x, flight->GetScreenLinesPositions()[1]);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(FlightContentTest, TheRocketTouchesWhatIsOnItsLaneAndTheCollectorTakesWhatItPassed) {
  const Ref<Platform::GameObject> clone = Platform::Object::Instantiate(config->FlightInformer());
  const Ref<ZorbitFlightInformer> flight = clone->GetComponent<ZorbitFlightInformer>();
  flight->Init({}, config->Levels().at(0), {});
  std::vector<Ref<Platform::GameObject>> touched;
  flight->Rocket->OnObjectPickedUpAction = [&touched](Ref<Platform::GameObject> target) {
    touched.push_back(target);
  };
  flight->GenerateLine({}, "f-f-f-f", true, flight->PlanetHolder->Transform()->Position().y, 0.0f);
  const std::vector<Ref<ZorbitFlightObjectComponent>> placed =
      flight->GeneratedLines().at(0)->Objects;
  ASSERT_EQ(placed.size(), 4u);
  StepSeconds(6.0f);
  const Ref<ZorbitFlightObjectComponent> onLane =
      placed[static_cast<std::size_t>(flight->CurrentRocketLineIndex())];
  ASSERT_EQ(touched.size(), 1u);
  EXPECT_EQ(touched[0], onLane->GameObject());
  // Nobody frees the touched one here (the flight run does): it too goes on to the collector.
  EXPECT_EQ(flight->ObjectsPool().size(), 4u);
  EXPECT_TRUE(flight->GeneratedLines().at(0)->Objects.empty());
  EXPECT_TRUE(ExpectNoErrors());
}

// The shipped speed zone and black hole are met by the collector like every other object the
// rocket passed, so they leave their lines and go back to the pool.
TEST_F(FlightContentTest, SpeedZonesAndBlackHolesThatThePlayerPassedAreCollected) {
  const Ref<Platform::GameObject> clone = Platform::Object::Instantiate(config->FlightInformer());
  const Ref<ZorbitFlightInformer> flight = clone->GetComponent<ZorbitFlightInformer>();
  flight->Init({}, config->Levels().at(0), {});
  flight->Rocket->OnObjectPickedUpAction = [](Ref<Platform::GameObject>) {};
  // Away from the rocket's lane, which the line tokens leave empty.
  const std::string lane = std::to_string(flight->CurrentRocketLineIndex());
  const std::string line = flight->CurrentRocketLineIndex() < 2 ? " - - -D" : "D- - - ";
  const std::string holes = flight->CurrentRocketLineIndex() < 2 ? " - - -B" : "B- - - ";
  const float y = flight->PlanetHolder->Transform()->Position().y;
  flight->GenerateLine({}, line, false, y, 0.0f);
  flight->GenerateLine({}, holes, false, y + 1.5f, 0.0f);
  ASSERT_EQ(flight->GeneratedLines().size(), 2u);
  const auto zone = flight->GeneratedLines().at(0)->Objects.at(0);
  const auto hole = flight->GeneratedLines().at(1)->Objects.at(0);
  EXPECT_EQ(zone->ObjectType, FlightObjectType::DustCloudBoost);
  EXPECT_EQ(hole->ObjectType, FlightObjectType::BlackHoleBoost);
  StepSeconds(8.0f);
  EXPECT_FALSE(flight->GetLineForObject(zone)) << "the passed speed zone was collected";
  EXPECT_FALSE(flight->GetLineForObject(hole)) << "the passed black hole was collected";
  EXPECT_EQ(flight->ObjectsPool().size(), 2u) << lane;
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(FlightContentTest, TheWinEndsWithItsSoundAndNotAtAllOnceEverythingStopped) {
  LoadEntry();  // the sound player
  auto start = [this] {
    const Ref<ZorbitFlightInformer> flight = Platform::Object::Instantiate(config->FlightInformer())
                                                 ->GetComponent<ZorbitFlightInformer>();
    flight->Init({}, config->Levels().at(0), {});
    return flight;
  };
  const Ref<ZorbitFlightInformer> won = start();
  int ended = 0;
  won->Win([&ended] { ++ended; });
  StepSeconds(0.5f);
  EXPECT_EQ(ended, 0);
  EXPECT_GT(won->RocketTransform->LocalPosition().y, 0.5f);  // flying off
  StepSeconds(1.5f);                                         // the win sound is 1.2 s
  EXPECT_EQ(ended, 1);

  const Ref<ZorbitFlightInformer> left = start();
  int leftEnded = 0;
  left->Win([&leftEnded] { ++leftEnded; });
  Step();
  left->StopEverything();
  StepSeconds(2.0f);
  EXPECT_EQ(leftEnded, 0);
  EXPECT_EQ(left->CameraMover->Speed()->Initial(), 0.0f);
}

// The shake settles the camera on its parent's origin, so that is where the camera looks from.
TEST_F(FlightContentTest, AfterAShakeTheCameraLooksFromWhereItDidBefore) {
  const Ref<ZorbitFlightInformer> flight =
      Platform::Object::Instantiate(config->FlightInformer())->GetComponent<ZorbitFlightInformer>();
  flight->Init({}, config->Levels().at(0), {});
  const auto camera = flight->GameCamera->Transform();
  const auto above = [&] { return camera->Position() - flight->RocketTransform->Position(); };
  const Platform::Vector3 before = above();
  flight->ShakeCamera();
  StepSeconds(1.5f);
  EXPECT_NEAR((above() - before).Magnitude(), 0.0f, 1e-3f);
}

// The first flight, as the screen flow starts it but without its window: the tutorial pattern's
// rows of fragments and the patterns after it bring the rocket the first mission's fragments
// whatever the steering, and the tutorial ends on the way.
TEST_F(FlightContentTest, TheTutorialFlightIsWonWithoutSteering) {
  LoadEntry();
  const Ref<ZorbitFlightInformer> flight =
      Platform::Object::Instantiate(config->FlightInformer())->GetComponent<ZorbitFlightInformer>();
  auto run = std::make_shared<ZorbitFlightController>(flight);
  run->Initialize();
  int won = 0;
  run->OnWinAction = [&won] { ++won; };
  run->Init({}, config->Levels().at(0), 0, true);
  for (int second = 0; second < 30 && won == 0; ++second) StepSeconds(1.0f);
  EXPECT_EQ(won, 1);
  EXPECT_EQ(run->CurrentFactCounts(), run->FactsCount());
  EXPECT_FALSE(run->IsTutorial());
  run->Destroy();
  Step();
}

// A later mission (black holes among its patterns, facts told between fragments) steered by
// nobody still reaches its count: every pattern brings rows of fragments.
TEST_F(FlightContentTest, ALaterMissionIsWonWithoutSteeringThroughItsBlackHoles) {
  LoadEntry();
  const Ref<ZorbitFlightInformer> flight =
      Platform::Object::Instantiate(config->FlightInformer())->GetComponent<ZorbitFlightInformer>();
  auto run = std::make_shared<ZorbitFlightController>(flight);
  run->Initialize();
  int won = 0;
  run->OnWinAction = [&won] { ++won; };
  run->Init({}, config->Levels().at(0), 1, false);
  bool pulledIn = false;
  for (int halves = 0; halves < 480 && won == 0; ++halves) {
    StepSeconds(0.5f);
    const auto parent = flight->RocketTransform->Parent();
    pulledIn = pulledIn || (parent && parent->GameObject()->Name() == "BlackHole helper");
  }
  EXPECT_EQ(won, 1) << run->CurrentFactCounts() << " facts, " << run->CurrentFragmentsCount();
  EXPECT_TRUE(pulledIn) << "the rocket's own lane leads into the first black hole";
  // It came out of the other pattern's black hole, on that one's lane.
  EXPECT_EQ(flight->CurrentRocketLineIndex(), 1);
  run->Destroy();
  Step();
}

}  // namespace
}  // namespace Velmoor::App::Zorbit
