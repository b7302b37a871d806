/*
 * Sets up a location's game on real bundles, in two service layers. SetUpShipped packs and loads
 * the bundles, publishes the general description, fills the "Permanent" layer with the provider,
 * event proxy and root UI, and only then builds the English layer, whose services may look those
 * up. The derived test calls it first and can then create its controller. Assets are requested
 * through the provider's single search, and windows go under the panel made here. TearDown runs
 * the base fixture's teardown before it disposes of the permanent layer.
 */
#pragma once
// The English locations played on the shipped content: the content folder, an asset provider over
// bundles packed from content/Bundles, a root UI whose overlay panel takes the windows, and the
// fixture that sets a location's game up on them.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "english/avatar/AvatarDescription.h"
#include "english/avatar/CustomizationModel.h"
#include "english/learning/PlayerModel.h"
#include "english/services/MainCamera.h"
#include "english/services/UiManager.h"
#include "english/speech/RecognitionAbTest.h"
#include "english/speech/RecognitionAvailabilityService.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/engine/assets/IAssetProviderService.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleWriter.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioTypes.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/canvas/Canvas.h"
#include "shell/app/EngineEventProxy.h"
#include "shell/app/ui/root/IUIController.h"
#include "tests/english/conversations/ConversationFixture.h"

namespace Velmoor::App::Wordvale::Testing {

// Climbs four levels from the build's voices path, so /src/a/b/c/d leads to /src/content. The
// bundles and the Resources root are both found from here.
inline std::filesystem::path ShippedContentFolder() {
  return std::filesystem::path(FUNVALE_TEST_VOICES_DIR)
             .parent_path()
             .parent_path()
             .parent_path()
             .parent_path() /
         "content";
}

// The app's provider as far as the game asks: references and paths in the loaded bundles; Hidden
// paths are missing.
class ShippedBundlesProvider final : public Quarn::Service::ServiceBase,
                                     public virtual Quarn::Engine::IAssetProviderService {
 public:
  // Searched from the front, so the game's content bundle, added first by the fixture, wins over
  // the location's for a path both contain.
  std::vector<Platform::Ref<Platform::AssetBundle>> Bundles;
  // May be changed during a test: it is checked at each lookup, so an asset can go missing after
  // setup.
  std::set<std::string, std::less<>> Hidden;

  Platform::Ref<Platform::Object> Get(const Quarn::Engine::AssetReference<>& reference) override {
    return Find(reference.Path());
  }
  // Neither the type nor the reference is changed or checked here; a path that isn't found gives
  // null rather than an error.
  Platform::Ref<Platform::Object> GetAsset(Quarn::Engine::AssetReference<>& reference,
                                           const Base::Reflection::Type*) override {
    return Find(reference.Path());
  }
  Platform::Ref<Platform::Object> GetAssetOrNull(Quarn::Engine::AssetReference<>& reference,
                                                 const Base::Reflection::Type*) override {
    return Find(reference.Path());
  }
  Platform::Ref<Platform::Object> GetFromPath(std::string_view path,
                                              const Base::Reflection::Type*) override {
    return Find(path);
  }

 private:
  // Returns null both for a hidden path and for one that no bundle contains, so callers can't tell
  // the two apart.
  Platform::Ref<Platform::Object> Find(std::string_view path) const {
    if (Hidden.count(path)) return nullptr;
    for (const auto& bundle : Bundles)
      if (bundle && bundle->Contains(path))
        return bundle->LoadAsset(path, Base::Reflection::TypeOf<Platform::Object>());
    return nullptr;
  }
};

// The root UI as far as the game's window asks: an overlay canvas whose panel takes the windows.
class ShippedRootUI final : public Quarn::Service::ServiceBase, public IUIController {
 public:
  ShippedRootUI(Platform::Ref<Platform::Transform> panel, Platform::Ref<Platform::Camera> camera)
      : panel_(std::move(panel)), camera_(std::move(camera)) {}

