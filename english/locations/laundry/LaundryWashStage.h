#pragma once
// The laundry's second stage. The camera pans to the washing machine, the avatar sits on it and
// asks for the clothes; the child drags the collected pieces from the basket into the drum, each
// named as it flies in. Once all are in, the powder pours itself in and the machine starts by
// itself; the child keeps it fast by pressing it, and the stage completes when the wash ends.
// Taps on the powder, the basket, the basin and the machine say their English names.
//
// Hints: the arrows to the drum after one drag of ArrowDelayTime or the third return, hidden for
// good by the first drop; a cycle of glows and the hint phrase from HintDelayTimeout on, ended
// by the first drop.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "english/locations/laundry/LaundryStage.h"
#include "platform/engine/math/Vector3.h"

namespace Velmoor::App::Wordvale {
class ConversationController;
}

namespace Velmoor::App::Wordvale::Laundry {

class LaundryItemController;
class WashingMachineController;
class WashingPowderController;

class LaundryWashStage final : public LaundryStage {
 public:
  static constexpr std::int32_t AvatarSortingOrder = 900;

  LaundryWashStage(std::shared_ptr<LaundryStageArgs> args,
                   std::shared_ptr<WashingMachineController> machine,
                   std::shared_ptr<WashingPowderController> powder);
  ~LaundryWashStage() override;

  Base::Event<LaundryStageArgs&>& Completed() { return _completed; }
  void StartStage();
  void Dispose() override;

  bool HintCycleRunning() const noexcept { return _delayHintSequence.IsActive(); }
  bool TapsEnabled() const noexcept { return _tapsEnabled; }
  std::int32_t AddToContainerCount() const noexcept { return _addToContainerCount; }
  const std::shared_ptr<ConversationController>& WakeUpConversation() const noexcept {
    return _wakeUpConversation;
  }
  const Platform::Vector3& AvatarPosition() const noexcept { return _avatarPosition; }

 private:
  void PlayHint();
  void StartDelayedHint();
  void DestroyDelayHint();
  void HighlightAll(bool on);
  void PlaySoundAndAnimate(const std::string& tid, const Platform::Ref<Platform::Transform>& what);
  void HandleItemDrag(LaundryItemController& item, float seconds);
  void HandleWrongTry(LaundryItemController& item);
  void HandleDropInContainer(LaundryItemController& item);
  void HandleWashingStarted();
  void HandleWakeUpApplied();
  void HandleMachinePositionChanged(float delta);
  void HandleWashingFinished();
  std::weak_ptr<LaundryWashStage> Weak();

  Base::Event<LaundryStageArgs&> _completed;
  std::shared_ptr<WashingMachineController> _washingMachine;
  std::shared_ptr<WashingPowderController> _washingPowder;
  Platform::Sequence _delayHintSequence;
  Platform::Sequence _moveSequence;
  Platform::Vector3 _avatarPosition{9.85f, 0.96f, -5};
  std::int32_t _itemReturnsCount = 0;
  std::int32_t _addToContainerCount = 0;
  bool _unsubscribedForReturnAndDrag = false;
  bool _tapsEnabled = false;
  bool _disposed = false;
  std::shared_ptr<ConversationController> _wakeUpConversation;
  std::vector<std::shared_ptr<ConversationController>> _endedConversations;
  Platform::Sequence _lastScaleSequence;
  std::vector<Base::Subscription> _subscriptions;
  std::vector<Base::Subscription> _returnAndDrag;
};

}  // namespace Velmoor::App::Wordvale::Laundry
