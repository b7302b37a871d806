/*
 * Prepares a fresh set of services and market content for each test and offers helpers that add to
 * it. SetUp fills and initializes the permanent service layer, then the "WQK" layer, and only then
 * registers the background and shelving templates. Tests call Item to extend the shared
 * description, Cart for a cart in the scene and Args to bundle the content for a location. The
 * provider's path map links these steps: Template writes to it, and asset references or direct
 * lookups read from it. TearDown removes the layers in the opposite order.
 */
#pragma once
// The market's templates built in code as the content builds them (an item with its body,
// picture, pointer and trigger proxies; a shelving with places; a cart with its drop zone and
// walls; an empty background) on a map asset provider, with the English layer's statistics.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/reflection/Registry.h"
#include "english/WordvaleGameTypes.h"
#include "english/learning/GameCountersProvider.h"
#include "english/learning/PlayerModel.h"
#include "english/learning/WordStatisticProvider.h"
#include "english/locations/market/MarketDescription.h"
#include "english/locations/market/MarketItemController.h"
#include "english/services/Trigger2DProxyComponent.h"
#include "english/speech/RecognitionAvailabilityService.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/storage/FileStorageService.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "shell/app/EngineEventProxy.h"
#include "tests/english/speech/FakeRecognitionManager.h"
#include "tests/support/MapAssetProvider.h"

namespace Velmoor::App::Wordvale::Testing {

using Platform::Ref;
using Platform::Vector3;
using Quarn::Service::ServiceContainer;
using Proxy = Quarn::Components::Events::PointerEventProxyComponent;

class MarketFixture : public Platform::Testing::EngineTest {
 protected:
  // Runs once per suite rather than per test, as the type registry it fills is global.
  static void SetUpTestSuite() {
    RegisterWordvaleGameTypes(Base::Reflection::Registry::Global());
    Velmoor::Testing::RegisterMapAssetProvider();
  }
  void SetUp() override {
    EngineTest::SetUp();
    // A fixed seed makes random draws repeat from run to run, so a failure can be reproduced.
    Platform::Random::InitState(7);
    provider = ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                                     std::make_shared<Velmoor::Testing::MapAssetProvider>());
    proxy = ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                                  std::make_shared<EngineEventProxy>());
    ServiceContainer::InitializeLayer(ServiceContainer::PermanentLayerId);
    // Services are all added to this layer before it is initialized as a whole; a new one belongs
    // above the InitializeLayer call.
    ServiceContainer::Add("WQK", std::make_shared<Code::Lib::Quarn::Storage::FileStorageService>(
                                     "wordvale-settings.json"));
    counters =
        ServiceContainer::Add("WQK", std::make_shared<GameCountersProvider>("WQK.GameCounters"));
    stats = ServiceContainer::Add("WQK", std::make_shared<WordStatisticProvider>());
    // The explicit type argument registers the fake under the interface; deduction would have used
    // FakeRecognitionManager instead.
    ServiceContainer::Add<IRecognitionManager>("WQK", std::make_shared<FakeRecognitionManager>());
    ServiceContainer::Add("WQK", std::make_shared<PlayerModel>());
    ServiceContainer::Add(
        "WQK", std::make_shared<RecognitionAvailabilityService>([] { return std::string(); }));
    ServiceContainer::InitializeLayer("WQK");

