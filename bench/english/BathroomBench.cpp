// The bathroom: one headless frame of a foamed wash under the shower at full flow (the water's
// column walk, the foam pushed down and both spawners emitting); 30 strands of hair bending;
// one tooth stamp on a head mesh (bake, the teeth's triangles, the 11 × 11 stamp).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/Extensions.h"
#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "bench/ShippedLayers.h"
#include "english/WordvaleGameTypes.h"
#include "english/avatar/AvatarController.h"
#include "english/avatar/AvatarHierarchy.h"
#include "english/locations/bathroom/BathroomDescription.h"
#include "english/locations/bathroom/BathroomHairComponent.h"
#include "english/locations/bathroom/BathroomHintController.h"
#include "english/locations/bathroom/BathroomShowerController.h"
#include "english/locations/bathroom/BathroomWashController.h"
#include "english/locations/bathroom/ToothCleaningController.h"
#include "english/services/MainCamera.h"
#include "english/state/WordvaleGameState.h"
#include "english/state/WordvaleLayers.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/assets/IAssetProviderService.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/PolygonCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/app/EngineEventProxy.h"

namespace {

using namespace Velmoor::App::Wordvale;
using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;
using Proxy = Quarn::Components::Events::PointerEventProxyComponent;
using Quarn::Service::ServiceContainer;

// Measures three pieces of bathroom work, each in a fresh BathroomWorld that supplies an engine,
// three service layers, a camera and an in-memory asset provider. The helpers build stand-alone
// hierarchies in code, and the benchmarks hand them to the game's own controllers. The shower case
// drives its controllers through raised events and engine ticks, while the hair and tooth cases
// call the measured method directly. Setup stays outside the timed loops, and controllers are
// disposed before the world takes down the services and engine beneath them.
class BathroomBenchAssets final : public Quarn::Service::ServiceBase,
                                  public virtual Quarn::Engine::IAssetProviderService {
 public:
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
  // The other getters end up here, and the requested type is ignored, so an entry comes back as
  // whatever object was stored under that exact path. A path that was not stored gives null rather
  // than an error. The stored object itself is handed out, not a copy.
  Ref<Platform::Object> GetFromPath(std::string_view path, const Base::Reflection::Type*) override {
    const auto found = Assets.find(std::string(path));
    return found == Assets.end() ? nullptr : found->second;
  }
};

// Runs for every world, and the benchmark library may enter one benchmark function several times
// in a process. The FindModule test therefore keeps the bench module from being added to the
// global registry twice.
void RegisterBathroomBenchTypes() {
  auto& registry = Base::Reflection::Registry::Global();
  RegisterWordvaleGameTypes(registry);
  if (registry.FindModule("Velmoor.Bench.Bathroom") != nullptr) return;
  auto m = registry.AddModule(
      {.fullName = "Velmoor.Bench.Bathroom", .references = {"Base", "Platform", "Quarn"}});
  m.Class<BathroomBenchAssets>("Velmoor.Bench.Bathroom.BathroomBenchAssets")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<Quarn::Engine::IAssetProviderService>()
      .DefaultConstructor();
}

Ref<Platform::GameObject> Child(const Ref<Platform::GameObject>& parent, const std::string& name) {
  auto child = Platform::GameObject::Create(name);
  child->Transform()->SetParent(parent->Transform(), false);
  return child;
}

// The root stays at the origin and only the centre is moved to the home position, after it has
// been parented. The pointer proxy sits on the root, so the button and the filler centre are
// separate objects.
Ref<BathroomFillerHierarchy> Tool(const std::string& name, Vector3 home) {
  auto root = Platform::GameObject::Create(name);
  auto tool = root->AddComponent<BathroomFillerHierarchy>();
  tool->Button = root->AddComponent<Proxy>();
  auto center = Child(root, name + "Center");
  center->Transform()->SetPosition(home);
  tool->FillerCenter = center->Transform();
  return tool;
}

// The English game's camera and proxy, the bathroom's proxy, an asset provider.
struct BathroomWorld {
  // Members are initialised before this body runs, so the engine already exists when the camera
  // object and the description are created here.
  BathroomWorld() {
    RegisterBathroomBenchTypes();
    Quarn::LogUtil::LoggingDisabled = true;
    // Clears layers that an earlier world or another benchmark in the same process may have left,
    // so that the services below are added to fresh ones. HasLayer guards the first run, when
    // there is nothing to dispose.
    for (const std::string_view layer :
         {std::string_view(ServiceContainer::PermanentLayerId),
          WordvaleGameState::WordvaleLayerName, std::string_view(BathroomLayerName)})
      if (ServiceContainer::HasLayer(layer)) ServiceContainer::Dispose(layer);
    // The pointer is kept as well as registered, because the tooth benchmark puts its dirt object
    // into the provider after the layers have been initialised.
    assets = ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                                   std::make_shared<BathroomBenchAssets>());
    auto camera = Platform::GameObject::Create("Camera")->AddComponent<Platform::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    camera->Transform()->SetPosition({0, 0, -10});
    ServiceContainer::Add(WordvaleGameState::WordvaleLayerName,
                          std::make_shared<MainCamera>(camera));
    ServiceContainer::Add(WordvaleGameState::WordvaleLayerName,
                          std::make_shared<Velmoor::App::EngineEventProxy>());
    ServiceContainer::Add(BathroomLayerName, std::make_shared<Velmoor::App::EngineEventProxy>());
    // Initialisation waits until every service has been added, so a service that looks up another
    // one while initialising can find it. The permanent layer goes first, then the game's, then
    // the bathroom's.
    for (const std::string_view layer :
         {std::string_view(ServiceContainer::PermanentLayerId),
          WordvaleGameState::WordvaleLayerName, std::string_view(BathroomLayerName)})
      ServiceContainer::InitializeLayer(layer);
    description = Platform::ScriptableObject::CreateInstance<BathroomDescription>();
    activities = std::make_shared<BathroomHintController::ActivityList>();
    hints = std::make_shared<BathroomHintController>(nullptr, activities, 5.0f);
  }
  // Takes things down in the opposite order: the hints first, then the layers from the bathroom's
  // back to the permanent one. Logging is switched on again last, so the teardown is still silent.
  // The members go after this body, in reverse order of declaration, which leaves the engine alive
  // until the references below it are released.
  ~BathroomWorld() {
    hints->Dispose();
    for (const std::string_view layer :
         {std::string_view(BathroomLayerName), WordvaleGameState::WordvaleLayerName,
          std::string_view(ServiceContainer::PermanentLayerId)})
      if (ServiceContainer::HasLayer(layer)) ServiceContainer::Dispose(layer);
    Quarn::LogUtil::LoggingDisabled = false;
  }

