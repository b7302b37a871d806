/*
 * Runs one market game from loaded bundles to exit. OnBundlesLoaded prepares the scene, window,
 * avatar, level and word selection, then starts the level's first location; each completed
 * location moves away and the next takes over, until the eat location closes the game. One cart
 * and one shared list of items in it pass through the locations, while mistakes add up across them
 * to decide the result. Callbacks into the controller hold weak pointers, and a missing required
 * asset ends the game through Fail. OnDispose releases the parts in an order that keeps borrowed
 * pointers valid.
 */
#include "english/locations/market/MarketController.h"

#include <algorithm>

#include "english/avatar/AvatarController.h"
#include "english/avatar/AvatarDescription.h"
#include "english/awards/UfoController.h"
#include "english/learning/PlayerModel.h"
#include "english/learning/WordStatisticProvider.h"
#include "english/locations/market/MarketEatLocationController.h"
#include "english/locations/market/MarketItemController.h"
#include "english/locations/market/MarketTakeLocationController.h"
#include "english/services/PhraseProvider.h"
#include "english/services/UiManager.h"
#include "english/services/WQKSoundsService.h"
#include "english/speech/RecognitionAvailabilityService.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Velmoor::App::Wordvale::Market {

MarketController::~MarketController() = default;

// Subscribes before any game exists: the recognition service's OK button takes the same way out as
// the back button. The layer's services are optional, so later code tests sounds_, uiManager_ and
// phrases_ before using them.
void MarketController::OnInitialize() {
  if (const auto& recognition = RecognitionAvailabilityService()) {
    // weak_from_this yields a pointer to the MiniGameController base, hence the static_cast in the
    // handlers. Holding it weakly keeps a subscription from prolonging the controller's life.
    const std::weak_ptr<MiniGameController> weak = weak_from_this();
    okPressed_ = recognition->OkButtonPressed().Subscribe([weak] {
      if (const auto self = weak.lock()) static_cast<MarketController&>(*self).HandleBack();
    });
  }
  if (const auto layer = WordvaleGameState::Services()) {
    sounds_ = layer->TryGetService<WQKSoundsService>();
    uiManager_ = layer->TryGetService<UiManager>();
    phrases_ = layer->TryGetService<PhraseProvider>();
  }
}

// Logs and asks for the exit but does not unwind the caller, so each caller has to return straight
// afterwards.
void MarketController::Fail(const std::string& what) {
  Quarn::LogUtil::LogError(*this, "The market has no " + what + "; back to the hub");
  InvokeExit();
}

// Returns true when the game has already been failed, and the caller must then stop before
// starting the location. Locations of another kind fail the cast and pass with false.
bool MarketController::TakeWithoutShelving(const IMarketLocationController& location) {
  // Without its shelves a take location would complete empty and the game would go on to count
  // a game nobody played.
  const auto* take = dynamic_cast<const MarketTakeLocationController*>(&location);
  if (!take || take->Shelving()) return false;
  Fail("shelving (the take location's ShopShelvingPrefab with a MarketShelvingHierarchy)");
  return true;
}

// Kills the pending delayed exit first, so leaving by button during the closing pause does not
// request the exit a second time when the sequence ends.
void MarketController::HandleBack() {
  if (delayedExit_) delayedExit_.Kill();
  delayedExit_ = nullptr;
  InvokeExit();
}

// CreateGame must succeed first: it fills the level, the selection, the root and the cart template
// that the steps below rely on. The cart is placed and handed to the location before StartLocation
// runs.
void MarketController::OnBundlesLoaded() {
  if (!CreateGame()) return;
  location_ = CreateLocation();
  if (!location_) {
    Fail("location (the level's Locations are empty)");
    return;
  }
  if (TakeWithoutShelving(*location_)) return;
  // The cart is a child of root_, not of a location, so it outlives the first location and is
  // handed on to the later ones. Destroying root_ takes it along.
  const auto cart = Platform::Object::Instantiate(cartTemplate_, root_->Transform(), true);
  cart->Transform()->SetPosition(location_->GetCartPosition());
  cart_ = cart->GetComponent<MarketCartHierarchy>();
  if (!cart_) {
    Fail("cart (the level's Cart with a MarketCartHierarchy)");
    return;
  }
  if (cart_->PointerEventProxy) {
    const std::weak_ptr<MiniGameController> weak = weak_from_this();
    cartTap_ = cart_->PointerEventProxy->PointerUp.Subscribe([weak](Platform::PointerEventData&) {
      if (const auto self = weak.lock()) static_cast<MarketController&>(*self).PushItemsInCart();
    });
  }
  location_->SetCart(cart_);
  location_->StartLocation();
}

