/*
 * Builds the page gallery from a sorted plan, keeps one hint animation cycling while the gallery
 * shows, and swaps the gallery for a single open page and back. OnInitialize only looks services
 * up; OnBundlesLoaded then builds the menu and after it the window, and a failure goes through
 * Leave. A tap travels from an item through StartSelectLevel to OpenLevel and comes back through
 * HandleLevelExit, which stores the page before closing it. Two flags link these paths:
 * _disableHintCreation blocks hints while a page is opening or open, and
 * _disableScrollPositionTracking keeps the controller's own scrolling from restarting the hint.
 */
#include "english/locations/drawing/DrawingController.h"

#include <algorithm>

#include "base/Format.h"
#include "english/avatar/AvatarController.h"
#include "english/avatar/AvatarDescription.h"
#include "english/content/GeneralDescription.h"
#include "english/learning/MiniGameResult.h"
#include "english/learning/MiniGameWindowHierarchy.h"
#include "english/learning/PlayerModel.h"
#include "english/locations/drawing/DrawingDataProvider.h"
#include "english/locations/drawing/DrawingDescription.h"
#include "english/locations/drawing/DrawingLevelController.h"
#include "english/locations/drawing/DrawingLevelDescription.h"
#include "english/locations/drawing/DrawingMenuItemController.h"
#include "english/services/MainCamera.h"
#include "english/services/PhraseProvider.h"
#include "english/services/UiManager.h"
#include "english/services/WQKSoundsService.h"
#include "english/state/LocalizatorWQK.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/core/services/ServiceContainerLayer.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollRect.h"
#include "shell/app/EngineEventProxy.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"

