// A headless flight frame at full density: the run on a 4-lane scene with every lane of every
// pattern line filled (fragments, hazards, shields, boosts), the object pool warm from earlier
// patterns, a timed boost and a speed zone in force, and a background tile column; each frame
// the camera climbs, the run reports its distance and places the next pattern when it is due,
// and the objects the rocket picked up or passed go back to the pool.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/Extensions.h"
#include "base/reflection/Registry.h"
#include "framework/core/services/ServiceContainer.h"
#include "games/rocket/ZorbitFlightObjectsPatternConfig.h"
#include "games/rocket/ZorbitGameTypes.h"
#include "games/rocket/ZorbitSelectableLevel.h"
#include "games/rocket/flight/ZorbitFlightBoostComponent.h"
#include "games/rocket/flight/ZorbitFlightController.h"
#include "games/rocket/flight/ZorbitFlightRocketComponent.h"
#include "games/rocket/lanes/GameObjectVerticalTileGenerator.h"
#include "games/rocket/lanes/ZorbitConstantMovement.h"
#include "games/rocket/lanes/ZorbitFlightInformer.h"
#include "games/rocket/lanes/ZorbitFlightObjectComponent.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/CircleCollider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/physics/3d/BoxCollider.h"
#include "platform/physics/3d/Rigidbody.h"
#include "platform/render/Camera.h"
#include "shell/app/ui/ControllerFactory.h"