bool MarketController::CreateGame() {
  // Created before the checks, so even a game that fails early has a root, which OnDispose
  // destroys.
  root_ = Platform::GameObject::Create(RootName);
  if (const auto& header = MiniGameHeader()) {
    const auto asset = Quarn::Engine::AssetProvider::GetOrNull(header->MiniGameDescription);
    // An asset of another type casts to null and is reported by the same check as a missing one.
    description_ = Platform::Ref<MarketDescription>(
        asset ? dynamic_cast<MarketDescription*>(asset.Get()) : nullptr);
  }
  if (!description_) {
    Fail("description (the header's MiniGameDescription, a MarketDescription)");
    return false;
  }
  const auto& general = WordvaleGameState::GeneralDescription();
  if (!general) {
    Fail("general description");
    return false;
  }
  // Without a UI manager window_ stays null and the check below ends the game.
  if (uiManager_)
    window_ = uiManager_->CreateWindow<MarketWindowHierarchy>(
        Quarn::Engine::AssetProvider::GetOrNull(description_->MarketWindow), FormShowMode::Usual);
  if (!window_) {
    Fail("window (MarketDescription.MarketWindow with a MarketWindowHierarchy)");
    return false;
  }
  if (window_->WinPanel) window_->WinPanel->SetActive(false);
  if (const auto& back = window_->BackButton) {
    const std::weak_ptr<MiniGameController> weak = weak_from_this();
    // The delegate is kept in a member because OnDispose needs the same one to remove the listener
    // from the button.
    backClicked_ = Base::Delegate<void()>([weak] {
      if (const auto self = weak.lock()) static_cast<MarketController&>(*self).HandleBack();
    });
    back->OnClick().AddListener(backClicked_);
  }
  const auto avatarTemplate =
      general->AvatarDescription
          ? Quarn::Engine::AssetProvider::GetOrNull(general->AvatarDescription->AvatarGameObject)
          : Platform::Ref<Platform::GameObject>();
  if (!avatarTemplate) {
    Fail("avatar template (AvatarDescription.AvatarGameObject)");
    return false;
  }
  avatar_ = std::make_shared<AvatarController>(Platform::Object::Instantiate(avatarTemplate), true);
  avatar_->DoMove(Platform::Vector3(3.59f, 0.38f, -2), Platform::Vector3(1.2f, 1.2f, 1.2f), 0);
  avatar_->SetSortingOrder(250);

  // The level is chosen with the counter as it stood on entry. It is raised only when the eat
  // location starts, so a game left earlier does not advance it here.
  level_ = MarketRules::ChooseLevel(description_->Level, StartCounter());
  if (!level_) {
    Fail("level (MarketDescription.Level is empty)");
    return false;
  }
  // SelectItems dereferences the statistics provider without a check, so its presence must be
  // settled before the call.
  if (!WordStatisticProvider()) {
    Fail("word statistics");
    return false;
  }
  SelectItems();
  backgroundTemplate_ = Quarn::Engine::AssetProvider::GetOrNull(level_->Background);
  cartTemplate_ = Quarn::Engine::AssetProvider::GetOrNull(level_->Cart);
  if (!backgroundTemplate_ || !cartTemplate_) {
    Fail("background or cart (the level " + level_->Id + "'s Background and Cart)");
    return false;
  }
  return true;
}

// Narrows the description's items to words the player may meet, then lets the helper choose. A
// word of level 3 is skipped for an avatar of level 2, while one of level 2 stays; without a
// player model the level counts as 0.
void MarketController::SelectItems() {
  const auto language = Quarn::Engine::Localization::Localizator::CurrentLanguage();
  const std::string languageName = language ? language->Name() : std::string();
  const std::int32_t avatarLevel = PlayerModel() ? PlayerModel()->AvatarLevel() : 0;
  std::vector<MarketItem> candidates;
  for (const auto& item : description_->Items) {
    if (!item || !item->Word) continue;
    if (item->Word->AvatarLevel > avatarLevel) continue;
    if (!item->Word->IsAvailableForLanguage(languageName)) continue;
    candidates.push_back(item);
  }
  const auto needed = MarketRules::TotalItemsNeeded(*level_);
  auto& stats = *WordStatisticProvider();
  selection_ = ItemSelectHelper().Select(candidates, stats, needed, NextItemIndex(), 1);
  const auto selected = static_cast<std::int32_t>(selection_.SelectedItems.size());
  // A short first selection is replaced, not topped up. The last argument rises from 1 to the
  // shortfall plus one: with 6 needed and 4 selected, the second call passes 3. Its result is kept
  // even if it is still short.
  if (selected < needed) {
    Quarn::LogUtil::LogWarning(*this, "Market. Selected " + std::to_string(selected) + " of " +
                                          std::to_string(needed) +
                                          " needed items. Try to select again with more new");
    selection_ = ItemSelectHelper().Select(candidates, stats, needed, NextItemIndex(),
                                           needed - selected + 1);
  }
}

