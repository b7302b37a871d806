/*
 * Runs the river boat game from start to exit: it gathers the configuration and difficulty, asks
 * for the view, and builds the world once that view arrives. OnStart leads through CreateScreen to
 * BuildWorld, which wires view, player and rewards to a state manager and hands over to its Run.
 * The reset button goes through CreateScreen again, and BuildWorld clears the old world first. A
 * start or build step that lacks something it needs ends in Fail, which clears the world and
 * exits. Delayed callbacks compare the file-wide running pointer with their own state and do
 * nothing once it has changed.
 */
#include "games/river_boat/BambooGameState.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "games/common/cargo/CargoController.h"
#include "games/common/cargo/IContainerController.h"
#include "games/river_boat/IBambooNeighbours.h"
#include "games/river_boat/flow/BambooStateManager.h"
#include "games/river_boat/flow/ChainRewards.h"
#include "games/river_boat/ui/BambooViewController.h"
#include "games/river_boat/ui/BambooViewInformer.h"
#include "games/river_boat/ui/HelpPanelParams.h"
#include "games/river_boat/world/IPlayerController.h"
#include "games/river_boat/world/IPlayerInformer.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/app/debug/ContextDebugMenuGroup.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/content/bundles/AssetBundleStorageDataEntry.h"

namespace Velmoor::App::Bamboo {

namespace {

using Brisola::Core::Analytic::FunvaleAnalyticTracker;
using Platform::Ref;
using Quarn::LogUtil;

// Kept in lower case because LoadDifficulty lowers the asset name before searching it.
constexpr const char* kDifficultyName = "bamboogamedifficulty";
constexpr const char* kViewPath = "Assets/AssetBundle/Bamboo/UI/BambooView.prefab";

// The state started last, or null. It is not owned; OnStop and the destructor reset it.
BambooGameState* running = nullptr;

std::string Lower(std::string text) {
  // Taking the character as unsigned matters: std::tolower is undefined for negative values, which
  // a plain char can hold.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

// The lookup may yield null; OnStart tests for that and fails with a message.
BambooGameState::BambooGameState()
    : _neighbours(Quarn::Service::ServiceContainer::PermanentServices()
                      ->TryGetService<IBambooNeighbours>()) {}

// The handlers hold a plain pointer to this state, so they are detached before it goes. running is
// reset only if it still points here, as another state may have started since.
BambooGameState::~BambooGameState() {
  for (Base::Subscription& subscription : _subscriptions) subscription.Dispose();
  if (running == this) running = nullptr;
}

BambooGameState* BambooGameState::Running() noexcept { return running; }

void BambooGameState::Flush() {
  if (_data) _data->FlushBuffers();
}

// ---- start and stop -----------------------------------------------------------------------------

void BambooGameState::OnStart() {
  running = this;
  // Lets a state that failed in an earlier run report and exit again.
  _failed = false;
  SaveableAndDownloadableGameContentBaseState::OnStart();
  // Null if the storage is of another type. The uses in this class test for that, so the game can
  // start without saved progress.
  _data = std::dynamic_pointer_cast<DataController>(GetDataStorage());
  const Ref<BambooGameContent> content = TypedContent();
  if (!content || !_neighbours) {
    Fail(content ? "No IBambooNeighbours in the Permanent service layer"
                 : "The river boat game has no content");
    return;
  }
  _gameConfig = Quarn::Engine::AssetProvider::GetOrNull(content->Config);
  if (!_gameConfig) {
    Fail("No BambooConfig in the content bundle");
    return;
  }
  // An override replaces the stored level numbers and is flushed at once, so it outlasts this run.
  if (const std::optional<BambooLevelOverride> override = _neighbours->LevelOverride();
      override && _data && _data->Data()) {
    _data->Data()->CurrentLevelId = override->CurrentLevelId;
    _data->Data()->MaxLevelId = override->MaxLevelId;
    Flush();
  }
  // Comes before the screen because BuildWorld passes _difficulty to the manager.
  LoadDifficulty();
  if (!_difficulty) {
    Fail("The content bundle has no asset named like \"" + std::string(kDifficultyName) + "\"");
    return;
  }
  CreateScreen();
}

void BambooGameState::LoadDifficulty() {
  _difficulty = {};
  // An emulated bundle, or one without its asset bundle, leaves _difficulty empty, which OnStart
  // turns into a failure.
  if (!ContentBundle || ContentBundle->IsEmulated || !ContentBundle->AssetBundle) return;
  for (const std::string& name : ContentBundle->AssetBundle->GetAllAssetNames()) {
    // The first match wins: a name containing "BambooGameDifficulty" is found whatever its case,
    // and is handed on in its original spelling.
    if (Lower(name).find(kDifficultyName) == std::string::npos) continue;
    _difficulty = _neighbours->LoadDifficulty(ContentBundle, name);
    return;
  }
}

// Returns without a promise that the view exists yet. The callback first checks that this state is
// alive and still the running one, since it touches members through a plain pointer.
void BambooGameState::CreateScreen() {
  const auto alive = weak_from_this();
  _neighbours->CreateView(ContentBundle, kViewPath,
                          [this, alive](const Ref<BambooViewInformer>& view) {
                            if (!alive.lock() || running != this) return;
                            if (!view) {
                              Fail(std::string("No view at ") + kViewPath);
                              return;
                            }
                            BuildWorld(view);
                          });
}

// The level's end is logged first, while _currentLevel is still set. The bundles are unloaded
// after ClearWorld, so the objects made from them have been told to go before their assets do.
void BambooGameState::OnStop() {
  TrackEnd();
  ClearWorld();
  SaveableAndDownloadableGameContentBaseState::OnStop();
  if (_neighbours && TypedContent()) _neighbours->UnloadGameContentBundles(*TypedContent());
  if (running == this) running = nullptr;
}

// Each call logs, but only the first in a run clears and exits. Callers return straight
// afterwards, since the world's members are empty by then.
void BambooGameState::Fail(const std::string& message) {
  LogUtil::LogError(*this, message + "; back to the menu");
  if (_failed) return;
  _failed = true;
  ClearWorld();
  Exit();
}

// ---- the world ----------------------------------------------------------------------------------

void BambooGameState::BuildWorld(const Ref<BambooViewInformer>& view) {
  // After a reset the previous world is still standing, and its parts must go before the members
  // are overwritten.
  ClearWorld();
  if (const std::vector<std::string> missing = view->MissingParts(); !missing.empty()) {
    // ClearWorld reaches the view through _view, which is not set until later, so the failure
    // paths up to that point destroy the view object themselves.
    Quarn::Engine::EngineUtil::DestroyObject(view->GameObject());
    Fail("The view lacks " + missing.front());
    return;
  }
  if (!_gameConfig->BambooGame || !_gameConfig->BambooScene) {
    Quarn::Engine::EngineUtil::DestroyObject(view->GameObject());
    Fail("The configuration lacks the world or the chunk template");
    return;
  }
  _world = Platform::Object::Instantiate(_gameConfig->BambooGame);
  _worldCamera = _world->GetComponentInChildren<Platform::Camera>();
  if (_worldCamera) _neighbours->SetAudioListenerTarget(_worldCamera->Transform());
  const Ref<IPlayerInformer> boat = _world->GetComponentInChildren<IPlayerInformer>();
  // A world without a boat is reported as one missing part, so both cases share the failure branch
  // below.
  const std::vector<std::string> missing =
      boat ? boat->MissingParts() : std::vector<std::string>{"PlayerInformer"};
  if (!missing.empty()) {
    Quarn::Engine::EngineUtil::DestroyObject(view->GameObject());
    Fail("The world lacks " + missing.front());
    return;
  }
  // Made before the rewards, which take the player as an argument.
  _player = ControllerFactory::Create<IPlayerController>(boat.As<Platform::Component>());
  _rewards = ChainRewards::Create(boat->Transform()->Parent(), *_gameConfig, _player);

  _view = std::make_shared<BambooViewController>(view);
  const auto alive = weak_from_this();
  // Wraps a member function for the view's buttons; a click that comes after this state is gone or
  // has stopped running is dropped.
  const auto guarded = [this, alive](void (BambooGameState::*member)()) {
    return [this, alive, member] {
      if (alive.lock() && running == this) (this->*member)();
    };
  };
  // Held weakly, so the view's press handler does not keep the boat's controller alive once
  // ClearWorld has released it.
  const std::weak_ptr<IPlayerController> player = _player;
  _view->Initialize(
      guarded(&BambooGameState::OnBackButtonClicked),
      guarded(&BambooGameState::OnHelpButtonClicked),
      [player](bool pressed) {
        if (const auto boatController = player.lock()) boatController->Move(pressed);
      },
      guarded(&BambooGameState::OnResetButtonClicked));

  _manager = std::make_shared<BambooStateManager>();
  // The handlers are attached before Run, so events raised while it executes are not missed.
  _subscriptions.push_back(
      _manager->LevelStarted().Subscribe([this](const Ref<BambooLevel>& level) {
        _currentLevel = level;
        FunvaleAnalyticTracker::LogTimedEventStarted(TrackName());
      }));
  _subscriptions.push_back(
      _manager->LevelCompleted().Subscribe([this](const Ref<BambooLevel>& level) {
        if (level) FunvaleAnalyticTracker::TrackBambooLevelCompleted(level->ID());
        TrackEnd();
      }));
  // _view is tested because ClearWorld empties it.
  _subscriptions.push_back(_manager->AllowInputChanged().Subscribe([this](bool allowed) {
    if (_view) _view->SetAllowGoing(allowed);
  }));
  // Lifting the fades hangs on the manager's event and not on the return of Run, so the screen is
  // uncovered when construction is reported done.
  _subscriptions.push_back(_manager->EnviromentConstructionComplied().Subscribe(
      [this](BambooStateManager&) { _neighbours->FadeOutAll(); }));
  _manager->Run(_player, _rewards, _view, _difficulty, TypedContent(), _data, ContentBundle,
                _gameConfig->BambooScene);
  _neighbours->DisableBackgroundSound();
}

// Can be called at any stage, and twice in a row: each part is tested first and emptied
// afterwards. BuildWorld, Fail and OnStop rely on that.
void BambooGameState::ClearWorld() {
  if (_world) Quarn::Engine::EngineUtil::DestroyObject(_world);
  _world = {};
  // The camera goes by its own reference, so it is removed even if it is no longer a child of the
  // world.
  if (_worldCamera) Quarn::Engine::EngineUtil::DestroyObject(_worldCamera->GameObject());
  _worldCamera = {};
  // Detached before the manager is disposed, so that nothing it raises on the way out calls back
  // into a half-cleared state. The view is closed after the manager that was given it.
  for (Base::Subscription& subscription : _subscriptions) subscription.Dispose();
  _subscriptions.clear();
  if (_manager) _manager->Dispose();
  _manager = nullptr;
  if (_view) _view->Close();
  _view = nullptr;
  _player = nullptr;
  _rewards = nullptr;
}

// ---- help ---------------------------------------------------------------------------------------

bool BambooGameState::MakeHelpParams(std::shared_ptr<Common::CargoController>& cargo,
                                     HelpPanelParams& params) {
  // A false result means there is nothing to point at: no manager, no free cargo with a container,
  // or a container whose informer has no scene side to take a transform from.
  if (!_manager) return false;
  std::shared_ptr<Common::IContainerController> container;
  _manager->GetFirstEmptyCargoAndContainer(cargo, container);
  if (!cargo || !container || !cargo->Informer()) return false;
  const auto* containerView = dynamic_cast<IMonoInformer*>(container->InformerObject());
  if (!containerView) return false;
  const Ref<Platform::Camera> uiCamera = _neighbours->UICamera();
  params.BambooContent = TypedContent();
  params.CargoWorldPosition = cargo->Informer()->Transform();
  // Instantiates an object, so it stands after the last check that can return false; a refused
  // request leaves no stray copy in the scene.
  params.CargoSilhouette = MakeSilhouette(cargo->Informer()->SceneObject());
  params.ContainerWorldPosition = containerView->Transform();
  // A missing camera is passed on as an empty transform and does not stop the help.
  params.UICameraTransform = uiCamera ? uiCamera->Transform() : Ref<Platform::Transform>();
  params.WorldCameraTransform =
      _worldCamera ? _worldCamera->Transform() : Ref<Platform::Transform>();
  return true;
}

// Builds a display copy of the cargo at the same place: colliders off, drawn with the UI, and
// scaled for the UI camera. An empty cargo gives an empty result.
Ref<Platform::GameObject> BambooGameState::MakeSilhouette(const Ref<Platform::GameObject>& cargo) {
  if (!cargo) return {};
  const Ref<Platform::Transform> source = cargo->Transform();
  const Ref<Platform::GameObject> copy =
      Platform::Object::Instantiate(cargo, source->Position(), source->Rotation());
  // With its colliders off the copy cannot catch a touch meant for the real cargo or push against
  // it.
  for (const Ref<Platform::Collider2D>& collider :
       copy->GetComponentsInChildren<Platform::Collider2D>(true))
    collider->SetEnabled(false);
  // Drawn by the UI camera only: on "HUD" where that camera draws it, else on the "UI" it draws
  // (the shell's UI camera draws "UI" alone, so that it never paints a game's world again).
  const Ref<Platform::Camera> uiCamera = _neighbours->UICamera();
  int layer = Platform::LayerMask::NameToLayer("HUD");
  // The sign is tested before the shift, because shifting by a negative layer number is undefined.
  // Layer 5, for example, tests bit 32 of the mask.
  if (uiCamera && (layer < 0 || (uiCamera->CullingMask() & (1 << layer)) == 0))
    layer = Platform::LayerMask::NameToLayer("UI");
  const Ref<Platform::Material> material =
      _gameConfig ? _gameConfig->HelpSettings.SilhoutteMaterial : Ref<Platform::Material>();
  for (const Ref<Platform::SpriteRenderer>& renderer :
       copy->GetComponentsInChildren<Platform::SpriteRenderer>(true)) {
    // Without a configured material the copy keeps the cargo's own look.
    if (material) renderer->SetSharedMaterial(material);
    renderer->SetSortingLayerName("UI");
    // Puts the copy beneath what is drawn at order 0 of the same sorting layer.
    renderer->SetSortingOrder(-1);
  }
  // The layer is set part by part, since a child does not take its parent's.
  for (const Ref<Platform::Transform>& part :
       copy->GetComponentsInChildren<Platform::Transform>(true))
    part->GameObject()->SetLayer(layer);
  // Keeps the copy's size on screen: an orthographic size of 5 for the UI and 10 for the world
  // halves the scale, and half the size in a view half as tall covers the same share. The test for
  // a positive world size also guards the division.
  if (uiCamera && _worldCamera && _worldCamera->OrthographicSize() > 0.0f)
    copy->Transform()->SetLocalScale(
        copy->Transform()->LocalScale() *
        (uiCamera->OrthographicSize() / _worldCamera->OrthographicSize()));
  return copy;
}

// The cargo itself is not needed here; the panel works from the parameters, while ShowDragHelp
// passes on both.
void BambooGameState::OnHelpButtonClicked() {
  std::shared_ptr<Common::CargoController> cargo;
  HelpPanelParams params;
  if (!_view || !MakeHelpParams(cargo, params)) return;
  _view->ShowHelpPanel(params);
}

void BambooGameState::ShowDragHelp() {
  std::shared_ptr<Common::CargoController> cargo;
  HelpPanelParams params;
  if (!_view || !MakeHelpParams(cargo, params)) return;
  _view->ShowDragHelp(cargo, params);
}

// ---- buttons, analytics and the debug menu ------------------------------------------------------

void BambooGameState::OnBackButtonClicked() { Exit(); }

// The new screen is requested from the fade's callback, and the old world stays until BuildWorld
// replaces it. Configuration and difficulty are reused, not loaded again. The guard covers a fade
// that finishes after the state has stopped.
void BambooGameState::OnResetButtonClicked() {
  const auto alive = weak_from_this();
  _neighbours->FadeInAndOut([this, alive] {
    if (alive.lock() && running == this) CreateScreen();
  });
}

// Emptying _currentLevel makes a second call do nothing, so a level logged on completion is not
// logged again by OnStop.
void BambooGameState::TrackEnd() {
  if (_currentLevel)
    FunvaleAnalyticTracker::LogContentEnded(*this, {{"LevelID", _currentLevel->AnalyticsName()}});
  _currentLevel = {};
}

void BambooGameState::InitDebugMenu() {
  SaveableAndDownloadableGameContentBaseState::InitDebugMenu();
  const auto& group = ContentDebugMenuGroup();
  if (!group) return;
  // The highest level ID, not the number of levels, taken once when the menu is built. It stays 0
  // without a difficulty.
  std::int32_t levelMax = 0;
  if (_difficulty)
    for (const Ref<BambooLevel>& level : _difficulty->Levels())
      if (level) levelMax = std::max(levelMax, level->ID());
  // The buttons hold the data weakly, so the menu neither keeps it alive nor breaks when it has
  // gone.
  const std::weak_ptr<DataController> weakData = _data;
  group->AddButton("Complete All", [weakData, levelMax](DebugButtonController&) {
    if (const auto data = weakData.lock(); data && data->Data())
      data->Data()->CurrentLevelId = levelMax;
  });
  // Reads the level anew at each call, so UpdateTitle shows the number just set; 0 stands in when
  // there is no data.
  const auto current = [weakData] {
    const auto data = weakData.lock();
    return data && data->Data() ? data->Data()->CurrentLevelId : 0;
  };
  group->AddButton([current](DebugControlBase&) { return Base::Format("Level Up:{0}", current()); },
                   [weakData, levelMax](DebugButtonController& button) {
                     const auto data = weakData.lock();
                     if (!data || !data->Data()) return;
                     // Stops one past the highest ID: with levelMax 20, level 20 goes to 21 and
                     // stays there.
                     data->Data()->CurrentLevelId =
                         std::min(data->Data()->CurrentLevelId + 1, levelMax + 1);
                     data->FlushBuffers();
                     button.UpdateTitle();
                   });
  group->AddButton(
      [current](DebugControlBase&) { return Base::Format("Level Down:{0}", current()); },
      [weakData](DebugButtonController& button) {
        const auto data = weakData.lock();
        if (!data || !data->Data()) return;
        // Stops at 0, so repeated presses cannot store a negative level.
        data->Data()->CurrentLevelId = std::max(data->Data()->CurrentLevelId - 1, 0);
        data->FlushBuffers();
        button.UpdateTitle();
      });
}

}  // namespace Velmoor::App::Bamboo
