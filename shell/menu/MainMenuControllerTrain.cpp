/*
 * Turns a loaded menu scene into a working train of game wagons and routes taps, downloads,
 * filters and camera moves between them. Init starts an asynchronous scene load, and its callback
 * finds the scene's objects, builds the train, runs the start-up queue and subscribes to automatic
 * downloads. CreateUI opens the window over the train and ties its drag events and skills bar to
 * the camera and the filter. The methods share one list of content and wagon pairs, in which a
 * null content marks a train element such as the locomotive. Delayed callbacks mostly carry a weak
 * lifetime token, which OnDispose expires before it releases anything else.
 */
#include "shell/menu/MainMenuControllerTrain.h"

#include <algorithm>
#include <cmath>

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "framework/engine/Extensions.h"
#include "framework/engine/SceneLoader.h"
#include "framework/engine/TransformUtil.h"
#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "framework/engine/scene/DraggableCamera.h"
#include "framework/math/geometry/CameraUtil.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"
#include "shell/analytics/StandardAnalyticTracker.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/debug/ContextDebugMenuGroup.h"
#include "shell/app/debug/DebugMenuController.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/content/AppContentBase.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/content/FunvaleDebugFlags.h"
#include "shell/content/IContentWithBundles.h"
#include "shell/content/bundles/AssetsManager.h"
#include "shell/content/bundles/WagonAutoLoader.h"
#include "shell/menu/ContentDownloadProgressSticker.h"
#include "shell/menu/ContentSelectionInformer.h"
#include "shell/menu/ContentSelectionItem.h"
#include "shell/menu/IMenuTutorial.h"
#include "shell/menu/MainMenuConfig.h"
#include "shell/menu/MainMenuStarter.h"
#include "shell/menu/MenuAnalytics.h"
#include "shell/menu/MenuSceneInformer.h"
#include "shell/menu/MenuStateContext.h"
#include "shell/menu/MenuStateHelper.h"
#include "shell/skills/TrainSkillsController.h"