// Builds fresh arguments for the location at locationIndex_. The avatar goes in as a raw pointer,
// so locations must be disposed before it; the UFO goes in as a getter, so it is created only when
// a location asks.
std::shared_ptr<MarketLocationArgs> MarketController::MakeArgs() const {
  auto args = std::make_shared<MarketLocationArgs>();
  args->Tids = description_->Tids;
  args->MarketMaterials = description_->MarketMaterials;
  // The const_cast is there only to call the non-const StartCounter from this const method. With a
  // launch count of 3, counters 0 to 2 give the native intro and 3 does not.
  args->UseNativeIntro =
      const_cast<MarketController*>(this)->StartCounter() < description_->UseNativeIntroLaunchCount;
  args->MarketDescription = description_;
  args->BackgroundPrefab = backgroundTemplate_;
  args->Avatar = avatar_.get();
  const std::weak_ptr<const MiniGameController> weak = weak_from_this();
  args->UfoGetter = [weak]() -> UfoController* {
    const auto self = std::const_pointer_cast<MiniGameController>(weak.lock());
    return self ? static_cast<MarketController&>(*self).Ufo() : nullptr;
  };
  // The eat location is built with the index already one past the last entry, so its
  // LocationDescription keeps the default value.
  if (locationIndex_ >= 0 && static_cast<std::size_t>(locationIndex_) < level_->Locations.size())
    args->LocationDescription = level_->Locations[static_cast<std::size_t>(locationIndex_)];
  return args;
}

// Returns null once the index is past the level's locations, which for an empty list is at once. A
// SayWhatIMark location works on the items already in the cart; other modes get a take location
// that draws on the selection.
std::shared_ptr<IMarketLocationController> MarketController::CreateLocation() {
  const auto& locations = level_->Locations;
  if (static_cast<std::size_t>(locationIndex_) >= locations.size()) return nullptr;
  auto args = MakeArgs();
  std::shared_ptr<IMarketLocationController> location;
  if (args->LocationDescription.GameMode == MarketGameMode::SayWhatIMark) {
    location = std::make_shared<MarketTerminalLocationController>(args, itemsInCart_);
  } else {
    auto& selected = selection_.SelectedItems;
    // Takes the goal count from the front of the selection and erases it, so the next take
    // location gets different items. With 7 selected and goals of 4 and 5, the first gets 4 and
    // the second the remaining 3. A negative goal counts as 0.
    const auto take = std::min<std::size_t>(
        selected.size(),
        static_cast<std::size_t>(std::max(0, args->LocationDescription.GoalItemsCount)));
    args->Items.assign(selected.begin(), selected.begin() + static_cast<std::ptrdiff_t>(take));
    selected.erase(selected.begin(), selected.begin() + static_cast<std::ptrdiff_t>(take));
    args->OtherItems = selection_.OtherItems;
    args->StubItems = selection_.NewItems;
    // Looks one entry ahead, so the take location knows whether a terminal follows it.
    const auto next = static_cast<std::size_t>(locationIndex_) + 1;
    const bool terminalNext =
        next < locations.size() && locations[next].GameMode == MarketGameMode::SayWhatIMark;
    location = std::make_shared<MarketTakeLocationController>(args, terminalNext);
  }
  Subscribe(*location);
  return location;
}

// Wires up the level's own locations only. The eat location has separate subscriptions, so items
// dropped there are not added to the cart list again and its mistakes do not count.
void MarketController::Subscribe(IMarketLocationController& location) {
  const std::weak_ptr<MiniGameController> weak = weak_from_this();
  locationSubscriptions_.push_back(location.LocationCompleted().Subscribe([weak] {
    if (const auto self = weak.lock())
      static_cast<MarketController&>(*self).HandleLocationCompleted();
  }));
  locationSubscriptions_.push_back(location.ItemAddToContainer().Subscribe(
      [weak](const std::shared_ptr<MarketItemController>& item) {
        if (const auto self = weak.lock())
          static_cast<MarketController&>(*self).itemsInCart_->push_back(item);
      }));
  locationSubscriptions_.push_back(location.Mistaken().Subscribe([weak] {
    if (const auto self = weak.lock()) ++static_cast<MarketController&>(*self).totalMistakeAmount_;
  }));
}