    description = Platform::ScriptableObject::CreateInstance<Market::MarketDescription>();
    Template(
        "Background", [](const Ref<Platform::GameObject>&) {}, background);
    Template(
        "Shelving",
        [this](const Ref<Platform::GameObject>& root) {
          auto h = root->AddComponent<Market::MarketShelvingHierarchy>();
          // The places stand 2 units apart from x = -4, so the default count of 4 gives x = -4,
          // -2, 0 and 2, all at y = 1.
          for (int i = 0; i < places; ++i) h->Places.push_back(Vector3(-4.0f + 2.0f * i, 1, 0));
          h->CartPosition = Vector3(5, -2, 0);
          h->BackgroundTransform = root->Transform();
        },
        shelvingRef);
  }
  void TearDown() override {
    WordvaleGameState::SetGeneralDescription(nullptr);
    // The layer is checked first, so a test may already have disposed it itself. The permanent
    // layer goes after it, being the one set up first.
    if (ServiceContainer::HasLayer("WQK")) ServiceContainer::Dispose("WQK");
    ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
    EngineTest::TearDown();
  }

  static Ref<Platform::GameObject> Child(const Ref<Platform::GameObject>& parent,
                                         const std::string& name) {
    auto child = Platform::GameObject::Create(name);
    child->Transform()->SetParent(parent->Transform(), false);
    return child;
  }
  // Builds an object, files it in the provider under a path made from its name and points the
  // given field at that path. The name "ItemApple" becomes "Assets/Market/ItemApple.prefab". Using
  // a name twice replaces the earlier entry, so names must differ within a test.
  template <class Build>
  Ref<Platform::GameObject> Template(const std::string& name, Build build,
                                     Quarn::Engine::AssetReference<Platform::GameObject>& field) {
    auto root = CreateObject(name);
    build(root);
    // Switched off only after the build, so the template itself takes no part in the scene;
    // whoever instantiates it switches the copy on, as MarketItemTest::Make does.
    root->SetActive(false);
    const std::string path = "Assets/Market/" + name + ".prefab";
    provider->Assets[path] = root;
    field = Quarn::Engine::AssetReference<Platform::GameObject>(path);
    return root;
  }
  static void BuildItem(const Ref<Platform::GameObject>& root) {
    auto h = root->AddComponent<Market::MarketItemHierarchy>();
    h->Background = Child(root, "Background");
    auto body = Child(root, "Body");
    h->RigidBody = body->AddComponent<Platform::Rigidbody2D>();
    // Kinematic from the start, so gravity does not pull an item off its shelf before it is
    // dropped into the cart.
    h->RigidBody->SetBodyType(Platform::RigidbodyType2D::Kinematic);
    body->AddComponent<Platform::BoxCollider2D>();
    body->AddComponent<Platform::SpriteRenderer>();
    // The touch zone is a collider of its own: the body's keeps colliding once it is switched off.
    auto touch = Child(body, "Touch");
    touch->AddComponent<Platform::BoxCollider2D>()->SetIsTrigger(true);
    h->PointerEventProxy = touch->AddComponent<Proxy>();
    h->Trigger2DProxy = body->AddComponent<Trigger2DProxyComponent>();
  }
  // A market item of the word "Say_<name>" whose template is built like the content's.
  Market::MarketItem Item(const std::string& name, bool hasBackground = false) {
    auto word = Platform::ScriptableObject::CreateInstance<WordDescription>();
    // This id is also the key of the word's statistics: MarkKnown("Apple") and Item("Apple") meet
    // at "Say_Apple".
    word->NameTextIds = {"Say_" + name};
    word->EnglishName = name;
    auto item = Platform::ScriptableObject::CreateInstance<Market::MarketLevelItemDescription>();
    item->Word = word;
    item->HasBackground = hasBackground;
    // The "Item" prefix is part of the path by which tests look the template up again, so changing
    // it means changing those lookups too.
    Template("Item" + name, BuildItem, item->Prefab);
    // Each call appends to the shared description, so Items follows the order of the calls.
    description->Items.push_back(item);
    return item;
  }
  // The cart: its drop zone "CartZone", a tap collider and two walls.
  Ref<Market::MarketCartHierarchy> Cart() {
    auto root = CreateObject("Cart");
    auto h = root->AddComponent<Market::MarketCartHierarchy>();
    // The object's name matters: an item recognizes the drop zone by it, not by the collider's
    // identity.
    auto zone = Child(root, "CartZone");
    h->TriggerCollider2D = zone->AddComponent<Platform::BoxCollider2D>();
    h->TriggerCollider2D->SetIsTrigger(true);
    auto tap = Child(root, "Tap");
    tap->AddComponent<Platform::BoxCollider2D>();
    h->PointerEventProxy = tap->AddComponent<Proxy>();
    h->MovingAudioSource = root->AddComponent<Platform::AudioSource>();
    h->ItemDropAudioSource = Child(root, "Drop")->AddComponent<Platform::AudioSource>();
    h->AnimationRoot = Child(root, "Animation")->Transform();
    h->BorderColliders = {Child(root, "WallLeft")->AddComponent<Platform::BoxCollider2D>(),
                          Child(root, "WallRight")->AddComponent<Platform::BoxCollider2D>()};
    return h;
  }
  std::shared_ptr<Market::MarketLocationArgs> Args() {
    auto args = std::make_shared<Market::MarketLocationArgs>();
    args->MarketDescription = description;
    args->Tids = description->Tids;
    // The background is handed over as the object itself, straight from the map, while the
    // shelving below goes as an asset reference.
    args->BackgroundPrefab =
        provider->Assets["Assets/Market/Background.prefab"].As<Platform::GameObject>();
    args->LocationDescription.ShopShelvingPrefab = shelvingRef;
    return args;
  }
  // Sets the count of correct answers rather than adding to it, so a second call for the same name
  // replaces the first. The name comes without the "Say_" prefix.
  void MarkKnown(const std::string& name, int correctAnswers = 3) {
    stats->SetParameter("Say_" + name, WordStatisticParameterName::TotalCorrectAnswers,
                        correctAnswers);
  }

  // Read when SetUp builds the shelving; a test that needs another count must set it before SetUp
  // runs, for example in its constructor.
  int places = 4;
  std::shared_ptr<Velmoor::Testing::MapAssetProvider> provider;
  std::shared_ptr<EngineEventProxy> proxy;
  std::shared_ptr<GameCountersProvider> counters;
  std::shared_ptr<WordStatisticProvider> stats;
  // Created anew in SetUp, so items added by one test do not reach the next.
  Ref<Market::MarketDescription> description;
  Quarn::Engine::AssetReference<Platform::GameObject> background, shelvingRef;
};

}  // namespace Velmoor::App::Wordvale::Testing