  // The same camera that the fixture gives to MainCamera, so the UI and the game share one view.
  Platform::Ref<Platform::Camera> UICamera() const override { return camera_; }
  Platform::Ref<Platform::Transform> PanelOf(FormShowParams) const override { return panel_; }
  // Puts any form under the panel whatever its parameters, which is how a test can find open
  // windows below it.
  void ApplyShowParams(const Platform::Ref<Platform::Transform>& form, FormShowParams) override {
    form->SetParent(panel_, false);
  }
  void BeginShowModal(std::string, std::optional<std::string>,
                      const std::vector<ConfirmWindowButton>*, const ModalCreated&,
                      std::optional<std::string>, WindowIconType, const MessageParams*) override {}
  // Returns null and calls neither callback, so a connection check never goes on from here.
  std::shared_ptr<ConfirmWindowController> ShowCheckConnection(const ModalCreated&,
                                                               const ModalCreated&) override {
    return nullptr;
  }
  void FadeInAll(Base::Action<> callback, bool) override {
    if (callback) callback();
  }
  // Like FadeInAll, finishes at once: a step chained to the end of the fade runs before this call
  // returns.
  void FadeOutAll(Base::Action<> callback, bool) override {
    if (callback) callback();
  }
  // Empty bounds and, below, an empty scaler: layout that needs real values from the root UI can't
  // be tested with this class.
  Platform::Bounds GetWorldBounds() const override { return {}; }
  Platform::Ref<Platform::CanvasScaler> CanvasScaler() const override { return {}; }
  void EnableBackgroundSound(float) override {}
  void DisableBackgroundSound() override {}

 protected:
  Platform::Ref<Platform::GameObject> InstantiateFormTemplate(const Base::Reflection::Type*,
                                                              const std::string&,
                                                              const std::optional<std::string>&,
                                                              FormShowParams) override {
    return {};
  }

 private:
  Platform::Ref<Platform::Transform> panel_;
  Platform::Ref<Platform::Camera> camera_;
};

// A location's game on the shipped content: "wordvale-content" and the location's bundle, the
// general description with the shipped avatar, the location's header, the root UI and camera, and
// the English layer's services a location takes.
class ShippedLocationTest : public ConversationTest {
 protected:
  static constexpr const char* kFolder = "Assets/AssetBundle/Wordvale/";