// Created on first use and then reused. A failed attempt is not remembered, so the next call tries
// again and logs again; an instance without a UfoHierarchy is destroyed rather than left in the
// scene.
UfoController* MarketController::Ufo() {
  if (ufo_) return ufo_.get();
  const auto& general = WordvaleGameState::GeneralDescription();
  const auto ufoTemplate =
      general ? Quarn::Engine::AssetProvider::GetOrNull(general->UfoGameObject) : nullptr;
  const auto ufo = ufoTemplate ? Platform::Object::Instantiate(ufoTemplate) : nullptr;
  const auto hierarchy = ufo ? ufo->GetComponent<UfoHierarchy>() : nullptr;
  if (!hierarchy) {
    Quarn::LogUtil::LogError(*this, "The market has no UFO (UfoGameObject with a UfoHierarchy)");
    if (ufo) Platform::Object::Destroy(ufo);
    return nullptr;
  }
  ufo_ = std::make_shared<UfoController>(hierarchy);
  ufo_->SetStartAndFinishPositions(Platform::Vector3(7, 5, -9.5f), Platform::Vector3(-7, 5, -9.5f));
  return ufo_.get();
}

// Cart taps and the eat location's push requests share this gate, so a refused moment drops the
// push whichever source it came from.
void MarketController::PushItemsInCart() {
  if (!pushGate_.TryPass(Platform::Time::Time())) return;
  for (const auto& item : *itemsInCart_) item->Push();
}

// In a level with two locations, the completion that raises the index to 1 opens the second and
// the one that raises it to 2 starts the eat location. The old location is kept in
// previousLocation_ while it moves away, so OnDispose can still reach it.
void MarketController::HandleLocationCompleted() {
  ++locationIndex_;
  if (static_cast<std::size_t>(locationIndex_) < level_->Locations.size()) {
    previousLocation_ = location_;
    previousLocation_->MoveAndDestroy();
    location_ = CreateLocation();
    if (TakeWithoutShelving(*location_)) return;
    location_->SetCart(cart_);
    location_->MoveAndStart();
    return;
  }
  // A completion that arrives when the eat location is already current must not start another one
  // and count the game twice.
  if (dynamic_cast<MarketEatLocationController*>(location_.get())) return;
  StartEatLocation();
}

// Closes the counted part of the game: raises the start counter, swaps in the eat location, then
// stores statistics and results. Since the counter rises before MakeArgs, the eat location's
// UseNativeIntro is judged by the new value.
void MarketController::StartEatLocation() {
  SetStartCounter(StartCounter() + 1);
  Quarn::LogUtil::Log("Market. Start counter increased " + std::to_string(StartCounter()));
  previousLocation_ = location_;
  location_->MoveAndDestroy();

  auto eat = std::make_shared<MarketEatLocationController>(MakeArgs(), itemsInCart_);
  location_ = eat;
  const std::weak_ptr<MiniGameController> weak = weak_from_this();
  // The handlers below capture the avatar as a raw pointer, which is why OnDispose drops the
  // subscriptions before it releases avatar_.
  auto* avatar = avatar_.get();
  locationSubscriptions_.push_back(
      eat->ItemTaken().Subscribe([avatar] { avatar->SetEatState(EatAnimationState::OpenMouth); }));
  locationSubscriptions_.push_back(
      eat->ItemDrop().Subscribe([avatar] { avatar->SetEatState(EatAnimationState::Disabled); }));
  locationSubscriptions_.push_back(eat->RequestItemPush().Subscribe([weak] {
    if (const auto self = weak.lock()) static_cast<MarketController&>(*self).PushItemsInCart();
  }));
  eat->MoveAndStart();
  eat->SetCart(cart_);
  locationSubscriptions_.push_back(eat->ItemAddToContainer().Subscribe(
      [avatar](const std::shared_ptr<MarketItemController>& item) {
        avatar->SetEatState(EatAnimationState::Eating);
        item->Eat([avatar] { avatar->SetEatState(EatAnimationState::Disabled); });
      }));
  locationSubscriptions_.push_back(eat->LocationCompleted().Subscribe([weak, avatar] {
    const auto self = weak.lock();
    if (!self) return;
    auto& controller = static_cast<MarketController&>(*self);
    avatar->Answered(AnswerAnimationVariant::LevelUp);
    if (controller.delayedExit_) controller.delayedExit_.Kill();
    // The exit waits for ExitDelay after the level-up answer. The sequence is kept in a member so
    // that HandleBack or OnDispose can kill it.
    controller.delayedExit_ =
        Platform::Tweens::Sequence().AppendInterval(ExitDelay).AppendCallback([weak] {
          if (const auto s = weak.lock()) s->InvokeExit();
        });
  }));

  // The cart stops catching items and taps while the avatar eats. Pushes now arrive through the
  // eat location's RequestItemPush instead.
  if (cart_) {
    if (cart_->TriggerCollider2D) cart_->TriggerCollider2D->SetEnabled(false);
    if (cart_->PointerEventProxy)
      if (const auto collider = cart_->PointerEventProxy->GetComponent<Platform::Collider2D>())
        collider->SetEnabled(false);
  }
  if (avatar_) {
    // Keeps the model's current depth while moving and enlarging the avatar; without a model root
    // it falls back to -2, the depth set in CreateGame.
    const auto z = avatar_->ModelRoot() ? avatar_->ModelRoot()->Position().z : -2.0f;
    avatar_->DoMove(Platform::Vector3(-2.43f, -2.19f, z), Platform::Vector3(2, 2, 2), 5);
  }
  UpdateWordStatistics();
  const auto result = ApplyResults();
  // Empty when the results were applied earlier or no result fits the mistakes. The eat location
  // still runs, only without the spoken line, the answer and the win text.
  if (!result) return;
  const auto line = MarketRules::ResultLine(
      result->Status, WordvaleGameState::GeneralDescription().Get(), totalMistakeAmount_);
  if (!line) return;
  if (sounds_ && phrases_ && !line->Tid.empty())
    sounds_->PlaySequence(phrases_->CreateSequence({line->Tid}));
  if (avatar_) avatar_->Answered(line->Answer);
  if (window_ && window_->WinMessageText) window_->WinMessageText->SetText(line->Text);
}

