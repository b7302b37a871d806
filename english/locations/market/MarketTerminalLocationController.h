#pragma once
// The market's checkout. The UFO lifts the bought items out of the cart one by one and drops
// them on the belt; at the scanner the child names each (or hears its name); a named item rides
// on, a wrongly named one is deleted. Then the cart rolls under the end of the belt, the cap
// opens and the items fall back into the cart. TerminalController wraps the terminal scene's
// animator parameters and sounds.
//
// An empty cart has nothing to bring: the location unloads and completes at once.

#include <cstdint>
#include <memory>
#include <vector>

#include "english/locations/market/MarketLocationBase.h"

namespace Velmoor::App {
class EngineEventProxy;
}
namespace Velmoor::App::Wordvale {
class ConversationController;
class MarketItemController;
}  // namespace Velmoor::App::Wordvale

namespace Velmoor::App::Wordvale::Market {

class TerminalController {
 public:
  static constexpr float BeltSpeed = -1.2f;
  static int ConveyorSpeed();
  static int ScreenWait();
  static int ScreenSad();
  static int ScreenJoy();
  static int CapOpen();

  explicit TerminalController(Platform::Ref<MarketTerminalHierarchy> hierarchy);

  const Platform::Ref<MarketTerminalHierarchy>& Hierarchy() const noexcept { return hierarchy_; }
  void SetConveyor(bool on);
  Platform::Vector3 GetStartPosition() const;
  float GetActionPositionX() const;
  float GetFinishPositionX() const;
  void SetScreenWait();
  void SetScreenSad();
  void SetScreenJoy();
  void StartUnload();
  void EndUnload();
  void PlayItemDeleted();
  void PlayItemOnConveyorBelt();

 private:
  void Trigger(int id);
  Platform::Ref<MarketTerminalHierarchy> hierarchy_;
  float savedBeltVolume_ = 1;
};

using MarketItemList = std::vector<std::shared_ptr<MarketItemController>>;

class MarketTerminalLocationController final
    : public MarketLocationBase,
      public std::enable_shared_from_this<MarketTerminalLocationController> {
 public:
  MarketTerminalLocationController(std::shared_ptr<MarketLocationArgs> args,
                                   std::shared_ptr<MarketItemList> itemsInCart,
                                   std::shared_ptr<EngineEventProxy> eventProxy = nullptr);
  ~MarketTerminalLocationController() override;
  std::optional<std::string> LogName() const override { return "MarketTerminal"; }

  void StartLocation() override;
  void MoveAndDestroy() override;
  void MoveAndStart() override;
  void SetCart(const Platform::Ref<MarketCartHierarchy>& cart) override;
  Platform::Vector3 GetCartPosition() const override { return {}; }
  void Dispose() override;

  TerminalController* Terminal() const noexcept { return terminal_.get(); }
  MarketItemController* ItemOnConveyor() const noexcept { return itemOnConveyor_.get(); }
  MarketItemController* ProcessingItem() const noexcept { return processingItem_.get(); }
  MarketItemController* ProcessedItem() const noexcept { return processedItem_.get(); }
  std::int32_t TotalProcessed() const noexcept { return totalProcessed_; }
  const std::shared_ptr<ConversationController>& Conversation() const noexcept {
    return conversation_;
  }
  // One physics step of the belt (the event proxy's FixedUpdated).
  void FixedStep();

 private:
  void BringItem();
  void ReachScanner();
  void ProcessItem(bool correct);
  void CountProcessed();
  void Unload();

  std::unique_ptr<TerminalController> terminal_;
  std::shared_ptr<EngineEventProxy> eventProxy_;
  std::shared_ptr<MarketItemList> itemsInCart_;
  Platform::Ref<MarketCartHierarchy> cart_;
  std::shared_ptr<ConversationController> conversation_;
  // Ended conversations finish raising their Completed; released with the location.
  std::vector<std::shared_ptr<ConversationController>> retiredConversations_;
  std::shared_ptr<MarketItemController> itemOnConveyor_, processingItem_, processedItem_;
  Platform::Sequence ufoSequence_;
  Platform::Sequence cartSequence_;
  Base::Subscription fixedUpdated_, conversationCompleted_;
  std::vector<Base::Subscription> landings_;
  std::int32_t itemIndex_ = 0;
  std::int32_t totalProcessed_ = 0;
  float cartMoveDelta_ = 0;
  bool unloaded_ = false;
};

}  // namespace Velmoor::App::Wordvale::Market
