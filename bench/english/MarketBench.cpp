// The market's checkout: one frame of the terminal with an item riding the belt (the belt's
// speed and creep set every physics step, Box2D carrying the item over the belt's floor), the
// UFO having dropped it, on code-made templates as the content builds them.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "app/Extensions.h"
#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "english/WordvaleGameTypes.h"
#include "english/awards/UfoController.h"
#include "english/locations/market/MarketItemController.h"
#include "english/locations/market/MarketTerminalLocationController.h"
#include "english/services/Trigger2DProxyComponent.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/assets/IAssetProviderService.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/app/EngineEventProxy.h"

namespace {

using namespace Velmoor::App::Wordvale;
using namespace Velmoor::App::Wordvale::Market;
using Platform::Ref;
using Platform::Vector3;
using Quarn::Service::ServiceContainer;

// Sets up a checkout terminal in code, lets the UFO drop the first item, and then times single
// engine ticks while that item rides the belt. The asset service here hands out stored objects by
// path, and the world stores the terminal template under the same path that it writes into the
// market description. The reflected types are registered before the world is built. The world's
// constructor starts the location and runs the engine until the drop should be over, and the
// benchmark checks that an item is on the belt before it starts timing.
class MarketBenchAssets final : public Quarn::Service::ServiceBase,
                                public virtual Quarn::Engine::IAssetProviderService {
 public:
  // Holds a single entry in this benchmark, the terminal template.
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
  // The other getters all come through here. The type is ignored and an unknown path gives null,
  // so a misspelt path shows up as a missing object and not as an error.
  Ref<Platform::Object> GetFromPath(std::string_view path, const Base::Reflection::Type*) override {
    const auto found = Assets.find(std::string(path));
    return found == Assets.end() ? nullptr : found->second;
  }
};

// The benchmark function can run more than once in a process, while the registry is global; the
// lookup keeps the bench module from being added twice.
void RegisterMarketBenchTypes() {
  auto& registry = Base::Reflection::Registry::Global();
  RegisterWordvaleGameTypes(registry);
  if (registry.FindModule("Velmoor.Bench.Market") != nullptr) return;
  auto m = registry.AddModule(
      {.fullName = "Velmoor.Bench.Market", .references = {"Base", "Platform", "Quarn"}});
  m.Class<MarketBenchAssets>("Velmoor.Bench.Market.MarketBenchAssets")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<Quarn::Engine::IAssetProviderService>()
      .DefaultConstructor();
}

Ref<Platform::GameObject> Child(const Ref<Platform::GameObject>& parent, const std::string& name) {
  auto child = Platform::GameObject::Create(name);
  child->Transform()->SetParent(parent->Transform(), false);
  return child;
}

// A terminal whose scanner lies far down the belt, so that the brought item rides on and on.
struct TerminalWorld {
  explicit TerminalWorld(int itemCount) {
    Quarn::LogUtil::LoggingDisabled = true;
    // Clears away a permanent layer that another benchmark in this process may have left, before
    // this world adds its own services.
    if (ServiceContainer::HasLayer(ServiceContainer::PermanentLayerId))
      ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
    assets = ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                                   std::make_shared<MarketBenchAssets>());
    // The one proxy is shared: the container, every item controller and the location all get it.
    proxy = ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                                  std::make_shared<Velmoor::App::EngineEventProxy>());
    ServiceContainer::InitializeLayer(ServiceContainer::PermanentLayerId);
    // The returned layer is not used here; the destructor disposes of the layer with this name.
    ServiceContainer::GetLayerSafe(WordvaleGameState::WordvaleLayerName);

    description = Platform::ScriptableObject::CreateInstance<MarketDescription>();
    auto terminal = Platform::GameObject::Create("Terminal");
    auto h = terminal->AddComponent<MarketTerminalHierarchy>();
    h->StartPositionTransform = Child(terminal, "Start")->Transform();
    h->StartPositionTransform->SetPosition(Vector3(6, 1, 0));
    h->ActionPositionTransform = Child(terminal, "Scanner")->Transform();
    // The start is at x = 6 and the scanner a million units to the left. At one unit a second, for
    // example, the item would need about 60 million ticks to get there, so no run of ordinary
    // length reaches the scan.
    h->ActionPositionTransform->SetPosition(Vector3(-1.0e6f, 0, 0));
    h->FinishPositionTransform = Child(terminal, "Finish")->Transform();
    h->FinishPositionTransform->SetPosition(Vector3(-2.0e6f, 0, 0));
    auto belt = Child(terminal, "Belt");
    belt->Transform()->SetPosition(Vector3(0, -1, 0));
    // The floor reaches 5000 units to each side of x = 0, and its top lies at y = -0.75, which is
    // 1.75 below the start position.
    belt->AddComponent<Platform::BoxCollider2D>()->SetSize(Platform::Vector2(1.0e4f, 0.5f));
    belt->SetLayer(WordvaleGameState::MarketCollectItemsLayerIndex());
    terminal->SetActive(false);
    // The key and the path in the description below must be the same string, since the lookup
    // compares whole paths; otherwise the terminal would not be found.
    assets->Assets["Assets/Market/Terminal.prefab"] = terminal;
    description->MarketTerminal =
        Quarn::Engine::AssetReference<Platform::GameObject>("Assets/Market/Terminal.prefab");

