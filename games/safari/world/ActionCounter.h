#pragma once
// Counts actions (bound in the editor) and invokes OnReached when the count becomes exactly the
// target; it reports again only after a reset.

#include <cstdint>

#include "games/safari/detail/SafariTypeParts.h"
#include "games/safari/kit/BetterBehaviour.h"
#include "platform/assets/InspectorEvent.h"

namespace Velmoor::App::Safari {

class ActionCounter : public BetterBehaviour {
 public:
  ActionCounter() = default;

  void Increment();
  void Reset() noexcept { currentAmount = 0; }

  std::int32_t Count() const noexcept { return count; }
  void SetCount(std::int32_t value) noexcept { count = value; }
  std::int32_t CurrentAmount() const noexcept { return currentAmount; }
  Platform::InspectorEvent<>& OnReached() noexcept { return _onReached; }

 private:
  friend void detail::RegisterSafariWorldTypes(Base::Reflection::ModuleBuilder& module);

  std::int32_t count = 0;
  Platform::InspectorEvent<> _onReached;
  std::int32_t currentAmount = 0;
};

}  // namespace Velmoor::App::Safari
