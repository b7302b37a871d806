// The chemistry laboratory of a completed element with three instruments, the battery (its
// needle, two lamp layers and the sparks of three wires), the burner (plate and flame, the
// element heating) and the teleport: a headless frame while the carousel slides on every
// 40th frame (the leaving and arriving moves with their distance fade, the focus calls), each
// instrument's own sound following its slider and each element's sound its focus. The objects are
// made by hand; the element templates come from an asset provider of the bench's own.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/Extensions.h"
#include "app/Modules.h"
#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/assets/AssetReference.h"
#include "framework/engine/assets/IAssetProviderService.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "games/chemistry/ChemistryLevel.h"
#include "games/chemistry/flow/ChemistryGameController.h"
#include "games/chemistry/flow/ChemistryRootInformer.h"
#include "games/chemistry/lab/ChemistryBattery.h"
#include "games/chemistry/lab/ChemistryBurner.h"
#include "games/chemistry/lab/ChemistryLabInformer.h"
#include "games/chemistry/lab/ChemistryTeleport.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/app/widgets/small/BlendableVolumeChanger.h"

namespace {

using namespace Velmoor::App::Chemistry;
using Platform::Ref;

// Assembles a laboratory by hand, lets the game's controller and root open it, then times engine
// ticks with a carousel step at a fixed interval. The world's constructor does the wiring in
// order: asset service, level, templates, instruments, and the controller last, since opening the
// laboratory uses everything before it. The element templates are tied to the level by path
// strings, which the level's references and the provider's map must spell alike. Slides are
// triggered by calling the click handler directly, with no input system involved.
constexpr float kLabFrame = 1.0f / 60.0f;
// At 60 frames a second this is a slide every 40 / 60 = 0.67 seconds of game time.
constexpr int kLabSlideEvery = 40;
// The level's id, the completed list and the call to Init must agree on this number, or the root
// would be asked for an element that is not in the list.
constexpr std::int32_t kLabElement = 29;

// The position is set after parenting and is local, so it counts from the parent. A null parent
// leaves the object at the top level.
Ref<Platform::GameObject> LabChild(const std::string& name, const Ref<Platform::Transform>& parent,
                                   Platform::Vector3 at = {}) {
  auto object = Platform::GameObject::Create(name, true);
  if (parent) object->Transform()->SetParent(parent, false);
  object->Transform()->SetLocalPosition(at);
  return object;
}

Ref<Platform::SpriteRenderer> LabSprite(const std::string& name,
                                        const Ref<Platform::Transform>& parent) {
  return LabChild(name, parent)->AddComponent<Platform::SpriteRenderer>();
}

// A sound with its blend factors, as the instruments' and elements' sounds carry them.
Ref<Platform::AudioSource> LabSound(const std::string& name,
                                    const Ref<Platform::Transform>& parent) {
  auto object = LabChild(name, parent);
  auto source = object->AddComponent<Platform::AudioSource>();
  // Sits on the same object as the source and is added after it, so the source is already there
  // when the component arrives.
  object->AddComponent<Velmoor::App::BlendableVolumeChanger>();
  return source;
}

// An element template, inactive until the instrument clones it into its slot: a body and its
// sound.
Ref<Platform::GameObject> LabElementTemplate(const std::string& name) {
  auto element = Platform::GameObject::Create(name, true);
  LabSprite("Body", element->Transform());
  LabSound("Sound", element->Transform());
  // Switched off last, once both children are attached. Just the root's own flag changes; the
  // children keep theirs.
  element->SetActive(false);
  return element;
}

// The element templates by path, in place of the content bundles.
class LabBenchAssets final : public Quarn::Service::ServiceBase,
                             public virtual Quarn::Engine::IAssetProviderService {
 public:
  // Keyed by the full project path, as the level's references spell it. It has to be filled before
  // the root opens the laboratory.
  std::unordered_map<std::string, Ref<Platform::Object>> Assets;

  Ref<Platform::Object> Get(const Quarn::Engine::AssetReference<>& reference) override {
    return GetFromPath(reference.Path(), nullptr);
  }
  Ref<Platform::Object> GetAsset(Quarn::Engine::AssetReference<>& reference,
                                 const Base::Reflection::Type* type) override {
    return GetFromPath(reference.Path(), type);
  }
  Ref<Platform::Object> GetAssetOrNull(Quarn::Engine::AssetReference<>& reference,
                                       const Base::Reflection::Type* type) override {
    return GetFromPath(reference.Path(), type);
  }
  // The requested type is ignored: whatever is stored under the path comes back, and an unknown
  // path gives null. The view is copied to a string because the map is keyed by strings.
  Ref<Platform::Object> GetFromPath(std::string_view path, const Base::Reflection::Type*) override {
    const auto found = Assets.find(std::string(path));
    return found == Assets.end() ? nullptr : found->second;
  }
};

void RegisterLabBenchTypes() {
  ::App::RegisterModules();
  auto& registry = Base::Reflection::Registry::Global();
  // The world may be built many times in one process, but the module can be added to the global
  // registry just once.
  if (registry.FindModule("Velmoor.Bench.ChemistryLab") != nullptr) return;
  auto m = registry.AddModule(
      {.fullName = "Velmoor.Bench.ChemistryLab", .references = {"Base", "Platform", "Quarn"}});
  m.Class<LabBenchAssets>("Velmoor.Bench.ChemistryLab.LabBenchAssets")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<Quarn::Engine::IAssetProviderService>()
      .DefaultConstructor();
}

// Builds the parts the three instruments have in common: the element slot, the sound and the
// collider. Lamps, flame and button are specific to one type, so the caller adds them afterwards,
// still before the root is initialised.
template <class T>
Ref<T> LabInstrument(const std::string& name, const Ref<Platform::Transform>& laboratory) {
  auto object = LabChild(name, laboratory);
  auto instrument = object->AddComponent<T>();
  instrument->ElementRoot = LabChild("Element", object->Transform());
  instrument->InstrumentAudioSource = LabSound("Sound", object->Transform());
  // The collider belongs to the instrument's own object, not to a child, so it moves with the
  // slider.
  instrument->BoxCollider2D = object->AddComponent<Platform::BoxCollider2D>();
  instrument->BoxCollider2D->SetSize({4.0f, 1.0f});
  return instrument;
}

struct LabWorld {
  LabWorld() {
    using Quarn::Service::ServiceContainer;
    // In place before any instrument is made, so that the paths below can be resolved once the
    // laboratory opens.
    assets = ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                                   std::make_shared<LabBenchAssets>());
    level = Platform::ScriptableObject::CreateInstance<ChemistryLevel>();
    level->_id = kLabElement;
    level->_index = 1;
    level->ShortTableName = "Cu";
    level->LevelSettings.BatteryEnabled = true;
    // The name "InBattery" becomes the key "Assets/Bench/InBattery.prefab", letter for letter the
    // path given to the battery's reference below. A mismatch would make the provider return null
    // for that element.
    for (const char* name : {"InBattery", "InBurner", "InTeleport"})
      assets->Assets[std::string("Assets/Bench/") + name + ".prefab"] = LabElementTemplate(name);
    auto& settings = level->LevelSettings;
    settings.ElementInBatteryReference =
        ChemistryLevelSettings::ObjectReference("Assets/Bench/InBattery.prefab");
    settings.ElementInBurnerReference =
        ChemistryLevelSettings::ObjectReference("Assets/Bench/InBurner.prefab");
    settings.ElementInTeleportReference =
        ChemistryLevelSettings::ObjectReference("Assets/Bench/InTeleport.prefab");