namespace {

using namespace Velmoor::App::Zorbit;
using Platform::Ref;

// Assembles a flight scene by hand, with no content loaded, and times engine ticks over it.
// FlightWorld wires an informer with a mover, a camera, a rocket, a collector and prefab
// templates, then hands it to the flight controller, which works from those fields. The mover
// carries the camera, the rocket and the collector together, so objects placed ahead meet the
// rocket first and the collector after it. Enough frames run in the constructor for patterns to
// have come and gone before timing starts.
constexpr float kFrame = 1.0f / 60.0f;
// Sets the length of the warm-up: two seconds of frames are run for each of these.
constexpr int kWarmPatterns = 12;

class FlightWorld {
 public:
  FlightWorld() {
    RegisterZorbitGameTypes(Base::Reflection::Registry::Global());
    templates = Platform::GameObject::Create("Templates");
    // The holder of all templates is switched off, so the originals under it stay out of play.
    templates->SetActive(false);
    flight = Platform::GameObject::Create("Flight")->AddComponent<ZorbitFlightInformer>();
    // Camera, planet holder, rocket and collector are all children of this mover, so they keep
    // their distances to one another however far the flight climbs.
    const auto mover = Child("Mover", flight->Transform())->AddComponent<ZorbitConstantMovement>();
    const auto camera = Child("Camera", mover->Transform())->AddComponent<Platform::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    camera->Transform()->SetLocalPosition({0.0f, 0.0f, -10.0f});
    const auto planet = Child("PlanetHolder", mover->Transform());
    planet->Transform()->SetLocalPosition({0.0f, 12.0f, 0.0f});
    rocket = Child("Rocket", mover->Transform())->AddComponent<ZorbitFlightRocketComponent>();
    // The rocket has a 2D and a 3D body. The circle is the collider handed to the boosts'
    // OnTriggerEnter2D below; the box added after it is of the same kind as the one Template gives
    // each object. Both bodies are kinematic, so the rocket's place comes from the mover and not
    // from forces.
    rocket->GameObject()->AddComponent<Platform::Rigidbody2D>()->SetBodyType(
        Platform::RigidbodyType2D::Kinematic);
    rocket->_collider2D = rocket->GameObject()->AddComponent<Platform::CircleCollider2D>();
    rocket->_collider2D->SetIsTrigger(true);
    // Its pick-up trigger: what lies on its lane is picked up.
    rocket->GameObject()->AddComponent<Platform::Rigidbody>()->SetIsKinematic(true);
    rocket->GameObject()->AddComponent<Platform::BoxCollider>()->SetIsTrigger(true);
    flight->GameCamera = camera;
    flight->CameraMover = mover;
    flight->Rocket = rocket;
    flight->RocketTransform = rocket->Transform();
    flight->PlanetHolder = planet;

    // Behind the rocket: whatever it passed goes back to the pool.
    const auto collector = Child("Collector", mover->Transform());
    // With an orthographic size of 5 as half the view's height, the view ends 5 below the mover.
    // The collector's box, one unit high around -7, covers -7.5 to -6.5, so objects are out of
    // sight before they are taken.
    collector->Transform()->SetLocalPosition({0.0f, -7.0f, 0.0f});
    collector->AddComponent<Platform::Rigidbody>()->SetIsKinematic(true);
    const auto catcher = collector->AddComponent<Platform::BoxCollider>();
    catcher->SetIsTrigger(true);
    // Reaches 10 to each side, to catch objects on the outer lanes as well.
    catcher->SetSize({20.0f, 1.0f, 10.0f});
    flight->ObjectsCollector = collector->AddComponent<ZorbitFlightObjectCollectorComponent>();

    flight->ShieldPrefab = Template("Shield", FlightObjectType::Shield);
    flight->MeteorStylesPrefabs = {{{Template("Meteor", FlightObjectType::Meteor)}}};
    flight->SmallRocksStylesPrefabs = {{{Template("Rocks", FlightObjectType::SmallRocks)}}};
    flight->SatellitePartsStylesPrefabs = {{{Template("Parts", FlightObjectType::SatelliteParts)}}};
    flight->SunWindBoost = {{Template("Wind", FlightObjectType::SunWindBoost)}};
    flight->SuperRocketBoost = {{Template("Super", FlightObjectType::SuperRocketBoost)}};
    flight->DustCloudBoost = {{Template("Dust", FlightObjectType::DustCloudBoost)}};
    flight->BlackHoleBoost = {{Template("Hole", FlightObjectType::BlackHoleBoost)}};
    // Of the boost templates only this one gets a speed component; the others carry just their
    // object type and trigger.
    flight->SunWindBoost.Prefabs[0]->GameObject()->AddComponent<SpeedModifierBoostComponent>();

    // Every line fills every lane; a pattern every 6 units.
    const auto pattern =
        Platform::ScriptableObject::CreateInstance<ZorbitFlightObjectsPatternConfig>();
    // Each string names four lanes split by hyphens, so one pattern asks for 4 x 4 = 16 objects.
    // The four distances of 1.5 add up to the 6 units, and NextPatternDistance of 0 adds no gap.
    pattern->Lines = {{1.5f, "f-m-s-r"}, {1.5f, "p-f-W-m"}, {1.5f, "D-r-f-s"}, {1.5f, "m-p-m-f"}};
    pattern->Chance = 1.0f;
    pattern->NextPatternDistance = 0.0f;
    flight->ObjectPatterns = {pattern};
    // The same pattern is both the only one to choose from and the default, so the density does
    // not depend on which of the two the run takes.
    flight->DefaultPattern = pattern;

    // The background: a column of tiles two units high.
    const auto background = Child("Background", flight->Transform());
    flight->BackgroundHolder = background;
    const auto tiles =
        Child("Tiles", background->Transform())->AddComponent<GameObjectVerticalTileGenerator>();
    tiles->TileSize = {10.0f, 2.0f};
    tiles->ExtraTiles = 2;
    // The tile originals hang under the switched-off holder, like the other templates.
    tiles->Tiles = {Child("Stars", templates->Transform()), Child("Dust", templates->Transform())};

    level = Platform::ScriptableObject::CreateInstance<ZorbitSelectableLevel>();
    // The fragment comes from the level and not from the informer, so it is set here, apart from
    // the other prefabs.
    level->_object = Template("Fragment", FlightObjectType::Fact)->GameObject();
    ZorbitSelectableLevel::Mission mission;
    mission.FactsCount = 1000;  // never won while measured
    mission.FragmentsCount = 1000;
    level->_missions = {mission};

    run = Velmoor::App::ControllerFactory::Create<ZorbitFlightController>(flight);
    // Initialize comes before Init, and both come after the informer's fields are filled, because
    // the controller is created on that informer.
    run->Initialize();
    run->Init({}, level, 0, false);

    // Boosts in force: a timed boost (long) and a speed zone the rocket stays in.
    const auto wind = Child("WindBoost", flight->Transform());
    wind->AddComponent<ZorbitFlightObjectComponent>()->ObjectType = FlightObjectType::SunWindBoost;
    const auto timed = wind->AddComponent<SpeedModifierBoostComponent>();
    timed->_modifier = 0.5f;
    // Taken as seconds, this lasts for 60 million frames of 1/60, so the boost does not run out
    // during a measurement.
    timed->_duration = 1.0e6f;
    // The trigger is called directly, so the boost takes hold now, whatever the physics would make
    // of the two positions.
    timed->OnTriggerEnter2D(rocket->_collider2D);
    const auto dust = Child("DustZone", flight->Transform());
    dust->AddComponent<ZorbitFlightObjectComponent>()->ObjectType =
        FlightObjectType::DustCloudBoost;
    const auto zone = dust->AddComponent<SpeedModifierColliderBoostComponent>();
    zone->_modifier = -0.25f;
    // No exit call follows, which leaves the zone in force next to the timed boost: a modifier of
    // -0.25 beside one of 0.5.
    zone->OnTriggerEnter2D(rocket->_collider2D);

    // Warm the pool: patterns placed and passed.
    for (int i = 0; i < kWarmPatterns * 60 * 2; ++i) engine.Tick(kFrame);
  }

