#pragma once
// The laundry's first stage. The pieces hang on the level's wall hanger; each is presented once
// in the middle of the screen (new words first, with the new-item effect and a conversation;
// known words shown and named), then the avatar asks for the pieces one at a time and the child
// drags each into the basket. A wrong piece hears the "bad" phrase and restarts the hint; the
// stage records correct picks and completes once the asked pieces are in the basket. A hanger
// that holds fewer pieces than the level's ItemsCount asks only for the pieces it has.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Event.h"
#include "english/locations/laundry/LaundryStage.h"

namespace Velmoor::App::Wordvale {
class ConversationController;
class NewItemFxController;
struct ConversationCompleteResult;
}  // namespace Velmoor::App::Wordvale

namespace Velmoor::App::Wordvale::Laundry {

class LaundryItemController;

class LaundryTakeStage final : public LaundryStage {
 public:
  static constexpr std::int32_t ShowSortingOrder = 3900;
  static constexpr float CameraX = 0.58f;

  explicit LaundryTakeStage(std::shared_ptr<LaundryStageArgs> args);
  ~LaundryTakeStage() override;

  Base::Event<LaundryStageArgs&>& Completed() { return _completed; }
  // Builds the hanger and starts the presentation; false (logged) when no piece could be made.
  bool StartStage();
  void Dispose() override;

  const std::vector<std::shared_ptr<LaundryItemController>>& Items() const noexcept {
    return _items;
  }
  const std::vector<std::shared_ptr<LaundryItemController>>& OrderedItems() const noexcept {
    return _orderedItems;
  }
  std::int32_t AddToCartItemIndex() const noexcept { return _addToCartItemIndex; }
  // How many pieces are asked for: the level's ItemsCount, at most the pieces on the hanger.
  std::int32_t Goal() const noexcept { return _goal; }
  const std::shared_ptr<ConversationController>& CurrentConversation() const noexcept {
    return _currentConversation;
  }
  const Platform::Sequence& HintTween() const noexcept { return _hintTween; }

 private:
  void ShowNextItem();
  void ItemShowCompletedHandler();
  void HandleAllItemsShown();
  void Start(LaundryItemController& item, LaundryItemController* previous);
  void HandleAddToCart(LaundryItemController& item);
  void HandleWrongTry(LaundryItemController& item);
  void HandleBeginTake(LaundryItemController& item);
  void HandleClicked(LaundryItemController& item);
  void StartHint();
  void StopHint();
  void LockAll(bool locked);
  Platform::Sequence PlayItemName(LaundryItemController& item);
  LaundryItemController* AskedItem() const;
  std::weak_ptr<LaundryTakeStage> Weak();

  Base::Event<LaundryStageArgs&> _completed;
  std::vector<std::shared_ptr<LaundryItemController>> _items;
  std::vector<std::shared_ptr<LaundryItemController>> _orderedItems;
  std::int32_t _currentShowItemIndex = 0;
  Platform::Sequence _moveSequence;
  std::shared_ptr<ConversationController> _currentConversation;
  // Finished conversations, kept until the stage goes: they end inside their own Completed.
  std::vector<std::shared_ptr<ConversationController>> _finishedConversations;
  std::shared_ptr<NewItemFxController> _currentFx;
  std::int32_t _addToCartItemIndex = 0;
  std::int32_t _goal = 0;
  Platform::Sequence _hintTween;
  Platform::Sequence _finalSequence;
  std::vector<Base::Subscription> _subscriptions;
  bool _disposed = false;
};

}  // namespace Velmoor::App::Wordvale::Laundry
