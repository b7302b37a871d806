#pragma once
// A location's game on the shipped content: the game's bundle and the location's (packed from
// content/Bundles as the build packs them) loaded through the bundle reader, the English layer of
// the conversations' fixture over the game's settings file, an overlay canvas for the windows
// and an orthographic camera; the game's engine layers named and meeting as the game has them
// meet. The voice's clips are noted by name as they start.
//
//   SetUpGame("wqk-laundry", "Laundry");  // then make the controller in the game's layer

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "english/avatar/AvatarDescription.h"
#include "english/avatar/CustomizationModel.h"
#include "english/learning/PlayerModel.h"
#include "english/services/MainCamera.h"
#include "english/services/UiManager.h"
#include "english/speech/RecognitionAvailabilityService.h"
#include "english/state/WordvaleGameState.h"
#include "english/state/WordvaleLayers.h"
#include "framework/engine/sound/SoundSequenceUtil.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleWriter.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioTypes.h"
#include "platform/render/Camera.h"
#include "platform/ui/canvas/Canvas.h"
#include "shell/app/EngineEventProxy.h"
#include "shell/app/ui/root/IUIController.h"
#include "tests/english/conversations/ConversationFixture.h"

namespace Velmoor::App::Wordvale::Testing {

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
class BundlesProvider final : public Quarn::Service::ServiceBase,
                              public virtual Quarn::Engine::IAssetProviderService {
 public:
  std::vector<Platform::Ref<Platform::AssetBundle>> Bundles;
  std::set<std::string, std::less<>> Hidden;

  Platform::Ref<Platform::Object> Get(const Quarn::Engine::AssetReference<>& reference) override {
    return Find(reference.Path());
  }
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
  Platform::Ref<Platform::Object> Find(std::string_view path) const {
    if (Hidden.count(path)) return nullptr;
    for (const auto& bundle : Bundles)
      if (bundle && bundle->Contains(path))
        return bundle->LoadAsset(path, Base::Reflection::TypeOf<Platform::Object>());
    return nullptr;
  }
};

// The root UI as far as a game's window asks: an overlay canvas whose panel takes the windows.
class OverlayRootUI final : public Quarn::Service::ServiceBase, public IUIController {
 public:
  OverlayRootUI(Platform::Ref<Platform::Transform> panel, Platform::Ref<Platform::Camera> camera)
      : panel_(std::move(panel)), camera_(std::move(camera)) {}

  Platform::Ref<Platform::Camera> UICamera() const override { return camera_; }
  Platform::Ref<Platform::Transform> PanelOf(FormShowParams) const override { return panel_; }
  void ApplyShowParams(const Platform::Ref<Platform::Transform>& form, FormShowParams) override {
    form->SetParent(panel_, false);
  }
  void BeginShowModal(std::string, std::optional<std::string>,
                      const std::vector<ConfirmWindowButton>*, const ModalCreated&,
                      std::optional<std::string>, WindowIconType, const MessageParams*) override {}
  std::shared_ptr<ConfirmWindowController> ShowCheckConnection(const ModalCreated&,
                                                               const ModalCreated&) override {
    return nullptr;
  }
  void FadeInAll(Base::Action<> callback, bool) override {
    if (callback) callback();
  }
  void FadeOutAll(Base::Action<> callback, bool) override {
    if (callback) callback();
  }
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

class ShippedGameTest : public ConversationTest {
 protected:
  static constexpr const char* kFolder = "Assets/AssetBundle/Wordvale/";
  static constexpr float kStep = 0.02f;

