#pragma once
// The last stop of every market game: the avatar sits large on the left with an invisible mouth
// zone and the child feeds it the bought items from the cart. With nothing left to eat (every
// item deleted at the checkout) the avatar is sad and the location completes 3 s later. In the
// English-intro mode the request is said again in the child's own language every
// RepeatNativeIntroDelaySec until the first item is eaten.

#include <cstdint>
#include <memory>
#include <vector>

#include "english/locations/market/MarketLocationBase.h"
#include "english/locations/market/MarketTerminalLocationController.h"

namespace Platform {
class CircleCollider2D;
}

namespace Velmoor::App::Wordvale::Market {

class MarketEatLocationController final
    : public MarketLocationBase,
      public std::enable_shared_from_this<MarketEatLocationController> {
 public:
  static constexpr float MouthRadius = 0.95f;
  static constexpr float NothingToEatDelay = 3;

  MarketEatLocationController(std::shared_ptr<MarketLocationArgs> args,
                              std::shared_ptr<MarketItemList> itemsInCart);
  ~MarketEatLocationController() override;
  std::optional<std::string> LogName() const override { return "MarketEat"; }

  Base::Event<>& ItemTaken() { return itemTaken_; }
  Base::Event<>& ItemDrop() { return itemDrop_; }
  Base::Event<>& RequestItemPush() { return requestItemPush_; }

  void StartLocation() override;
  void MoveAndDestroy() override;
  void MoveAndStart() override;
  void SetCart(const Platform::Ref<MarketCartHierarchy>&) override {}
  Platform::Vector3 GetCartPosition() const override { return {}; }
  void Dispose() override;

  const Platform::Ref<Platform::CircleCollider2D>& MouthCollider() const noexcept {
    return mouthCollider_;
  }
  std::int32_t NotEatenCount() const noexcept { return notEatenCount_; }
  bool ItemEaten() const noexcept { return itemEaten_; }

 private:
  void PlayNativeIntro();
  void Push();
  void HandleEaten();

  Base::Event<> itemTaken_, itemDrop_, requestItemPush_;
  std::shared_ptr<MarketItemList> itemsInCart_;
  Platform::Ref<Platform::CircleCollider2D> mouthCollider_;
  std::vector<Base::Subscription> subscriptions_;
  std::int32_t notEatenCount_ = 0;
  bool itemEaten_ = false;
  bool completed_ = false;
};

}  // namespace Velmoor::App::Wordvale::Market
