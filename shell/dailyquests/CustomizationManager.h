#pragma once
// Dresses a mascot (the dress-up window's, the classroom map's) in the child's chosen items: each
// item is an integer parameter of the mascot's animator set to the item's value; a slot's reset
// sets its parameters to 0 (Top: "Hat", "Glasses"; Middle: "Tshirt"; Bottom: "Short", "Shoes"),
// and every change ends with the trigger "UpdateCloth". Every live mascot follows the service's
// OnStuffChanged; the dress-up window's mascot also shows a locked item as an unsaved preview.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "platform/animation/Animator.h"
#include "platform/engine/MonoBehaviour.h"
#include "shell/dailyquests/DailyQuestsConfig.h"

namespace Velmoor::App::DailyQuests {

class CustomizationManager : public Platform::MonoBehaviour {
 public:
  static constexpr const char* UpdateClothTrigger = "UpdateCloth";
  static constexpr std::size_t SlotCount = 3;

  // Reads the config and the saved choices again and puts them on.
  void UpdateStuff();
  // `index` 0: nothing in the slot; n: the slot's n-th item.
  void SetStuff(StuffPosition slot, std::int32_t index);
  void ResetStuff(std::optional<StuffPosition> slot = std::nullopt);

  // The slot's animator parameters that a reset clears.
  static const std::vector<std::string>& StuffAnimatorParameters(StuffPosition slot);

  // The document's fields.
  Platform::Ref<Platform::Animator> _animator;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void TakeConfig();
  void Put(StuffPosition slot, std::int32_t index);

  std::array<std::vector<Platform::Ref<StuffConfig>>, SlotCount> _allStuff;
  Base::Subscription stuffChanged_;
};

}  // namespace Velmoor::App::DailyQuests
