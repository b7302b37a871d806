#pragma once
// The base of every reward view (see IRewardInformer). A kind's view raises Click when the
// pointer clicks its object, unless the kind says otherwise.

#include <vector>

#include "games/river_boat/rewards/IRewardInformer.h"
#include "platform/ui/events/EventInterfaces.h"
#include "shell/app/ui/MonoInformerBase.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Bamboo {

namespace detail {
void RegisterBambooRewardTypes(Base::Reflection::ModuleBuilder& module);
}

class RewardInformerBase : public MonoInformerBase, public virtual IRewardInformer {
 public:
  Platform::Vector3 StartScale() const override { return _startScale; }
  Platform::Vector3 DestinationOffset() const override { return _destinationOffset; }
  float EndLevelDelay() const override { return _endLevelDelay; }
  const std::vector<Platform::Ref<Platform::AudioSource>>& ActionSounds() const override {
    return _actionSounds;
  }
  Base::Event<Platform::PointerEventData&>& Click() override { return _click; }
  void InvokeClick(Platform::PointerEventData& eventData) override { _click.Raise(eventData); }

  Platform::Ref<Platform::GameObject> GameObject() const { return MonoInformerBase::GameObject(); }

 protected:
  RewardInformerBase() = default;

 private:
  friend void detail::RegisterBambooRewardTypes(Base::Reflection::ModuleBuilder& module);

  Platform::Vector3 _startScale;
  Platform::Vector3 _destinationOffset;
  float _endLevelDelay = 0.0f;
  std::vector<Platform::Ref<Platform::AudioSource>> _actionSounds;
  Base::Event<Platform::PointerEventData&> _click;
};

// A view that raises Click on its own pointer clicks.
class ClickableRewardInformer : public RewardInformerBase, public Platform::IPointerClickHandler {
 public:
  void OnPointerClick(Platform::PointerEventData& eventData) override { InvokeClick(eventData); }

 protected:
  ClickableRewardInformer() = default;
};

}  // namespace Velmoor::App::Bamboo
