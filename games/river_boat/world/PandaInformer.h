/*
 * Keeps the panda's scene parts and settings and hands them to the controller through getters. The
 * component getters give null until TakeParts has found the part, so the controller must be made
 * after OnCreated to subscribe to the gift reactor, and callers check each part before use.
 */
#pragma once
// The panda's view: an animated skeleton driven by an animator. At start it finds the animator,
// the skeleton and, among the animator's behaviours, the gift's reactor and slot disabler; a
// missing one is a logged missing-component error. A pointer click raises Click.

#include <vector>

#include "framework/engine/animation/AnimationParameterRandomizer.h"
#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "framework/engine/animation/SkeletonUtil.h"
#include "games/river_boat/world/IPandaInformer.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/events/EventInterfaces.h"
#include "shell/app/ui/MonoInformerBase.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Bamboo {

class PandaInformer : public MonoInformerBase,
                      public virtual IPandaInformer,
                      public Platform::IPointerClickHandler {
 public:
  PandaInformer() = default;

  // The base name is spelled out because a plain GameObject() here would call this same override
  // without end.
  Platform::Ref<Platform::GameObject> GameObject() const override {
    return MonoInformerBase::GameObject();
  }
  Platform::Ref<Platform::Animator> Animator() const override { return _animator; }
  // Null without an animator or when it has no such behaviour. The controller then subscribes to
  // nothing and GiftShown is never raised.
  std::shared_ptr<Lib::Animation::AnimatorStateReactorBehaviour> GiftReactor() const override {
    return _giftReactor;
  }
  std::shared_ptr<Lib::Animation::SkeletonSlotDisablerBehaviour> GiftSlotsDisabler()
      const override {
    return _giftSlotsDisabler;
  }
  Platform::Ref<Platform::SkeletonAnimator> SkeletonAnimator() const override {
    return _skeletonAnimator;
  }
  Platform::Vector3 RewardPosition() const override;
  // The type needs its Bamboo prefix, since inside the class the method of the same name hides it.
  const Bamboo::PandaSounds& PandaSounds() const override { return _pandaSounds; }
  Platform::Ref<Platform::GameObject> DreamBubble() const override { return _dreamBubble; }
  ClickEvent& Click() override { return _click; }
  const Bamboo::GameEndSettings& GameEndSettings() const override { return _gameEndSettings; }
  std::vector<Lib::Animation::DelayedEngineEvent>& OnGameEnd() override { return _onGameEnd; }

  void OnPointerClick(Platform::PointerEventData& eventData) override;

 protected:
  void OnCreated() override;
  void Start() override;

 private:
  // Gives this function access to the private fields, among them _dreamBubble and _pandaSounds,
  // which the class itself never assigns.
  friend void RegisterPandaTypes(Base::Reflection::ModuleBuilder& module);
  void TakeParts();

  Platform::Ref<Platform::SkeletonAnimator> _skeletonAnimator;
  Platform::Ref<Platform::Animator> _animator;
  // This and the slot disabler are looked up through _animator, so both stay null without it.
  std::shared_ptr<Lib::Animation::AnimatorStateReactorBehaviour> _giftReactor;
  std::shared_ptr<Lib::Animation::SkeletonSlotDisablerBehaviour> _giftSlotsDisabler;
  // The source of the bubble: the controller clones it for each dream and destroys the clone, not
  // this object.
  Platform::Ref<Platform::GameObject> _dreamBubble;
  // Added to the panda's world position by RewardPosition.
  Platform::Vector3 _rewardLocalPosition;
  Bamboo::PandaSounds _pandaSounds;
  std::vector<Lib::Animation::DelayedEngineEvent> _onGameEnd;
  Bamboo::GameEndSettings _gameEndSettings;
  ClickEvent _click;
};

}  // namespace Velmoor::App::Bamboo
