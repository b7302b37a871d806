#pragma once
// The market game: the child shops with the avatar. On shelf locations the asked items go into
// the cart, at the checkout each bought item rides the belt and is named, and at last the child
// feeds the bought items to the avatar. The controller picks the level and the words, makes the
// window, the avatar, the cart and the locations one after another, counts mistakes, and when
// the last listed location completes raises the "Start" counter, stores the word picker's state
// and adds the result tier's experience; 2.5 s after the meal it exits.
//
// A description, level, window, avatar, background or cart that cannot be had is logged by name
// and leads back to the hub with the counters and statistics as they were.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Delegate.h"
#include "english/learning/ItemSelectHelper.h"
#include "english/learning/MiniGameController.h"
#include "english/locations/market/MarketDescription.h"
#include "english/locations/market/MarketRules.h"
#include "english/locations/market/MarketTerminalLocationController.h"
#include "platform/tween/Tween.h"

namespace Velmoor::App::Wordvale {
class AvatarController;
class UfoController;
class UiManager;
class WQKSoundsService;
class PhraseProvider;
}  // namespace Velmoor::App::Wordvale

namespace Velmoor::App::Wordvale::Market {

class MarketController final : public MiniGameController {
 public:
  static constexpr const char* RootName = "MarketRoot";
  static constexpr float ExitDelay = 2.5f;

  using MiniGameController::MiniGameController;
  ~MarketController() override;
  std::optional<std::string> LogName() const override { return "MarketController"; }

  const std::shared_ptr<IMarketLocationController>& CurrentLocation() const noexcept {
    return location_;
  }
  const std::shared_ptr<MarketItemList>& ItemsInCart() const noexcept { return itemsInCart_; }
  const Platform::Ref<MarketLevelDescription>& Level() const noexcept { return level_; }
  const Platform::Ref<MarketCartHierarchy>& Cart() const noexcept { return cart_; }
  const Platform::Ref<MarketWindowHierarchy>& Window() const noexcept { return window_; }
  AvatarController* Avatar() const noexcept { return avatar_.get(); }
  std::int32_t LocationIndex() const noexcept { return locationIndex_; }
  std::int32_t TotalMistakes() const noexcept { return totalMistakeAmount_; }
  const ItemSelectResult<MarketLevelItemDescription>& Selection() const noexcept {
    return selection_;
  }
  const Platform::Sequence& DelayedExit() const noexcept { return delayedExit_; }

  // The cart's tap and the eat location's request: ignored within 1 s of the last push.
  void PushItemsInCart();

 protected:
  void OnInitialize() override;
  void OnBundlesLoaded() override;
  void OnDispose() override;
  void OnCompleteButtonClicked() override;
  void OnResetButtonClicked() override;

 private:
  bool CreateGame();
  void Fail(const std::string& what);
  void HandleBack();
  // Fails the game (logged, back to the hub) when the location is a take without its shelving.
  bool TakeWithoutShelving(const IMarketLocationController& location);
  void SelectItems();
  std::shared_ptr<MarketLocationArgs> MakeArgs() const;
  std::shared_ptr<IMarketLocationController> CreateLocation();
  void Subscribe(IMarketLocationController& location);
  void HandleLocationCompleted();
  void StartEatLocation();
  void UpdateWordStatistics();
  std::optional<MiniGameResult> ApplyResults();
  UfoController* Ufo();

  std::shared_ptr<UiManager> uiManager_;
  std::shared_ptr<WQKSoundsService> sounds_;
  std::shared_ptr<PhraseProvider> phrases_;
  Platform::Ref<MarketDescription> description_;
  Platform::Ref<MarketLevelDescription> level_;
  Platform::Ref<Platform::GameObject> root_;
  Platform::Ref<Platform::GameObject> backgroundTemplate_;
  Platform::Ref<Platform::GameObject> cartTemplate_;
  Platform::Ref<MarketCartHierarchy> cart_;
  Platform::Ref<MarketWindowHierarchy> window_;
  std::shared_ptr<MarketItemList> itemsInCart_ = std::make_shared<MarketItemList>();
  std::shared_ptr<IMarketLocationController> location_;
  std::shared_ptr<IMarketLocationController> previousLocation_;
  std::shared_ptr<AvatarController> avatar_;
  std::shared_ptr<UfoController> ufo_;
  ItemSelectResult<MarketLevelItemDescription> selection_;
  PushGate pushGate_;
  Platform::Sequence delayedExit_;
  std::vector<Base::Subscription> locationSubscriptions_;
  Base::Subscription okPressed_, cartTap_;
  Base::Delegate<void()> backClicked_;
  std::int32_t locationIndex_ = 0;
  std::int32_t totalMistakeAmount_ = 0;
  bool resultsApplied_ = false;
};

}  // namespace Velmoor::App::Wordvale::Market
