#pragma once
// The base component of the pet world's interactive elements: the gift box, the three activation
// states, the tap and drag handling and the two events of IDinoInteractiveElement.
//
// Init (once, by the world's controller) finds the tap area (the first SimpleDraggableBehaviour on
// the element or below it, inactive ones included): its drags go to the world's draggable camera,
// so a drag that starts on an element scrolls the world, and its taps go through the controller's
// ball test first (a ray through the tap that hits the ball switches the ball on) and then to the
// element's Activate, unless the element is that ball. The saved state is applied without
// animation: Box shown only while InBox (its gift box already standing), Body only while Activated.
//
// SetActivationState animates: InBox drops a new gift box in from the sky; Activated saves the
// world (the element now counts as opened), opens the box and pops the body up from a quarter of
// its size after 0.55 s, over 0.8 s, while the box vanishes 0.75 s after the change.
//
// The elements (ball, harp place, plant, cooking place, pools) provide GetGrowthTarget, IsFree,
// Activate, Interact and GetAwardType; asking the base for them is a programming error.

#include <string_view>
#include <vector>

#include "games/dino/elements/IDinoInteractiveElement.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/tween/Tween.h"

namespace Platform {
class PointerEventData;
class TextMesh;
}  // namespace Platform
namespace Velmoor::Lib::Util {
class SimpleDraggableBehaviour;
}

namespace Velmoor::App::Dino {

class DinoInteractiveElementBehaviour : public Platform::MonoBehaviour,
                                        public IDinoInteractiveElement {
 public:
  // The box opens this long after the change to Activated; the body grows back over kBodyGrowth.
  static constexpr float kBodyPopDelay = 0.55f;
  static constexpr float kBodyGrowth = 0.8f;
  static constexpr float kBoxHideAfterGrowthStart = 0.2f;
  static constexpr float kBodyStartScale = 0.25f;

  Platform::Ref<Platform::Transform> BodyTransform() const final;
  Base::Event<ElementRef, InteractiveElementActivationState>& ActivationStateChanged() final {
    return _activationStateChanged;
  }
  Base::Event<ElementRef>& Activated() final { return _activated; }
  InteractiveElementActivationState GetActivationState() const final { return _activationState; }
  Platform::Ref<Platform::GameObject> GetGameObject() const final;

  GrowthTargetType GetGrowthTarget() const override;
  bool IsFree() const override;
  // The element (or its box) was tapped.
  virtual void Activate();
  void Init(const Platform::Ref<DinoGameController>& controller,
            InteractiveElementActivationState state) override;
  Platform::Routine Interact(Platform::Ref<DinoController> dino) override;
  DinoPlayerLevelAward GetAwardType() const override;
  void SetActivationState(InteractiveElementActivationState state) override;

  // The scene's fields.
  Platform::Ref<Platform::TextMesh> _text;   // kept empty (see SetDebugText)
  Platform::Ref<Platform::GameObject> Box;   // shown only while InBox
  Platform::Ref<Platform::GameObject> Body;  // shown only while Activated

 protected:
  DinoInteractiveElementBehaviour() = default;

  // The first half of every element's Activate: a Deactivated element ignores the tap, a boxed
  // one opens (SetActivationState(Activated)); true when the tap was used so. An Activated element
  // gives false: the caller switches it on.
  bool OpenOrIgnoreTap();
  // Raises Activated with this element.
  void OnActivated();
  // Empties the element's label; the text is not shown.
  void SetDebugText(std::string_view text);
  void OnDestroy() override;

  const Platform::Ref<DinoGameController>& GameController() const noexcept {
    return _dinoGameController;
  }

  Platform::Ref<DinoGameController> _dinoGameController;
  Platform::Ref<Lib::Util::SimpleDraggableBehaviour> _clickButton;
  InteractiveElementActivationState _activationState =
      InteractiveElementActivationState::Deactivated;

 private:
  void CreateBox(bool startFromFly);
  void OnTap(Platform::PointerEventData& data);
  void ApplyShownParts();

  Base::Event<ElementRef, InteractiveElementActivationState> _activationStateChanged;
  Base::Event<ElementRef> _activated;
  std::vector<Base::Subscription> _subscriptions;
  Platform::Sequence _openSequence;
};

}  // namespace Velmoor::App::Dino