    auto scene = Platform::GameObject::Create("ChemistryScene");
    root = scene->AddComponent<ChemistryRootInformer>();
    root->_chemistryCamera = LabChild("ChemistryCamera", scene->Transform(), {0, 0, -10})
                                 ->AddComponent<Platform::Camera>();
    auto laboratory = LabChild("Laboratory", scene->Transform());
    lab = laboratory->AddComponent<ChemistryLabInformer>();
    lab->_prevInstrument = LabChild("Prev", laboratory->Transform())
                               ->AddComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
    lab->_nextInstrument = LabChild("Next", laboratory->Transform())
                               ->AddComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
    // The root reaches the laboratory through this field, so it must be set before Init.
    root->_labInformer = lab;

    battery = LabInstrument<ChemistryBattery>("Battery", laboratory->Transform());
    battery->_lampMain = LabSprite("Lamp", battery->Transform());
    // The two glow layers hang under the main lamp and therefore follow its transform.
    battery->_lamps = {LabSprite("Glow0", battery->_lampMain->Transform()),
                       LabSprite("Glow1", battery->_lampMain->Transform())};
    battery->_batteryArrow = LabChild("Needle", battery->Transform())->Transform();
    battery->_batteryArrowShadow = LabChild("Shadow", battery->Transform())->Transform();
    auto wires = LabChild("Wires", battery->Transform());
    // Added before its wires exist, so it cannot have collected their line renderers at this
    // moment; the three children follow below.
    wires->AddComponent<VoltageAnimation>();
    for (int i = 0; i < 3; ++i)
      LabChild("Wire" + std::to_string(i), wires->Transform())
          ->AddComponent<Platform::LineRenderer>();