  // Must stay above the engine, whose initialiser reads it; members are initialised in order of
  // declaration, not in the order a constructor mentions them.
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "funvale-bathroom-bench";
  Platform::Engine engine{{.persistentDataPath = folder,
                           .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  [[maybe_unused]] const bool shippedLayers = Bench::ApplyShippedLayerTables();
  std::shared_ptr<BathroomBenchAssets> assets;
  Ref<BathroomDescription> description;
  std::shared_ptr<BathroomHintController::ActivityList> activities;
  std::shared_ptr<BathroomHintController> hints;
};

// The radius goes to the shape of the drops' emitter alone; a small one keeps the water in a
// narrow column. The head hangs at x = -2.5, y = 3, over the left half of the body used below.
Ref<BathroomShowerHierarchy> Shower(float radius) {
  auto root = Platform::GameObject::Create("Shower");
  auto h = root->AddComponent<BathroomShowerHierarchy>();
  h->DropsParticleSystem = Child(root, "Drops")->AddComponent<Platform::ParticleSystem>();
  h->DropsParticleSystem->Shape().radius = radius;
  h->SnowflakesParticleSystem = Child(root, "Snow")->AddComponent<Platform::ParticleSystem>();
  h->SteamParticleSystem = Child(root, "Steam")->AddComponent<Platform::ParticleSystem>();
  h->ShowerRoot = Child(root, "Head")->Transform();
  h->ShowerRoot->SetPosition({-2.5f, 3, 0});
  h->Slider = h->ShowerRoot->GameObject()->AddComponent<Proxy>();
  // Looping over the addresses of the two fields lets one body fill both taps. Each gets its own
  // handle transform as a child, while the button sits on the tap object itself.
  for (auto* lamb : {&h->HotLamb, &h->ColdLamb}) {
    *lamb = Child(root, "Lamb")->AddComponent<BathroomMixerLambHierarchy>();
    (*lamb)->Transform = Child((*lamb)->GameObject(), "Handle")->Transform();
    (*lamb)->Button = (*lamb)->GameObject()->AddComponent<Proxy>();
  }
  return h;
}

// Brings the wash to a steady state before timing: the controllers are wired, foam is laid, both
// taps are opened and two seconds are simulated. The timed frames then carry on from one another,
// without resetting the scene.
void BM_BathroomShowerFrame(benchmark::State& state) {
  BathroomWorld world;
  // A fixed seed gives each entry into this function the same random sequence, so the particle
  // work is comparable between runs.
  Platform::Random::InitState(1);
  // A body of 16 × 16 blocks in a 10 × 10 zone, foamed; the water runs down one column, so the
  // foam stays above the rinse threshold while the wet blocks drip.
  auto body = Platform::GameObject::Create("Body");
  body->SetLayer(WordvaleLayers::IndexOf(WordvaleLayers::Avatar));
  // Centred on the origin, the box spans -4 to 4 on both axes, so each of the 16 blocks along a
  // side is 0.5 units wide. The zone below spans -5 to 5 and leaves a margin of one unit around
  // it.
  body->AddComponent<Platform::BoxCollider2D>()->SetSize({8, 8});
  auto h = Platform::GameObject::Create("Wash")->AddComponent<BathroomWashActivityHierarchy>();
  h->SetEnabled(true);
  auto zone = Platform::GameObject::Create("Zone")->AddComponent<Platform::PolygonCollider2D>();
  zone->SetPoints({{-5, -5}, {5, -5}, {5, 5}, {-5, 5}});
  h->Zone = zone;
  // Both tools rest at x = -7 and x = 7, beyond the zone's edges at -5 and 5, so neither starts
  // over the body.
  h->FoamFiller = Tool("Sponge", {-7, 0, 0});
  h->Dryer = Tool("Towel", {7, 0, 0});
  h->FoamParticleSystem =
      Platform::GameObject::Create("Foam")->AddComponent<Platform::ParticleSystem>();
  h->DropsParticleSystem =
      Platform::GameObject::Create("Wet")->AddComponent<Platform::ParticleSystem>();
  const auto showerHierarchy = Shower(0.1f);
  auto shower = std::make_shared<BathroomShowerController>(showerHierarchy, nullptr, world.hints);
  auto dryer = BathroomDryerController::Create(h->Dryer, world.hints, world.description);
  // Comes last because it takes both the dryer and the shower built just above.
  auto wash =
      BathroomWashController::Create(h, world.hints, nullptr, dryer, shower, world.description);
  // Steps through -4, -3 and so on up to 4 on each axis, 9 × 9 = 81 dabs that reach the body's
  // edges. Raising the sponge's event directly lays the foam without simulating a drag.
  for (float x = -4; x <= 4.5f; x += 1)
    for (float y = -4; y <= 4.5f; y += 1) {
      BathroomFillerController::FillArgs args;
      args.Position = {x, y};
      args.Color = {255, 255, 255, 255};
      wash->FoamFiller()->Fill.Raise(args);
    }
  Platform::PointerEventData tap({});
  // Hot and cold are each tapped once; the check further down confirms that together they gave
  // full flow.
  showerHierarchy->HotLamb->Button->PointerUp.Raise(tap);
  showerHierarchy->ColdLamb->Button->PointerUp.Raise(tap);
  // 120 steps of 1/60 s make two simulated seconds, kept out of the timing, for the flow to build
  // up and the particles to spread.
  for (int i = 0; i < 120; ++i) world.engine.Tick(1.0f / 60.0f);
  // Guards the meaning of the figure: a wash already rinsed clean, or a weak flow, would time a
  // much cheaper frame. After SkipWithError the timed loop runs no iterations, so there is no need
  // to return and the controllers are still disposed.
  if (wash->State() != FillState::Foamed || shower->FlowState().Volume < 1)
    state.SkipWithError("the wash is not foamed under full flow");
  for (auto _ : state) world.engine.Tick(1.0f / 60.0f);
  // Read after the loop, so both counters describe the last frame. The drops are those of the
  // wash's own system, not the shower's.
  state.counters["foam"] = static_cast<double>(h->FoamParticleSystem->ParticleCount());
  state.counters["drops"] = static_cast<double>(h->DropsParticleSystem->ParticleCount());
  // The wash was given the shower, so it goes first.
  wash->Dispose();
  shower->Dispose();
}
BENCHMARK(BM_BathroomShowerFrame)->Unit(benchmark::kMicrosecond);

void BM_BathroomStrandsBend(benchmark::State& state) {
  BathroomWorld world;
  auto texture = Platform::Object::CreateAsset<Platform::Texture2D>(32, 128);
  // At 64 pixels per unit the strand is 0.5 units wide and 2 tall, with its pivot at the middle of
  // the bottom edge.
  auto sprite = Platform::Sprite::Create(texture, Platform::Rect(0, 0, 32, 128), {0.5f, 0}, 64.0f,
                                         0, Platform::SpriteMeshType::FullRect);
  std::vector<Ref<BathroomHairComponent>> strands;
  for (int i = 0; i < 30; ++i) {
    auto object = Platform::GameObject::Create("Strand");
    object->AddComponent<Platform::MeshFilter>();
    object->AddComponent<Platform::MeshRenderer>();
    auto strand = object->AddComponent<BathroomHairComponent>();
    strand->_sprite = sprite;
    strand->_angleDegrees = 20;
    // Cycles through the curves 0, 1 and 2, ten strands of each, so the figure is not that of a
    // single shape.
    strand->SetCurved(static_cast<float>(i % 3));
    strands.push_back(strand);
  }
  // One untimed frame lets the new components start before Bend is called on them.
  world.engine.Tick(1.0f / 60.0f);
  for (auto _ : state)
    for (const auto& strand : strands) strand->Bend();
  // Counts 30 items per iteration, which makes the reported rate one of strands, while the time is
  // that of the whole set.
  state.SetItemsProcessed(state.iterations() * 30);
}
BENCHMARK(BM_BathroomStrandsBend)->Unit(benchmark::kMicrosecond);

void BM_BathroomToothStamp(benchmark::State& state) {
  BathroomWorld world;
  // A 256 × 256 dirt picture.
  auto dirt = Platform::GameObject::Create("Dirt");
  auto picture = Platform::Object::CreateAsset<Platform::Texture2D>(256, 256);
  for (int x = 0; x < 256; ++x)
    for (int y = 0; y < 256; ++y) picture->SetPixel(x, y, Platform::Color(0.3f, 0.2f, 0, 1));
  picture->Apply();
  // 256 pixels at 128 per unit make a picture 2 units across, the same extent as the head mesh,
  // which runs from -1 to 1.
  Child(dirt, "Overlay")
      ->AddComponent<Platform::SpriteRenderer>()
      ->SetSprite(Platform::Sprite::Create(picture, Platform::Rect(0, 0, 256, 256), {0.5f, 0.5f},
                                           128.0f, 0, Platform::SpriteMeshType::FullRect));
  // Kept inactive, since it serves as the template behind the asset path and not as part of the
  // scene.
  dirt->SetActive(false);
  const std::string path = "Assets/Bathroom/Dirt.prefab";
  // The provider matches paths exactly, so the reference in the description must use this same
  // string; otherwise the look-up gives null. Both are set before the cleaning controller is
  // built.
  world.assets->Assets[path] = dirt;
  world.description->EmotionDirty = Quarn::Engine::AssetReference<Platform::GameObject>(path);
  world.description->ToothCleanPercentage = 2;  // never completes

  // A head of 40 × 40 quads (3200 triangles) whose middle 10 × 4 quads are the teeth.
  auto avatarObject = Platform::GameObject::Create("Avatar");
  auto avatarHierarchy = avatarObject->AddComponent<AvatarHierarchy>();
  avatarHierarchy->ModelRoot = Child(avatarObject, "Model")->Transform();
  auto head = Child(avatarHierarchy->ModelRoot->GameObject(), "Head")
                  ->AddComponent<Platform::SkinnedMeshRenderer>();
  auto mesh = Platform::Mesh::Create();
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  for (int y = 0; y <= 40; ++y)
    for (int x = 0; x <= 40; ++x) {
      // 41 × 41 points make 40 × 40 quads. Positions run from -1 to 1 and the texture coordinates
      // from 0 to 1, so the head's centre falls on the middle of the texture.
      vertices.emplace_back(static_cast<float>(x) / 20 - 1, static_cast<float>(y) / 20 - 1, 0);
      uv.emplace_back(static_cast<float>(x) / 40, static_cast<float>(y) / 40);
    }
  std::vector<int> skin, teeth;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      // Rows hold 41 vertices, so p + 41 is the point directly above p. The first quad gives the
      // triangles 0, 41, 1 and 1, 41, 42, both wound the same way.
      const int p = y * 41 + x;
      // Columns 15 to 24 and rows 18 to 21 are teeth: 40 quads or 80 triangles, covering x from
      // -0.25 to 0.25 and y from -0.1 to 0.1.
      auto& into = x >= 15 && x < 25 && y >= 18 && y < 22 ? teeth : skin;
      for (const int i : {p, p + 41, p + 1, p + 1, p + 41, p + 42}) into.push_back(i);
    }
  mesh->SetVertices(vertices);
  mesh->SetUv(uv);
  // The count has to be set before submesh 2 is filled. Submesh 0 holds the skin, 2 the teeth, and
  // 1 stays empty.
  mesh->SetSubMeshCount(3);
  mesh->SetTriangles(skin, 0);
  mesh->SetTriangles(teeth, 2);
  head->SetSharedMesh(mesh);
  avatarHierarchy->HeadMeshRenderer = head;
  auto avatar = std::make_shared<AvatarController>(avatarObject, false);

  auto h = Platform::GameObject::Create("Teeth")->AddComponent<ToothCleaningActivityHierarchy>();
  h->Toothpaste = Tool("Paste", {-3, -2, 0});
  auto brushRoot = Platform::GameObject::Create("Brush");
  // Built by hand because Tool makes a plain filler hierarchy, and the brush has a type of its
  // own.
  h->Toothbrush = brushRoot->AddComponent<BathroomToothbrushHierarchy>();
  h->Toothbrush->Button = brushRoot->AddComponent<Proxy>();
  h->Toothbrush->FillerCenter = Child(brushRoot, "Center")->Transform();
  auto cleaning =
      std::make_shared<ToothCleaningController>(h, avatar, world.hints, world.description);
  // Two points on the teeth ten pixels apart, so that no stamp skips the other's square.
  const Vector2 points[] = {{0.0f, 0.02f}, {0.16f, 0.02f}};
  int k = 0;
  // The lowest bit of the counter switches between the two points: 0, 1, 0, 1. Both lie inside the
  // teeth's rectangle.
  for (auto _ : state) benchmark::DoNotOptimize(cleaning->Clean(points[k++ & 1]));
  // The cleaning works on the avatar, so it is disposed first.
  cleaning->Dispose();
  avatar->Dispose();
}
BENCHMARK(BM_BathroomToothStamp)->Unit(benchmark::kMicrosecond);

}  // namespace
