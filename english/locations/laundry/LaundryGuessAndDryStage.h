#pragma once
// The laundry's last stage. The camera pans to the dryer line and a UFO takes the washed pieces
// out one by one. A word the child knows well (and may speak) is first brought to the screen's
// middle and asked for: a right answer hangs it on the line, a wrong one (or a network error)
// makes it vanish and counts a mistake. Any other piece goes straight to the line while the
// avatar names it. Each piece goes to its own drying place in a random order; a dryer with
// fewer places than pieces reuses the shuffled places in turn. Completed carries the mistakes.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Event.h"
#include "english/locations/laundry/LaundryStage.h"

namespace Velmoor::App::Wordvale {
class ConversationController;
class UfoController;
struct ConversationCompleteResult;
}  // namespace Velmoor::App::Wordvale

namespace Velmoor::App::Wordvale::Laundry {

class LaundryItemController;

class LaundryGuessAndDryStage final : public LaundryStage {
 public:
  explicit LaundryGuessAndDryStage(std::shared_ptr<LaundryStageArgs> args);
  ~LaundryGuessAndDryStage() override;

  Base::Event<std::int32_t>& Completed() { return _completed; }
  void Start();
  void Dispose() override;

  Platform::Ref<LaundryDryerHierarchy> DryerHierarchy() const;
  const std::vector<std::shared_ptr<LaundryItemController>>& CollectedItems() const {
    return _args->CollectedItems;
  }
  const std::vector<std::int32_t>& RandomPlaces() const noexcept { return _randomPlaces; }
  std::int32_t MistakesCount() const noexcept { return _mistakesCount; }
  std::int32_t ItemIndex() const noexcept { return _itemIndex; }
  const std::shared_ptr<ConversationController>& Conversation() const noexcept {
    return _conversation;
  }
  const std::shared_ptr<UfoController>& Ufo() const noexcept { return _ufoController; }
  // The drying place of the current piece, in world units (z as authored).
  Platform::Vector3 CurrentPlace() const;

 private:
  UfoController* GetUfo();
  void StartItem();
  void MoveItemToDryerAndTryStartNext();
  void HandleConversationCompleted(const ConversationCompleteResult& result);
  void TryStartNextItem();
  Platform::Ref<Platform::Sprite> RandomClothespin() const;
  std::weak_ptr<LaundryGuessAndDryStage> Weak();

  Base::Event<std::int32_t> _completed;
  std::vector<std::int32_t> _randomPlaces;
  std::shared_ptr<UfoController> _ufoController;
  std::int32_t _itemIndex = 0;
  std::int32_t _mistakesCount = 0;
  std::shared_ptr<ConversationController> _conversation;
  std::vector<std::shared_ptr<ConversationController>> _endedConversations;
  Platform::Sequence _moveSequence;
  Base::Subscription _conversationCompleted;
  bool _disposed = false;
  bool _ufoMissing = false;
};

}  // namespace Velmoor::App::Wordvale::Laundry