    burner = LabInstrument<ChemistryBurner>("Burner", laboratory->Transform());
    burner->_plate = LabSprite("Plate", burner->Transform());
    burner->_fire = LabSprite("Fire", burner->Transform());

    teleport = LabInstrument<ChemistryTeleport>("Teleport", laboratory->Transform());
    teleport->_startButton = LabChild("Start", teleport->Transform())
                                 ->AddComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();

    ChemistryGameControllerArgs args;
    args.RootInformer = root;
    args.Levels = {level};
    args.CompletedLevels = {kLabElement};
    // The args are moved from and must not be read again. By this point the laboratory, its
    // instruments and the templates are all wired, which the Init call below depends on.
    controller = std::make_shared<ChemistryGameController>(std::move(args));
    // The element completed and its experiment with the game: the root opens its laboratory.
    root->Init(controller, true, kLabElement);
    // The sliders part of the way along: the battery in the middle, the burner beside it.
    for (const Ref<LaboratoryInstrumentBase> slider :
         {Ref<LaboratoryInstrumentBase>(battery), Ref<LaboratoryInstrumentBase>(burner)}) {
      // Only x changes: a slider at x = 0 is asked to go to 1.2, with y and z passed through as
      // they are.
      const Platform::Vector3 at = slider->Transform()->Position();
      slider->UpdatePosition(Platform::Vector3(at.x + 1.2f, at.y, at.z));
    }
    // One tick ahead of the timing, so that first-frame work does not count towards the measured
    // frames.
    engine.Tick(kLabFrame);
  }
  // The services are disposed in the body, while the engine and the references to the scene still
  // exist; the members go afterwards, in reverse order. The check skips a layer that is already
  // gone.
  ~LabWorld() {
    using Quarn::Service::ServiceContainer;
    if (ServiceContainer::GetLayerSafe(ServiceContainer::PermanentLayerId))
      ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  }

  std::filesystem::path folder = std::filesystem::temp_directory_path() / "funvale-lab-bench";
  // Being a member, the engine is built before the constructor body, which creates game objects
  // from its first steps on. It is declared early so that it also outlives the references below
  // it.
  Platform::Engine engine{{.persistentDataPath = folder,
                           .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  std::shared_ptr<LabBenchAssets> assets;
  Ref<ChemistryLevel> level;
  Ref<ChemistryRootInformer> root;
  Ref<ChemistryLabInformer> lab;
  Ref<ChemistryBattery> battery;
  Ref<ChemistryBurner> burner;
  Ref<ChemistryTeleport> teleport;
  std::shared_ptr<ChemistryGameController> controller;
};

void BM_LabFrameWithThreeInstrumentsSliding(benchmark::State& state) {
  RegisterLabBenchTypes();
  LabWorld world;
  // Carries no event system and no position; it merely fills the handler's parameter, and one
  // instance serves all slides.
  Platform::PointerEventData click{Ref<Platform::EventSystem>()};
  int frame = 0;
  for (auto _ : state) {
    // Counting starts at 1, so the slides fall on iterations 40, 80, 120 and so on. A run shorter
    // than 40 iterations contains none.
    if (++frame % kLabSlideEvery == 0) world.lab->OnNextInstrumentClicked(click);
    world.engine.Tick(kLabFrame);
  }
  // Reported so that a reader can tell whether the instruments were really activated, or the
  // frames timed an emptier laboratory.
  state.counters["instruments"] = static_cast<double>(world.lab->ActivatedInstruments().size());
}
BENCHMARK(BM_LabFrameWithThreeInstrumentsSliding)->Unit(benchmark::kMicrosecond);

}  // namespace
