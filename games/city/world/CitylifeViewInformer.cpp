/*
 * Runs the sliding choice panel of the city screen and the hint hand over its buttons. Each choice
 * goes through Show with a callback that builds the buttons; Show runs it at once when the panel
 * is hidden, or queues it in Hide until the slide-out ends. OnHidden then drains that queue, and a
 * queued show slides the panel back in. _barState decides which of these paths is taken, so it is
 * changed together with the tween that moves the panel. Callbacks that can run later hold a
 * reference to the view and test it before use.
 */
#include "games/city/world/CitylifeViewInformer.h"

#include <utility>

#include "framework/collections/ArrayExt.h"
#include "games/city/CitylifeConfig.h"
#include "games/city/CitylifeGameContent.h"
#include "games/city/CitylifeSelectableLevel.h"
#include "games/city/CitylifeStateData.h"
#include "games/city/flow/CityController.h"
#include "games/city/flow/CitylifeController.h"
#include "games/city/flow/ICitylifeMinigame.h"
#include "games/city/world/CitylifePanelItem.h"
#include "games/city/world/CitylifeViewController.h"
#include "games/city/world/detail/CityWorldNeighbours.h"
#include "onboarding/tutorial/Tutorial.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/tween/TweenShortcuts.h"

namespace Velmoor::App::Citylife {

namespace {
using Onboarding::Tutorial;
using ItemRef = Platform::Ref<CitylifePanelItem>;

void SetShown(const Platform::Ref<Platform::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

void CitylifeViewInformer::Awake() {
  WindowInformer::Awake();
  if (!_constructionPanel) return;
  // The Y set in the template is the shown position, and its negative is the hidden one: a panel
  // laid out at 120 is parked at -120. This matches the initial Hidden state, so the first Show
  // slides in without a slide-out.
  _constructionPanelInitialY = _constructionPanel->AnchoredPosition().y;
  Platform::Vector2 position = _constructionPanel->AnchoredPosition();
  position.y = -_constructionPanelInitialY;
  _constructionPanel->SetAnchoredPosition(position);
}

void CitylifeViewInformer::OnDestroy() {
  // Both the slide and the hint delay would otherwise go on with callbacks aimed at a view that is
  // being destroyed.
  _tween.Kill();
  Tutorial::HideHand(_tutorHand, _helpTween);
  WindowInformer::OnDestroy();
}

void CitylifeViewInformer::OnExitButtonClicked() {
  if (auto controller = Controller()) controller->CommandExit();
}

void CitylifeViewInformer::OnExitToCityButtonClicked() {
  if (auto controller = Controller()) controller->CommandBack();
}

// ---- modes ---------------------------------------------------------------------------------

void CitylifeViewInformer::SetMinigameMode() {
  SetShown(_exitButton, false);
  SetShown(_backButton, true);
}

void CitylifeViewInformer::SetCityMode() {
  SetShown(_exitButton, true);
  SetShown(_backButton, false);
  HideConstructionPanel();
}

void CitylifeViewInformer::SetBlueprintsMode(const Platform::Ref<BuildingPlacement>& placement) {
  SetMinigameMode();
  ShowBlueprints(placement);
}

void CitylifeViewInformer::DisableAllButtons() {
  SetShown(_exitButton, false);
  SetShown(_backButton, false);
  HideConstructionPanel();
}

void CitylifeViewInformer::HideConstructionPanel() { Hide(); }

// ---- choices -------------------------------------------------------------------------------

void CitylifeViewInformer::ShowBlueprints(const Platform::Ref<BuildingPlacement>& placement) {
  // Set at once, while the buttons may be built only after a slide-out. MakeBlueprintButtons reads
  // _placement when it runs, so of two requests made during one slide-out the later placement
  // wins.
  _placement = placement;
  _showingBlockVariants = false;
  const Platform::Ref<CitylifeViewInformer> self(this);
  Show([self] {
    if (self) self->MakeBlueprintButtons();
  });
}

void CitylifeViewInformer::ShowMinigames(const Platform::Ref<BuildingPlacement>& placement,
                                         const std::vector<const MiniGameConfig*>& entries) {
  _placement = placement;
  SetMinigameMode();
  const Platform::Ref<CitylifeViewInformer> self(this);
  // The list is captured by value because the caller's vector may be gone by the time the panel is
  // out; the configs it points to are not copied.
  Show([self, entries] {
    if (self) self->MakeMinigameButtons(entries);
  });
}

void CitylifeViewInformer::ShowBlockVariants(
    const std::shared_ptr<CraneCitylifeMinigameController>& craneGame,
    const Platform::Ref<BuildingBlockHostBase>& host,
    const Platform::Ref<BuildingBlockBehaviour>& block) {
  // When styles are already on display the row is rebuilt in place, so changing the block does not
  // make the panel slide out and in again.
  if (_showingBlockVariants) {
    MakeStyleButtons(craneGame, host, block);
    return;
  }
  _showingBlockVariants = true;
  const Platform::Ref<CitylifeViewInformer> self(this);
  Show([self, craneGame, host, block] {
    if (!self) return;
    // Sliding out cleared the flag: the styles are what the panel shows from here.
    self->_showingBlockVariants = true;
    self->MakeStyleButtons(craneGame, host, block);
  });
}

void CitylifeViewInformer::MakeBlueprintButtons() {
  ClearItems();
  const auto controller = Controller();
  const auto root = controller ? controller->GetCitylifeController() : nullptr;
  const auto content = root ? root->GameContent() : Platform::Ref<CitylifeGameContent>();
  std::vector<ItemRef> made;
  // Ids without a matching level get no button, and the hint is drawn only from the buttons really
  // made.
  for (const std::int32_t id : detail::BlueprintIds(_placement)) {
    const Platform::Ref<CitylifeSelectableLevel> blueprint =
        content ? content->GetLevelById(id) : Platform::Ref<CitylifeSelectableLevel>();
    if (!blueprint) continue;
    const ItemRef item = AddItem(_itemTemplate);
    if (!item) continue;
    item->Initialize(controller, blueprint, true);
    made.push_back(item);
  }
  ArmHintOnRandom(made);
}

void CitylifeViewInformer::MakeMinigameButtons(const std::vector<const MiniGameConfig*>& entries) {
  ClearItems();
  const auto controller = Controller();
  const auto root = controller ? controller->GetCitylifeController() : nullptr;
  const auto city = root ? root->City() : nullptr;
  // Without a record no entry counts as completed, so the first entry with a template becomes the
  // active one.
  const std::shared_ptr<CitylifeLevelData> record =
      city && _placement ? city->LevelData(detail::PlacementId(_placement)) : nullptr;
  bool unfinishedFound = false;
  for (const MiniGameConfig* entry : entries) {
    if (entry == nullptr || !entry->MiniGameInformer) continue;
    const ItemRef item = AddItem(_itemTemplate);
    if (!item) continue;
    const ICitylifeMinigameInformer* informer = entry->Informer();
    const bool completed = record && informer != nullptr && informer->IsCompleted(*record);
    // At most one button is enabled. With A completed and B and C not, A is grey, B is active and
    // gets the hint, and C is grey because unfinishedFound is already set. If all are completed,
    // all are grey and no hint is armed.
    const bool enabled = !completed && !unfinishedFound;
    item->Initialize(controller, *entry, enabled);
    if (enabled) {
      unfinishedFound = true;
      ArmHint(item);
    }
  }
}

void CitylifeViewInformer::MakeStyleButtons(
    const std::shared_ptr<CraneCitylifeMinigameController>& craneGame,
    const Platform::Ref<BuildingBlockHostBase>& host,
    const Platform::Ref<BuildingBlockBehaviour>& block) {
  ClearItems();
  const auto controller = Controller();
  std::vector<ItemRef> made;
  for (const BlockStyle* style : detail::BlockStylesOf(host, block)) {
    const ItemRef item = AddItem(_blockStyleItemTemplate);
    if (!item) continue;
    item->Initialize(controller, craneGame, style, true);
    made.push_back(item);
  }
  ArmHintOnRandom(made);
}

// ---- the row -------------------------------------------------------------------------------

Platform::Ref<CitylifePanelItem> CitylifeViewInformer::AddItem(const ItemRef& itemTemplate) {
  if (!itemTemplate || !_itemsContainer) return {};
  ItemRef item = Platform::Object::Instantiate(itemTemplate, _itemsContainer);
  item->GameObject()->SetActive(true);
  _items.push_back(item);
  const Platform::Ref<CitylifeViewInformer> self(this);
  // Subscribed here so that buttons of all three choices cancel the hint when tapped.
  item->Clicked.Subscribe([self](CitylifePanelItem&) {
    if (self) self->HideHint();
  });
  return item;
}

void CitylifeViewInformer::ClearItems() {
  // Taps are cut off first, so an old button that is still around while its destruction is pending
  // cannot pass on a choice.
  for (const ItemRef& item : _items)
    if (item) item->SetReacting(false);
  _items.clear();
  if (!_itemsContainer) return;
  // Takes every child of the container, including ones AddItem did not make. Going from the last
  // to the first keeps the indices still to visit valid even if a child leaves the list at once.
  for (int i = _itemsContainer->ChildCount() - 1; i >= 0; --i)
    Platform::Object::Destroy(_itemsContainer->GetChild(i)->GameObject());
}

std::vector<Platform::Ref<CitylifePanelItem>> CitylifeViewInformer::Items() const {
  std::vector<ItemRef> items;
  for (const ItemRef& item : _items)
    if (item) items.push_back(item);
  return items;
}

// ---- the hint ------------------------------------------------------------------------------

void CitylifeViewInformer::ArmHint(const ItemRef& item) {
  const Platform::Ref<CitylifeViewInformer> self(this);
  Tutorial::StartWaiting(
      _helpTween,
      [self, item] {
        // The button may have been replaced during the wait. Its position is read only now: the
        // delay starts before the 0.5 s slide-in, so after 4 s the panel has long reached its
        // place.
        if (!self || !item) return;
        Tutorial::ShowTutorialHand(self->_tutorHand, self->_tutorHandTemplate,
                                   item->Transform()->Position(), self->Transform());
      },
      HintDelay);
}

void CitylifeViewInformer::ArmHintOnRandom(const std::vector<ItemRef>& items) {
  if (items.empty()) return;
  ArmHint(Quarn::Collections::ArrayExt::Random(items));
}

void CitylifeViewInformer::HideHint() { Tutorial::HideHand(_tutorHand, _helpTween); }

// ---- the slide -----------------------------------------------------------------------------

void CitylifeViewInformer::Show(Base::Action<> beforeShowing, Base::Action<> onShowed) {
  if (_barState == BarState::Hidden) {
    if (beforeShowing) beforeShowing();
    SlideIn(std::move(onShowed));
    return;
  }
  const Platform::Ref<CitylifeViewInformer> self(this);
  // Both callbacks travel in the hide queue, so the buttons change and the panel returns only
  // after the slide-out has ended.
  Hide([self, beforeShowing = std::move(beforeShowing), onShowed = std::move(onShowed)] {
    if (!self) return;
    if (beforeShowing) beforeShowing();
    self->SlideIn(onShowed);
  });
}

void CitylifeViewInformer::SlideIn(Base::Action<> onEnd) {
  // In these cases onEnd is dropped, not called. A call in the Showing state goes on and restarts
  // the slide from the current position.
  if (_barState == BarState::Showed || !_constructionPanel) return;
  _constructionPanel->GameObject()->SetActive(true);
  _barState = BarState::Showing;
  _tween.Kill();
  const Platform::Ref<CitylifeViewInformer> self(this);
  _tween =
      Platform::Tweens::AnchorPosY(_constructionPanel, _constructionPanelInitialY, SlideDuration)
          .OnComplete([self, onEnd = std::move(onEnd)] {
            if (!self) return;
            self->_barState = BarState::Showed;
            if (onEnd) onEnd();
          });
}

Platform::Tween CitylifeViewInformer::Hide(Base::Action<> onEnd) {
  // Done before the state check, so a pending hint is cancelled even when the panel is already
  // hidden.
  HideHint();
  if (_barState == BarState::Hidden) return {};
  _showingBlockVariants = false;
  // A call during a slide-out starts no second tween; it only adds its onEnd to the queue and
  // returns the running one.
  if (_barState != BarState::Hiding && _constructionPanel) {
    _barState = BarState::Hiding;
    for (const ItemRef& item : Items()) item->SetReacting(false);
    // Stops a slide-in still under way, since two tweens would pull the same Y in opposite
    // directions.
    _tween.Kill();
    const Platform::Ref<CitylifeViewInformer> self(this);
    _tween =
        Platform::Tweens::AnchorPosY(_constructionPanel, -_constructionPanelInitialY, SlideDuration)
            .OnComplete([self] {
              if (self) self->OnHidden();
            });
  }
  if (onEnd) _onHidden.push_back(std::move(onEnd));
  return _tween;
}

void CitylifeViewInformer::OnHidden() {
  // Set before the actions run, so that a Show made by one of them takes the direct path instead
  // of queueing behind a slide-out that is already over.
  _barState = BarState::Hidden;
  // An action may ask for more (a show that slides in, a hide queued meanwhile).
  std::vector<Base::Action<>> actions;
  // Actions may push to _onHidden while they run, which could invalidate iterators if the loop
  // went over the member itself.
  actions.swap(_onHidden);
  for (auto& action : actions)
    if (action) action();
  // If an action has slid the panel in, the state is Showing by now and switching the object off
  // would hide the new buttons.
  if (_barState == BarState::Hidden && _constructionPanel)
    _constructionPanel->GameObject()->SetActive(false);
}

}  // namespace Velmoor::App::Citylife