// The next item index and skip counts are stored here, not at selection, so a market left before
// the eat location does not write them.
void MarketController::UpdateWordStatistics() {
  const auto& stats = WordStatisticProvider();
  if (!stats) return;
  SetNextItemIndex(selection_.NextIndex);
  for (const auto& [tid, skip] : selection_.NewSkipValue)
    stats->SetParameter(tid, WordStatisticParameterName::SkipCount, skip);
  for (const auto& item : selection_.UpdateSkipValueItems)
    if (item && item->Word) stats->UpdateSkipCount(item->Word->FirstNameTid());
}

// Pays out at most once, whether the eat stage or OnCompleteButtonClicked gets here first. The
// flag is set before the lookup, so a lookup that finds nothing is not repeated either.
std::optional<MiniGameResult> MarketController::ApplyResults() {
  if (resultsApplied_ || !level_) return std::nullopt;
  resultsApplied_ = true;
  const auto result =
      MiniGameResultUtils::GetResultByMistakeCount(level_->Results, totalMistakeAmount_);
  if (result && PlayerModel()) PlayerModel()->AddResult(*result);
  return result;
}

void MarketController::OnCompleteButtonClicked() { ApplyResults(); }

// Resets the words of the whole description, not just those selected for this game. Before
// CreateGame has found a description there is nothing to reset.
void MarketController::OnResetButtonClicked() {
  if (!description_) return;
  for (const auto& item : description_->Items)
    if (item) ResetWordStatistic(item->Word);
}

// Subscriptions go first, so locations being torn down cannot call back into the controller.
// Locations follow, because they hold the raw avatar pointer and share the cart items, and only
// then the items, the scene root, the avatar and the UFO. The null checks let this run after a
// game that failed partway.
void MarketController::OnDispose() {
  for (auto& subscription : locationSubscriptions_) subscription.Dispose();
  locationSubscriptions_.clear();
  if (location_) location_->Dispose();
  if (previousLocation_) previousLocation_->Dispose();
  location_ = nullptr;
  previousLocation_ = nullptr;
  for (const auto& item : *itemsInCart_) item->Dispose();
  itemsInCart_->clear();
  cartTap_.Dispose();
  if (root_) Platform::Object::Destroy(root_);
  root_ = nullptr;
  if (sounds_) sounds_->StopAll();
  if (avatar_) avatar_->Dispose();
  avatar_ = nullptr;
  if (ufo_) ufo_->Dispose();
  ufo_ = nullptr;
  if (delayedExit_) delayedExit_.Kill();
  delayedExit_ = nullptr;
  okPressed_.Dispose();
  if (window_) {
    if (window_->BackButton) window_->BackButton->OnClick().RemoveListener(backClicked_);
    Platform::Object::Destroy(window_->GameObject());
  }
  window_ = nullptr;
  MiniGameController::OnDispose();
}

}  // namespace Velmoor::App::Wordvale::Market