  ~FlightWorld() {
    // The run is destroyed and released while the engine and the informer it was created on are
    // still there.
    run->Destroy();
    run.reset();
    using Quarn::Service::ServiceContainer;
    if (ServiceContainer::GetLayerSafe(ServiceContainer::PermanentLayerId))
      ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  }

  // The parent is set without keeping the world position, so a new object lands at its parent's
  // origin until a caller moves it.
  Ref<Platform::GameObject> Child(const char* name, const Ref<Platform::Transform>& parent) {
    const auto object = Platform::GameObject::Create(name);
    object->Transform()->SetParent(parent, false);
    return object;
  }

  Ref<ZorbitFlightObjectComponent> Template(const char* name, FlightObjectType kind) {
    const auto object =
        Child(name, templates->Transform())->AddComponent<ZorbitFlightObjectComponent>();
    object->ObjectType = kind;
    object->GameObject()->AddComponent<Platform::BoxCollider>()->SetIsTrigger(true);
    return object;
  }

  std::filesystem::path folder = std::filesystem::temp_directory_path() / "funvale-flight-bench";
  // Declared before every reference to a scene object, so it is ready when the constructor body
  // starts and is destroyed after those references.
  Platform::Engine engine{{.persistentDataPath = folder,
                           .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  Ref<Platform::GameObject> templates;
  Ref<ZorbitFlightInformer> flight;
  Ref<ZorbitFlightRocketComponent> rocket;
  Ref<ZorbitSelectableLevel> level;
  std::shared_ptr<ZorbitFlightController> run;
};

void BM_FlightFrameFullDensity(benchmark::State& state) {
  FlightWorld world;
  for (auto _ : state) world.engine.Tick(kFrame);
  // Counted after the timed loop: the objects of all lines still listed by the informer, beside
  // the number waiting in the pool. Together they show whether the run really was dense and
  // reusing objects.
  std::size_t inPlay = 0;
  for (const auto& line : world.flight->GeneratedLines()) inPlay += line->Objects.size();
  state.counters["objects_in_play"] = static_cast<double>(inPlay);
  state.counters["pooled"] = static_cast<double>(world.flight->ObjectsPool().size());
}
BENCHMARK(BM_FlightFrameFullDensity)->Unit(benchmark::kMicrosecond);

}  // namespace