  // The game's content bundle and `bundle`; the general description of the shipped avatar, UFO
  // and a few words, with the header "MainMenu/MiniGames/<headerName>.asset" as its one game.
  void SetUpGame(const std::string& bundle, const std::string& headerName) {
    Platform::RegisterAudioTypes(Base::Reflection::Registry::Global());
    // The content's templates name the project's layers; the layers meet as the game's state
    // has them meet while the game runs (the belt's goods pass what the shelves' goods would hit).
    Platform::Resources::SetRoot(ShippedContentFolder() / "Resources");
    for (const auto layer : CollisionLayers())
      savedMasks.push_back(WordvaleLayers::GetLayerCollisionMask(layer));
    WordvaleLayers::SetLayerCollisionMask(WordvaleGameState::AvatarLayerIndex(), 0x7FFFFFFF);
    WordvaleLayers::SetLayerCollisionMask(WordvaleGameState::MarketItemsLayerIndex(), 0);
    WordvaleLayers::SetLayerCollisionMask(WordvaleGameState::MarketCollectItemsLayerIndex(),
                                          WordvaleGameState::MarketCollectItemsLayerMask());
    WordvaleLayers::SetLayerCollisionMask(WordvaleGameState::MarketBasketLayerIndex(),
                                          WordvaleGameState::MarketItemsLayerMask());
    assets = std::make_shared<BundlesProvider>();
    for (const std::string& name : {std::string("wordvale-content"), bundle}) {
      packed.push_back(
          Platform::BundleWriter::Pack(name, ShippedContentFolder() / "Bundles" / name).bytes);
      assets->Bundles.push_back(Platform::AssetBundle::LoadFromMemory(packed.back()));
      ASSERT_TRUE(assets->Bundles.back()) << name;
    }
    using Quarn::Service::ServiceContainer;
    ServiceContainer::Add<Quarn::Engine::IAssetProviderService>("Permanent", assets);
    ServiceContainer::Add("Permanent", std::make_shared<EngineEventProxy>());

    const auto& content = assets->Bundles.front();
    shipped = Platform::ScriptableObject::CreateInstance<GeneralDescription>();
    shipped->AvatarDescription = content->LoadAsset<AvatarDescription>(
        std::string(kFolder) + "Avatar/AvatarDescription.asset");
    shipped->UfoGameObject = Quarn::Engine::AssetReference<Platform::GameObject>(
        std::string(kFolder) + "Awards/Ufo.prefab");
    for (const char* word : {"Apple", "Cat", "Dog", "Hello"})
      shipped->Words.push_back(
          content->LoadAsset<WordDescription>(std::string(kFolder) + "Words/" + word + ".asset"));
    header = content->LoadAsset<MiniGameHeaderDescription>(
        std::string(kFolder) + "MainMenu/MiniGames/" + headerName + ".asset");
    ASSERT_TRUE(header && shipped->AvatarDescription);
    shipped->MiniGames = {header};
    WordvaleGameState::SetGeneralDescription(shipped);

    auto canvas = CreateObject("UI", {}, true);
    canvas->AddComponent<Platform::Canvas>();
    auto panel = CreateObject("Windows", canvas->Transform(), true);
    camera = CreateObject("Camera")->AddComponent<Platform::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    camera->SetAspect(16.0f / 9.0f);
    camera->Transform()->SetPosition({0, 0, -10});
    ServiceContainer::Add<IUIController>(
        "Permanent", std::make_shared<OverlayRootUI>(panel->Transform(), camera));
    ServiceContainer::InitializeLayer("Permanent");

    Restart();
    Add(std::make_shared<EngineEventProxy>());
    Add(std::make_shared<WQKSoundsService>());
    Add(std::make_shared<PhraseProvider>());
    Add(std::make_shared<RecognitionAbTest>());
    statistics = Add(std::make_shared<WordStatisticProvider>());
    counters = Add(std::make_shared<GameCountersProvider>("WQK.GameCounters"));
    ServiceContainer::Add<IRecognitionManager>(kLayer, recognizer);
    player = Add(std::make_shared<PlayerModel>());
    Add(std::make_shared<RecognitionAvailabilityService>([] { return std::string(); }));
    CustomizationModelNeighbours neighbours;
    neighbours.Description = [this] { return shipped->AvatarDescription; };
    neighbours.PlayerLevel = [] { return 1; };
    neighbours.SubscribePlayerModelChanged = [this](Base::Action<> handler) {
      return player->ModelChanged().Subscribe(std::move(handler));
    };
    neighbours.ResetPlayer = [] {};
    neighbours.UserProperties = [] { return std::shared_ptr<Rarerar::Account::UserProperties>(); };
    neighbours.ScheduleUserPropertiesUpdate = [] {};
    Add(std::make_shared<CustomizationModel>(std::move(neighbours)));
    Add(std::make_shared<UiManager>());
    Add(std::make_shared<MainCamera>(camera));
    Initialize();
  }
  void TearDown() override {
    const auto layers = CollisionLayers();
    for (std::size_t i = 0; i < savedMasks.size() && i < layers.size(); ++i)
      WordvaleLayers::SetLayerCollisionMask(layers[i], savedMasks[i]);
    ConversationTest::TearDown();
    Quarn::Service::ServiceContainer::Dispose("Permanent");
  }
  static std::vector<std::int32_t> CollisionLayers() {
    return {WordvaleGameState::AvatarLayerIndex(), WordvaleGameState::MarketItemsLayerIndex(),
            WordvaleGameState::MarketCollectItemsLayerIndex(),
            WordvaleGameState::MarketBasketLayerIndex()};
  }

  // Steps `seconds` and notes each clip the voice starts, by name.
  void Listen(float seconds) {
    for (float t = 0; t < seconds; t += kStep) {
      Step(1, kStep);
      const auto& clip = Quarn::Sound::SoundSequenceUtil::LastPlayed().Clip();
      if (clip && clip.Get() != last) spoken.push_back(clip->Name());
      last = clip ? clip.Get() : nullptr;
    }
  }
  // Listens until `done` holds, at most `seconds`.
  template <class Done>
  bool ListenUntil(Done done, float seconds) {
    for (float t = 0; t < seconds && !done(); t += kStep) Listen(kStep);
    return done();
  }
  // The test's recognition address never answers, so the periodic check keeps speech off; an
  // answer of the service (here an error of its own) turns it on until the next check.
  void SpeechAnswers() { Fail(RecognitionErrorType::Service); }
  static std::string Robo(const std::string& tid) { return tid + "_RoboEnglish"; }
  static std::string Native(const std::string& tid) { return tid + "_English"; }

  std::vector<std::vector<std::uint8_t>> packed;
  std::shared_ptr<BundlesProvider> assets;
  Platform::Ref<GeneralDescription> shipped;
  Platform::Ref<MiniGameHeaderDescription> header;
  Platform::Ref<Platform::Camera> camera;
  std::shared_ptr<PlayerModel> player;
  std::vector<std::string> spoken;
  const Platform::AudioClip* last = nullptr;
  std::vector<std::int32_t> savedMasks;
};

}  // namespace Velmoor::App::Wordvale::Testing