namespace Velmoor::App::MainMenu {

using Brisola::Funvale::AssetBundles::BundleQueryState;
using Brisola::Funvale::AssetBundles::WagonAutoLoader;
using Quarn::LogUtil;
using Quarn::Engine::CameraUtil;
using Tracker = Brisola::Analytics::NewBrisolaAnalyticTracker;

namespace {

// Gives a borrowed pointer that stays valid as long as the content does. Null stands both for no
// content and for a content without bundles, so callers treat the locomotive and bundle-free games
// alike.
IContentWithBundles* Bundled(const Platform::Ref<AppContentBase>& content) {
  return content ? dynamic_cast<IContentWithBundles*>(content.Get()) : nullptr;
}

// A missing transform counts as x = 0, so a wagon without a coupling anchor is coupled at its own
// origin. Local values serve the coupling of wagons, world values the camera.
float LocalX(const Platform::Ref<Platform::Transform>& t) {
  return t ? t->LocalPosition().x : 0.0f;
}
float WorldX(const Platform::Ref<Platform::Transform>& t) { return t ? t->Position().x : 0.0f; }
}  // namespace

MainMenuControllerTrain::MainMenuControllerTrain(BundleEntry bundle,
                                                 Platform::Ref<MainMenuConfig> config,
                                                 std::shared_ptr<MenuStateContext> ctx,
                                                 std::shared_ptr<IMenuStartNeighbours> neighbours)
    : MainMenuControllerBase(std::move(bundle), std::move(config), std::move(ctx)),
      neighbours_(std::move(neighbours)) {}

MainMenuControllerTrain::~MainMenuControllerTrain() = default;

// Widens the span from s to e by w − l on both sides. With s = 0, e = 100, w = 20 and l = 10 the
// centre is 50 and the extent 50 + 20 − 10 = 60, so x runs from −10 to 110.
Platform::Bounds MainMenuControllerTrain::TrainBounds(const Platform::Bounds& current, float s,
                                                      float e, float w, float l) {
  Platform::Bounds bounds = current;
  Platform::Vector3 center = bounds.Center();
  Platform::Vector3 extents = bounds.Extents();
  center.x = (s + e) / 2.0f;
  extents.x = (e - s) / 2.0f + w - l;
  bounds.SetCenter(center);
  bounds.SetExtents(extents);
  return bounds;
}

// Returns before the train exists, because the scene arrives through the callback. Until then the
// camera, the informer and the wagon list are empty, which is why the other methods test them for
// null.
void MainMenuControllerTrain::Init() {
  _tutorialService = Quarn::Service::IService::GetOrNull<IMenuTutorial>();
  Tracker::SetAppPauseCloseRef("main_menu");
  std::weak_ptr<int> alive = lifetime_;
  const Platform::Ref<FunvaleConfig> appConfig = FunvaleConfig::Instance();
  // An absent configuration and an empty scene name both fall back to MenuScenePath.
  const std::string scenePath =
      appConfig && !appConfig->MenuScene().empty() ? appConfig->MenuScene() : MenuScenePath;
  Quarn::Engine::SceneLoader::Instance()->LoadScene(
      scenePath,
      [this, alive](Platform::Scene scene) {
        // The token is tested first: once the controller is destroyed, even IsDisposed would read
        // freed memory. IsDisposed then covers a controller that is disposed but still held by
        // someone.
        if (!alive.expired() && !IsDisposed()) OnSceneLoaded(scene);
      },
      Platform::LoadSceneMode::Additive, true);
}

// The order matters. Wagons need the draggable camera and the train anchor found here, and the
// start-up queue and the download subscription come after BuildTrain so that they meet a finished
// wagon list.
void MainMenuControllerTrain::OnSceneLoaded(Platform::Scene scene) {
  sceneLoaded_ = true;
  _mainMenuScene = scene;
  _menuCamera = Velmoor::Lib::Extensions::Extensions::TryFindInScene<Platform::Camera>(scene);
  if (_menuCamera) {
    _menuCameraTransform = _menuCamera->Transform();
    _menuDraggableCamera = _menuCamera->GetComponent<Lib::Cameras::DraggableCamera>();
  }
  _menuSceneInformer =
      Velmoor::Lib::Extensions::Extensions::TryFindInScene<MenuSceneInformer>(scene);

  // The developer's buttons; a train without the debug menu (headless tools) goes on without.
  if (Quarn::Service::IService::GetOrNull<DebugMenuController>()) {
    // The button callbacks hold a plain `this`, without the lifetime token, so the group has to be
    // disposed together with the controller, as OnDispose does.
    _contentDebugMenuGroup = std::make_shared<ContextDebugMenuGroup>("Train");
    _contentDebugMenuGroup->AddButton("Show Tutorial", [this] { ShowTutorialIfNeeded(true); },
                                      false, 0);
    _contentDebugMenuGroup->AddButton(
        "Hide cloud hints",
        [this] {
          for (const Pair& pair : _contentSelectionItems)
            if (pair.second) pair.second->HideHints();
        },
        false, 0);
    _contentDebugMenuGroup->AddButton(
        "R:WagonNotifications",
        [] {
          if (const auto source = WagonNotifications::CurrentSource())
            source->ResetCurrentNotificationWagon();
        },
        false, 0);
  }

  BuildTrain();

  _starter = std::make_shared<MainMenuStarter>(_ctx, neighbours_);
  std::weak_ptr<int> alive = lifetime_;
  // Set before Start, since a queue with nothing to wait for could complete inside that call and
  // the completion would be lost.
  _starter->OnCompleted = [this, alive] {
    if (!alive.expired()) SetStartCompleted(true);
  };
  _starter->Start();

  if (_uiController && _menuCameraTransform)
    _uiController->SetAudioListenerTarget(_menuCameraTransform);
  // Covers downloads that start from now on. Those already running were picked up by
  // SetInitialWagonState while the train was built. Without the loader service the menu simply
  // gets no such events.
  if (auto loader = Quarn::Service::IService::GetOrNull<WagonAutoLoader>())
    _autoLoaderSubscription = loader->OnStartedDownload().Subscribe(
        [this](GameContentId id, const BundleQueryState& query) {
          OnOnStartedDownload(id, query);
        });
}

// Null means either no template or a template without a ContentSelectionItem; the second case is
// logged. Callers skip a null wagon, so one bad template costs one wagon and not the train. The
// informer and its anchor must exist, which BuildTrain checks beforehand.
Platform::Ref<ContentSelectionItem> MainMenuControllerTrain::CloneWagon(
    const Platform::Ref<Platform::GameObject>& templ) {
  if (!templ) return {};
  const auto copy = Platform::Object::Instantiate(templ, _menuSceneInformer->TrainAnchor);
  const auto wagon = copy->GetComponent<ContentSelectionItem>();
  if (!wagon)
    LogUtil::LogError("Prefab doesn't exist " + templ->Name() + " (no ContentSelectionItem)");
  return wagon;
}

// Fills the pair list in two passes, train elements first and then the games in configuration
// order. That order is not the final one: Reassemble lines the wagons up afterwards. Without the
// informer or its anchor the list stays empty.
void MainMenuControllerTrain::BuildTrain() {
  if (!_menuSceneInformer || !_menuSceneInformer->TrainAnchor) {
    LogUtil::LogError("Нет компоненты MenuSceneInformer в сцене меню");
    return;
  }
  PlaceBackground();
  if (_config)
    for (const auto& reference : _config->TrainElements)
      if (auto wagon = CloneWagon(MainMenuConfig::LoadTemplate(reference))) {
        wagon->Init(_menuDraggableCamera);
        // The null content is the mark by which later code tells a train element from a game's
        // wagon. WagonOf skips such pairs, and Reassemble files them under GameContentId::Train.
        _contentSelectionItems.emplace_back(nullptr, wagon);
      }
  if (const auto appConfig = FunvaleConfig::Instance()) {
    for (const Platform::Ref<AppContentBase>& content : appConfig->AppContents()) {
      // A content without a menu visual is a valid entry that just has no wagon here, so it is
      // passed over without a log line.
      if (!content || content->MainMenuVisual().IsNull()) continue;
      auto wagon = CloneWagon(MainMenuConfig::LoadTemplate(content->MainMenuVisual()));
      if (!wagon) continue;
      wagon->InitWagon(_menuDraggableCamera);
      std::weak_ptr<int> alive = lifetime_;
      Platform::Ref<ContentSelectionItem> held = wagon;
      // OpenContent calls this same handler after its camera move, so a tap and an opening by name
      // share one path through OnWagonClick.
      wagon->OnClick = [this, alive, content, held] {
        if (!alive.expired()) OnWagonClick(content, held);
      };
      SetInitialWagonState(content, wagon);
      _contentSelectionItems.emplace_back(content, wagon);
    }
  }
  // The first train element becomes the locomotive, which anchors the line-up, the camera's start
  // and its bounds. If no element could be cloned, _train stays null and the camera is left alone.
  for (const Pair& pair : _contentSelectionItems)
    if (!pair.first) {
      _train = pair.second;
      break;
    }
  if (_train)
    for (const auto& source :
         _train->GameObject()->GetComponentsInChildren<Platform::AudioSource>(true))
      if (source->GameObject()->Name() == "CatSound") {
        _audioSourceCatTrain = source;
        break;
      }
  // A null filter lets every wagon of the account's order through. This must follow the loops
  // above, since both this call and ShowClouds walk the finished list.
  Reassemble(nullptr, true);
  ShowClouds();
}

// Draws up to ten times at random, since a drawn template may fail to load. Draws are independent,
// so the same entry can come up again, and after ten failures the menu goes on without a
// background.
void MainMenuControllerTrain::PlaceBackground() {
  if (!_config || _config->Backgrounds.empty()) return;
  for (int attempt = 0; attempt < 10; ++attempt) {
    // The size is passed as the upper bound, so the index stays valid because Range leaves that
    // bound out for integers. With three backgrounds it draws 0, 1 or 2.
    const int index = Platform::Random::Range(0, static_cast<int>(_config->Backgrounds.size()));
    const auto templ =
        MainMenuConfig::LoadTemplate(_config->Backgrounds[static_cast<std::size_t>(index)]);
    if (!templ) continue;
    if (Platform::Object::Instantiate(templ, _menuSceneInformer->Transform())) return;
  }
}

// Finds hidden wagons too, since activity is not tested. Null is the normal answer for a game
// without a wagon, and callers must expect it.
Platform::Ref<ContentSelectionItem> MainMenuControllerTrain::WagonOf(GameContentId id) const {
  for (const Pair& pair : _contentSelectionItems)
    if (pair.first && pair.first->ID() == id) return pair.second;
  return {};
}

// Places the wagons of the account's order that pass the filter and hides the rest. A null or
// empty filter passes all of them; otherwise the locomotive is tested like any wagon, under
// GameContentId::Train. With an empty "MainMenuABTests" option nothing is touched, neither the
// wagons nor the camera.
void MainMenuControllerTrain::Reassemble(const std::vector<GameContentId>* filter,
                                         bool setCameraPos) {
  if (MenuStateHelper::Option(MenuStateHelper::MainMenuABTests).empty()) return;
  const std::vector<GameContentId> order = MenuStateHelper::GeneralOrderedList();
  // Holds the wagons not yet placed, one per id with the first pair winning. If two train elements
  // exist, the second is neither moved nor hidden here.
  std::vector<std::pair<GameContentId, Platform::Ref<ContentSelectionItem>>> byId;
  for (const Pair& pair : _contentSelectionItems) {
    const GameContentId id = pair.first ? pair.first->ID() : GameContentId::Train;
    if (pair.second &&
        std::none_of(byId.begin(), byId.end(), [&](const auto& e) { return e.first == id; }))
      byId.emplace_back(id, pair.second);
  }
  // Read before anything moves. The first placed wagon takes this x whether or not it is the
  // locomotive, so the line starts at the same spot under any filter.
  const float startX = _train ? LocalX(_train->Transform()) : 0.0f;
  Platform::Ref<ContentSelectionItem> prev;
  auto place = [&](const Platform::Ref<ContentSelectionItem>& wagon) {
    Platform::Vector3 position = wagon->Transform()->LocalPosition();
    // Puts the front coupling on the previous rear one. With the previous wagon at x = 10, its
    // rear anchor at 4 and this front anchor at −3, the new x is 10 + 4 + 3 = 17, and the front
    // anchor lands on 14, where the previous wagon ends.
    position.x = prev ? CoupledX(LocalX(prev->Transform()), LocalX(prev->EndAnchor),
                                 LocalX(wagon->StartAnchor))
                      : startX;
    wagon->Transform()->SetLocalPosition(position);
  };
  for (GameContentId id : order) {
    auto found =
        std::find_if(byId.begin(), byId.end(), [&](const auto& e) { return e.first == id; });
    if (found == byId.end()) continue;
    // A filtered wagon stays in byId, and that is what gets it hidden by the loop after this one.
    if (filter && !filter->empty() &&
        std::find(filter->begin(), filter->end(), id) == filter->end())
      continue;
    const auto wagon = found->second;
    place(wagon);
    wagon->GameObject()->SetActive(true);
    wagon->RestartIdleAnimation();
    prev = wagon;
    // Taking the entry out spares it from the hiding loop and makes a repeated id in the order
    // harmless: the second time it is no longer found.
    byId.erase(found);
  }
  for (const auto& [id, wagon] : byId) {
    // Debug: wagons the order leaves out are placed after the train instead of hidden.
    if (!FunvaleDebugFlags::OmitMainMenuABTest) {
      wagon->GameObject()->SetActive(false);
    } else {
      place(wagon);
      prev = wagon;
    }
  }
  // The animated filter change passes false, because there a tween moves the camera and the bounds
  // are refreshed when the animation ends.
  if (!setCameraPos || !_menuCamera || !_train) return;
  UpdateCameraBounds();
  // The default puts the view at the front of the locomotive. It stands unless a stored position
  // applies.
  float x = CameraUtil::GetAlignedPositionXMin(_menuCamera, WorldX(_train->StartAnchor));
  if (Platform::PlayerPrefs::HasKey(MenuCameraPositionKey) && AppContext::PreviousContentState) {
    const float stored = Platform::PlayerPrefs::GetFloat(MenuCameraPositionKey, x);
    if (std::isfinite(stored))
      x = stored;
    else
      LogUtil::LogError("Ignored a stored menu camera position that is no number");
  }
  Quarn::Engine::TransformUtil::SetX(_menuCameraTransform, x);
}

// Must run after the set of active wagons or their places change, otherwise the camera could be
// dragged by the old train's length. It needs both a locomotive and a BoundedCamera and does
// nothing without them.
void MainMenuControllerTrain::UpdateCameraBounds() {
  if (!_train || !_menuCamera) return;
  Platform::Ref<ContentSelectionItem> last;
  for (const Pair& pair : _contentSelectionItems) {
    if (!pair.second || !pair.second->GameObject()->ActiveSelf()) continue;
    // Picks the rightmost active wagon by world x and not by list order, since the account's order
    // may differ from the order in which the list was built. On a tie the later pair wins.
    if (!last || WorldX(pair.second->Transform()) >= WorldX(last->Transform())) last = pair.second;
  }
  if (!last) return;
  auto bounded = _menuCamera->GetComponent<Lib::Cameras::BoundedCamera>();
  if (!bounded) return;
  const float s = WorldX(_train->StartAnchor);
  const float e = WorldX(last->EndAnchor);
  // The locomotive's length between its two couplings, which TrainBounds subtracts from the view
  // width.
  const float l = WorldX(_train->EndAnchor) - WorldX(_train->StartAnchor);
  bounded->CameraBounds = TrainBounds(bounded->CameraBounds, s, e, ViewWidth(), l);
}

// Extents are half sizes, hence the doubling: an extent of 10 gives a view 20 wide. Zero without a
// camera.
float MainMenuControllerTrain::ViewWidth() const {
  return _menuCamera ? CameraUtil::GetOrthographicBounds(_menuCamera).Extents().x * 2.0f : 0.0f;
}

void MainMenuControllerTrain::ShowClouds() {
  const std::string option = MenuStateHelper::Option(MenuStateHelper::MainMenuWagonCaption);
  // Captions show unless the option is exactly "Hide"; an empty or unknown value shows the plain
  // ones. "ShowLocalized" shows them with the localized flag set.
  const bool show = option.empty() || option != "Hide";
  const bool localized = option == "ShowLocalized";
  Brisola::Analytics::StandardAnalyticTracker::SetAbTestValue(MenuStateHelper::MainMenuWagonCaption,
                                                              option);
  LogUtil::Log(std::string(MenuStateHelper::MainMenuWagonCaption) +
               " ShowLocalized=" + (localized ? "True" : "False"));
  for (const Pair& pair : _contentSelectionItems) {
    if (!pair.second) continue;
    if (show)
      pair.second->ShowCloudHint(localized);
    else
      pair.second->HideHints();
  }
}

// Chooses between a play button and a download panel. A wagon without a sticker anchor, or a menu
// without the assets manager, cannot show a download and gets the play button whatever its
// bundles' state.
void MainMenuControllerTrain::SetInitialWagonState(
    const Platform::Ref<AppContentBase>& content,
    const Platform::Ref<ContentSelectionItem>& wagon) {
  IContentWithBundles* bundled = Bundled(content);
  if (!bundled || !wagon->StickerAnchor() || !_assetsManager) {
    wagon->ShowPlayButton();
    ShowNotificationIfNeeded(content, wagon);
    return;
  }
  const BundleQueryState query = _assetsManager->GetContentBundleQueryState(*bundled);
  if (query.IsDownloaded()) {
    wagon->ShowPlayButton();
    ShowNotificationIfNeeded(content, wagon);
    return;
  }
  std::weak_ptr<int> alive = lifetime_;
  Platform::Ref<ContentSelectionItem> held = wagon;
  // The notification is not tried here. It is left to the callback given to the panel, while the
  // two branches above try it at once.
  wagon->ShowDownloadPanel(content->ID(), query, _config.Get(), false,
                           [this, alive, content, held] {
                             if (!alive.expired()) ShowNotificationIfNeeded(content, held);
                           });
  // A download that already runs when the menu is built gets its progress display now. It is not
  // counted in the analytics, as no tap started it.
  if (_assetsManager->IsDownloadedNow(query))
    StartVisualDownload(content->ID(), wagon, query, false);
}

// The first wagon with a matching notice takes the menu's single place, so the order in which
// wagons are built decides between several due ones.
void MainMenuControllerTrain::ShowNotificationIfNeeded(
    const Platform::Ref<AppContentBase>& content,
    const Platform::Ref<ContentSelectionItem>& wagon) {
  const auto source = WagonNotifications::CurrentSource();
  if (_showedNotification || !content || !wagon || !source) return;
  const auto item = WagonNotifications::FirstFor(*source, content->ID(), WagonNotice::MainMenuFlag,
                                                 Base::DateTime::UtcNow());
  if (!item) return;
  // Taken even when no sprite is found: no other wagon gets one in this menu.
  _showedNotification = item;
  Platform::Ref<Platform::Sprite> sprite;
  if (_config) {
    // A notice with its own icon is looked up by that icon. DefaultIcon instead selects the
    // picture that belongs to the notice's game. In both lists the first match wins.
    if (item->MenuNotificationIcon != WagonNotice::DefaultIcon) {
      for (const auto& entry : _config->NotificationIconSprites)
        if (entry.Icon == item->MenuNotificationIcon) {
          sprite = entry.Sprite;
          break;
        }
    } else {
      for (const auto& entry : _config->ContentNotificationIconSprites)
        if (entry.Icon == item->GameID) {
          sprite = entry.Sprite;
          break;
        }
    }
  }
  if (sprite) wagon->ShowNotification(*item, sprite);
}

void MainMenuControllerTrain::OnWagonClick(const Platform::Ref<AppContentBase>& content,
                                           const Platform::Ref<ContentSelectionItem>& wagon) {
  if (!content || !wagon) return;
  // Consumed on the tap itself, even when the game then has to be downloaded first, and only if
  // this wagon was the one showing it.
  if (const auto source = WagonNotifications::CurrentSource();
      source && wagon->IfWagonNotificationShowed())
    source->ConsumeWagonNotification();
  MenuAnalytics::GameSectionClicked(content->ID());
  if (IContentWithBundles* bundled = Bundled(content); bundled && _assetsManager) {
    // Asked afresh at the tap, because a download may have finished since the wagon's state was
    // last drawn. A content without bundles, or a menu without the assets manager, goes straight
    // to OnContentClicked.
    const BundleQueryState query = _assetsManager->GetContentBundleQueryState(*bundled);
    if (!query.IsDownloaded()) {
      Raise(OnNotLoadedContentClicked);
      _assetsManager->StartDownloadQuery(query, {}, {}, TapDownloadPriority);
      // A wagon that already has a sticker switches it to progress and may count the start in the
      // analytics. One without gets a panel first, and that path counts nothing.
      if (wagon->ItemSticker())
        StartVisualDownload(content->ID(), wagon, query, true);
      else
        wagon->ShowDownloadPanel(content->ID(), query, _config.Get(), false, {});
      return;
    }
  }
  Raise(OnContentClicked, content);
}

// Safe to repeat for the same wagon: a sticker that is already downloading is left alone and
// `started` stays false, so a second tap does not count a second start. Without a sticker, success
// is judged by whether the panel has created one.
void MainMenuControllerTrain::StartVisualDownload(GameContentId id,
                                                  const Platform::Ref<ContentSelectionItem>& wagon,
                                                  const BundleQueryState& query,
                                                  bool trackAnalytic) {
  bool started = false;
  if (const auto sticker = wagon->ItemSticker()) {
    if (!sticker->IsDownloading()) {
      sticker->ShowDownloadPanel(query, true, ContentSelectionItem::StickerPollingDelay);
      started = true;
    }
  } else {
    wagon->ShowDownloadPanel(id, query, _config.Get(), true, {});
    started = static_cast<bool>(wagon->ItemSticker());
  }
  if (started && trackAnalytic) MenuAnalytics::GameSectionDownloadStarted(id);
}

// Games without a wagon in this menu are ignored. The start is not tracked, because the loader and
// not the player caused it.
void MainMenuControllerTrain::OnOnStartedDownload(GameContentId id, const BundleQueryState& query) {
  if (const auto wagon = WagonOf(id)) StartVisualDownload(id, wagon, query, false);
}

// Redraws the wagons from the current bundle state, for use after the cache has changed. Train
// elements have no content and drop out through Bundled.
void MainMenuControllerTrain::UpdateContentBundleCashes() {
  if (!_assetsManager) return;
  for (const Pair& pair : _contentSelectionItems) {
    IContentWithBundles* bundled = Bundled(pair.first);
    if (!bundled || !pair.second) continue;
    const BundleQueryState query = _assetsManager->GetContentBundleQueryState(*bundled);
    if (query.IsDownloaded()) {
      pair.second->ShowPlayButton();
    } else {
      pair.second->StartIdleAnimation();
      pair.second->ShowDownloadPanel(pair.first->ID(), query, _config.Get(), false, {});
    }
  }
}

// completeAction runs even when the window could not be opened, so a caller waiting for it is not
// held up. The tutorial is shown before that call.
void MainMenuControllerTrain::CreateUI(Base::Action<> completeAction) {
  std::weak_ptr<int> alive = lifetime_;
  _window = ContentSelectionController::Open(_ctx.get());
  if (_window) {
    ContentSelectionInformer& window = *_window->Informer();
    if (MenuStateHelper::ABTestNotIncludeCrossroad()) window.HideHomeBtn();
    auto skills = std::make_shared<Skills::TrainSkillsController>();
    // Connected before InitSkillsBar, so a filter the bar reports during its set-up already
    // reaches the train.
    skills->FilterChangedAction = [this, alive](const std::vector<GameContentId>& filter,
                                                bool animated) {
      if (!alive.expired()) ChangeFilterAnimator(filter, animated);
    };
    window.InitSkillsFilter(*skills);
    skills->InitSkillsBar();
    // Has to be stored before ShowTutorialIfNeeded, which reads the controller from the context to
    // find the rectangle it lights up.
    _ctx->TrainSkillsController = skills;
    window.OnPrintoutsClicked = [this] { Raise(OnPrintoutsClicked); };
    window.OnSkillsClicked = [this] { Raise(OnSkillsClicked); };
    window.OnNestoraClicked = [this] { Raise(OnNestoraClicked); };
    window.ShowCrossPromoApp = [this](const Rarerar::Account::CrossPromoApp& app) {
      Raise(OnShowCrossPromoApp, app);
    };
    AddDisposable(window.AccountWindowClosed().Subscribe(
        [this](bool changed) { Raise(OnAccountWindowClosed, changed); }));
    AddDisposable(window.OpenAppInStore().Subscribe([this] { Raise(OnOpenAppInStore); }));
    // The window receives the pointer events and hands them to the scene camera. The null test
    // covers a scene that is not loaded yet or has no draggable camera.
    AddDisposable(window.BeginDrag().Subscribe([this](Platform::PointerEventData& e) {
      if (_menuDraggableCamera) _menuDraggableCamera->OnBeginDrag(e);
    }));
    AddDisposable(window.Drag().Subscribe([this](Platform::PointerEventData& e) {
      if (_menuDraggableCamera) _menuDraggableCamera->OnDrag(e);
    }));
    AddDisposable(window.EndDrag().Subscribe([this](Platform::PointerEventData& e) {
      if (_menuDraggableCamera) _menuDraggableCamera->OnEndDrag(e);
    }));
    ShowTutorialIfNeeded(false);
  }
  if (completeAction) completeAction();
}

void MainMenuControllerTrain::ShowTutorialIfNeeded(bool force) {
  if (!_tutorialService) return;
  IMenuTutorial::MaskRects maskRects;
  if (const auto& skills = _ctx ? _ctx->TrainSkillsController : nullptr)
    maskRects.emplace(IMenuTutorial::SkillsFilterMask, skills->FilterRectTransform());
  std::weak_ptr<int> alive = lifetime_;
  auto moveTrain = [this, alive](GameContentId id, float delta) {
    if (!alive.expired()) ScrollToWagonLeft(id, delta);
  };
  // A second (forced) tutorial takes the place of one still open.
  if (_onBoardingTutorial) _onBoardingTutorial->Close();
  _onBoardingTutorial = _tutorialService->ShowTutorialIfNeeded(maskRects, moveTrain, force);
}

// An animated change runs in stages: lock, reparent, start the animation, swap the wagons on its
// "ChangeTrain" state and unlock on its "End" state. The scene's animator must therefore have a
// behaviour tagged "End", or the filter and the camera stay locked.
void MainMenuControllerTrain::ChangeFilterAnimator(const std::vector<GameContentId>& filter,
                                                   bool animated) {
  const auto& skills = _ctx ? _ctx->TrainSkillsController : nullptr;
  if (filterChanging_ || (skills && skills->Locked())) return;
  if (!animated) {
    // Without animation the wagons and the camera are set in one step, so no lock is needed.
    Reassemble(&filter, true);
    return;
  }
  filterChanging_ = true;
  if (skills) skills->SetLocked(true);
  if (_menuDraggableCamera) _menuDraggableCamera->LockCamera();
  const float target = _menuCamera && _train ? CameraUtil::GetAlignedPositionXMin(
                                                   _menuCamera, WorldX(_train->StartAnchor))
                                             : 0.0f;
  // The counterpart of the locks above. It brings the wagons back under the train anchor,
  // refreshes the bounds before the camera can be dragged again, and drops this change's
  // subscriptions so that they do not fire with an old filter next time.
  auto end = [this, skills] {
    if (_menuSceneInformer)
      for (const Pair& pair : _contentSelectionItems)
        if (pair.second) pair.second->Transform()->SetParent(_menuSceneInformer->TrainAnchor, true);
    UpdateCameraBounds();
    if (_menuDraggableCamera) _menuDraggableCamera->UnlockCamera();
    filterChanging_ = false;
    if (skills) skills->SetLocked(false);
    for (Base::Subscription& subscription : _filterSubscriptions) subscription.Dispose();
    _filterSubscriptions.clear();
  };
  // Copies the filter, since the caller's vector may be gone when the animation reaches its swap.
  auto change = [this, filter] { Reassemble(&filter, false); };
  const auto animator = _menuSceneInformer ? _menuSceneInformer->ChangeFilterAnimator : nullptr;
  if (!animator) {
    // Without the scene's animation the change and the end follow at once.
    change();
    end();
    return;
  }
  for (const auto& behaviour :
       animator->GetBehaviours<Lib::Animation::AnimatorStateReactorBehaviour>()) {
    const std::string tag = behaviour->Tag().value_or("");
    if (tag == "End")
      _filterSubscriptions.push_back(behaviour->InRange().Subscribe([end](const auto&) { end(); }));
    else if (tag == "ChangeTrain")
      _filterSubscriptions.push_back(
          behaviour->InRange().Subscribe([change](const auto&) { change(); }));
  }
  for (const Pair& pair : _contentSelectionItems) {
    if (!pair.second) continue;
    // Locomotive and wagons go under separate transforms, so the animation can move them apart
    // from each other. The flag keeps their world positions, so nothing jumps at the switch.
    pair.second->Transform()->SetParent(pair.first ? _menuSceneInformer->ChangeFilterWagonsTransform
                                                   : _menuSceneInformer->ChangeFilterTrainTransform,
                                        true);
  }
  if (_menuCameraTransform) {
    // Two running tweens would both write the camera's x, so the old one is stopped before a new
    // one starts.
    _cameraTween.Kill();
    _cameraTween = Platform::Tweens::MoveX(_menuCameraTransform, target, 0.5f);
  }
  animator->SetTrigger("Start");
}

void MainMenuControllerTrain::ScrollToWagonLeft(const Platform::Ref<ContentSelectionItem>& wagon,
                                                float delta) {
  if (!wagon || !_menuCameraTransform) return;
  if (_menuDraggableCamera) _menuDraggableCamera->LockCamera();
  // Half the view is added because the camera's x is its centre. With the wagon at 30, delta −2
  // and a view 20 wide the target is 38, and the left edge of the view lands on 28.
  const float target = WorldX(wagon->Transform()) + delta + ViewWidth() / 2.0f;
  _cameraTween.Kill();
  std::weak_ptr<int> alive = lifetime_;
  _cameraTween =
      Platform::Tweens::MoveX(_menuCameraTransform, target, 1.0f).OnComplete([this, alive] {
        if (!alive.expired() && _menuDraggableCamera) _menuDraggableCamera->UnlockCamera();
      });
}

void MainMenuControllerTrain::ScrollToWagonLeft(GameContentId id, float delta) {
  // The locomotive needs its own case, since its pair has no content and WagonOf would not find
  // it.
  ScrollToWagonLeft(id == GameContentId::Train ? _train : WagonOf(id), delta);
}

void MainMenuControllerTrain::OpenContent(const std::string& stringContentId) {
  const auto id = GameContentIds::Parse(stringContentId);
  // Accepts nothing but the exact name of an id; a spelling that Parse takes but Name writes
  // differently is ignored.
  if (!id || GameContentIds::Name(*id) != stringContentId) return;
  const auto wagon = WagonOf(*id);
  if (!wagon || !_menuCameraTransform) return;
  if (_menuDraggableCamera) _menuDraggableCamera->LockCamera();
  _cameraTween.Kill();
  std::weak_ptr<int> alive = lifetime_;
  // Here the camera centres on the wagon, and the click follows on arrival, so the player sees
  // which game opens. The tap handler then decides between opening and downloading.
  _cameraTween = Platform::Tweens::MoveX(_menuCameraTransform, WorldX(wagon->Transform()), 1.0f)
                     .OnComplete([this, alive, wagon] {
                       if (alive.expired()) return;
                       if (_menuDraggableCamera) _menuDraggableCamera->UnlockCamera();
                       if (wagon && wagon->OnClick) wagon->OnClick();
                     });
}

void MainMenuControllerTrain::TurnMenuSounds(bool isOn) {
  // Without a source named "CatSound" on the locomotive there is nothing to mute.
  if (_audioSourceCatTrain) _audioSourceCatTrain->SetMute(!isOn);
}

void MainMenuControllerTrain::OnDispose() {
  // Comes first: this is the token's sole owner, so all weak copies expire and callbacks set off
  // by the steps below return without touching the controller.
  lifetime_.reset();
  _autoLoaderSubscription.Dispose();
  // These handlers capture a plain `this` and do not test the token, so a change still animating
  // must be cut off here.
  for (Base::Subscription& subscription : _filterSubscriptions) subscription.Dispose();
  _filterSubscriptions.clear();
  _cameraTween.Kill();
  if (_contentDebugMenuGroup) _contentDebugMenuGroup->Dispose();
  if (_ctx && _ctx->TrainSkillsController) _ctx->TrainSkillsController->Dispose();
  if (_starter) _starter->Dispose();
  if (_window) _window->Close();
  if (_onBoardingTutorial) _onBoardingTutorial->Close();
  // Saved before the scene is unloaded, since the camera's transform belongs to that scene. If the
  // scene never loaded, the stored position is kept as it was.
  if (_menuCameraTransform) {
    Platform::PlayerPrefs::SetFloat(MenuCameraPositionKey, _menuCameraTransform->Position().x);
    Platform::PlayerPrefs::Save();
  }
  if (_mainMenuScene.IsLoaded())
    Quarn::Engine::SceneLoader::Instance()->UnloadScene(_mainMenuScene);
  MainMenuControllerBase::OnDispose();
}

}  // namespace Velmoor::App::MainMenu
