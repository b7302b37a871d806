#pragma once
// A shelf location of the market: every item on the shelves is shown in the middle of the screen
// and named in English (a new word with a short spoken exchange), then the goal items are asked
// for one after another and the child drags each into the cart. Another item dropped into the
// cart is a mistake. The shelves slide past the cart, which itself stays.
//
// Fewer goal items than the location's GoalItemsCount (too few words for the child's level): it
// asks only for those it has and completes after the last; with none it completes at once.

#include <cstdint>
#include <memory>
#include <vector>

#include "english/locations/market/MarketLocationBase.h"

namespace Velmoor::App::Wordvale {
class ConversationController;
class MarketItemController;
class NewItemFxController;
}  // namespace Velmoor::App::Wordvale

namespace Velmoor::App::Wordvale::Market {

class MarketTakeLocationController final
    : public MarketLocationBase,
      public std::enable_shared_from_this<MarketTakeLocationController> {
 public:
  static constexpr float ShowSortingOrder = 3900;

  // Fills the shelves at once; the items stay hidden until shown.
  MarketTakeLocationController(std::shared_ptr<MarketLocationArgs> args, bool lastTakeLocation);
  ~MarketTakeLocationController() override;
  std::optional<std::string> LogName() const override { return "MarketTake"; }

  void StartLocation() override;
  void MoveAndDestroy() override;
  void MoveAndStart() override;
  void SetCart(const Platform::Ref<MarketCartHierarchy>& cart) override;
  Platform::Vector3 GetCartPosition() const override;
  void Dispose() override;

  const std::vector<std::shared_ptr<MarketItemController>>& Items() const noexcept {
    return items_;
  }
  const std::vector<std::shared_ptr<MarketItemController>>& OrderedItems() const noexcept {
    return orderedItems_;
  }
  const std::vector<Platform::Ref<Platform::GameObject>>& Stubs() const noexcept { return stubs_; }
  std::int32_t AddToCartItemIndex() const noexcept { return addToCartItemIndex_; }
  // The goal count this location asks for: GoalItemsCount, or fewer when it has fewer goal items.
  std::int32_t GoalCount() const noexcept { return goalCount_; }
  MarketItemController* AskedItem() const;
  const std::shared_ptr<ConversationController>& Conversation() const noexcept {
    return conversation_;
  }
  const Platform::Ref<MarketShelvingHierarchy>& Shelving() const noexcept { return shelving_; }

 private:
  void FillShelves();
  void ShowItem();
  void ShowNextItem();
  void AskItem(MarketItemController& item, MarketItemController* previous);
  void LockAll(bool locked);
  void PlayName(MarketItemController& item);
  void StartHint();
  void StopHint();
  void HandleBeginTake(MarketItemController& item);
  void HandleWrongTry(MarketItemController& item);
  void HandleAddToCart(MarketItemController& item);
  void Complete();

  bool lastTakeLocation_ = false;
  Platform::Ref<MarketShelvingHierarchy> shelving_;
  Platform::Ref<MarketCartHierarchy> cart_;
  std::vector<std::shared_ptr<MarketItemController>> items_;
  std::vector<std::shared_ptr<MarketItemController>> orderedItems_;
  std::vector<Platform::Ref<Platform::GameObject>> stubs_;
  std::vector<std::shared_ptr<MarketItemController>> inCart_;
  std::shared_ptr<ConversationController> conversation_;
  std::shared_ptr<NewItemFxController> effect_;
  // Effects hiding and conversations that ended: they finish (or finish raising) on their own
  // and are released with the location.
  std::vector<std::shared_ptr<NewItemFxController>> retiredEffects_;
  std::vector<std::shared_ptr<ConversationController>> retiredConversations_;
  Platform::Sequence hintSequence_;
  Platform::Sequence showSequence_;
  std::vector<Base::Subscription> subscriptions_;
  Base::Subscription conversationCompleted_;
  std::int32_t addToCartItemIndex_ = 0;
  std::int32_t currentShowItemIndex_ = 0;
  std::int32_t goalCount_ = 0;
  bool completed_ = false;
};

}  // namespace Velmoor::App::Wordvale::Market