    auto ufoObject = Platform::GameObject::Create("Ufo");
    ufo = std::make_shared<UfoController>(ufoObject->AddComponent<UfoHierarchy>());

    items = std::make_shared<MarketItemList>();
    cart = Platform::GameObject::Create("Cart")->AddComponent<MarketCartHierarchy>();
    for (int i = 0; i < itemCount; ++i) {
      auto root = Child(cart->GameObject(), "Item" + std::to_string(i));
      auto hierarchy = root->AddComponent<MarketItemHierarchy>();
      auto body = Child(root, "Body");
      // The items wait below the belt at y = -4, half a unit apart: six of them stand at x = 0 to
      // 2.5.
      body->Transform()->SetPosition(Vector3(0.5f * static_cast<float>(i), -4, 0));
      hierarchy->RigidBody = body->AddComponent<Platform::Rigidbody2D>();
      // Kinematic bodies are not pulled by gravity or pushed by contacts, so the waiting items
      // stay put although their 0.8 wide boxes overlap at this spacing.
      hierarchy->RigidBody->SetBodyType(Platform::RigidbodyType2D::Kinematic);
      body->AddComponent<Platform::BoxCollider2D>()->SetSize(Platform::Vector2(0.8f, 0.8f));
      body->AddComponent<Platform::SpriteRenderer>();
      // Touches have a collider of their own on a child. Being a trigger, it adds no second solid
      // shape to the item.
      auto touch = Child(body, "Touch");
      touch->AddComponent<Platform::BoxCollider2D>()->SetIsTrigger(true);
      hierarchy->PointerEventProxy =
          touch->AddComponent<Quarn::Components::Events::PointerEventProxyComponent>();
      hierarchy->Trigger2DProxy = body->AddComponent<Trigger2DProxyComponent>();
      auto itemDescription =
          Platform::ScriptableObject::CreateInstance<MarketLevelItemDescription>();
      auto item = std::make_shared<MarketItemController>(itemDescription, hierarchy, i,
                                                         MarketMaterials{}, proxy);
      item->OnMoveToCartCompleted();  // in the cart, as after the shelves
      items->push_back(item);
    }
    auto args = std::make_shared<MarketLocationArgs>();
    args->MarketDescription = description;
    // Captures the world itself and gives out a plain pointer that the world goes on owning. This
    // holds because the location is disposed of before the UFO and the world is never copied or
    // moved.
    args->UfoGetter = [this] { return ufo.get(); };
    location = std::make_shared<MarketTerminalLocationController>(args, items, proxy);
    // The cart is handed over before the location starts.
    location->SetCart(cart);
    // The ticks that follow the start come to 480, or 8 seconds of game time. They are spent in
    // the constructor, so bringing and dropping the item does not count in the results.
    location->StartLocation();
    // The UFO brings the first item and drops it on the belt.
    for (int frame = 0; frame < 8 * 60; ++frame) engine.Tick(1.0f / 60.0f);
  }
  // Taken down from user to used: the location works with the items and the UFO and goes first,
  // then the items, then the UFO, and the service layers last.
  ~TerminalWorld() {
    location->Dispose();
    for (const auto& item : *items) item->Dispose();
    ufo->Dispose();
    ServiceContainer::Dispose(WordvaleGameState::WordvaleLayerName);
    ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
    Quarn::LogUtil::LoggingDisabled = false;
  }

  std::filesystem::path folder = std::filesystem::temp_directory_path() / "funvale-market-bench";
  // Declared before everything that lives in it, so it is built first and destroyed after the
  // references and controllers below. The folder stands above it because this initialiser reads
  // it.
  Platform::Engine engine{{.persistentDataPath = folder,
                           .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  std::shared_ptr<MarketBenchAssets> assets;
  std::shared_ptr<Velmoor::App::EngineEventProxy> proxy;
  Ref<MarketDescription> description;
  Ref<MarketCartHierarchy> cart;
  std::shared_ptr<UfoController> ufo;
  // The world and the location share this one list; the world also needs it at the end, to dispose
  // of each item.
  std::shared_ptr<MarketItemList> items;
  std::shared_ptr<MarketTerminalLocationController> location;
};

void BM_MarketTerminalBeltFrame(benchmark::State& state) {
  RegisterMarketBenchTypes();
  TerminalWorld world(static_cast<int>(state.range(0)));
  // If the drop had not happened, the loop would time an empty belt and still report a plausible
  // figure. SkipWithError marks the run as failed but does not leave the function, hence the
  // return.
  if (!world.location->ItemOnConveyor()) {
    state.SkipWithError("no item rides the belt");
    return;
  }
  // Each iteration is one fixed step of a sixtieth of a second, so the item's way along the belt
  // depends on the iteration count and not on the speed of the computer.
  for (auto _ : state) world.engine.Tick(1.0f / 60.0f);
}
// The argument is the number of items in the cart. The UFO has brought one by the time the loop
// starts, and the others are part of the scene being ticked.
BENCHMARK(BM_MarketTerminalBeltFrame)->Arg(6)->Unit(benchmark::kMicrosecond);

}  // namespace