  // bundle is a folder name under content/Bundles and miniGame the header's asset name without its
  // extension. The assertions inside return from this method only, so a caller that must not go on
  // after a failed load has to check HasFatalFailure().
  void SetUpShipped(const char* bundle, const std::string& miniGame) {
    Platform::RegisterAudioTypes(Base::Reflection::Registry::Global());
    Platform::Resources::SetRoot(ShippedContentFolder() / "Resources");
    assets = std::make_shared<ShippedBundlesProvider>();
    // The content bundle has to stay first: the code below takes it with front() to load the
    // avatar and the header.
    for (const char* name : {"wordvale-content", bundle}) {
      // The packed bytes stay in a member for the fixture's life. When the outer vector grows, the
      // inner ones are moved and their buffers stay where they are, so the first bundle's bytes
      // keep their address.
      packed.push_back(
          Platform::BundleWriter::Pack(name, ShippedContentFolder() / "Bundles" / name).bytes);
      assets->Bundles.push_back(Platform::AssetBundle::LoadFromMemory(packed.back()));
      ASSERT_TRUE(assets->Bundles.back()) << name;
    }
    Quarn::Service::ServiceContainer::Add<Quarn::Engine::IAssetProviderService>("Permanent",
                                                                                assets);
    Quarn::Service::ServiceContainer::Add("Permanent", std::make_shared<EngineEventProxy>());

    const auto& content = assets->Bundles.front();
    // Only the avatar is filled in here. The header is kept in its own member and isn't added to
    // the description's games; a test that needs games or words there adds them.
    shipped = Platform::ScriptableObject::CreateInstance<GeneralDescription>();
    shipped->AvatarDescription = content->LoadAsset<AvatarDescription>(
        std::string(kFolder) + "Avatar/AvatarDescription.asset");
    header = content->LoadAsset<MiniGameHeaderDescription>(
        std::string(kFolder) + "MainMenu/MiniGames/" + miniGame + ".asset");
    // Checked before the description is published, so a renamed asset fails here by its cause and
    // not later inside a service.
    ASSERT_TRUE(header && shipped->AvatarDescription);
    WordvaleGameState::SetGeneralDescription(shipped);

    auto canvas = CreateObject("UI", {}, true);
    canvas->AddComponent<Platform::Canvas>();
    // A child of the canvas, so windows that the root UI puts under this panel are part of a
    // canvas.
    auto panel = CreateObject("Windows", canvas->Transform(), true);
    camera = CreateObject("Camera")->AddComponent<Platform::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    camera->SetAspect(16.0f / 9.0f);
    camera->Transform()->SetPosition({0, 0, -10});
    Quarn::Service::ServiceContainer::Add<IUIController>(
        "Permanent", std::make_shared<ShippedRootUI>(panel->Transform(), camera));
    // Comes after the layer's three services are added and before the English layer is filled.
    Quarn::Service::ServiceContainer::InitializeLayer("Permanent");

    // Starts the English layer afresh; the services added from here on belong to it, so nothing
    // may be added before this call.
    Restart();
    Add(std::make_shared<EngineEventProxy>());
    Add(std::make_shared<WQKSoundsService>());
    Add(std::make_shared<PhraseProvider>());
    Add(std::make_shared<RecognitionAbTest>());
    // statistics and counters are inherited members. Setting them here makes the base fixture's
    // helpers and the test see the same instances as the game.
    statistics = Add(std::make_shared<WordStatisticProvider>());
    counters = Add(std::make_shared<GameCountersProvider>("WQK.GameCounters"));
    // Registered under the interface, so services that ask for a recognition manager get the
    // fixture's recognizer, which the test drives.
    Quarn::Service::ServiceContainer::Add<IRecognitionManager>(kLayer, recognizer);
    player = Add(std::make_shared<PlayerModel>());
    Add(std::make_shared<RecognitionAvailabilityService>([] { return std::string(); }));
    // Stands in for the parts of the app around the customization model. The lambdas that capture
    // this read shipped and player when called, so both must be set by then and the fixture must
    // outlive the model.
    CustomizationModelNeighbours neighbours;
    neighbours.Description = [this] { return shipped->AvatarDescription; };
    // A fixed level, so what is open to the player doesn't depend on the stored progress.
    neighbours.PlayerLevel = [] { return 1; };
    neighbours.SubscribePlayerModelChanged = [this](Base::Action<> handler) {
      return player->ModelChanged().Subscribe(std::move(handler));
    };
    neighbours.ResetPlayer = [] {};
    // No account: the model gets a null pointer and has to work without user properties.
    neighbours.UserProperties = [] { return std::shared_ptr<Rarerar::Account::UserProperties>(); };
    neighbours.ScheduleUserPropertiesUpdate = [] {};
    Add(std::make_shared<CustomizationModel>(std::move(neighbours)));
    Add(std::make_shared<UiManager>());
    Add(std::make_shared<MainCamera>(camera));
    // Must stay last, so that services which look each other up while initializing find the whole
    // layer in place.
    Initialize();
  }
  // The base teardown goes first because the English services may still use the assets and root UI
  // of the permanent layer. Disposing of that layer also keeps its services from reaching the next
  // test.
  void TearDown() override {
    ConversationTest::TearDown();
    Quarn::Service::ServiceContainer::Dispose("Permanent");
  }

  // Filled in step with the provider's Bundles: entry 0 is the game's content, entry 1 the
  // location's.
  std::vector<std::vector<std::uint8_t>> packed;
  std::shared_ptr<ShippedBundlesProvider> assets;
  Platform::Ref<GeneralDescription> shipped;
  Platform::Ref<MiniGameHeaderDescription> header;
  Platform::Ref<Platform::Camera> camera;
  std::shared_ptr<PlayerModel> player;
};

}  // namespace Velmoor::App::Wordvale::Testing