namespace Velmoor::App::Wordvale {

using Platform::Ref;
using Quarn::LogUtil;

// Works on plain values, so the lock rules can be followed without a gallery. With page levels 1,
// 3 and 5, a player at 4 and a stored level of 2, page 1 is simply open, page 3 is unlocked but
// still locked and therefore unlocking, and page 5 stays locked.
DrawingGalleryPlan DrawingGalleryPlan::Make(const std::vector<Ref<DrawingLevelDescription>>& levels,
                                            std::int32_t playerLevel,
                                            std::int32_t storedLastLevelOpened) {
  DrawingGalleryPlan plan;
  // A stored level above the player's would mark pages as already opened that the player cannot
  // reach: stored 6 with player 4 counts as 4.
  plan.LastLevelOpened = std::min(storedLastLevelOpened, playerLevel);
  std::vector<Ref<DrawingLevelDescription>> ordered;
  for (const auto& level : levels)
    if (level) ordered.push_back(level);
  const auto levelOf = [](const Ref<DrawingLevelDescription>& page) {
    // A page without a word counts as level 0, so it is open to a player at level 0 or above.
    return page->Word ? page->Word->AvatarLevel : 0;
  };
  // The sort has to be stable, or pages of equal level could change places against their authored
  // order.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [&](const auto& a, const auto& b) { return levelOf(a) < levelOf(b); });
  for (const auto& level : ordered) {
    Page page;
    page.Level = level;
    page.Locked = plan.LastLevelOpened < levelOf(level);
    page.Unlocked = levelOf(level) <= playerLevel;
    // Locked compares with the stored level and Unlocked with the player's, so both can be true at
    // once; that overlap is what the opening animation is for.
    page.Unlocking = page.Unlocked && page.Locked;
    plan.Pages.push_back(page);
  }
  return plan;
}

DrawingController::DrawingController(Ref<MiniGameHeaderDescription> header)
    : MiniGameController(std::move(header)) {}

DrawingController::~DrawingController() = default;

// Missing services become null here without an error. CreateGame refuses to go on without the page
// store, window service and frame proxy, while sounds, phrases and camera stay optional and are
// tested where they are used.
void DrawingController::OnInitialize() {
  const auto layer = WordvaleGameState::Services();
  _sounds = layer ? layer->TryGetService<WQKSoundsService>() : nullptr;
  _uiManager = layer ? layer->TryGetService<UiManager>() : nullptr;
  _phrases = layer ? layer->TryGetService<PhraseProvider>() : nullptr;
  _mainCamera = layer ? layer->TryGetService<MainCamera>() : nullptr;
  // The layer is asked for only after HasLayer confirms it, so a missing layer leaves both
  // services null and is reported later by CreateGame.
  const auto own = Quarn::Service::ServiceContainer::HasLayer(LayerName)
                       ? Quarn::Service::ServiceContainer::GetLayer(LayerName)
                       : nullptr;
  _updates = own ? own->TryGetService<EngineEventProxy>() : nullptr;
  _pages = own ? own->TryGetService<DrawingDataProvider>() : nullptr;
}

void DrawingController::OnBundlesLoaded() { CreateGame(); }

// Callers return false straight after this, so nothing more is built once the exit has been
// requested. What was already created is taken down by OnDispose.
void DrawingController::Leave(const std::string& reason) {
  LogUtil::LogError(*this, reason + ": back to the hub");
  InvokeExit();
}

bool DrawingController::CreateGame() {
  _root = Platform::GameObject::Create(RootName);
  const auto& header = MiniGameHeader();
  if (!header) {
    Leave("No drawing header");
    return false;
  }
  _description =
      Quarn::Engine::AssetProvider::GetOrNull(header->MiniGameDescription).As<DrawingDescription>();
  if (!_description) {
    Leave("No drawing description \"" + header->MiniGameDescription.Path() + "\"");
    return false;
  }
  if (!_pages || !_uiManager || !_updates) {
    Leave("The drawing layer lacks its page store, window service or frame proxy");
    return false;
  }
  // Both methods have already called Leave when they return false, so the failure must not be
  // reported a second time here.
  if (!CreateMenu() || !CreateWindow()) return false;
  // The ambient colours of the original scene have no counterpart in this renderer (it has no
  // ambient light), so they are not set.
  return true;
}

// Templates are reused in turn: with three of them, index 4 takes 4 % 3 = 1. The list must not be
// empty, which CreateMenu checks before the first call.
Ref<DrawingMenuItemHierarchy> DrawingController::CreateItemHierarchy(std::size_t index) {
  const auto& templates = _menu->GalleryItemPrefabs;
  const auto& source = templates[index % templates.size()];
  if (!source) return nullptr;
  const Ref<Platform::GameObject> clone =
      Platform::Object::Instantiate(source->GameObject(), source->Transform()->Parent(), false);
  // CreateMenu has switched the templates off by now, and a clone starts in the state of its
  // source.
  clone->SetActive(true);
  return clone->GetComponent<DrawingMenuItemHierarchy>();
}

bool DrawingController::CreateMenu() {
  const auto menuTemplate = Quarn::Engine::AssetProvider::GetOrNull(_description->MenuLocation);
  _menu = menuTemplate ? _uiManager->CreateWindow<DrawingMenuLocationHierarchy>(menuTemplate,
                                                                                FormShowMode::Usual)
                       : nullptr;
  // One empty template slot rejects the whole gallery, because the loops below use the templates
  // without testing them.
  if (!_menu || _menu->GalleryItemPrefabs.empty() ||
      std::any_of(_menu->GalleryItemPrefabs.begin(), _menu->GalleryItemPrefabs.end(),
                  [](const auto& item) { return !item; })) {
    Leave("No drawing gallery \"" + _description->MenuLocation.Path() + "\" with item templates");
    return false;
  }
  const auto scrolls = _menu->GetComponentsInChildren<Platform::ScrollRect>(true);
  _scrollRect = scrolls.empty() ? nullptr : scrolls.front();
  if (_scrollRect) {
    // The listener is held by the scroll view, so it takes a weak pointer and does nothing once
    // the controller is gone. The delegate is also kept in a field, because OnDispose needs the
    // same one to remove it.
    const std::weak_ptr<MiniGameController> weak = weak_from_this();
    _scrollChanged = Base::Delegate<void(Platform::Vector2)>([weak](Platform::Vector2 change) {
      const auto self = std::static_pointer_cast<DrawingController>(weak.lock());
      if (!self) return;
      for (const auto& item : self->_drawingMenuItems)
        item->HandleChanged(change, Platform::Time::DeltaTime());
      self->HandleChanged();
    });
    _scrollRect->OnValueChanged().AddListener(_scrollChanged);
  }
  // The templates sit in the live window beside their clones, so they are hidden to leave only the
  // clones visible.
  for (const auto& item : _menu->GalleryItemPrefabs) item->GameObject()->SetActive(false);

  const std::int32_t playerLevel = PlayerModel() ? PlayerModel()->AvatarLevel() : 0;
  // Writes the lowered value back to the store as well; the plan's own limit affects only the
  // plan.
  if (_pages->LastLevelOpened() > playerLevel) _pages->SetLastLevelOpened(playerLevel);
  const DrawingGalleryPlan plan =
      DrawingGalleryPlan::Make(_description->Levels, playerLevel, _pages->LastLevelOpened());
  for (std::size_t i = 0; i < plan.Pages.size(); ++i) {
    const auto& page = plan.Pages[i];
    const auto hierarchy = CreateItemHierarchy(i);
    if (!hierarchy) continue;
    // An unlocking page is handed over as locked, so it first appears closed and is opened later
    // by DoOpen in the unlock sequence.
    auto item = std::make_shared<DrawingMenuItemController>(page.Level, hierarchy, _scrollRect,
                                                            page.Locked);
    item->SetIcon(_pages->GetThumbnail(page.Level));
    _subscriptions.push_back(item->Clicked().Subscribe(
        [this](const Ref<DrawingLevelDescription>& level) { StartSelectLevel(level); }));
    _drawingMenuItems.push_back(item);
    if (page.Unlocked) _unlockedItems.push_back(item);
    if (page.Unlocking) {
      _unlockingItems.push_back(item);
      // The plan is sorted, so the first unlocking item has the lowest level among them; the
      // gallery scrolls to this one.
      if (!_firstUnlockingItem) _firstUnlockingItem = item;
    }
  }
  if (const auto hierarchy = CreateItemHierarchy(plan.Pages.size() + 1))
    _drawingMenuItems.push_back(std::make_shared<DrawingMenuItemController>(
        hierarchy, _scrollRect, DrawingMenuItemController::VisualState::ComingSoon));

  // Layout is forced now because the clones were only just added; ResetLastPosition should start
  // from their laid-out places and not from those before layout.
  Platform::Canvas::ForceUpdateCanvases();
  for (const auto& item : _drawingMenuItems) item->ResetLastPosition();

  const auto& general = WordvaleGameState::GeneralDescription();
  const auto avatarTemplate =
      general && general->AvatarDescription
          ? Quarn::Engine::AssetProvider::GetOrNull(general->AvatarDescription->AvatarGameObject)
          : Ref<Platform::GameObject>();
  if (!avatarTemplate) {
    Leave("No avatar template (AvatarDescription.AvatarGameObject)");
    return false;
  }
  _avatar = std::make_shared<AvatarController>(Platform::Object::Instantiate(avatarTemplate), true);
  // A duration of zero puts the avatar at its starting place without a visible walk.
  _avatar->DoMove({AvatarX, AvatarY, 0}, Platform::Vector3::One(), 0);

  _subscriptions.push_back(_updates->Updated().Subscribe([this] { HandleUpdated(); }));
  if (const auto& arrow = _menu->HintArrow) {
    arrow->GameObject()->SetActive(false);
    arrow->SetAsLastSibling();
  }

  if (_firstUnlockingItem) {
    // Set before the scroll starts, since the scroll view reports this movement too and
    // HandleChanged would take it for the child's.
    _disableScrollPositionTracking = true;
    Platform::Vector3 screen;
    const std::weak_ptr<MiniGameController> weak = weak_from_this();
    Platform::Sequence unlock = Platform::Tweens::Sequence();
    // The scroll tween can be empty; the two callbacks are then the whole sequence and the items
    // open without a scroll.
    if (const Platform::Tween scroll = _firstUnlockingItem->ScrollToScreen(screen))
      unlock.Append(scroll);
    unlock.AppendCallback([weak] {
      if (const auto self = std::static_pointer_cast<DrawingController>(weak.lock()))
        self->_disableScrollPositionTracking = false;
    });
    unlock.AppendCallback([weak] {
      const auto self = std::static_pointer_cast<DrawingController>(weak.lock());
      if (!self) return;
      // The items' own sequences, played together once the gallery has scrolled.
      for (const auto& item : self->_unlockingItems) item->DoOpen();
    });
    _unlockSequence = unlock;
    // Must come after the plan was made, or no page would count as unlocking. With stored 2 and
    // player 4 the store now holds 4, so the next visit shows the same pages as plainly open, even
    // if this animation is cut short.
    _pages->SetLastLevelOpened(playerLevel);
  }
  StartHintSequence();
  return true;
}

// Runs after CreateMenu, so a failure here leaves a finished gallery behind, which OnDispose
// destroys. A window without a back button is accepted.
bool DrawingController::CreateWindow() {
  const auto windowTemplate = Quarn::Engine::AssetProvider::GetOrNull(_description->DrawingWindow);
  _window = windowTemplate ? _uiManager->CreateWindow<MiniGameWindowHierarchy>(windowTemplate,
                                                                               FormShowMode::Usual)
                           : nullptr;
  if (!_window) {
    Leave("No drawing window \"" + _description->DrawingWindow.Path() + "\"");
    return false;
  }
  if (const auto& back = _window->BackButton) {
    const std::weak_ptr<MiniGameController> weak = weak_from_this();
    _backClicked = Base::Delegate<void()>([weak] {
      if (const auto self = std::static_pointer_cast<DrawingController>(weak.lock()))
        self->HandleBackButtonClicked();
    });
    back->OnClick().AddListener(_backClicked);
  }
  return true;
}

void DrawingController::Talk(bool on) {
  if (_avatar) _avatar->SetTalk(on);
}

// Replaces the running hint with a new one that begins with its full wait, so at most one hint
// sequence is kept. It is called when the gallery appears, on the child's scrolling and at the end
// of each hint. For a wait of 5 seconds and the 0.6 second fallback scroll, the English phrase
// starts after 5.6 seconds, the phrase in the current language after 10.6, and the cycle restarts
// there.
void DrawingController::StartHintSequence() {
  if (_disableHintCreation) return;
  Quarn::Engine::TweenUtil::TryKill(_hintSequence);
  // With no open page there is nothing to hint at.
  if (_unlockedItems.empty() || !_description) return;
  const float wait = _description->HintTimeoutTid;
  const std::string tid = _description->LetsPaintThisTid;
  // The sequence is stored in this object, so a shared pointer inside its callbacks would make the
  // two keep each other alive.
  const std::weak_ptr<MiniGameController> weak = weak_from_this();
  auto self = [weak] { return std::static_pointer_cast<DrawingController>(weak.lock()); };
  Platform::Sequence hint = Platform::Tweens::Sequence().AppendInterval(wait);
  hint.Append(CreateScrollToRandom());
  hint.AppendCallback([self, tid] {
    const auto s = self();
    if (!s || !s->_sounds || !s->_phrases) return;
    s->Talk(true);
    s->_sounds->PlaySequence(s->_phrases->CreateSequence({tid}, LocalizatorWQK::RoboEnglish()));
    // Talking ends when the phrase does, not after a fixed time. Scroll tracking also returns only
    // then, so scroll events during the phrase do not restart the hint.
    s->_sounds->AppendCallBackToSequence([self] {
      if (const auto again = self()) {
        again->Talk(false);
        again->_disableScrollPositionTracking = false;
      }
    });
  });
  hint.AppendInterval(wait);
  hint.AppendCallback([self, tid] {
    const auto s = self();
    if (!s) return;
    if (s->_sounds && s->_phrases)
      s->_sounds->PlaySequence(s->_phrases->CreateSequence(
          {tid}, Quarn::Engine::Localization::Localizator::CurrentLanguage()));
    s->StartHintSequence();
  });
  // A hint may be killed in the middle of its phrase by a tap or a restart; without this the
  // avatar's mouth would go on moving.
  hint.OnKill([self] {
    if (const auto s = self()) s->Talk(false);
  });
  _hintSequence = hint;
}

// Needs at least one unlocked item, which StartHintSequence checks. The page is drawn and its
// positions are measured when the hint is built, before the wait; tracked scrolling in between
// rebuilds the hint and so measures again.
Platform::Sequence DrawingController::CreateScrollToRandom() {
  const auto& item = _unlockedItems[static_cast<std::size_t>(
      Platform::Random::Range(0, static_cast<int>(_unlockedItems.size())))];
  Platform::Vector3 screen;
  // The call does two jobs: it returns the tween and fills in the screen position, from which the
  // avatar's target is worked out.
  const Platform::Tween scroll = item->ScrollToScreen(screen);
  const Platform::Vector3 world =
      _mainCamera ? _mainCamera->ScreenToWorldPoint(screen) : Platform::Vector3();
  const float itemX = item->Position().x;
  const std::weak_ptr<MiniGameController> weak = weak_from_this();
  Platform::Sequence sequence = Platform::Tweens::Sequence().AppendCallback([weak, itemX, world] {
    const auto self = std::static_pointer_cast<DrawingController>(weak.lock());
    if (!self) return;
    if (self->_menu && self->_menu->HintArrow) {
      const auto arrow = self->_menu->HintArrow;
      arrow->GameObject()->SetActive(true);
      Platform::Vector3 position = arrow->Position();
      position.x = itemX;
      arrow->SetPosition(position);
    }
    // Switched off just before the scroll is played, because its own change events would otherwise
    // reach StartHintSequence and kill this very sequence.
    self->_disableScrollPositionTracking = true;
    if (self->_avatar)
      self->_avatar->DoMove({world.x, AvatarY, 0}, Platform::Vector3::One(), ScrollDuration);
  });
  // Without a scroll tween the same time is still spent, so that the phrase waits for the avatar's
  // walk.
  if (scroll)
    sequence.Append(scroll);
  else
    sequence.AppendInterval(ScrollDuration);
  return sequence;
}

void DrawingController::HandleChanged() {
  if (!_disableScrollPositionTracking) StartHintSequence();
}

// Closed pages are released before the visibility test, so they go on the next frame even when the
// gallery is hidden.
void DrawingController::HandleUpdated() {
  _closedLevels.clear();
  if (!_menu || !_menu->GameObject()->ActiveInHierarchy()) return;
  const float dt = Platform::Time::DeltaTime();
  for (const auto& item : _drawingMenuItems) item->Update(dt);
}

// The flags are set before the fade begins. _opening turns away further taps until OpenLevel runs,
// and _disableHintCreation stops a late scroll event from building a new hint after the old one
// was killed.
void DrawingController::StartSelectLevel(const Ref<DrawingLevelDescription>& level) {
  // A second tap while a page opens (or is open) would open two pages.
  if (!level || _opening || _currentLevelController) return;
  _opening = true;
  _disableHintCreation = true;
  Quarn::Engine::TweenUtil::TryKill(_hintSequence);
  if (_menu && _menu->HintArrow) _menu->HintArrow->GameObject()->SetActive(false);
  if (_sounds && level->LevelSelectClip.IsNotNull()) _sounds->PlayOneShot(level->LevelSelectClip);
  const std::weak_ptr<MiniGameController> weak = weak_from_this();
  auto open = [weak, level] {
    if (const auto self = std::static_pointer_cast<DrawingController>(weak.lock()))
      self->OpenLevel(level);
  };
  // The page opens in the fade's callback; without a UI it opens immediately.
  if (const auto ui = AppContext::UI())
    ui->FadeInAll(open);
  else
    open();
}

// May arrive from a fade that outlived the location, hence the disposed check before the gallery
// or page store is touched.
void DrawingController::OpenLevel(const Ref<DrawingLevelDescription>& level) {
  _opening = false;
  if (IsDisposed()) return;
  SetMenuVisible(false);
  auto page = std::make_shared<DrawingLevelController>(
      level, _description, _pages->GetDrawingTexture(level), _pages->GetCustomData(level));
  const auto ui = AppContext::UI();
  if (page->IsBroken()) {
    // Logged by the page; the gallery shows again.
    page->Dispose();
    // Has to be cleared before the gallery is shown, since SetMenuVisible starts the hint and
    // StartHintSequence returns early while the flag is set.
    _disableHintCreation = false;
    SetMenuVisible(true);
    if (ui) ui->FadeOutAll();
    return;
  }
  // Assigned before subscribing, because storing and closing both work on the current page and do
  // nothing without one.
  _currentLevelController = page;
  _levelSubscriptions.push_back(
      page->MinimalAreaDrawn().Subscribe([this] { HandleMinimalAreaDrawn(); }));
  _levelSubscriptions.push_back(page->Exit().Subscribe([this] { HandleLevelExit(); }));
  _levelSubscriptions.push_back(
      page->TakePhotoClicked().Subscribe([this] { HandleTakePhotoClicked(); }));
  if (ui) ui->FadeOutAll();
}

// Gallery, back button and avatar are switched together, so an open page is not left with the
// location's own back button. Showing them also starts the hint.
void DrawingController::SetMenuVisible(bool visible) {
  if (_menu) _menu->GameObject()->SetActive(visible);
  if (_window && _window->BackButton) _window->BackButton->GameObject()->SetActive(visible);
  if (_avatar) _avatar->SetVisible(visible);
  if (visible) StartHintSequence();
}

// Does nothing when no page is open, which lets OnDispose call it unconditionally.
void DrawingController::StoreLevel() {
  const auto& page = _currentLevelController;
  if (!page || !_pages) return;
  _pages->SetData(page->LevelDescription(), page->GetDrawingImage(), page->GetBorderImage(),
                  page->GetZonesWithSparkle());
}

void DrawingController::HandleTakePhotoClicked() { StoreLevel(); }

// The local copy keeps the page alive through the whole method, even after the field is reset.
// Storing comes first because SetData replaces the cached thumbnail that is then handed to the
// gallery item.
void DrawingController::HandleLevelExit() {
  const auto page = _currentLevelController;
  if (!page) return;
  StoreLevel();
  const auto& level = page->LevelDescription();
  for (const auto& item : _unlockedItems) {
    if (item->LevelDescription() != level) continue;
    if (item->Icon()) {
      const auto thumbnail = _pages->GetThumbnail(level);
      LogUtil::Log(Base::Format("Thumbnail assigned {0}={1}", level->Id,
                                thumbnail ? thumbnail->Name() : std::string()));
      item->SetIcon(thumbnail);
    }
    break;
  }
  // Events are cut off before the page is disposed, so its teardown cannot call back into these
  // handlers.
  for (auto& subscription : _levelSubscriptions) subscription.Dispose();
  _levelSubscriptions.clear();
  page->Dispose();
  // Raised from inside the page: it is freed on the next frame, not under its own feet.
  _closedLevels.push_back(page);
  // StartSelectLevel refuses taps while this is set, so resetting it is what makes the gallery
  // usable again.
  _currentLevelController.reset();
  _disableHintCreation = false;
  SetMenuVisible(true);
}

void DrawingController::HandleMinimalAreaDrawn() {
  if (_awarded) return;
  // One flag serves the whole visit: a second page that reaches its minimal area returns early and
  // adds no further result.
  _awarded = true;
  MiniGameResult result;
  result.MinMistakesAmount = 0;
  result.Status = MiniGameResultStatus::Excellent;
  result.Experience = _description ? _description->Experience : 0;
  if (PlayerModel()) PlayerModel()->AddResult(result);
}

void DrawingController::HandleBackButtonClicked() { InvokeExit(); }

// Subscriptions go first so that no event arrives during teardown, and the open page is stored
// before it is disposed, while its images can still be read. The page is closed directly and not
// through HandleLevelExit, which would show the gallery again.
void DrawingController::OnDispose() {
  for (auto& subscription : _subscriptions) subscription.Dispose();
  _subscriptions.clear();
  for (auto& subscription : _levelSubscriptions) subscription.Dispose();
  _levelSubscriptions.clear();
  // Leaving with a page open keeps what the child coloured.
  StoreLevel();
  if (_root) Platform::Object::Destroy(_root);
  if (_sounds) _sounds->StopAll();
  if (_avatar) _avatar->Dispose();
  Quarn::Engine::TweenUtil::TryKill(_hintSequence);
  Quarn::Engine::TweenUtil::TryKill(_unlockSequence);
  for (const auto& item : _drawingMenuItems) item->Dispose();
  if (_scrollRect && _scrollChanged) _scrollRect->OnValueChanged().RemoveListener(_scrollChanged);
  if (_window && _window->BackButton && _backClicked)
    _window->BackButton->OnClick().RemoveListener(_backClicked);
  if (_window) Platform::Object::Destroy(_window->GameObject());
  if (_menu) Platform::Object::Destroy(_menu->GameObject());
  if (_currentLevelController) _currentLevelController->Dispose();
  _currentLevelController.reset();
  _closedLevels.clear();
  MiniGameController::OnDispose();
}

}  // namespace Velmoor::App::Wordvale
